// A stream of replies from a game server, framed as the channel frames them, into the real handlers of a client
// that is logged in, with the chat lines that they bring laid out as rich text.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "app/Lifecycle.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "model/manager/ChatManager.h"
#include "network/GameServerClient.h"
#include "protocol/HeroMessages.h"
#include "protocol/Message.h"
#include "protocol/SceneMessages.h"
#include "protocol/UserMessages.h"
#include "scene/CSceneManager.h"
#include "services/TextHintManager.h"
#include "tests/fuzz/support/Fuzzing.h"
#include "ui/richtext/HtmlParser.h"

namespace qiv {
namespace {

constexpr std::int64_t kOwnCode = 0x1'0000'0001;
constexpr int kMainHero = 5;
/// A second and a little more, so that the timers of one second run once after the replies.
constexpr int kFramesAfter = 66;

/// A game server on loopback that takes every connection and reads all that the client sends, unanswered.
class SilentServer {
public:
    SilentServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener_, 16) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            std::abort();
        }
        port_ = ntohs(address.sin_port);
        std::thread([this] { serve(); }).detach();
    }

    std::uint16_t port() const { return port_; }

private:
    [[noreturn]] void serve() const {
        std::vector<pollfd> sockets{{listener_, POLLIN, 0}};
        while (true) {
            poll(sockets.data(), sockets.size(), -1);
            if (sockets[0].revents & POLLIN) sockets.push_back({accept(listener_, nullptr, nullptr), POLLIN, 0});
            for (auto at = sockets.begin() + 1; at != sockets.end();) {
                char ignored[4096];
                if (at->revents == 0 || read(at->fd, ignored, sizeof ignored) > 0) {
                    ++at;
                    continue;
                }
                close(at->fd);
                at = sockets.erase(at);
            }
        }
    }

    int listener_;
    std::uint16_t port_ = 0;
};

template <class Message>
void handle(const Message& message) {
    fuzz::handleReply(encode(message));
}

/// Starts as the game does, once: the managers, the handlers and a connection to the silent server.
SilentServer& startClient() {
    static SilentServer* const server = [] {
        fuzz::startStage();
        // Made before any other timer, as in the game.
        TextHintManager::sharedManager();
        initialiseManagers();
        // It would replace the empty scene with the game's.
        CSceneManager::getInstance().stopObserving();
        installLogoutSteps();
        GameServerClient::getInstance().initGameServerClient();
        return new SilentServer;
    }();
    return *server;
}

/// Each input meets a fresh login, as after a logout.
void logIn(const SilentServer& server) {
    GameServerClient& client = GameServerClient::getInstance();
    client.clearAll(true);
    if (!client.startGameServerClient(1, "127.0.0.1", server.port())) std::abort();
    handle(LoginReply{LoginResult::Ok, static_cast<std::int32_t>(wallClock())});
    handle(UserBasicInfoPush{.info = {.userCode = kOwnCode, .nickname = "Mei"}});
    handle(UserHeroInfoPush{{{.heroId = kMainHero, .recruitState = RecruitState::Recruited, .level = 1}}});
    handle(UserSceneInfoPush{.mapId = 1, .position = {500, 568}, .speed = 400});
}

}  // namespace
}  // namespace qiv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qiv;
    logIn(startClient());

    // The channel hands on whole messages of at most the limit, whose length field tells where the next begins.
    std::span<const std::uint8_t> rest(data, size);
    while (rest.size() >= kWireHeaderSize) {
        const std::size_t declared = rest[0] | rest[1] << 8 | rest[2] << 16 | static_cast<std::size_t>(rest[3]) << 24;
        const std::size_t length = std::clamp(declared, kWireHeaderSize, std::min(rest.size(), kWireMessageLimit));
        WireBytes message(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(length));
        for (std::size_t i = 0; i < 4; ++i) message[i] = static_cast<std::uint8_t>(length >> 8 * i);
        fuzz::handleReply(message);
        rest = rest.subspan(length);
    }

    for (int frame = 0; frame < kFramesAfter; ++frame) director().step();
    while (const auto line = ChatManager::sharedManager().popChatMessage()) {
        (void)HtmlParser::createParserHtml(line->getRichText(), 400);
    }
    while (ChatManager::sharedManager().popPopupNotify()) {
    }
    TextHintManager::sharedManager().clear();
    return 0;
}
