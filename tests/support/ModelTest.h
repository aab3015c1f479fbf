#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Notifications.h"
#include "network/ReplyHandler.h"
#include "protocol/HeroMessages.h"
#include "protocol/Message.h"
#include "tests/support/Stage.h"

namespace qiv::test {

class LoopbackPeer;

/// A client with the sample content and an empty scene, logged in at level 1 on map 1. The test plays the server: it
/// hands message bytes to the real handlers, and reads the requests off a real connection.
class ModelTest : public Stage {
public:
    static constexpr std::int64_t kOwnCode = 0x1'0000'0001;
    static constexpr const char* kOwnName = "Mei";
    static constexpr int kMainHero = 5;

    ModelTest();
    ~ModelTest() override;

    /// Connects and logs in, and forgets what that posted and sent. Needed again only after a logout.
    void logIn();
    /// The record of a recruited hero.
    static Protocol_HeroInfo heroRecord(int heroId, std::uint8_t level = 1);

    template <class Message>
    void receive(const Message& message) {
        receiveBytes(encode(message));
    }
    void receiveBytes(WireView message);
    /// Makes that many seconds of frames.
    void advance(float seconds);

    // Each answers what has happened since it was last asked.
    std::vector<std::string> notes();
    std::vector<std::string> hints();
    std::vector<WireBytes> requests();

    /// The same for one name; the other notifications stay.
    std::vector<Payload> payloads(std::string_view name);
    template <class Record>
    std::vector<Record> records(std::string_view name) {
        std::vector<Record> found;
        for (const Payload& payload : payloads(name)) found.push_back(*payload.record<Record>());
        return found;
    }

    /// The same for one kind of request; the others stay.
    template <class Request>
    std::vector<Request> sent() {
        std::vector<Request> found;
        for (const WireBytes& bytes : takeRequests(Request::kId)) found.push_back(decode<Request>(bytes).value());
        return found;
    }

private:
    void collectHints();
    void collectRequests();
    std::vector<WireBytes> takeRequests(MessageId id);

    std::vector<HandlerRegistration> handlers_;
    std::unique_ptr<LoopbackPeer> server_;
    std::vector<std::pair<std::string, Payload>> notes_;
    std::vector<std::string> hints_;
    std::vector<WireBytes> requests_;
    Subscription watching_;
};

}  // namespace qiv::test
