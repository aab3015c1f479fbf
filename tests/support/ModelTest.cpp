/*
 * Plays the game server for a logged-in client within one process. Messages to the client skip the
 * socket and go straight to the registered handlers, while the client's requests cross a real
 * loopback connection and are read off its far end. Notifications arrive through a subscription,
 * hints are drained from their queue before each frame, and requests are fetched when a test asks
 * for them. Each kind gathers in its own list, which the asking empties.
 */
#include "tests/support/ModelTest.h"

#include "app/Handlers.h"
#include "app/Lifecycle.h"
#include "engine/Clock.h"
#include "network/GameServerChannel.h"
#include "network/GameServerClient.h"
#include "protocol/SceneMessages.h"
#include "protocol/UserMessages.h"
#include "scene/CSceneManager.h"
#include "services/TextHintManager.h"
#include "tests/support/Loopback.h"

namespace qiv::test {

// The subscription's callback writes to `notes_` through `this`. `watching_` is declared last in
// the class, so it is made after the list and goes before it.
ModelTest::ModelTest()
    : handlers_(replyHandlers()),
      server_(std::make_unique<LoopbackPeer>()),
      watching_(watchNotifications([this](auto name, const Payload& payload) { notes_.emplace_back(name, payload); })) {
    // Made before any other timer, so that a hint cannot be pushed and shown within one frame, unseen by the test.
    TextHintManager::sharedManager();
    initialiseManagers();
    // It would replace the test's scene, and take the chat lines before the test has seen them.
    CSceneManager::getInstance().stopObserving();
    installLogoutSteps();
    GameServerClient::getInstance().initGameServerClient();
    logIn();
}

// Defined here because the header only declares `LoopbackPeer`, and deleting it through the
// `unique_ptr` needs the complete type.
ModelTest::~ModelTest() = default;

// The client connects before `accept()` is called: the listening socket completes the connection
// and queues it, so one thread can play both ends. The three calls at the end throw away what the
// login itself caused.
void ModelTest::logIn() {
    GameServerClient::getInstance().stopGameServerClient();
    ASSERT_TRUE(GameServerClient::getInstance().startGameServerClient(1, LoopbackPeer::kHost, server_->port()));
    server_->accept();
    receive(LoginReply{LoginResult::Ok, static_cast<std::int32_t>(wallClock())});
    receive(UserBasicInfoPush{.info = {.userCode = kOwnCode, .nickname = kOwnName}});
    receive(UserHeroInfoPush{{heroRecord(kMainHero)}});
    receive(UserSceneInfoPush{.mapId = 1, .position = {500, 568}, .speed = 400});
    notes();
    hints();
    requests();
}

// `heroRecord(5)` gives the main hero, with `companion` false; `heroRecord(7)` gives a companion
// whose `spellId` is 7 too.
Protocol_HeroInfo ModelTest::heroRecord(int heroId, std::uint8_t level) {
    return {.heroId = heroId,
            .companion = heroId != kMainHero,
            .recruitState = RecruitState::Recruited,
            .level = level,
            .spellId = heroId};
}

void ModelTest::receiveBytes(WireView message) {
    const auto id = static_cast<std::uint32_t>(messageIdOf(message).value());
    const auto row = std::ranges::find(handlers_, id, &HandlerRegistration::id);
    ASSERT_NE(row, handlers_.end()) << "no handler for " << std::hex << id;
    row->handler(gameChannel(), message);
}

// Rounds to the nearest whole frame: a time of 2.4 frames makes two, one of 2.5 makes three. Hints
// are taken before each step, since the step may show them and so remove them from the queue.
void ModelTest::advance(float seconds) {
    for (auto frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
        collectHints();
        director().step();
    }
}

// The exchange empties `notes_` first, and the loop walks the old list, which lives until the loop
// is over.
std::vector<std::string> ModelTest::notes() {
    std::vector<std::string> names;
    for (const auto& [name, payload] : std::exchange(notes_, {})) names.push_back(name);
    return names;
}

std::vector<Payload> ModelTest::payloads(std::string_view name) {
    std::vector<Payload> found;
    // The predicate copies each match out before it is erased, and keeps notes of other names for
    // a later call.
    std::erase_if(notes_, [&](const auto& note) {
        if (note.first == name) found.push_back(note.second);
        return note.first == name;
    });
    return found;
}

void ModelTest::collectHints() {
    TextHintManager& queue = TextHintManager::sharedManager();
    std::ranges::copy(queue.pendingTexts(), std::back_inserter(hints_));
    queue.clear();
}

std::vector<std::string> ModelTest::hints() {
    collectHints();
    return std::exchange(hints_, {});
}

void ModelTest::collectRequests() {
    // A marker sent after the requests tells when the last of them has come through.
    const Bytes marker = frame(0);
    // Without a channel, or when the marker cannot be sent, nothing is read, as waiting for a
    // marker that never comes would block.
    if (!gameChannel() || !gameChannel()->sendPacket(marker)) return;
    // The marker is the eight bytes 8, 0, 0, 0, 0, 0, 0, 0, and is compared as a whole with each
    // header read. A shorter read means that the client has closed the connection, and fails the
    // test.
    for (Bytes header; (header = server_->read(kWireHeaderSize)) != marker;) {
        ASSERT_EQ(header.size(), kWireHeaderSize);
        // The length is little-endian and counts the header: first bytes 44 and 1 give 44 + 256 =
        // 300. A message that is all header must not lead to a further read.
        const std::size_t length = header[0] + header[1] * 256u;
        requests_.push_back(length > header.size() ? joined({header, server_->read(length - header.size())}) : header);
    }
}

std::vector<WireBytes> ModelTest::requests() {
    collectRequests();
    return std::exchange(requests_, {});
}

// `requests()` has already emptied the member, so the requests of other kinds can go back into it,
// in their old order, while the loop walks the returned list.
std::vector<WireBytes> ModelTest::takeRequests(MessageId id) {
    std::vector<WireBytes> found;
    for (WireBytes& request : requests())
        (messageIdOf(request) == id ? found : requests_).push_back(std::move(request));
    return found;
}

}  // namespace qiv::test
