#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qiv::devserver {

/// The query or the form of a web request.
using WebParameters = std::map<std::string, std::string>;
/// Gives the body of the answer.
using WebPage = std::function<std::string(const WebParameters&)>;

/// HTTP on the loopback interface. Requests arrive on threads of its own.
class WebServer {
public:
    /// Port 0 takes any free one. Throws `std::runtime_error`.
    explicit WebServer(std::uint16_t port);
    ~WebServer();

    std::uint16_t port() const;

    /// Adds a page that depends on nothing that changes, and is therefore answered at once.
    void addFixedPage(const std::string& path, const std::string& contentType, WebPage page);
    /// Adds a page that reads the world, and is therefore answered by the thread that calls `poll`.
    void addLivePage(const std::string& path, const std::string& contentType, WebPage page);

    /// Begins to answer; all pages are added before.
    void start();
    void poll();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace qiv::devserver
