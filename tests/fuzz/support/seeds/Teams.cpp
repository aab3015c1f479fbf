#include <limits>

#include "protocol/TeamMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {
namespace {

/// The bots as the development server makes them. The veteran's own code is not known here: the server gives it at
/// the login, and it changes when the game logs in again. So the rooms that these seeds tell of hold bots only, and
/// the veteran's own room is one that he makes on the server.
constexpr std::int64_t kFirstBot = 0x1'0001'0001;
/// Rooms that the server does not have: what the player asks of them is refused.
constexpr std::int32_t kRoom = 900;
constexpr std::int32_t kOtherRoom = 901;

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

/// The heroes that the room's members have placed on its grid, on the places given.
std::string heroesPlaced(const std::vector<std::uint8_t>& places) {
    TeamHeroUpdateReply heroes;
    constexpr std::int32_t kHeroIds[] = {2, 17, 14, 1, 4, 99};
    std::size_t next = 0;
    for (const std::uint8_t place : places) {
        heroes.records.push_back({.slot = place,
                                  .ownerCode = next % 2 == 0 ? kFirstBot : kFirstBot + 3,
                                  .ownerName = next % 2 == 0 ? "Willow" : "Stonefist",
                                  .heroId = kHeroIds[next % std::size(kHeroIds)],
                                  .level = 50,
                                  .fightLevel = 3200});
        ++next;
    }
    return reply(encode(heroes));
}

/// A drag on the formation's grid from one place to another, counted from the front row's left: the panel covers
/// the screen, and its grid of 3 x 3 places stands 150 x 130 apart with the first place at (490, 250).
std::string dragOnGrid(int from, int to) {
    const auto place = [](int index) { return onScreen(490 + index % 3 * 150, 250 + index / 3 * 130); };
    return dragSpots(place(from), place(to));
}

}  // namespace

