#include "model/user/AlchemyTripod.h"
#include "protocol/AlchemyMessages.h"
#include "protocol/UserMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {
namespace {

using Pill = AlchemyTripod;

/// The furnaces' window is the first of its touch targets and covers the screen; its furnaces take the touch on the
/// window itself, by place: three rows of three from the top left, as `tapAt` counts across and up.
constexpr std::uint8_t kFurnaces = fromTheFront(0);
constexpr std::uint8_t kFurnaceAcross[] = {0x50, 0x80, 0xAF};
constexpr std::uint8_t kFurnaceUp[] = {0xAB, 0x7C, 0x4E};
/// The buttons of the player's own furnaces while one is still closed: buy fire and open, then help and close.
constexpr std::uint8_t kBuyFire = fromTheFront(1);
constexpr std::uint8_t kOpenFurnace = fromTheFront(2);
/// Once every furnace is open: buy fire and upgrade; or buy fire and help.
constexpr std::uint8_t kHelp = fromTheFront(2);
constexpr std::uint8_t kUpgrade = fromTheFront(2);
/// The question's buttons, counted from its last target (the cover behind its box): close, cancel, confirm. A tap may
/// bring a cell that a scroll has just shown as well, in front of the box.
constexpr std::uint8_t kConfirm = fromTheBack(3);
constexpr std::uint8_t kCancel = fromTheBack(2);
/// The choice of pill: experience, then copper.
constexpr std::uint8_t kExpPill = fromTheFront(1);
constexpr std::uint8_t kCoinPill = fromTheFront(2);
/// The window that starts a pill: the hero icons after its row, then refine, best quality, brew and close, of which
/// the two that refine are left out once the quality is at the top.
constexpr std::uint8_t kFirstHero = fromTheFront(2);
constexpr int kHeroes = 5;
constexpr std::uint8_t kHeroRow = fromTheFront(1);
constexpr std::uint8_t kRefine = fromTheBack(3);
constexpr std::uint8_t kBestQuality = fromTheBack(2);
constexpr std::uint8_t kBrew = fromTheBack(1);
constexpr std::uint8_t kCloseItem = fromTheBack(0);
/// A friend's furnaces, as the development server makes them for the first friend of the veteran's list: steal from
/// the first furnace and stoke the second, then help and close. A button goes once it is used.
constexpr std::uint8_t kSteal = fromTheFront(1);
constexpr std::uint8_t kStoke = fromTheFront(2);
constexpr std::uint8_t kCloseVisit = fromTheBack(0);

/// The idle furnace whose pill the seeds choose.
constexpr int kIdleFurnace = 4;
constexpr int kTopQuality = 4;
/// The furnace's own timer ticks once a second.
constexpr int kSecond = 60;
constexpr int kBrewingSeconds = 3000;
/// A hero of the veteran's, below the main hero's level.
constexpr int kHero = 17;

std::string tapFurnace(int index) {
    return tapAt(WindowOperation::Tap, kFurnaces, kFurnaceAcross[index % 3], kFurnaceUp[index / 3]);
}

std::string answer(std::uint8_t button) {
    return tapOn(WindowOperation::TapBrought, button);
}

/// A pill that brews in a furnace for `seconds`, or that is ready at 0.
std::string brewing(int stove, int pillType, int seconds) {
    return reply(encode(AlchemyBeginReply{.stove = static_cast<std::uint8_t>(stove),
                                          .pillType = static_cast<std::uint8_t>(pillType),
                                          .pillQuality = 3,
                                          .pillSeconds = seconds,
                                          .heroId = kHero}));
}

/// The furnace emptied, as a harvest leaves it: whatever an earlier input started there, it is idle.
std::string emptied(int stove) {
    return reply(encode(AlchemyReapReply{
        .result = 0, .stove = static_cast<std::uint8_t>(stove), .pillType = Pill::kCoinPill, .amount = 100}));
}

std::string fire(int count, int bought, int refillSeconds) {
    return reply(encode(AlchemyStateReply{.pillQuality = {1, 2},
                                          .refreshCount = 3,
                                          .stealsLeft = 2,
                                          .addWoodLeft = 3,
                                          .fireCount = static_cast<std::uint8_t>(count),
                                          .fireRefillSeconds = refillSeconds,
                                          .fireBought = bought}));
}

/// A VIP level, with the veteran's points at his own, and the change that it is.
std::string vip(int level, VipChange change) {
    return reply(encode(VipUpdateReply{.vipLevel = static_cast<std::uint8_t>(level),
                                       .vipPoints = level == kVeteransVip ? kVeteransVipPoints : 0,
                                       .change = change}));
}

}  // namespace

