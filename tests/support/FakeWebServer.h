#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qiv::test {

/// A real web server on loopback that answers what the test tells it to, and 404 otherwise.
class FakeWebServer {
public:
    FakeWebServer();
    ~FakeWebServer();

    /// Ends in "/".
    std::string url() const;
    /// For a status of 300 to 399, `body` is where it redirects to.
    void serve(const std::string& path, std::string body, int status = 200);
    /// Each as "GET /path?query" or "POST /path form".
    std::vector<std::string> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Runs the scheduler until every web request has completed.
void awaitWebAnswers();

}  // namespace qiv::test
