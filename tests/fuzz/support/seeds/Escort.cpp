#include "protocol/EscortMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {
namespace {

/// The veteran's name as the development server makes it. His user code is not known here (the server gives it at
/// the login, and it changes when the game logs in again), so no cart of these seeds is his own.
constexpr std::string_view kVeteranName = "Master Yun";

/// A cart on the road. The tooltip shows the one nearest its journey's end.
Protocol_EscortPlayerInfo cart(std::int64_t owner, std::uint8_t kind, std::int32_t secondsLeft, std::string guard = "",
                               std::uint8_t robbed = 0) {
    return {.userCode = owner,
            .nickname = "Stonefist",
            .level = 41,
            .guardName = std::move(guard),
            .escortType = kind,
            .secondsLeft = secondsLeft,
            .robbedCount = robbed};
}

/// The escort state of a player who may start a cart of `kind`, with `guard` invited, and the cart window told of
/// it: the state alone tells no window, and the window opened again would show the server's own.
std::string entered(std::uint8_t kind, std::int32_t addedPower, std::string guard) {
    return operation(WindowOperation::Reopen) +
           reply(encode(EscortEnterReply{.escortSeconds = 0,
                                         .escortsLeft = 3,
                                         .refreshCount = 1,
                                         .robCdSeconds = 0,
                                         .robberiesLeft = 4,
                                         .guardsLeft = 3,
                                         .escortType = kind,
                                         .addedPower = addedPower,
                                         .guardName = std::move(guard)})) +
           reply(encode(EscortRefreshReply{.result = 0, .escortType = kind}));
}

}  // namespace

std::vector<WindowSeed> escortSeeds() {
    std::vector<WindowSeed> seeds;
    // The tooltip of a cart, for the sides that the viewer can take on another's cart: one that he may rob (its
    // button pressed), one that he guards, and ones with a guard of another's; each cart of another kind and robbed
    // more often. Its touch targets are the tooltip and, for a robber, "rob".
    if (const auto tooltip = windowOfPanel(PanelSlot::YaBaoInfo)) {
        constexpr std::int64_t kStranger = 0x2'0000'0001;
        constexpr std::int64_t kGuarded = 0x2'0000'0002;
        constexpr std::int64_t kThird = 0x2'0000'0003;
        constexpr std::uint8_t kRob = 1;
        const auto foremost = [](std::int64_t owner, std::uint8_t kind, std::string guard, std::uint8_t robbed) {
            // The other carts stay behind the chosen one.
            std::vector<Protocol_EscortPlayerInfo> road;
            for (const std::int64_t other : {kStranger, kGuarded, kThird}) {
                road.push_back(other == owner ? cart(owner, kind, 60, guard, robbed) : cart(other, 1, 3000));
            }
            return reply(encode(EscortPlayerListPush{.last = true, .records = road})) +
                   operation(WindowOperation::Reopen);
        };
        std::string input;
        input += foremost(kStranger, 2, "", 0);
        input += tapOn(WindowOperation::Tap, fromTheFront(kRob));
        input += foremost(kGuarded, 4, std::string(kVeteranName), 1);
        input += tapOn(WindowOperation::Tap, fromTheFront(0));
        input += foremost(kThird, 5, "Old Pine", 2);
        input += foremost(kStranger, 3, "Willow", 3);
        input += tapOn(WindowOperation::Tap, fromTheFront(kRob));
        seeds.push_back({"escort-cart-tooltip-sides", *tooltip, input});
    }
    // The cart window: its refresh asked and confirmed, the finest cart asked and refused, more power asked and
    // confirmed, and a guard invited from the list that "invite" opens; then, with the finest cart and a guard, the
    // cart set out. Its targets from the back: "close", "set out", "invite", "raise", "refresh", "finest" (which the
    // last two hide or disable, and a guard "invite").
    if (const auto carts = windowOfDialog(DialogTypeId::BaiXian)) {
        constexpr std::uint8_t kSetOut = 1;
        constexpr std::uint8_t kInvite = 2;
        constexpr std::uint8_t kRaise = 3;
        constexpr std::uint8_t kRefresh = 4;
        constexpr std::uint8_t kFinest = 5;
        constexpr std::uint8_t kConfirm = 1;
        constexpr std::uint8_t kCancel = 2;
        constexpr std::uint8_t kFirstGuard = 2;
        std::string input = entered(1, 0, "");
        input += tapOn(WindowOperation::Tap, fromTheBack(kRefresh));
        input += tapOn(WindowOperation::TapBrought, fromTheFront(kConfirm));
        input += entered(2, 0, "");
        input += tapOn(WindowOperation::Tap, fromTheBack(kFinest));
        input += tapOn(WindowOperation::TapBrought, fromTheFront(kCancel));
        input += tapOn(WindowOperation::Tap, fromTheBack(kRaise));
        input += tapOn(WindowOperation::TapBrought, fromTheFront(kConfirm));
        input += reply(encode(EscortGuardListReply{.last = true, .records = {{"Willow", 3}, {"Old Pine", 2}}}));
        input += tapOn(WindowOperation::Tap, fromTheBack(kInvite));
        input += tapOn(WindowOperation::TapBrought, fromTheFront(kFirstGuard));
        input += entered(5, 50, "Willow");
        input += tapOn(WindowOperation::Tap, fromTheBack(kSetOut));
        seeds.push_back({"escort-carts-refreshed-and-set-out", *carts, input});
    }
    // The list of guards to invite, filled by the server with candidates of one batch and then of another; the first
    // candidate is invited.
    if (const auto guards = windowOfPanel(PanelSlot::FriendList)) {
        std::string input;
        input += reply(encode(EscortGuardListReply{.last = false, .records = {{"Willow", 3}, {"Plum Rain", 1}}}));
        input += reply(encode(EscortGuardListReply{
            .last = true,
            .records = {{"Nightshade", 0}, {"Old Pine", 2}, {"Stonefist", 5}, {"Red Reed", 4}, {"Master Kong", 1}}}));
        input += frames(2);
        // Its targets: the list's panel, the list, then the rows.
        input += drag(fromTheFront(6), fromTheFront(2));
        input += tapOn(WindowOperation::Tap, fromTheFront(2));
        seeds.push_back({"escort-guards-invited", *guards, input});
    }
    return seeds;
}

}  // namespace qiv::fuzz::seeds
