#pragma once

#include <gtest/gtest.h>

#include "devserver/DevServer.h"
#include "protocol/UserMessages.h"

namespace qiv::test {

/// A client of the development server that speaks the bare protocol over a real socket, and polls the server itself.
class WireClient {
public:
    explicit WireClient(devserver::DevServer& server)
        : server_(server), connection_(devserver::Socket::connectTo(server.gamePort())) {}

    /// Logs in; a new account gets a character named like it. The inbox then holds what the login brought.
    WireClient(devserver::DevServer& server, const std::string& login, int heroId = 1) : WireClient(server) {
        if (ask<LoginReply>(LoginRequest{login}).result == LoginResult::NoCharacter) {
            send(CreateUserRequest{login, devserver::toByte((heroId + 1) / 2), heroId % 2 == 0});
        }
        account_ = server.world().findByLogin(login);
    }

    /// The server's side of this client.
    devserver::Account& account() { return *account_; }

    /// Empties the inbox, sends, and collects the answers.
    void sendBytes(WireView bytes) {
        clear();
        connection_.send(bytes);
        connection_.flush();
        collect();
    }

    template <class Request>
    void send(Request request) {
        sendBytes(encode(std::move(request)));
    }

    template <class Reply, class Request>
    Reply ask(Request request) {
        send(std::move(request));
        return last<Reply>();
    }

    /// Every message of that kind in the inbox.
    template <class Message>
    std::vector<Message> all() {
        collect();
        std::vector<Message> found;
        for (const WireBytes& bytes : inbox_) {
            if (is<Message>(bytes)) found.push_back(decode<Message>(bytes).value());
        }
        return found;
    }

    /// Fails the test when there is none.
    template <class Message>
    Message last() {
        const auto found = all<Message>();
        EXPECT_FALSE(found.empty()) << "no message " << std::hex << static_cast<unsigned>(Message::kId);
        return found.empty() ? Message{} : found.back();
    }

    /// The ids in the inbox, in order of arrival.
    std::vector<unsigned> ids() {
        collect();
        std::vector<unsigned> result;
        for (const WireBytes& bytes : inbox_) result.push_back(static_cast<unsigned>(*messageIdOf(bytes)));
        return result;
    }

    void clear() {
        collect();
        inbox_.clear();
    }

    bool isOpen() {
        collect();
        return connection_.isOpen();
    }

    void close() {
        connection_.close();
        server_.poll();
    }

private:
    template <class Message>
    static bool is(WireView bytes) {
        if (messageIdOf(bytes) != Message::kId) return false;
        if constexpr (requires { Message::kType; }) return bytes[kWireHeaderSize] == static_cast<int>(Message::kType);
        return true;
    }

    // On the loopback interface what has been written can be read at once, so nothing here waits.
    void collect() {
        server_.poll();
        for (WireBytes& message : connection_.receive()) inbox_.push_back(std::move(message));
    }

    devserver::DevServer& server_;
    devserver::Connection connection_;
    devserver::Account* account_ = nullptr;
    std::vector<WireBytes> inbox_;
};

}  // namespace qiv::test