std::vector<WindowSeed> alchemySeeds() {
    std::vector<WindowSeed> seeds;
    const auto furnaces = windowOfDialog(DialogTypeId::LianDan);
    const auto friends = windowOfDialog(DialogTypeId::Friend);
    const auto pillStart = windowOfDialog(DialogTypeId::LianDanItem);
    const auto pillChoice = windowOfPanel(PanelSlot::LianDanType);
    if (!furnaces || !friends || !pillStart || !pillChoice) return seeds;

    // The player's own furnaces, which the development server gives the veteran in every state (idle, brewing, ready,
    // closed); the replies set some again, since an earlier input may have reaped or started them: a pill brewing in
    // furnace 0 and one ready in furnace 1, furnace 4 idle, and furnace 5 opened, with the upgrade's effect; the fire
    // is not full, so that it refills in time. The timers tick for two seconds; then a tap on the brewing furnace
    // offers to hurry it (cancelled, then confirmed), one on the ready furnace reaps it, and one on the idle furnace
    // asks which pill to brew.
    {
        std::string input;
        input += brewing(0, Pill::kCoinPill, kBrewingSeconds);
        input += brewing(1, Pill::kExpPill, 0);
        input += emptied(kIdleFurnace);
        input += reply(encode(AlchemyStoveUpgradeReply{.result = 0, .stove = 5}));
        input += fire(3, 0, 600);
        input += frames(2 * kSecond + 4);
        input += tapFurnace(0);
        input += answer(kCancel);
        input += tapFurnace(0);
        input += answer(kConfirm);
        input += tapFurnace(1);
        input += tapFurnace(kIdleFurnace);
        seeds.push_back({"alchemy-furnaces-brewing", *furnaces, input});
    }

    // The buttons of the player's own furnaces: fire bought (confirmed), then refused, once with none left to buy today
    // and once with the fire full; each of the four closed furnaces opened in turn (confirmed), which the development
    // server keeps, and the help shown; once all are open the window offers the upgrade (confirmed), which the VIP
    // level falling to none takes away and its return brings back. Then the refusals of each request, and fire bought
    // up to full, a pill hurried and one reaped.
    {
        constexpr int kManyBought = 99;
        constexpr int kFullFire = 10;
        constexpr int kClosedFurnaces = 4;
        std::string input;
        input += fire(2, 0, 600);
        input += tapOn(WindowOperation::Tap, kBuyFire);
        input += answer(kConfirm);
        input += fire(2, kManyBought, 600);
        input += tapOn(WindowOperation::Tap, kBuyFire);
        input += fire(kFullFire, 0, 0);
        input += tapOn(WindowOperation::Tap, kBuyFire);
        for (int closed = 0; closed < kClosedFurnaces; ++closed) {
            input += tapOn(WindowOperation::Tap, kOpenFurnace);
            input += answer(kConfirm);
        }
        input += tapOn(WindowOperation::Tap, kHelp);
        input += operation(WindowOperation::Reopen);
        input += tapOn(WindowOperation::Tap, kUpgrade);
        input += answer(kConfirm);
        input += vip(0, VipChange::Down);
        input += vip(kVeteransVip, VipChange::Up);
        for (const std::uint8_t refusal : {1, 2}) {
            input += reply(encode(AlchemyStoveUpgradeReply{.result = refusal}));
            input += reply(encode(AlchemyFireBuyReply{.result = refusal}));
            input += reply(encode(AlchemyFlushReply{.result = refusal}));
            input += reply(encode(AlchemyBeginReply{.result = refusal}));
            input += reply(encode(AlchemyReapReply{.result = refusal}));
        }
        input += reply(encode(AlchemyFireBuyReply{.result = 0, .fireCount = kFullFire, .fireBought = 1}));
        input += reply(encode(AlchemyFlushReply{.result = 0, .stove = 0}));
        input += reply(encode(
            AlchemyReapReply{.result = 0, .stove = 1, .pillType = Pill::kExpPill, .heroId = kHero, .amount = 500}));
        input += frames(2);
        seeds.push_back({"alchemy-furnace-buttons", *furnaces, input});
    }

    // A pill chosen for the idle furnace: experience, in the window that starts it, each hero tapped in turn and the
    // row scrolled; the quality refined (confirmed), answered with the top quality, which leaves only brewing; then
    // brewed, which goes back to the furnaces. Before that the player's VIP level falls to none, which takes the best
    // quality away, and comes back. Then copper for the same furnace, refined to the top at once, and the
    // window closed.
    {
        std::string input;
        input += emptied(kIdleFurnace);
        input += tapFurnace(kIdleFurnace);
        input += answer(kExpPill);
        for (int hero = kHeroes - 1; hero >= 0; --hero) {
            input += tapOn(WindowOperation::Tap, static_cast<std::uint8_t>(kFirstHero + hero));
        }
        input += operation(WindowOperation::Drag, {kHeroRow, 0xE0, kMiddle, kHeroRow, 0x10, kMiddle});
        input += tapOn(WindowOperation::Tap, kRefine);
        input += answer(kCancel);
        input += tapOn(WindowOperation::Tap, kRefine);
        input += answer(kConfirm);
        input += reply(encode(AlchemyRefreshReply{.result = 0, .pillType = Pill::kExpPill, .pillQuality = 2}));
        input += tapOn(WindowOperation::Tap, kBestQuality);
        input += answer(kConfirm);
        input += reply(encode(AlchemyRefreshReply{
            .result = 0, .pillType = Pill::kExpPill, .pillQuality = kTopQuality, .refreshCount = 4}));
        input += reply(encode(AlchemyRefreshReply{.result = 1}));
        input += vip(0, VipChange::Down);
        input += vip(kVeteransVip, VipChange::Up);
        input += tapOn(WindowOperation::Tap, kBrew);
        input += emptied(kIdleFurnace);
        input += fire(3, 0, 0);
        input += tapFurnace(kIdleFurnace);
        input += answer(kCoinPill);
        input += tapOn(WindowOperation::Tap, kBestQuality);
        input += answer(kConfirm);
        input += tapOn(WindowOperation::Tap, kCloseItem);
        seeds.push_back({"alchemy-pill-chosen", *furnaces, input});
    }

    // The choice of pill with no fire left: copper is refused; then with fire, copper leads to the window that starts
    // it. That window alone, opened for no furnace and no pill, brews nothing known.
    {
        std::string input;
        input += fire(0, 0, 900);
        input += tapOn(WindowOperation::Tap, kCoinPill);
        input += fire(4, 0, 900);
        input += operation(WindowOperation::Reopen);
        input += tapOn(WindowOperation::Tap, kCoinPill);
        input += tapOn(WindowOperation::Tap, kBrew);
        seeds.push_back({"alchemy-copper-without-fire", *pillChoice, input});
    }
    {
        std::string input;
        input += tapOn(WindowOperation::Tap, kFirstHero);
        input += tapOn(WindowOperation::Tap, kBrew);
        seeds.push_back({"alchemy-pill-of-no-kind", *pillStart, input});
    }

    // A friend's furnaces, visited from the friends' window: the first friend's, where the development server has a
    // pill to steal and one to stoke. The timers tick; the second pill is stoked and the first stolen; the replies tell
    // of a theft, a protected furnace and a refusal there, of another furnace already collected, and of firewood
    // added, too soon and refused, so that the furnaces show their waits, which tick. A tap on a friend's furnace does
    // nothing; closing goes back to the friends.
    {
        constexpr std::uint8_t kFirstFriend = fromTheFront(4);
        constexpr std::uint8_t kVisitFurnaces = fromTheFront(5);
        std::string input;
        input += tapOn(WindowOperation::Tap, kFirstFriend);
        input += answer(kVisitFurnaces);
        input += frames(kSecond + 4);
        input += tapOn(WindowOperation::Tap, kStoke);
        input += tapOn(WindowOperation::Tap, kSteal);
        enum : std::uint8_t { kStolen = 0, kRefused = 1, kProtected = 2, kCollected = 3 };
        enum : std::uint8_t { kAdded = 0, kTooSoon = 1, kNoneLeft = 2 };
        // The furnace stolen from stays protected for a while; one already collected has no pill left.
        for (const std::uint8_t result : {kStolen, kProtected, kRefused}) {
            input += reply(encode(AlchemyStealReply{.result = result,
                                                    .stove = 0,
                                                    .pillType = Pill::kCoinPill,
                                                    .amount = 40,
                                                    .stealCount = 1,
                                                    .stealsLeft = 1,
                                                    .protectSeconds = 1200}));
        }
        input += reply(encode(AlchemyStealReply{.result = kCollected, .stove = 2}));
        for (const std::uint8_t result : {kAdded, kTooSoon, kNoneLeft}) {
            input += reply(encode(AlchemyAddWoodReply{
                .result = result, .stove = 1, .addWoodLeft = 2, .firewoodCdSeconds = 900, .amount = 5}));
        }
        input += frames(kSecond + 4);
        input += tapFurnace(0);
        input += tapOn(WindowOperation::Tap, kCloseVisit);
        // The furnaces shown stay the friend's until the next login, which the server's word that the account has no
        // character brings (and the game's own time is left as it is), so that the inputs after this one find the
        // player's own furnaces again.
        input += reply(encode(LoginReply{.result = LoginResult::NoCharacter, .serverTime = -1}));
        input += frames(2);
        input += tapOn(WindowOperation::Tap, fromTheFront(0));
        seeds.push_back({"alchemy-visit-friend", *friends, input});
    }
    return seeds;
}

}  // namespace qiv::fuzz::seeds
