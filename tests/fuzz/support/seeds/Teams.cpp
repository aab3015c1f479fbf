#include "protocol/TeamMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {
namespace {

/// The veteran and two bots as the development server makes them: the ten bots come first, then the veteran.
constexpr std::int64_t kFirstBot = 0x1'0001'0001;
constexpr std::int64_t kVeteranCode = kFirstBot + 10;
/// Rooms that the server does not have: what the player asks of them is refused.
constexpr std::int32_t kRoom = 900;
constexpr std::int32_t kOtherRoom = 901;

Protocol_TeamMember veteran() {
    return {.userCode = kVeteranCode, .nickname = "Master Yun", .heroId = 2, .level = 60, .vipLevel = 6};
}

Protocol_TeamMember bot(int index, std::string name, std::int32_t heroId, std::uint8_t level) {
    return {
        .userCode = kFirstBot + index, .nickname = std::move(name), .heroId = heroId, .level = level, .vipLevel = 2};
}

/// A room as the server tells of it to all.
std::string room(std::int32_t id, bool locked, std::uint8_t leader, std::array<Protocol_TeamMember, 3> members) {
    return reply(encode(TeamUpdatePush{
        .removed = false,
        .team = {.teamId = id, .name = "Cloud Walkers", .locked = locked, .leaderIndex = leader, .members = members}}));
}

std::string roomGone(std::int32_t id) {
    return reply(encode(TeamUpdatePush{.removed = true, .team = {.teamId = id}}));
}

/// The veteran's room with two bots, led by the member in `leader`. An input before may have left him in a room of
/// the server's, whose news would make that room his again, so a seed tells of this one before each gesture that
/// needs it.
std::string veteransRoom(std::uint8_t leader) {
    return room(kRoom, true, leader, {veteran(), bot(0, "Willow", 1, 12), bot(3, "Stonefist", 4, 41)});
}

/// The heroes that the room's members have placed on its grid, on the places given.
std::string heroesPlaced(std::initializer_list<std::uint8_t> places) {
    TeamHeroUpdateReply heroes;
    constexpr std::int32_t kHeroIds[] = {2, 17, 14, 1, 4, 99};
    std::size_t next = 0;
    for (const std::uint8_t place : places) {
        const std::int64_t owner = next < 2 ? kVeteranCode : kFirstBot + 3;
        heroes.records.push_back({.slot = place,
                                  .ownerCode = owner,
                                  .ownerName = next < 2 ? "Master Yun" : "Stonefist",
                                  .heroId = kHeroIds[next % std::size(kHeroIds)],
                                  .level = 50,
                                  .fightLevel = 3200});
        ++next;
    }
    return reply(encode(heroes));
}

/// A drag on the formation's grid from one place to another, counted from the front row's left: the panel covers
/// the screen, and its grid of 3 x 3 places stands 150 x 130 apart with the first place at (490, 250) of 1280 x 768.
std::string dragOnGrid(int from, int to) {
    const auto across = [](int place) { return static_cast<std::uint8_t>((490 + place % 3 * 150) * 255 / 1280); };
    const auto up = [](int place) { return static_cast<std::uint8_t>((250 + place / 3 * 130) * 255 / 768); };
    const std::uint8_t panel = fromTheFront(0);
    return operation(WindowOperation::Drag, {panel, across(from), up(from), panel, across(to), up(to)});
}

}  // namespace