std::vector<WindowSeed> teamSeeds() {
    std::vector<WindowSeed> seeds;
    // The room window in the lobby, where the generic seeds may have left the veteran in a room of the server's
    // (seeds run in order of size, and this one is larger), and where it lists the floors of the team instance: the
    // floors that the veteran has finished offer a reset, asked with resets free, with one and with none, and
    // refused; a floor's "go" walks to it. Then each member's buttons pressed (promote and kick for the leader, leave
    // for oneself) and their questions refused, and the companion and the formation opened. Last, he leaves the
    // room, which takes him back to the town, so that `teams-rooms-joined`, which is larger, makes a room that he
    // leads. From the front: the window, then "leave", "promote" and "kick" of the members; from the back "close",
    // "help", "formation", "heroes", then the floors' buttons ("go" for the leader, "reset" for a finished floor).
    if (const auto lobby = windowOfDialog(DialogTypeId::SouShen)) {
        constexpr std::uint8_t kLeave = 1;
        constexpr std::uint8_t kFormation = 2;
        constexpr std::uint8_t kCompanion = 3;
        constexpr std::uint8_t kFirstFloorButton = kCompanion + 1;
        constexpr std::uint8_t kConfirm = 1;
        constexpr std::uint8_t kCancel = 2;
        std::string input;
        // With resets free, with one, and with none. The floors' questions are refused, since a reset would change
        // which buttons show, and the next tap might leave the room.
        for (const std::int32_t freeLeft : {2, 1, 0}) {
            input += reply(encode(TeamInstanceCountInfoPush{.freeResetsLeft = freeLeft, .paidResetsUsed = freeLeft}));
            input += operation(WindowOperation::Reopen);
            for (std::uint8_t button = kFirstFloorButton; button < kFirstFloorButton + 4; ++button) {
                input += tapOn(WindowOperation::Tap, fromTheBack(button));
                input += tapOn(WindowOperation::TapBrought, fromTheFront(kCancel));
                input += operation(WindowOperation::Return);
            }
            input += drag(fromTheBack(kFirstFloorButton), fromTheBack(kFirstFloorButton + 3));
            for (std::uint8_t button = kLeave; button < kLeave + 5; ++button) {
                input += tapOn(WindowOperation::Tap, fromTheFront(button));
                input += tapOn(WindowOperation::TapBrought, fromTheFront(kCancel));
                input += operation(WindowOperation::Return);
            }
            for (const std::uint8_t opens : {kCompanion, kFormation}) {
                input += tapOn(WindowOperation::Tap, fromTheBack(opens));
                input += tapOn(WindowOperation::TapBrought, fromTheBack(0));
                input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
                input += operation(WindowOperation::Reopen);
            }
        }
        input += tapOn(WindowOperation::Tap, fromTheFront(kLeave));
        input += tapOn(WindowOperation::TapBrought, fromTheFront(kConfirm));
        seeds.push_back({"teams-lobby-floors-and-members", *lobby, input});
        // The resets left of counts used at the limits of their width, which overflowed once; then a usual count.
        std::string limits;
        for (const std::int32_t used :
             {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 0}) {
            limits += reply(encode(TeamInstanceCountInfoPush{.freeResetsLeft = 2, .paidResetsUsed = used}));
            limits += frames(2);
        }
        seeds.push_back({"teams-resets-used-at-the-limits", *lobby, limits});
    }
    // The formation of the veteran's room in the lobby, which he leads as `teams-rooms-joined` (which is smaller)
    // leaves him, with
    // heroes on some of its places, one of a kind that the tables lack: the order shown and hidden, and, while he
    // leads, heroes dragged onto an empty place, onto a taken one and off the grid, then the server's swap.
    if (const auto formation = windowOfPanel(PanelSlot::SouShenZhenfa)) {
        constexpr std::uint8_t kShowOrder = 2;
        std::string input;
        // Three arrangements in turn: five places, four others, and all nine.
        for (const auto& places : {std::vector<std::uint8_t>{0, 1, 4, 6, 8}, std::vector<std::uint8_t>{2, 3, 5, 7},
                                   std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}}) {
            input += heroesPlaced(places);
            input += operation(WindowOperation::Reopen);
            input += tapOn(WindowOperation::Tap, fromTheFront(kShowOrder));
            for (const auto& [from, to] : {std::pair{0, 2}, std::pair{1, 4}, std::pair{4, 12}, std::pair{6, 7}}) {
                input += dragOnGrid(from, to);
            }
            input += reply(encode(TeamSwapPosReply{.first = 0, .second = 2}));
            input += tapOn(WindowOperation::Tap, fromTheFront(kShowOrder));
            input += dragOnGrid(3, 0);
        }
        seeds.push_back({"teams-formation-dragged", *formation, input});
    }
    // The choice of the companion that the veteran brings to his room: each of his placed heroes chosen in turn, the
    // one chosen again, and the choice sent.
    if (const auto companion = windowOfPanel(PanelSlot::ChangeHero)) {
        std::string input = heroesPlaced({0, 1});
        input += operation(WindowOperation::Reopen);
        for (std::uint8_t target = 1; target < 8; ++target) input += tapOn(WindowOperation::Tap, fromTheFront(target));
        input += tapOn(WindowOperation::Tap, fromTheFront(1));
        input += tapOn(WindowOperation::Tap, fromTheBack(1));
        seeds.push_back({"teams-companion-chosen", *companion, input});
    }
    // The list of rooms with a locked room of two and an open one of one: the locked room's "join" asks for its
    // password, which is typed and sent; the open room's is sent at once; the server, having neither, refuses. The
    // rooms are gone then. Last, a room of the veteran's own is made under a name and a password of his choosing,
    // which takes him to the lobby as its leader. Seeds run in order of size: this one is larger than the generic
    // seeds and than `teams-lobby-floors-and-members`, which leave the rooms they find, and smaller than
    // `teams-formation-dragged`, which needs him to lead. From the back: "close", "help", "new room", "quick join",
    // then the rows' "join", of which these rooms' come first since the server's rooms come before them; the new
    // room's panel adds "create" and "cancel".
    if (const auto rooms = windowOfDialog(DialogTypeId::TeamList)) {
        constexpr std::uint8_t kNewRoom = 2;
        constexpr std::uint8_t kOpenRoomsJoin = 4;
        constexpr std::uint8_t kLockedRoomsJoin = 6;
        constexpr std::uint8_t kCreate = 1;
        std::string input = room(kOtherRoom, false, 0, {bot(5, "Plum Rain", 1, 33), {}, {}});
        input += room(kRoom, true, 2, {bot(0, "Willow", 1, 12), {}, bot(7, "Old Pine", 2, 62)});
        input += frames(2);
        for (const std::uint8_t join : {kOpenRoomsJoin, kLockedRoomsJoin}) {
            input += tapOn(WindowOperation::Tap, fromTheBack(join));
            input += type(fromTheBack(0), "1234");
            input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
            input += operation(WindowOperation::Return);
        }
        input += roomGone(kRoom) + roomGone(kOtherRoom);
        input += operation(WindowOperation::Reopen);
        input += tapOn(WindowOperation::Tap, fromTheBack(kNewRoom));
        input += type(0, "Jade Lotus Pavilion", false);
        input += type(1, "2468", false);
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
