#include <array>

#include "protocol/HeroMessages.h"
#include "protocol/UserMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {
namespace {

// The veteran's heroes as the development server makes them: the main hero, three companions on the board and one
// on the bench, and one dismissed.
constexpr int kMainHero = 2;
constexpr int kMainHeroLevel = 60;
constexpr int kThunderGeneral = 17;
constexpr int kLadyFrost = 14;
constexpr int kRedLotus = 16;
constexpr int kIronOx = 11;
constexpr int kLittleSparrow = 12;  // dismissed
// Heroes of the table that the veteran has not met: each recruit group has one.
constexpr std::array kUnmetHeroes{13, 15, 18};

// The veteran's rank and currencies: energy, copper, spirit stones, prestige and the meridians' currency.

std::string atVip(int level) {
    return reply(encode(VipUpdateReply{.vipLevel = static_cast<std::uint8_t>(level), .vipPoints = kVeteransVipPoints}));
}

/// The veteran's currencies with one of them changed.
std::string withCurrency(MoneyType which, int amount) {
    CurrencyUpdatePush push{.currencies = kVeteransWallet};
    push.currencies[static_cast<std::size_t>(which)] = amount;
    return reply(encode(push));
}

/// The veteran's formation: the main hero in the centre, its companions round it, Iron Ox on the bench.
HeroStageLocationStatePush veteransFormation() {
    HeroStageLocationStatePush push;
    push.slots[4].heroId = kMainHero;
    push.slots[1].heroId = kLadyFrost;
    push.slots[3].heroId = kRedLotus;
    push.slots[7].heroId = kThunderGeneral;
    return push;
}

/// A hero that the veteran has recruited, as the server tells it.
Protocol_HeroInfo recruited(int heroId, int level) {
    Protocol_HeroInfo hero{.heroId = heroId,
                           .companion = true,
                           .recruitState = RecruitState::Recruited,
                           .level = static_cast<std::uint8_t>(level)};
    hero.attribs.fill(level * 10);
    hero.practiceValues = {level, level / 2, 0};
    return hero;
}

void addFormationSeeds(std::vector<WindowSeed>& seeds) {
    const auto formation = windowOfDialog(DialogTypeId::Zhenfa);
    if (!formation) return;
    // The board's places and the bench's slots, on the screen: the board's node lies at (250, 168), its places in
    // rows of three from the front row up, the bench in rows of three from the top down.
    const auto place = [](int index) {
        constexpr std::array kAcross{90, 240, 390};
        constexpr std::array kUp{70, 200, 330};
        return onScreen(250 + kAcross[index % 3], 168 + kUp[index / 3]);
    };
    const auto bench = [](int index) {
        constexpr std::array kAcross{560, 650, 740};
        constexpr std::array kUp{330, 220, 110};
        return onScreen(250 + kAcross[index % 3], 168 + kUp[index / 3]);
    };
    constexpr std::uint8_t kShowOrder = 1;
    const Spot nowhere = onScreen(640, 130);

    // Every move of the board: a hero from the bench onto an empty place and onto a companion's (the two change), a
    // companion to the bench, two companions changing places and one onto an empty place, a tap that lifts and drops a
    // hero where it stood, and a drop on nothing. Then its refusals: the main hero to the bench, a hero onto the main
    // hero's place, and a sixth hero onto the board. Iron Ox comes to the board first, and a sixth hero is recruited
    // for the bench, so that the board is full. The board ends as the veteran's, with the fight order shown and hidden.
    std::string input = reply(encode(HeroUpdateListPush{{kUnmetHeroes[0]}}));
    input += reply(encode(HeroInfoUpdatePush{recruited(kUnmetHeroes[0], 30)}));
    HeroStageLocationStatePush start = veteransFormation();
    start.slots[0].heroId = kIronOx;
    input += reply(encode(start));
    input += operation(WindowOperation::Reopen);
    input += tapOn(WindowOperation::Tap, kShowOrder);
    input += tapSpot(place(4));              // lifted and dropped where it stands
    input += tapSpot(place(2));              // an empty place: its tip
    input += dragSpots(place(0), bench(2));  // Iron Ox to the bench
    input += dragSpots(place(4), bench(2));  // the main hero stays
    input += dragSpots(bench(0), place(4));  // nor gives up its place
    input += dragSpots(bench(0), place(1));  // the bench's first onto Lady Frost's place: she goes to the bench
    input += dragSpots(bench(0), place(0));
    input += dragSpots(bench(1), place(2));  // a sixth: refused
    input += dragSpots(place(3), place(5));  // onto an empty place
    input += dragSpots(place(5), place(7));  // the two change places
    input += dragSpots(place(7), nowhere);
    input += dragSpots(bench(0), bench(4));  // the bench keeps its order
    input += frames(4);
    input += tapOn(WindowOperation::Tap, kShowOrder);
    // Back to the veteran's board, on the server too: the recruit to the bench, Lady Frost to her place, Thunder
    // General and Red Lotus changing places twice.
    input += dragSpots(place(1), bench(8));
    input += dragSpots(place(0), place(1));
    input += dragSpots(place(5), place(3));
    input += dragSpots(place(7), place(3));
    input += reply(encode(veteransFormation()));
    input += operation(WindowOperation::Reopen);
    input += frames(2);
    seeds.push_back({"heroes-formation-moves", *formation, input});
}

void addPracticeSeeds(std::vector<WindowSeed>& seeds) {
    const auto practice = windowOfDialog(DialogTypeId::HeroPractice);
    if (!practice) return;
    // The window's touch targets: the window, three bars, the four kinds of practice, "practise".
    constexpr std::uint8_t kFirstKind = 4;
    constexpr std::uint8_t kPractise = 8;
    // Once the result is in, "save" and "cancel" stand where "practise" stood.
    constexpr std::uint8_t kSave = 8;
    constexpr std::uint8_t kCancel = 9;
    // The limit of a hero of the main hero's level.
    constexpr int kPracticeLimit = 280;
    // A practice of each kind, its result with a gain, a loss and no change shown and kept, one with a value below 0
    // that asks before it is kept, one thrown away, and the refusals of the server: too little of a currency and an
    // error of its own.
    // A player of the lowest rank sees only the first kind; the veteran's rank offers all four.
    std::string input = atVip(0);
    input += tapOn(WindowOperation::Tap, kPractise);
    input += veteransVip();
    // A main hero whose values have all reached the limit of its level practises no more. The server's answer to the
    // first "save" below brings back the veteran's own.
    Protocol_HeroInfo practised = recruited(kMainHero, kMainHeroLevel);
    practised.companion = false;
    practised.practiceValues.fill(kPracticeLimit);
    input += reply(encode(HeroInfoUpdatePush{practised}));
    input += tapOn(WindowOperation::Tap, kPractise);
    for (std::uint8_t kind = 0; kind < 4; ++kind) {
        input += tapOn(WindowOperation::Tap, fromTheFront(kFirstKind + kind));
        input += tapOn(WindowOperation::Tap, kPractise);
    }
    input += reply(encode(HeroPracticeReply{.values = {150, 80, 60}}));
    input += tapOn(WindowOperation::Tap, kSave);
    input += reply(encode(HeroPracticeReply{.values = {-5, 300, 60}}));
    input += tapOn(WindowOperation::Tap, kSave);
    input += tapOn(WindowOperation::TapBrought, fromTheBack(0));
    input += reply(encode(HeroPracticeReply{.values = {0, 0, 0}}));
    input += tapOn(WindowOperation::Tap, kCancel);
    input += reply(encode(HeroPracticeReply{.result = 1, .moneyType = 2}));
    input += reply(encode(HeroPracticeReply{.result = 7}));
    input += frames(2);
    seeds.push_back({"heroes-practice-results", *practice, input});
}

/// A tap that opens a box or a tip, then a tap on the `nth` of what it brought.
std::string tapThenBrought(std::uint8_t target, std::uint8_t nth) {
    return tapOn(WindowOperation::Tap, target) + tapOn(WindowOperation::TapBrought, nth);
}

/// A drag over a list, from near its bottom to near its top: it scrolls on.
std::string scrollOn(std::uint8_t list) {
    constexpr std::uint8_t kLow = 0x20;
    constexpr std::uint8_t kHigh = 0xE0;
    return operation(WindowOperation::Drag, {list, kMiddle, kLow, list, kMiddle, kHigh});
}

void addSealSeeds(std::vector<WindowSeed>& seeds) {
    const auto seal = windowOfDialog(DialogTypeId::HeroSeal);
    if (!seal) return;
    // The window's touch targets: the window, the three kinds, the seven points. A point's tip has "break the seal",
    // whose question has "confirm" and "cancel".
    constexpr std::uint8_t kFirstKind = 1;
    constexpr std::uint8_t kFirstPoint = 4;
    constexpr int kPoints = 7;
    constexpr std::uint8_t kBreak = 1;
    constexpr std::uint8_t kConfirm = 1;
    constexpr std::uint8_t kCancel = 2;
    // The veteran has no stone for this point of any kind, and its rank lets one be bought for it: breaking it there
    // keeps the stones in the bag for the next time.
    constexpr int kBoughtPoint = 3;
    // Each point of each kind asked to break: a full one refused, one with a stone in the bag (the veteran has stones
    // for the first two of the first kind), one to be paid for and one beyond what the player's rank lets be paid for.
    // The question is cancelled, but for the fourth point of each kind, which is broken with a stone bought; the
    // server's answers come back, and the board shows the broken points and the full ones again, and the server's
    // refusals. The veteran's rank decides how far a stone may be bought.
    std::string input = veteransVip();
    for (std::uint8_t kind = 0; kind < 3; ++kind) {
        input += tapOn(WindowOperation::Tap, kFirstKind + kind);
        for (int point = 0; point < kPoints; ++point) {
            input += tapThenBrought(kFirstPoint + point, kBreak);
            input += tapOn(WindowOperation::TapBrought, point == kBoughtPoint ? kConfirm : kCancel);
            input += operation(WindowOperation::Return);
        }
        input += reply(encode(HeroUpdateListPush{{kMainHero}}));
    }
    input += tapOn(WindowOperation::Tap, kFirstKind);
    input += reply(encode(HeroUpdateListPush{{kMainHero}}));
    input += reply(encode(HeroSealReply{}));
    input += reply(encode(HeroSealReply{.result = 1}));
    input += reply(encode(HeroSealReply{.result = 9}));
    input += frames(2);
    seeds.push_back({"heroes-seal-points", *seal, input});
}

void addMeridianSeeds(std::vector<WindowSeed>& seeds) {
    const auto meridians = windowOfDialog(DialogTypeId::JingMai);
    if (!meridians) return;
    // The window's touch targets: the window, the list, then the points shown; a point chosen shows its box, whose
    // "raise a level" comes before the help and close buttons.
    constexpr std::uint8_t kList = 1;
    constexpr std::uint8_t kFirstPoint = 2;
    constexpr std::uint8_t kRaise = fromTheBack(2);
    const auto raise = [&](std::uint8_t point) {
        return tapOn(WindowOperation::Tap, kFirstPoint + point) + tapOn(WindowOperation::Tap, kRaise);
    };
    const auto withChannelCurrency = [](int amount) { return withCurrency(MoneyType::Channel, amount); };
    // Each point chosen and raised with none of the meridians' currency and then with plenty, the list scrolled on to
    // the later points and back, and a tap beside the box that hides it. The server refuses what the veteran cannot
    // pay and sends the currencies and levels that stand.
    std::string input = withChannelCurrency(0);
    for (int round = 0; round < 2; ++round) {
        for (std::uint8_t point = 0; point < 7; ++point) {
            input += raise(point);
        }
        for (int page = 0; page < 2; ++page) {
            input += scrollOn(kList);
            for (std::uint8_t point = 0; point < 7; ++point) input += raise(point);
        }
        input += tapOn(WindowOperation::Tap, fromTheFront(0));
        input += operation(WindowOperation::Reopen);
        input += withChannelCurrency(1000000);
    }
    input += veteransWallet();
    input += frames(2);
    seeds.push_back({"heroes-meridian-points", *meridians, input});
}

void addRecruitSeeds(std::vector<WindowSeed>& seeds) {
    const auto recruit = windowOfDialog(DialogTypeId::Recruit);
    if (!recruit) return;
    // The window's touch targets: the window, its list, then the heroes shown in it. A hero's tip has "recruit" or,
    // for a dismissed one, "call back".
    constexpr std::uint8_t kList = 1;
    constexpr std::uint8_t kFirstHero = 2;
    constexpr std::uint8_t kAnswer = 1;
    // Every group of the table with a hero of its own on offer, each hero's tip opened and closed, and the dismissed
    // one called back; the list scrolled on and the heroes of the later groups' tips opened too.
    std::string input = reply(encode(HeroUpdateListPush{{kUnmetHeroes.begin(), kUnmetHeroes.end()}}));
    input += reply(encode(HeroUpdateListPush{{kLittleSparrow}}));
    input += operation(WindowOperation::Reopen);
    for (int page = 0; page < 3; ++page) {
        for (std::uint8_t hero = 0; hero < 3; ++hero) {
            input += tapOn(WindowOperation::Tap, kFirstHero + hero);
            input += tapOn(WindowOperation::Tap, fromTheFront(0));
        }
        input += scrollOn(kList);
    }
    input += tapThenBrought(kFirstHero, kAnswer);
    // With too little prestige, the heroes of the later groups are shown out of reach, and their tips offer nothing.
    input += withCurrency(MoneyType::Prestige, 100);
    input += operation(WindowOperation::Reopen);
    for (int page = 0; page < 3; ++page) {
        for (std::uint8_t hero = 0; hero < 3; ++hero) input += tapOn(WindowOperation::Tap, kFirstHero + hero);
        input += scrollOn(kList);
    }
    input += veteransWallet();
    input += frames(2);
    seeds.push_back({"heroes-recruit-groups", *recruit, input});
}

void addHeroWindowSeeds(std::vector<WindowSeed>& seeds) {
    const auto heroes = windowOfDialog(DialogTypeId::Hero);
    if (!heroes) return;
    // The window's touch targets, as it opens on the main hero: the window, the list of tabs and the first three
    // tabs, its seven pieces of equipment, then the buttons.
    constexpr std::uint8_t kFirstTab = 2;
    constexpr std::uint8_t kSpirits = 12;
    constexpr std::uint8_t kDetails = 14;
    constexpr std::uint8_t kPractice = 15;
    constexpr std::uint8_t kSeals = 16;
    // With a companion chosen, "dismiss" takes the place of "recruit".
    constexpr std::uint8_t kDismiss = 17;
    constexpr std::uint8_t kCancel = 2;
    // Each window that stands beside this one opened, and the tabs chosen in turn while it is open, so that it
    // follows the choice; then a companion's dismissal asked and cancelled.
    std::string input;
    for (const std::uint8_t beside : {kDetails, kPractice, kSeals}) {
        input += tapOn(WindowOperation::Tap, beside);
        for (const std::uint8_t tab : {1, 2, 0}) input += tapOn(WindowOperation::Tap, kFirstTab + tab);
        input += operation(WindowOperation::Reopen);
    }
    input += tapOn(WindowOperation::Tap, kFirstTab + 1);
    input += tapThenBrought(kDismiss, kCancel);
    // The spirits' window beside it, and the main hero chosen again, as the next windows expect.
    input += tapOn(WindowOperation::Tap, kSpirits);
    input += operation(WindowOperation::Reopen);
    input += tapOn(WindowOperation::Tap, kFirstTab);
    input += frames(2);
    seeds.push_back({"heroes-tabs-followed", *heroes, input});
}

}  // namespace

std::vector<WindowSeed> heroSeeds() {
    std::vector<WindowSeed> seeds;
    addFormationSeeds(seeds);
    addPracticeSeeds(seeds);
    addSealSeeds(seeds);
    addMeridianSeeds(seeds);
    addRecruitSeeds(seeds);
    addHeroWindowSeeds(seeds);
    return seeds;
}

}  // namespace qiv::fuzz::seeds