std::vector<WindowSeed> teamSeeds() {
    std::vector<WindowSeed> seeds;
    // The room window in the lobby, where `teams-rooms-joined` has left the veteran leading a room of the server's
    // (seeds run in order of size, and this one is larger), and where it lists the floors of the team instance: the
    // floors that the veteran has finished offer a reset, asked with resets free and with none and refused; a
    // floor's "go" walks to it. Then, while he leads a room of three and while a bot leads it, each member's buttons
    // pressed (promote and kick for the leader, leave for oneself) and their questions refused, and the companion and
    // the formation opened. Last, he leaves the room, which takes him back to the town, and the room is gone. From the
    // front: the window, then "leave", "promote" and "kick" of the members, the floors' list, and the floors'
    // buttons ("go" for the leader, "reset" for a finished floor); from the back "close", "help", "formation",
    // "heroes", then the floors' buttons.
    if (const auto lobby = windowOfDialog(DialogTypeId::SouShen)) {
        constexpr std::uint8_t kLeave = 1;
        constexpr std::uint8_t kFirstFloorButton = 7;
        constexpr std::uint8_t kFormation = 2;
        constexpr std::uint8_t kCompanion = 3;
        constexpr std::uint8_t kConfirm = 1;
        constexpr std::uint8_t kCancel = 2;
        constexpr std::int32_t kTeamInstance = 5;
        const auto counts = [](std::int32_t freeLeft) {
            return reply(encode(TeamInstanceCountInfoPush{.freeResetsLeft = freeLeft, .paidResetsUsed = 1}));
        };
        std::string input;
        input +=
            reply(encode(TeamInstanceStateUpdatePush{.userCode = kVeteranCode, .records = {{kTeamInstance, 0b11}}}));
        // The floors' buttons stand before "heroes", counted from the back. Their questions are refused, since a
        // reset would change which buttons show, and the next tap might leave the room.
        for (const std::int32_t freeLeft : {2, 0}) {
            input += counts(freeLeft);
            for (std::uint8_t button = kCompanion + 1; button < kCompanion + 5; ++button) {
                input += tapOn(WindowOperation::Tap, fromTheBack(button));
                input += tapOn(WindowOperation::TapBrought, fromTheFront(kCancel));
                input += operation(WindowOperation::Return);
            }
        }
        for (const std::uint8_t leader : {0, 1}) {
            input += veteransRoom(leader) + operation(WindowOperation::Reopen);
            for (std::uint8_t button = kLeave; button < kLeave + 5; ++button) {
                input += veteransRoom(leader);
                input += tapOn(WindowOperation::Tap, fromTheFront(button));
                input += tapOn(WindowOperation::TapBrought, fromTheFront(kCancel));
            }
            for (const std::uint8_t opens : {kCompanion, kFormation}) {
                input += tapOn(WindowOperation::Tap, fromTheBack(opens));
                input += tapOn(WindowOperation::TapBrought, fromTheBack(0));
                input += operation(WindowOperation::Reopen);
            }
        }
        // The first floor's "go", which shows while the veteran leads.
        input += veteransRoom(0);
        input += tapOn(WindowOperation::Tap, fromTheFront(kFirstFloorButton));
        input += operation(WindowOperation::Return);
        input += veteransRoom(0) + operation(WindowOperation::Reopen);
        input += tapOn(WindowOperation::Tap, fromTheFront(kLeave));
        input += tapOn(WindowOperation::TapBrought, fromTheFront(kConfirm));
        input += roomGone(kRoom);
        seeds.push_back({"teams-lobby-floors-and-members", *lobby, input});
    }
    // The formation of the veteran's room with heroes on four places, one of a kind that the tables lack: the order
    // shown and hidden, and, while he leads, heroes dragged onto an empty place, onto a taken one and off the grid,
    // then the server's swap; while a bot leads, a drag moves nothing. The room is gone at the end.
    if (const auto formation = windowOfPanel(PanelSlot::SouShenZhenfa)) {
        constexpr std::uint8_t kShowOrder = 2;
        std::string input = veteransRoom(0) + heroesPlaced({0, 1, 4, 6, 8});
        input += operation(WindowOperation::Reopen);
        input += tapOn(WindowOperation::Tap, fromTheFront(kShowOrder));
        for (const auto& [from, to] : {std::pair{0, 2}, std::pair{1, 4}, std::pair{4, 12}}) {
            input += veteransRoom(0) + dragOnGrid(from, to);
        }
        input += reply(encode(TeamSwapPosReply{.first = 0, .second = 2}));
        input += tapOn(WindowOperation::Tap, fromTheFront(kShowOrder));
        input += veteransRoom(0) + dragOnGrid(6, 7);
        input += heroesPlaced({3, 5});
        input += veteransRoom(1) + dragOnGrid(3, 0);
        input += roomGone(kRoom);
        seeds.push_back({"teams-formation-dragged", *formation, input});
    }
    // The choice of the companion that the veteran brings to his room: each of his placed heroes chosen in turn, the
    // one chosen again, and the choice sent.
    if (const auto companion = windowOfPanel(PanelSlot::ChangeHero)) {
        std::string input = veteransRoom(0) + heroesPlaced({0, 1});
        input += operation(WindowOperation::Reopen);
        for (std::uint8_t target = 1; target < 8; ++target) input += tapOn(WindowOperation::Tap, fromTheFront(target));
        input += tapOn(WindowOperation::Tap, fromTheFront(1));
        input += tapOn(WindowOperation::Tap, fromTheBack(1));
        input += roomGone(kRoom);
        seeds.push_back({"teams-companion-chosen", *companion, input});
    }
    // The list of rooms with a locked room of two and an open one of one: the locked room's "join" asks for its
    // password, which is typed and sent; the open room's is sent at once. Both rooms are gone at the end. The list
    // holds the development server's rooms too, so its targets are pressed in turn. Last, a room of the veteran's
    // own is made under a name of his choosing, which takes him to the lobby (`teams-lobby-floors-and-members` goes
    // on from there). From the back: "close", "help", "new room"; the new room's panel adds "create" and "cancel".
    if (const auto rooms = windowOfDialog(DialogTypeId::TeamList)) {
        std::string input;
        input += room(kOtherRoom, false, 0, {bot(5, "Plum Rain", 1, 33), {}, {}});
        input += room(kRoom, true, 2, {bot(0, "Willow", 1, 12), {}, bot(7, "Old Pine", 2, 62)});
        input += frames(2);
        for (std::uint8_t target = 2; target < 8; ++target) {
            input += tapOn(WindowOperation::Tap, fromTheFront(target));
            input += type(fromTheBack(0), "1234");
            input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
            input += operation(WindowOperation::Return);
        }
        input += roomGone(kRoom) + roomGone(kOtherRoom);
        constexpr std::uint8_t kNewRoom = 2;
        constexpr std::uint8_t kCreate = 1;
        input += operation(WindowOperation::Reopen);
        input += tapOn(WindowOperation::Tap, fromTheBack(kNewRoom));
        input += type(0, "Jade Lotus", false);
        input += tapOn(WindowOperation::Tap, fromTheBack(kCreate));
        seeds.push_back({"teams-rooms-joined", *rooms, input});
    }
    // The result of a floor won by the room: the rewards of each member, one with none, shown, then left.
    if (const auto won = windowOfPanel(PanelSlot::SouShenBattlesWon)) {
        std::string input;
        input += reply(encode(TeamInstanceFightReply{
            .monsterNumber = 1,
            .won = true,
            .flag = 0,
            .rewards = {{"Master Yun", 407, 2}, {"Willow", 409, 1}, {"Master Yun", 501, 3}, {"Stonefist", 0, 0}}}));
        input += operation(WindowOperation::Reopen);
        input += frames(8);
        // From the back: "leave", then "replay".
        input += tapOn(WindowOperation::Tap, fromTheBack(1));
        input += operation(WindowOperation::Return);
        input += tapOn(WindowOperation::Tap, fromTheBack(0));
        seeds.push_back({"teams-floor-won", *won, input});
    }
    return seeds;
}

}  // namespace qiv::fuzz::seeds
