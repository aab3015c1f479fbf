#include <limits>

#include "protocol/ActivityMessages.h"
#include "protocol/ItemMessages.h"
#include "protocol/UserMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {
namespace {

/// What the development server gives the veteran, which a seed that changes it gives back at its end.

}  // namespace

std::vector<WindowSeed> rewardSeeds() {
    std::vector<WindowSeed> seeds;

    // The daily cards with a turn left: a card is turned, the window waits for the turn to end with every card face
    // up, a second tap turns them back (taps in between are not heeded), and the streak rewards that may be claimed are
    // collected. The development server lets the veteran turn one card in a while, so this seed turns it only as the
    // first of the inputs that do; it is short to run early. Its touch targets: the window, the three cards, the three
    // "collect" buttons and "close".
    if (const auto cards = windowOfDialog(DialogTypeId::DailyLogin)) {
        constexpr std::uint8_t kFirstCard = 1;
        constexpr std::uint8_t kFirstCollect = 4;
        constexpr int kCardTurnFrames = 100;
        std::string input = reply(encode(
            EachDayStateReply{.cardFlipsUsed = 0, .loginDays = 8, .loginRewardStates = {1, 2, 1}, .lastCardTime = 0}));
        // A card tapped while the turn runs, and again while the cards turn back, is not heeded.
        input += tapOn(WindowOperation::Tap, kFirstCard + 1);
        input += frames(kCardTurnFrames / 10);
        input += tapOn(WindowOperation::Tap, kFirstCard);
        input += frames(kCardTurnFrames);
        input += tapOn(WindowOperation::Tap, kFirstCard);
        input += tapOn(WindowOperation::Tap, kFirstCard + 2);
        input += frames(kCardTurnFrames / 2);
        for (std::uint8_t collect = kFirstCollect; collect < kFirstCollect + 3; ++collect)
            input += tapOn(WindowOperation::Tap, collect);
        seeds.push_back({"rewards-daily-card-turned", *cards, input});
    }

    // The daily cards as they come in replies: one turned while none is asked for (news of the counts alone), one
    // refused, every turn used up and a wait running; the cards are tapped each time, which asks for nothing then.
    if (const auto cards = windowOfDialog(DialogTypeId::DailyLogin)) {
        constexpr std::uint8_t kFirstCard = 1;
        constexpr int kUnknownItem = 9999;
        std::string input;
        input += reply(
            encode(EachDayCardReply{.result = 0, .card = 1, .cardRewards = {{{101, 1}, {kUnknownItem, 2}, {502, 3}}}}));
        input += reply(encode(EachDayCardReply{.result = 2, .card = 0}));
        input += reply(encode(EachDayStateReply{.cardFlipsUsed = 10, .loginDays = 1, .loginRewardStates = {0, 0, 0}}));
        input += frames(70);
        input += tapOn(WindowOperation::Tap, kFirstCard);
        input += reply(encode(
            EachDayStateReply{.cardFlipsUsed = 3, .loginDays = 30, .loginRewardStates = {2, 2, 2}, .lastCardTime = 1}));
        input += frames(70);
        input += tapOn(WindowOperation::Tap, kFirstCard + 2);
        seeds.push_back({"rewards-daily-cards-used-up", *cards, input});
        // The cards left of counts used at the limits of their width, which overflowed once; then a usual count.
        std::string limits;
        for (const std::int32_t used :
             {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 3}) {
            limits += reply(encode(EachDayStateReply{.cardFlipsUsed = used, .loginDays = 1}));
            limits += frames(2);
        }
        seeds.push_back({"rewards-daily-cards-used-at-the-limits", *cards, limits});
    }

    // The fortune tube at each of its levels and beyond them, with the online award's countdown running and then
    // run out with nothing pending, which stops the window's timer; "upgrade" is pressed at each level that shows
    // it. Its touch targets: the window, help, "upgrade" and "close".
    if (const auto tube = windowOfDialog(DialogTypeId::ChouQian)) {
        constexpr std::uint8_t kUpgrade = 2;
        // A draw that the window did not ask for is news of the counts alone.
        std::string input = reply(encode(DrawLotsReply{.drawId = 1}));
        for (const int level : {1, 2, 3, 0, 7}) {
            input += reply(encode(ActivityOnlineUpdatePush{
                .onlineAwardSeconds = 90, .onlineAwardPending = 1, .drawsLeft = 3, .tubeLevel = level}));
            input += frames(70);
            // At the top level "upgrade" is hidden, and the same byte closes the window.
            input += tapOn(WindowOperation::Tap, kUpgrade);
            input += operation(WindowOperation::Return);
        }
        input += reply(encode(ActivityOnlineUpdatePush{.onlineAwardSeconds = 0, .drawsLeft = 0, .tubeLevel = 2}));
        input += frames(130);
        seeds.push_back({"rewards-fortune-tube-levels", *tube, input});
    }

    // The fortune tube shaken until it swings, four times: with draws left the swing asks for a draw, which comes
    // with a known stick (the stick grows and the reward panel names it, whose button takes it), with a stick that
    // the tables do not know (the panel closes on a touch beside it), and refused; with none left the tube only
    // settles again. Shakes while it swings count for nothing. The reward panel's touch targets: the panel and "take
    // it".
    if (const auto tube = windowOfDialog(DialogTypeId::ChouQian)) {
        constexpr std::uint8_t kJolts = 5;
        constexpr int kSwingFrames = 75;
        constexpr int kStickFrames = 130;
        constexpr std::uint16_t kKnownStick = 4;
        constexpr std::uint16_t kUnknownStick = 999;
        constexpr std::uint8_t kNoneLeft = 1;
        constexpr std::uint8_t kPanel = fromTheBack(1);
        constexpr std::uint8_t kTakeIt = fromTheBack(0);
        const std::string drawsLeft =
            reply(encode(ActivityOnlineUpdatePush{.onlineAwardSeconds = 30, .drawsLeft = 3, .tubeLevel = 2}));
        const std::string shake = operation(WindowOperation::Shake, {kJolts});
        const std::string swing = shake + frames(kSwingFrames) + shake + frames(kSwingFrames);
        std::string input;
        for (const DrawLotsReply drawn : {DrawLotsReply{.drawId = kKnownStick}, DrawLotsReply{.drawId = kUnknownStick},
                                          DrawLotsReply{.result = kNoneLeft}}) {
            input += drawsLeft;
            input += swing;
            input += reply(encode(drawn));
            input += frames(kStickFrames);
            if (drawn.drawId == kUnknownStick) {
                input += tapAt(WindowOperation::Tap, kPanel, 0x04, 0x04);
            } else {
                input += tapOn(WindowOperation::Tap, kTakeIt);
            }
            input += operation(WindowOperation::Return);
        }
        input += reply(encode(ActivityOnlineUpdatePush{.drawsLeft = 0, .tubeLevel = 1}));
        input += swing;
        seeds.push_back({"rewards-fortune-tube-shaken", *tube, input});
    }

    // The check-in month with no day signed and every reward claimable: "check in" plays the stamp, and each
    // "collect" is pressed; then a month with every day signed, in which "check in" asks again all the same. Its
    // touch targets: the window, "check in", the five "collect" buttons and "close".
    if (const auto checkin = windowOfDialog(DialogTypeId::SignIn)) {
        constexpr std::uint8_t kCheckIn = 1;
        constexpr std::uint8_t kFirstCollect = 2;
        constexpr int kSlots = 5;
        CheckinStateReply none;
        none.rewardStates.fill(1);
        CheckinStateReply all;
        all.signedDays.fill(1);
        all.rewardStates.fill(0);
        std::string input = reply(encode(none));
        input += tapOn(WindowOperation::Tap, kCheckIn);
        input += reply(encode(none));
        input += frames(40);
        for (int slot = 0; slot < kSlots; ++slot) input += tapOn(WindowOperation::Tap, kFirstCollect + slot);
        input += reply(encode(all));
        input += tapOn(WindowOperation::Tap, kCheckIn);
        input += frames(4);
        seeds.push_back({"rewards-checkin-month", *checkin, input});
    }

    // The recurring activities of each group with rewards not earned, earned once and earned several times, and a
    // reward just collected (whose item brings its tip): each tab is chosen on a fresh window, each "collect" pressed
    // and the list dragged. Its touch targets: the window, the tab strip's view and its three tabs, the list, its
    // "collect" buttons and "close".
    if (const auto activities = windowOfDialog(DialogTypeId::Activity)) {
        constexpr std::uint8_t kFirstTab = 2;
        constexpr std::uint8_t kList = 5;
        constexpr std::uint8_t kFirstCollect = 6;
        // By group, as the sample content has them.
        constexpr int kActivitiesOfGroup[] = {3, 2, 2};
        std::string input;
        for (int group = 1; group <= static_cast<int>(std::size(kActivitiesOfGroup)); ++group) {
            const int count = kActivitiesOfGroup[group - 1];
            input += operation(WindowOperation::Reopen);
            input += tapOn(WindowOperation::Tap, static_cast<std::uint8_t>(kFirstTab + group - 1));
            ActivityGetStateReply state{.group = static_cast<std::uint8_t>(group)};
            for (int id = 0; id < count; ++id)
                state.records.push_back({.sid = static_cast<std::uint16_t>(group << 8 | id), .value = id * 2 - 1});
            input += reply(encode(state));
            input += operation(WindowOperation::Drag, {kList, kMiddle, 0x10, kList, kMiddle, 0xF0});
            input += frames(24);
            for (int button = 0; button < count; ++button)
                input += tapOn(WindowOperation::Tap, static_cast<std::uint8_t>(kFirstCollect + button));
            input += reply(
                encode(ActivityGetRewardReply{.result = 0, .sid = static_cast<std::uint16_t>(group << 8), .value = 4}));
        }
        seeds.push_back({"rewards-activities-earned", *activities, input});
    }

    // The gift code box with a code too short, one of spaces only, one that is short once its spaces are trimmed,
    // and then long ones sent: typed and redeemed, typed and confirmed, and the box's own prompt untouched, each of
    // which closes it. Its touch targets: the window, the box, "redeem", "cancel" and "close".
    if (const auto exchange = windowOfDialog(DialogTypeId::Exchange)) {
        constexpr std::uint8_t kBox = 0;
        constexpr std::uint8_t kRedeem = 2;
        std::string input;
        for (const std::string_view code : {"abc", "       ", "  ab  ", "  SPRING-林-2024  "}) {
            input += type(kBox, code, false);
            input += tapOn(WindowOperation::Tap, kRedeem);
        }
        input += operation(WindowOperation::Return);
        input += type(kBox, "CODE1234", true);
        input += operation(WindowOperation::Return);
        input += tapOn(WindowOperation::Tap, kRedeem);
        seeds.push_back({"rewards-gift-codes", *exchange, input});
    }

    // The recharge window's privilege pages, paged through and back to recharging from a page's own button, at the
    // top level (no next level to show), at none and at the veteran's own again. Its touch targets: the window, the
    // bar, "privileges", the four "recharge" buttons and "close"; on the pages, the pager and each page's "recharge".
    if (const auto topUp = windowOfDialog(DialogTypeId::TopUp)) {
        constexpr std::uint8_t kPrivileges = 2;
        constexpr std::uint8_t kTopVip = 12;
        std::string input;
        input += reply(encode(VipUpdateReply{.vipLevel = kTopVip, .vipPoints = 999999, .change = VipChange::Up}));
        input += tapOn(WindowOperation::Tap, kPrivileges);
        for (int page = 0; page < 4; ++page) {
            input += operation(WindowOperation::Drag, {fromTheFront(3), 0xE0, kMiddle, fromTheFront(3), 0x10, kMiddle});
            input += frames(30);
        }
        input += tapOn(WindowOperation::Tap, fromTheBack(1));
        input += reply(encode(VipUpdateReply{.vipLevel = 0, .vipPoints = 0, .change = VipChange::Down}));
        input += tapOn(WindowOperation::Tap, kPrivileges);
        input += frames(4);
        input += tapOn(WindowOperation::Tap, kPrivileges);
        input += veteransVip();
        seeds.push_back({"rewards-vip-pages", *topUp, input});
    }

    // The helper's entries, each button pressed on a fresh window, the last ones after the list has been dragged up
    // to show them. Its touch targets: the window, the list, the shown entries' buttons and "close".
    if (const auto helper = windowOfDialog(DialogTypeId::Helper)) {
        constexpr std::uint8_t kList = 1;
        constexpr int kShownEntries = 4;
        std::string input;
        for (int entry = 0; entry < kShownEntries; ++entry) {
            input += operation(WindowOperation::Reopen);
            input += tapOn(WindowOperation::Tap, static_cast<std::uint8_t>(2 + entry));
            input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        }
        for (const std::uint8_t last : {fromTheBack(1), fromTheBack(2)}) {
            input += operation(WindowOperation::Reopen);
            input += operation(WindowOperation::Drag, {kList, kMiddle, 0x30, kList, kMiddle, 0xF0});
            input += frames(30);
            input += tapOn(WindowOperation::Tap, last);
            input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        }
        seeds.push_back({"rewards-helper-every-entry", *helper, input});
    }

    // The reward tip for a new item of each kind that offers one: equipment is put on, a seal used on the selected
    // hero, a material taken to synthesis (a second one while the synthesis window is open sets that window to it),
    // a gift opened. Its touch targets: the tip and its button.
    if (const auto tip = windowOfPanel(PanelSlot::RewardTip)) {
        constexpr std::uint8_t kUse = fromTheBack(0);
        constexpr int kEquipment = 101, kSeal = 310, kMaterial = 401, kGift = 501;
        constexpr std::int64_t kFirstCode = 880001;
        std::int64_t code = kFirstCode;
        const auto gained = [&code](int item) {
            ItemUpdatePush push{.gained = 1};
            push.records.push_back(
                {.container = ItemContainerType::Package, .position = 90, .code = code++, .itemId = item, .count = 1});
            return reply(encode(push));
        };
        std::string input;
        for (const int item : {kEquipment, kSeal, kMaterial, kGift}) {
            input += gained(item);
            input += tapOn(WindowOperation::Tap, kUse);
            if (item == kMaterial) {
                input += gained(item);
                input += tapOn(WindowOperation::Tap, kUse);
            }
            input += operation(WindowOperation::Reopen);
        }
        // The items taken away again, into no container, so that the later inputs find the veteran's bag as it was.
        ItemUpdatePush gone;
        for (std::int64_t given = kFirstCode; given < code; ++given)
            gone.records.push_back({.container = ItemContainerType::None, .code = given});
        input += reply(encode(gone));
        seeds.push_back({"rewards-tip-item-kinds", *tip, input});
    }
    return seeds;
}

}  // namespace qiv::fuzz::seeds
