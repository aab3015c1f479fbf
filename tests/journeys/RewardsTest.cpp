/*
 * Plays recharging, the gift code, the daily windows, the helper, the activities and the lottery
 * through their windows, and holds the client's model against the server's state. Tests set up the
 * server's side through account().state, tap, wait for the animation or answer, and then compare.
 * Where the content of a request matters, it is intercepted; where silence matters, the server's
 * handler is replaced by one that only counts. Several rules live on both sides, such as the wait
 * between cards and the draws left, so tests change one side or both, depending on which is to
 * decide.
 */
#include "app/Desktop.h"
#include "configs/ConfigCenter.h"
#include "devserver/features/Activities.h"
#include "devserver/features/Items.h"
#include "devserver/features/Users.h"
#include "engine/DesktopShake.h"
#include "engine/Input.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "model/user/CUserActivitiesManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "network/AnswerTimeLimit.h"
#include "protocol/ActivityMessages.h"
#include "protocol/ItemMessages.h"
#include "scene/hud/PopupIcon.h"
#include "services/Hints.h"
#include "services/TimeManager.h"
#include "tests/support/JourneyTest.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/UiHooks.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/I18N.h"
#include "windows/rewards/CChouQianReward_Panel.h"
#include "windows/rewards/CDialog_Activity.h"
#include "windows/rewards/CDialog_ChouQian.h"
#include "windows/rewards/CDialog_DailyLogin.h"
#include "windows/rewards/CDialog_Helper.h"
#include "windows/rewards/CDialog_SignIn.h"
#include "windows/rewards/CDialog_User_TopUp.h"
#include "windows/rewards/CRewardTip_Panel.h"

namespace qiv::test {
namespace {

/// Notes each payment on its way to the desktop's own.
class PaymentRecorder final : public Host {
public:
    // Takes over the real host and answers through it, so the game behaves as on the desktop while
    // payments are being recorded.
    explicit PaymentRecorder(std::unique_ptr<Host> host) : host_(std::move(host)) {}
    bool isLogined() override { return host_->isLogined(); }
    std::optional<std::string> getLoginUIN() override { return host_->getLoginUIN(); }
    void pay(int serverId, int amount) override {
        // Noted before it is passed on, so the record holds the payment whatever the inner host
        // then does.
        payments.emplace_back(serverId, amount);
        host_->pay(serverId, amount);
    }

    std::vector<std::pair<int, int>> payments;

private:
    std::unique_ptr<Host> host_;
};

/// The requests that the server took and left unanswered.
struct Unanswered {
    // These live in the account's state, because the handlers that count them know only the
    // sender. They start at 0 for an account that has sent nothing.
    int draws = 0;
    int cards = 0;
};

constexpr float kAnswerBound = static_cast<float>(kAnswerTimeLimit);

/// Recharge and VIP, the daily windows, the lottery and the reward tips, played through the windows.
class Rewards : public JourneyTest {
protected:
    void open(DialogTypeId type) {
        dialogs().openDialog(type);
        game->wait(0.5f);
    }
    /// The recharge button of that tag.
    Button* buttonTagged(int tag) {
        // Other pages may hold buttons with the same tag, so a match also has to stand somewhere
        // below the recharge page. If that page is not there, no ancestor equals it and the answer
        // is null.
        const Node* page = game->find("mBuyNode");
        for (Button* button : game->findAll<Button>()) {
            for (const Node* up = button->parent(); up && button->tag() == tag; up = up->parent()) {
                if (up == page) return button;
            }
        }
        return nullptr;
    }
};

TEST_F(Rewards, RechargingFiveThousandRaisesTheStonesAndTheVipBar) {
    launch();
    game->tap("OnClickEGServerBtnCallBack");
    game->tapText("Cloudrest Peak");
    game->enterWorld(1, {}, DailyWindows::Skip);
    auto recorder = std::make_unique<PaymentRecorder>(makeDesktopHost("veteran"));
    // Taken while the recorder is still at hand. Moving the pointer into setHost does not move the
    // object, so the reference stays good as long as this host is in place.
    const auto& payments = recorder->payments;
    setHost(std::move(recorder));
    open(DialogTypeId::TopUp);
    auto* window = dialogs().getDialog<CDialog_User_TopUp>(DialogTypeId::TopUp);
    ASSERT_NE(window, nullptr);
    // The veteran starts with stones and points of their own, so everything below is measured as a
    // gain on these.
    const int stones = player().spiritStones, points = player().vipPoints;
    EXPECT_EQ(window->bar().value(), points);

    Button* largest = buttonTagged(3);
    ASSERT_NE(largest, nullptr);
    game->tap(*largest);
    ASSERT_TRUE(game->waitUntil([&] { return player().vipPoints == points + 5000; }, 5));
    game->wait(0.5f);
    // The payment of 5000 adds 5000 VIP points but 5000 times kStonesPerUnit stones, so the two
    // sums are checked apart.
    EXPECT_EQ(player().spiritStones, stones + 5000 * devserver::kStonesPerUnit);
    EXPECT_EQ(window->bar().value(), points + 5000);
    EXPECT_EQ(account().vipPoints, points + 5000);
    constexpr int kCloudrestPeak = 4;
    // Exactly one payment, made to the server chosen at the login screen. A wrong server id or a
    // second payment for one tap would fail here.
    EXPECT_THAT(payments, testing::ElementsAre(std::pair{kCloudrestPeak, 5000}));
    EXPECT_TRUE(game->findAll<PopupIcon>().empty()) << "the veteran had recharged before";
}

TEST_F(Rewards, ThePrivilegeCardsPageAndLeadBackToRecharging) {
    logIn();
    open(DialogTypeId::TopUp);
    auto* window = dialogs().getDialog<CDialog_User_TopUp>(DialogTypeId::TopUp);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(game->find("mBuyNode"), nullptr);
    game->tap("OnClickVipTeQuanBtnCallBack");
    game->wait(0.3f);
    ASSERT_TRUE(window->onPrivilegePages());
    EXPECT_EQ(game->find("mBuyNode"), nullptr);
    EXPECT_EQ(game->findAll<CDialog_VIPPrivilege>().size(), 1u) << "one card shows at a time";

    // Dragging far past the last card never goes beyond level 12.
    for (int i = 0; i < 16; ++i) {
        // Sixteen drags to the left are more than there are cards, so the last ones pull against
        // the end.
        game->drag({700, 400}, {200, 400});
        game->wait(0.4f);
    }
    // Cards are counted from 0, so the last one is kLevels - 1.
    EXPECT_EQ(window->currentCard(), CDialog_User_TopUp::kLevels - 1);

    game->tap("OnClickBuyBtnCallBack");
    game->wait(0.3f);
    EXPECT_FALSE(window->onPrivilegePages());
    EXPECT_NE(game->find("mBuyNode"), nullptr);
}

TEST_F(Rewards, ANewSwordPopsUpATipWhoseButtonEquipsIt) {
    logIn();
    constexpr int kSword = 101;
    // Given on the server alone: the client learns of the sword by message, and that is what
    // brings up the tip.
    devserver::giveItem(account(), kSword, 1);
    ASSERT_TRUE(game->waitUntil([] { return CPanelManager::getInstance().isOpen(PanelSlot::RewardTip); }, 5));
    auto* tip = CPanelManager::getInstance().getPanel<CRewardTip_Panel>(PanelSlot::RewardTip);
    ASSERT_NE(tip, nullptr);
    // The tip's value is the code of the item. It is read now because the tip is gone once its
    // button has been used.
    const std::int64_t code = tip->value();
    EXPECT_EQ(game->find<Label>("mNameStr")->text(), tables().item.getItem(kSword)->name);
    EXPECT_EQ(game->find<Button>("mUseBtn")->title(), tr("ITEM_BUTTON_EQUIP"));

    // A touch beside the tip leaves it open.
    game->tap(Vec2{400, 450});
    EXPECT_TRUE(CPanelManager::getInstance().isOpen(PanelSlot::RewardTip));

    game->tap("mUseBtn");
    game->wait(0.5f);
    EXPECT_FALSE(CPanelManager::getInstance().isOpen(PanelSlot::RewardTip));
    const CUserItem* sword = player().items().getItem(code);
    ASSERT_NE(sword, nullptr);
    // Equipping moves the same item to another container and keeps its code, which is why it can
    // still be found by the code noted above.
    EXPECT_EQ(sword->container, ItemContainerType::Equipment);
}

TEST_F(Rewards, AGiftsTipOpensOneOfTheStack) {
    constexpr int kRedEnvelope = 502;
    logIn();
    // The veteran may hold some already. With three given the count is held + 3, and opening one
    // leaves held + 2.
    const int held = player().items().getItemCountById(kRedEnvelope, false);
    devserver::giveItem(account(), kRedEnvelope, 3);
    ASSERT_TRUE(game->waitUntil([] { return CPanelManager::getInstance().isOpen(PanelSlot::RewardTip); }, 5));
    EXPECT_EQ(game->find<Button>("mUseBtn")->title(), tr("ITEM_BUTTON_OPEN"));
    ASSERT_EQ(player().items().getItemCountById(kRedEnvelope, false), held + 3);
    game->tap("mUseBtn");
    game->wait(0.5f);
    EXPECT_EQ(player().items().getItemCountById(kRedEnvelope, false), held + 2);

    // The server here opens one whatever is asked: the request itself must ask for one.
    const auto& asked = intercept<ItemUseRequest>();
    const std::int64_t stack = player().items().getItemCodeById(kRedEnvelope);
    // The first tip closed when it was used, so another is opened by hand for the stack that
    // remains.
    CPanelManager::getInstance().openRewardTipPanel(RewardTipKind::Item, stack);
    game->wait(0.3f);
    game->tap("mUseBtn");
    game->wait(0.2f);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front().code, stack);
    EXPECT_EQ(asked.front().count, 1);
}

TEST_F(Rewards, ATipOfANewStepOpensItsWindow) {
    struct Case {
        RewardTipKind kind;
        std::string_view name;
        DialogTypeId opens;
    };
    logIn();
    for (const Case& tip : {Case{RewardTipKind::Recruit, "NEWBIE_RECRUIT", DialogTypeId::Recruit},
                            Case{RewardTipKind::Channel, "NEWBIE_CHANNEL", DialogTypeId::JingMai},
                            Case{RewardTipKind::Formation, "NEWBIE_ZHENFA", DialogTypeId::Zhenfa}}) {
        // Starting with no window open lets the comparison below be exact: the step's window and
        // no other.
        dialogs().closeAll();
        CPanelManager::getInstance().openRewardTipPanel(tip.kind, 1);
        game->wait(0.3f);
        EXPECT_EQ(game->find<Label>("mNameStr")->text(), tr(tip.name));
        game->tap("mUseBtn");
        game->wait(0.5f);
        EXPECT_EQ(dialogs().openDialogs(), std::vector{tip.opens}) << tip.name;
        EXPECT_FALSE(CPanelManager::getInstance().isOpen(PanelSlot::RewardTip));
    }
}

TEST_F(Rewards, AGiftCodeIsTrimmedSentOnceAndRefusedWhenShort) {
    logIn();
    open(DialogTypeId::Exchange);
    // Trimmed, this is four characters long, which is too short for a code. The refusal must leave
    // the window open so that the player can correct it.
    game->fillIn("mInputNode", " abcd ");
    game->tap("onClickOkBtnCallBack");
    EXPECT_TRUE(shows("ERROR_CARD_INVALID"));
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::Exchange)) << "a refused code keeps the window";

    const int copper = player().copper;
    // The leading space would make the code unknown to the server, so its being accepted shows
    // that the text was trimmed before it was sent.
    game->fillIn("mInputNode", std::string(" ") + std::string(devserver::kSampleGiftCode));
    game->tap("onClickOkBtnCallBack");
    game->wait(0.5f);
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::Exchange));
    EXPECT_TRUE(shows("ERROR_CARD_EXCHANGE0"));
    // The first entry of the sample gift is its copper, and its second member is the amount.
    EXPECT_EQ(player().copper, copper + devserver::kSampleGift[0].second);

    // A code works once for each player.
    open(DialogTypeId::Exchange);
    game->fillIn("mInputNode", std::string(devserver::kSampleGiftCode));
    game->tap("onClickOkBtnCallBack");
    EXPECT_TRUE(shows("ERROR_CARD_EXCHANGE2"));
}

TEST_F(Rewards, ACodeTypedIntoTheUntouchedBoxReplacesThePromptWhichAloneIsSentAsItIs) {
    logIn();
    open(DialogTypeId::Exchange);
    game->tap("onClickOkBtnCallBack");
    EXPECT_TRUE(shows("ERROR_CARD_EXCHANGE1")) << "the prompt went to the server, which knows no such code";
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::Exchange));

    const int copper = player().copper;
    open(DialogTypeId::Exchange);
    // Tapped and typed like a player would, since the prompt has to give way at the first key. Had
    // it stayed, the box would hold prompt and code together.
    game->tap("mInputNode");
    game->type(devserver::kSampleGiftCode);
    const auto boxes = game->findAll<EditBox>();
    // Exactly one box is expected, so that front() below is surely the one typed into.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front()->text(), devserver::kSampleGiftCode);
    game->tap("onClickOkBtnCallBack");
    EXPECT_TRUE(shows("ERROR_CARD_EXCHANGE0"));
    EXPECT_EQ(player().copper, copper + devserver::kSampleGift[0].second);
}

TEST_F(Rewards, ANewPlayerIsOfferedTheFirstRechargeGiftAndTheFirstPaymentEarnsIt) {
    logIn("lan");
    constexpr const char* kOfferKey = "mNGKeyBtn2";
    ASSERT_NE(game->find(kOfferKey), nullptr) << "a player who never recharged is offered the gift";
    tapAndWait(kOfferKey);
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::FirstFlush));
    const auto rewards = tables().checkin.rechargeRewards();
    ASSERT_EQ(rewards.size(), 4u);
    for (std::size_t place = 0; place < rewards.size(); ++place) {
        const std::string index = std::to_string(place);
        // The labels are numbered by the reward's place in the table, so name and count at each
        // place must belong to the same reward.
        EXPECT_EQ(game->find<Label>("mNameStr" + index)->text(), tables().item.getItem(rewards[place].id)->name);
        EXPECT_EQ(game->find<Label>("mCountStr" + index)->text(), formatText("X%d", rewards[place].count));
    }
    tapAndWait("OnClickFirstChongBtnCallBack");
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::TopUp));

    std::map<int, int> owned;
    // What the player owns before paying, by item id. The comparison after the gift adds one count
    // to each id, so it relies on the rewards having different ids.
    for (const ItemCountInfo& reward : rewards) owned[reward.id] = player().items().getItemCountById(reward.id, true);
    const int copper = player().copper;
    Button* cheapest = buttonTagged(0);
    ASSERT_NE(cheapest, nullptr);
    game->tap(*cheapest);
    // The icon that pops up after the first payment leads to the notice. Its coming and the
    // offer's going are both signs that the server has counted the payment as the first.
    ASSERT_TRUE(game->waitUntil([&] { return !game->findAll<PopupIcon>().empty(); }, 5));
    EXPECT_EQ(game->find(kOfferKey), nullptr) << "the offer has ended";
    while (!dialogs().openDialogs().empty()) tapAndWait("OnClickCloseBtn");

    game->tap(*game->findAll<PopupIcon>().front());
    // Only the first 20 bytes are looked for, because the notice is broken into lines and the
    // whole text never stands in one piece.
    EXPECT_TRUE(game->sees(tr("CHARGE_FIRST_AWARD").substr(0, 20))) << "the notice's first line";
    game->tap("mConfirmBtn");
    game->wait(0.5f);
    for (const ItemCountInfo& reward : rewards) {
        // Copper is named in the table as an item but is paid into the purse, so it is compared
        // with the player's money and not with the items.
        if (reward.id == devserver::moneyItem(MoneyType::Copper)) {
            EXPECT_EQ(player().copper, copper + reward.count);
        } else {
            EXPECT_EQ(player().items().getItemCountById(reward.id, true), owned[reward.id] + reward.count) << reward.id;
        }
    }

    // A second payment earns nothing more, and the key stays away at the next login.
    open(DialogTypeId::TopUp);
    // The button is looked up again, as the window it stood in before has been closed and this is
    // a new one.
    game->tap(*buttonTagged(0));
    game->wait(1);
    EXPECT_TRUE(game->findAll<PopupIcon>().empty());
    uiHooks().logOut();
    game->waitForScene(SceneTypeId::Login);
    // Entering again makes the client build the heads-up keys from what the server remembers, and
    // not from what this session knew.
    game->enterWorld(1, {}, DailyWindows::Skip);
    EXPECT_EQ(game->find(kOfferKey), nullptr);
}

TEST_F(Rewards, CheckingInStampsTodayOnceAndCountsTowardsTheRewards) {
    logIn();
    open(DialogTypeId::SignIn);
    auto* window = dialogs().getDialog<CDialog_SignIn>(DialogTypeId::SignIn);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->signedCount(), 0);
    game->tap("OnClickSignInBtnCallBack");
    game->wait(0.5f);
    EXPECT_EQ(window->signedCount(), 1);
    EXPECT_EQ(game->findAll<BitmapAnimation>().empty(), false) << "the stamp flares";

    game->tap("OnClickSignInBtnCallBack");
    EXPECT_TRUE(shows("ERROR_ACTIVITY_CHECKIN1"));
    // The second stamp is refused by the server, and the window must not count it on its own.
    EXPECT_EQ(window->signedCount(), 1);

    EXPECT_EQ(game->find<Label>("mSignInCount")->text(), "1" + tr("COMMON_DAY"));
    EXPECT_EQ(game->find<Button>("mSignInBtn")->frame()->name, "signin_btnhui.png") << "today is stamped";
    const auto rewards = tables().checkin.rewards();
    // The window shows at most five rewards at once; a shorter table ends the loop earlier.
    for (int slot = 0; slot < 5 && slot < static_cast<int>(rewards.size()); ++slot) {
        const std::string place = std::to_string(slot);
        EXPECT_EQ(game->find<Label>("mItemName" + place)->text(), tables().item.getItem(rewards[slot].itemId)->name);
        EXPECT_EQ(game->find<Label>("mItemCount" + place)->text(), formatText("X%d", rewards[slot].count));
    }

    // One day signed is not enough for the first reward.
    game->tap("mGetBtn0");
    EXPECT_TRUE(shows("ERROR_ACTIVITY_CHECKIN_REWARD1"));
    // Each reward's button asks for its own.
    const auto& asked = intercept<CheckinRewardRequest>();
    game->tap("mGetBtn3");
    game->wait(0.2f);
    ASSERT_EQ(asked.size(), 1u);
    // The tag is the place of the button, so the fourth button must ask for 3. A shared or fixed
    // tag would show here.
    EXPECT_EQ(asked.front().tag, 3);
}

TEST_F(Rewards, TheDailyLoginCountsTheStreakAndPaysEachMilestoneOnce) {
    logIn();
    devserver::LoginStreak& streak = account().state<devserver::LoginStreak>();
    // The server's state is set before the window opens, so that the window starts from it. Four
    // days reach the second milestone, and a card time of 0 leaves no wait for the next card.
    streak.days = 4;
    streak.collected = {};
    streak.cardsUsed = 3;
    streak.lastCardTime = 0;
    open(DialogTypeId::DailyLogin);
    const auto text = [this](std::string_view name) { return game->find<Label>(name)->text(); };
    EXPECT_EQ(text("mDayNumStr"), "4");
    // Ten cards less the 3 used leave 7.
    EXPECT_EQ(text("mFanPaiNumStr"), "7") << "three of ten cards are turned";
    for (int milestone = 0; milestone < 3; ++milestone) {
        // Milestones are counted 0, 1, 2, while the table is looked up by the number of days,
        // which kStreakDays gives for each.
        const LOGIN_INFO& row = *tables().login.getLoginInfo(CDialog_DailyLogin::kStreakDays[milestone]);
        const std::string place = std::to_string(milestone);
        EXPECT_EQ(text("mName" + place), tables().item.getItem(row.rewards.front().id)->name);
        EXPECT_EQ(text("mCount" + place), formatText("X%d", row.rewards.front().count));
        EXPECT_EQ(game->find("mLingQu" + place), nullptr) << "nothing collected yet";
    }

    // The four days' reward.
    game->tap("mLingQuBtn1");
    game->wait(0.5f);
    // Only the middle flag is set: collecting one milestone must leave the others alone, even the
    // lower one.
    EXPECT_EQ(streak.collected, (std::array{false, true, false}));
    EXPECT_NE(game->find("mLingQu1"), nullptr) << "marked as collected";
    game->tap("mLingQuBtn1");
    EXPECT_TRUE(shows("ERROR_ACTIVITY_EACHDAY_REWARD2"));

    // A card asks for itself.
    const auto& asked = intercept<EachDayCardRequest>();
    game->tap("mPaiZiBtn2");
    game->wait(0.2f);
    ASSERT_EQ(asked.size(), 1u);
    // The number sent is the place of the card tapped, and no request for another card may go out
    // with it.
    EXPECT_EQ(asked.front().card, 2);
}

TEST_F(Rewards, TheFirstLoginOfADayOpensTheDailyWindowsOneAfterAnother) {
    logIn("veteran", {.daily = DailyWindows::Show});
    game->wait(0.5f);
    // The windows come in a fixed order, daily login, check-in, notice, and closing one opens the
    // next. The half seconds leave time for that change.
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::DailyLogin));
    game->tap("OnClickCloseBtn");
    game->wait(0.5f);
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::SignIn));
    game->tap("OnClickCloseBtn");
    game->wait(0.5f);
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::Notice));
    game->tap("OnClickCloseBtn");
    game->wait(0.5f);
    EXPECT_TRUE(dialogs().openDialogs().empty());

    // A second login that day opens none of them.
    uiHooks().logOut();
    game->waitForScene(SceneTypeId::Login);
    // Show is asked for again on purpose: what keeps the windows away now is that this day's first
    // login is over, and not a setting of the test.
    game->enterWorld(1, {}, DailyWindows::Show);
    game->wait(1);
    EXPECT_TRUE(dialogs().openDialogs().empty());
}

TEST_F(Rewards, ACardIsTurnedAtMostEveryTenMinutesAndARefusalLetsThePlayerTryAgain) {
    logIn();
    open(DialogTypeId::DailyLogin);
    auto* window = dialogs().getDialog<CDialog_DailyLogin>(DialogTypeId::DailyLogin);
    ASSERT_NE(window, nullptr);
    game->tap("mPaiZiBtn1");
    // Long enough for the answer to arrive and the card to finish turning; before that the state
    // would not yet be FaceUp.
    game->wait(2);
    EXPECT_EQ(window->cardState(), CDialog_DailyLogin::CardState::FaceUp);
    EXPECT_EQ(player().activities().cardFlipsUsed, 1);
    EXPECT_NE(game->find<Label>("mTimeStr")->text(), "0") << "the next card waits";

    game->tap("mPaiZiBtn0");  // turns the cards back
    game->wait(1);
    EXPECT_EQ(window->cardState(), CDialog_DailyLogin::CardState::Idle);

    // The client waits for the countdown; a server that refuses all the same leaves the cards free again.
    player().activities().nextCardTime = 0;
    // Only the client's countdown was cleared. The server still remembers the card turned a moment
    // ago, so this request reaches it and is refused.
    game->tap("mPaiZiBtn2");
    EXPECT_TRUE(shows("ERROR_ACTIVITY_EACHDAY_CARD2"));
    EXPECT_EQ(window->cardState(), CDialog_DailyLogin::CardState::Idle);
}

TEST_F(Rewards, TheCardWonStaysInsideItsFrameInFrontOfTheOthersAndGoesHomeWhenTurnedBack) {
    logIn();
    open(DialogTypeId::DailyLogin);
    auto* window = dialogs().getDialog<CDialog_DailyLogin>(DialogTypeId::DailyLogin);
    ASSERT_NE(window, nullptr);
    // A card often wins something new, whose tip rises from the bottom right while the line says what was won.
    CPanelManager::getInstance().openRewardTipPanel(RewardTipKind::Recruit, 1);
    const auto* tip = CPanelManager::getInstance().getPanel<CRewardTip_Panel>(PanelSlot::RewardTip);
    ASSERT_TRUE(tip && tip->frame());
    for (int card = 0; card < CDialog_DailyLogin::kCards; ++card) {
        const Node* chosen = game->find(fmt::format("mPaiBgNode{}", card));
        ASSERT_TRUE(chosen && chosen->parent());
        // Where the card lies before it is touched. It is compared exactly at the end, so a card
        // that comes back a little off or a little larger fails.
        const Rect home = chosen->worldBox();
        game->tap(fmt::format("mPaiZiBtn{}", card));
        game->wait(2);
        ASSERT_EQ(window->cardState(), CDialog_DailyLogin::CardState::FaceUp);
        const Rect grown = chosen->worldBox();
        EXPECT_GT(grown.size.height, 2 * home.size.height) << "card " << card << " is shown large";
        const Rect frame = chosen->parent()->worldBox();
        // The part that two boxes share equals one of them only when that one lies wholly inside
        // the other.
        EXPECT_EQ(grown.intersection(frame), grown) << "card " << card << " leaves the frame of the cards";
        // Children are drawn in order, so the last one is in front. The chosen card has to be
        // moved to the end while it is large.
        EXPECT_EQ(chosen->parent()->children().back().get(), chosen) << "card " << card << " is behind another";
        for (const char* text : {"mFanPaiNumStr", "mTimeStr", "mCardTip"}) {
            EXPECT_FALSE(grown.intersects(game->find(text)->worldBox())) << "card " << card << " covers " << text;
            EXPECT_FALSE(tip->frame()->worldBox().intersects(game->find(text)->worldBox()))
                << "the tip covers " << text;
        }
        // The rewards are filed by the place of the card, so the one won stands at the place that
        // was tapped.
        const auto& won = player().activities().cardRewards[static_cast<std::size_t>(card)];
        EXPECT_EQ(game->find<Label>("mCardTip")->text(),
                  tr("DAILYLOGIN_WON", tables().item.getItem(won.itemId)->name, won.count))
            << "card " << card;

        game->tap(fmt::format("mPaiZiBtn{}", card));
        game->wait(1);
        EXPECT_EQ(chosen->worldBox(), home) << "card " << card;
        EXPECT_EQ(game->find<Label>("mCardTip")->text(), tr("DAILYLOGIN_CARD_TIP"));
        // Both sides limit how often a card may be turned. The client's countdown and the server's
        // last card time must both be cleared, or the next card of the loop would not turn.
        player().activities().nextCardTime = 0;
        account().state<devserver::LoginStreak>().lastCardTime = 0;
    }
}

TEST_F(Rewards, ACardThatTheServerNeverTurnsIsGivenUpAndALateAnswerTurnsNothing) {
    logIn();
    // Replaces the server's handler, so the request arrives and is counted but no reply goes back.
    server().world().on<EachDayCardRequest>(
        [](devserver::Account& sender, const EachDayCardRequest&) { ++sender.state<Unanswered>().cards; });
    open(DialogTypeId::DailyLogin);
    auto* window = dialogs().getDialog<CDialog_DailyLogin>(DialogTypeId::DailyLogin);
    ASSERT_NE(window, nullptr);
    player().activities().nextCardTime = 0;
    game->tap("mPaiZiBtn1");
    ASSERT_EQ(account().state<Unanswered>().cards, 1);
    // Stops a second before the limit, when the first card is still waiting. The further 1.5
    // seconds then end half a second past it.
    game->wait(kAnswerBound - 1);
    game->tap("mPaiZiBtn2");
    EXPECT_EQ(account().state<Unanswered>().cards, 1) << "the cards wait for the answer";
    EXPECT_EQ(window->cardState(), CDialog_DailyLogin::CardState::Requested);
    game->wait(1.5f);
    EXPECT_EQ(window->cardState(), CDialog_DailyLogin::CardState::Idle);
    EXPECT_TRUE(shows(kUnknownError));

    // A complete and valid reply for the card that was given up. The window must ignore it,
    // because it no longer has a request open.
    receive(EachDayCardReply{.card = 1, .cardRewards = {{{501, 2}, {502, 1}, {401, 3}}}});
    game->wait(2);
    EXPECT_EQ(window->cardState(), CDialog_DailyLogin::CardState::Idle);
    EXPECT_EQ(game->find("mGuang0"), nullptr) << "no card turns";
    game->tap("mPaiZiBtn0");
    // A count of 2 shows that the tap went out as a new request; the tap on the other card during
    // the wait had left it at 1.
    EXPECT_EQ(account().state<Unanswered>().cards, 2) << "the player may try again";
}

TEST_F(Rewards, TheHelperListsTheUnlockedShortcutsAndLeadsToThem) {
    logIn();
    open(DialogTypeId::Helper);
    auto* window = dialogs().getDialog<CDialog_Helper>(DialogTypeId::Helper);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->shownEntries().size(), std::size_t{CDialog_Helper::kEntries}) << "the veteran has everything";
    // The top row buys copper; its button stands at its right end.
    auto rows = game->findAll<CDialog_Helper_Panel>();
    ASSERT_GE(rows.size(), 3u);
    // Sorted by the upper edge, highest first, so that row 0 is the one the player sees at the
    // top, whatever order the search returns them in.
    std::ranges::sort(rows, std::greater{}, [](const Node* row) { return row->worldBox().maxY(); });
    const auto icon = [](const Node* row) { return static_cast<Sprite*>(row->findByName("mIcon"))->frame()->name; };
    EXPECT_EQ(icon(rows[2]), "ngmenu_qianghudown.png") << "strengthening has an icon of its own in the list";
    // The line in the list counts what is left today: the purchases that the player's VIP level
    // allows, less those already made.
    const VIP_INFO& vip = tables().vip.getCurrentVIP(player().vipLevel);
    EXPECT_EQ(static_cast<Label*>(rows[0]->findByName("mDesc"))->text(),
              tr("HELPER_ITEM_BUYTONG_INFO", vip.buyCopperCount - player().copperBoughtToday));
    EXPECT_EQ(static_cast<Label*>(rows[1]->findByName("mDesc"))->text(),
              tr("HELPER_ITEM_BUYTI_INFO", vip.buyEnergyCount - player().energyBoughtToday));

    // The rows in view, from the top, and what their buttons open; the buying rows name what they buy.
    struct Case {
        // The first two rows open the same kind of window, so its type alone cannot tell them
        // apart. For those the text inside is checked too; an empty text skips that check.
        DialogTypeId opens;
        std::string buys;
    };
    const std::array cases{Case{DialogTypeId::BuyItem, tr("BUY_ITEM_INFO_GETTONGBI")},
                           Case{DialogTypeId::BuyItem, tr("BUY_ITEM_INFO_GETJINGLI")},
                           Case{DialogTypeId::Strengthen, ""}, Case{DialogTypeId::JingMai, ""}};
    for (std::size_t row = 0; row < cases.size(); ++row) {
        // The tap in the round before opened another window. Closing everything and opening the
        // helper anew gives fresh rows and lets the list of open windows be compared exactly.
        dialogs().closeAll();
        open(DialogTypeId::Helper);
        rows = game->findAll<CDialog_Helper_Panel>();
        std::ranges::sort(rows, std::greater{}, [](const Node* each) { return each->worldBox().maxY(); });
        const CDialog_Helper_Panel* shown = rows[row];
        // The button has no name to tap by, so it is hit by its place, 80 left of the row's right
        // end and at half its height.
        game->tap(Vec2{shown->worldBox().maxX() - 80, shown->worldBox().center().y});
        game->wait(0.5f);
        EXPECT_EQ(dialogs().openDialogs(), std::vector{cases[row].opens}) << "row " << row;
        if (!cases[row].buys.empty()) {
            EXPECT_TRUE(game->sees(cases[row].buys)) << "row " << row;
        }
    }
}

TEST_F(Rewards, TheActivitiesAskForTheFirstGroupAndCollectEachRewardOnce) {
    logIn();
    game->tapText("Events");  // the heads-up key
    game->wait(0.5f);
    auto* window = dialogs().getDialog<CDialog_Activity>(DialogTypeId::Activity);
    ASSERT_NE(window, nullptr);
    // The window should start with the first group in the table's own order.
    const ACTIVITYGROUP_INFO& first = tables().activity.rows().begin()->second;
    EXPECT_EQ(window->currentGroup(), first.groupId);
    EXPECT_TRUE(game->sees(first.title));
    // Builds the period as the window writes it. The end passed in is one day, 86400 seconds,
    // before the stored one: a period that ends at midnight as the 8th begins is shown as lasting
    // to the 7th.
    const auto shownPeriod = [&](Seconds start, Seconds end) {
        return tr("ACTIVIT_TIME_TIPS_INFO") + TimeManager::toDate(start, DateStyle::DateInWords) + "-" +
               TimeManager::toDate(end, DateStyle::DateInWords);
    };
    // The period ends at the midnight after its last day: the window names that last day.
    EXPECT_TRUE(game->sees(shownPeriod(first.getStartTime(), first.getEndTime() - 86400)));
    // Opening asked the server for the first group, whatever the model held before.
    EXPECT_TRUE(game->comesToSee(tr("ACTIVIT_TIME_GETCOUNT_TIPS", 1)));

    const int copper = player().copper;
    game->tap("tab1");
    game->wait(0.5f);
    ASSERT_TRUE(game->sees("Escort a cart"));
    // Row 0 of the group that the second tab has opened, read from the table so that the shown
    // reward is compared with the data and not with fixed text.
    const ACTIVITY_INFO* escort = tables().activity.getActivityInfo(window->currentGroup(), 0);
    ASSERT_NE(escort, nullptr);
    EXPECT_TRUE(game->sees(tables().item.getItem(escort->rewardItemId)->name + formatText("X%d", escort->rewardCount)));
    const auto tapTopButton = [&] {
        const auto rows = game->findAll<CDialog_Activity_Award>();
        ASSERT_FALSE(rows.empty());
        // The rows are gathered afresh for each tap, and the one with the highest upper edge is
        // taken. The failed check above leaves only this lambda and not the test.
        const Node* top = std::ranges::max(rows, {}, [](const Node* row) { return row->worldBox().maxY(); });
        game->tap(Vec2{top->worldBox().maxX() - 78, top->worldBox().center().y});
    };
    tapTopButton();  // copper
    EXPECT_TRUE(shows("ERROR_ACTIVITY_GETAWARD0"));
    EXPECT_TRUE(game->waitUntil([&] { return player().copper == copper + 5000; }, 3));
    EXPECT_TRUE(shows("ACTIVIT_TIME_GET_TIPS"));
    // The same row again: the first tap paid its reward, so this one must be refused.
    tapTopButton();
    EXPECT_TRUE(shows("ERROR_ACTIVITY_GETAWARD1"));

    // Each tab asks for its own group.
    const auto& asked = intercept<ActivityGetStateRequest>();
    for (const std::string_view tab : {"tab0", "tab1"}) {
        game->tap(tab);
        game->wait(0.2f);
        ASSERT_FALSE(asked.empty()) << tab;
        // The latest request is the one of the tab just tapped. It is compared with the group that
        // the window says is open, so a tab that switches the page but asks for the old group
        // fails.
        EXPECT_EQ(asked.back().group, window->currentGroup()) << tab;
    }
    EXPECT_NE(asked.front().group, asked.back().group);
}

/// The lottery, shaken through the desktop's stand-in for the accelerometer.
class Lottery : public Rewards {
protected:
    // Logs in by itself, so a test must not do so before. The window opens through the heads-up
    // key, as it does for a player.
    CDialog_ChouQian* openLottery() {
        logIn();
        game->tapText("Lottery");  // the heads-up key
        game->wait(0.5f);
        return dialogs().getDialog<CDialog_ChouQian>(DialogTypeId::ChouQian);
    }
    void shake(int times) {
        for (int i = 0; i < times; ++i) game->shake();
    }
    // The server's count, which can differ from the drawsLeft of the client's model; some tests
    // set the two apart on purpose.
    int serverDraws() { return account().state<devserver::FortuneTube>().draws; }
    bool rewardShown() {
        return CPanelManager::getInstance().getPanel<CChouQianReward_Panel>(PanelSlot::ChouQianReward) != nullptr;
    }
};

TEST_F(Lottery, TheFifthShakeSwingsTheTubeThenTheDrawGoesOutAndTheStickNamesTheReward) {
    CDialog_ChouQian* window = openLottery();
    ASSERT_NE(window, nullptr);
    // The first reading, one that moves along one axis, and one that moves by exactly the threshold count nothing.
    input().accelerate({.x = 0, .y = 0, .z = -1});
    input().accelerate({.x = 1, .y = 0, .z = -1});
    // Compared with the reading before, y and z both move by 0.2, which is the threshold itself. A
    // reading has to go beyond it to count as a shake.
    input().accelerate({.x = 1, .y = 0.2, .z = -0.8});
    EXPECT_EQ(window->shakeCount(), 0);

    shake(3);
    // Three shakes before the pause and one after it make 4, one short of a draw, so the count
    // must not fade with time.
    game->wait(5);  // shakes add up across a pause
    shake(1);
    EXPECT_EQ(window->shakeCount(), 4);
    EXPECT_FALSE(window->isDrawing());
    const int draws = serverDraws();
    // Cleared so that a value other than 0 further down can only come from the reply to this draw.
    player().activities().lastDrawId = 0;
    shake(1);
    EXPECT_TRUE(window->isDrawing());
    EXPECT_EQ(window->shakeCount(), 0);

    // The shake's own frames have passed; the request goes out when the swing of 2.2 seconds ends.
    const float sinceShake = static_cast<float>(DesktopShake::kStrokeSeconds) + 0.05f;
    // Stops 0.1 seconds before the swing ends, with nothing sent yet. The wait of at most 0.2
    // seconds that follows therefore reaches only 0.1 past the end, which holds the request to its
    // moment from both sides.
    game->wait(CDialog_ChouQian::kSwingSeconds - sinceShake - 0.1f);
    EXPECT_EQ(serverDraws(), draws);
    ASSERT_TRUE(game->waitUntil([&] { return serverDraws() == draws - 1; }, 0.2f));
    ASSERT_TRUE(game->waitUntil([] { return player().activities().lastDrawId != 0; }, 0.1f));
    // The stick is timed in the same way, from the arrival of the reply: no panel 0.1 seconds
    // early, and the panel no more than 0.1 late.
    game->wait(CDialog_ChouQian::kStickSeconds - 0.1f);
    EXPECT_FALSE(rewardShown());
    ASSERT_TRUE(game->waitUntil([&] { return rewardShown(); }, 0.2f));
    // The reward depends on chance, so the expected name and count are looked up by the id that
    // the server drew.
    const DRAW_INFO& stick = *tables().onlinedraw.getDrawInfo(player().activities().lastDrawId);
    EXPECT_TRUE(game->sees(stick.drawName));
    ASSERT_FALSE(stick.rewards.empty());
    EXPECT_EQ(game->find<Label>("mNameStr")->text(), tables().item.getItem(stick.rewards.front().id)->name);
    EXPECT_EQ(game->find<Label>("mCountStr")->text(), formatText("X%d", stick.rewards.front().count));
    // One draw has been used, and the window has to show the lower number.
    EXPECT_EQ(game->find<Label>("mChouQianNumStr")->text(), std::to_string(draws - 1));

    // While the stick is out, shaking counts nothing; taking the reward readies the tube again.
    shake(2);
    EXPECT_EQ(window->shakeCount(), 0);
    game->tap("mOkBtn");
    EXPECT_FALSE(rewardShown());
    EXPECT_FALSE(window->isDrawing());
}

TEST_F(Lottery, AfterARefusedDrawShakingDrawsAgain) {
    CDialog_ChouQian* window = openLottery();
    ASSERT_NE(window, nullptr);
    // With no draw left the tube swings all the same, and asks for nothing.
    player().activities().drawsLeft = 0;
    const int draws = serverDraws();
    shake(5);
    EXPECT_TRUE(window->isDrawing());
    game->wait(CDialog_ChouQian::kSwingSeconds);
    EXPECT_FALSE(window->isDrawing());
    // The server's count was never changed, so its being the same shows that no request arrived
    // when the swing ended.
    EXPECT_EQ(serverDraws(), draws);

    // The client is given its draws back while the server is left with none. The request is then
    // really sent, and it is the server that refuses.
    player().activities().drawsLeft = draws;
    account().state<devserver::FortuneTube>().draws = 0;  // while the window still counts the veteran's
    shake(5);
    // A new level while the tube swings waits for the draw's end, even a refused one.
    receive(ActivityOnlineUpdatePush{.drawsLeft = draws, .tubeLevel = 3});
    // The tube's index is its level less one: level 2 is drawn as 1 until the draw is over, and
    // only then does the pushed level 3 become 2.
    EXPECT_EQ(window->tubeIndex(), 1);
    EXPECT_TRUE(shows("ERROR_ACTIVITY_DRAWLOTS1"));
    EXPECT_FALSE(window->isDrawing());
    EXPECT_EQ(window->tubeIndex(), 2);

    // The last draw is asked for too.
    account().state<devserver::FortuneTube>().draws = 1;
    // Both sides agree on one draw. A client that stopped at one instead of at none would not send
    // this request.
    player().activities().drawsLeft = 1;
    shake(5);
    EXPECT_TRUE(window->isDrawing());
    EXPECT_TRUE(game->waitUntil([&] { return rewardShown(); }, 5));
    // A touch beside the panel takes the reward like its button.
    game->tap(Vec2{20, 20});
    EXPECT_FALSE(rewardShown());
    EXPECT_FALSE(window->isDrawing());
}

TEST_F(Lottery, ADrawThatTheServerNeverAnswersIsGivenUpAndALateAnswerOpensNoPanel) {
    CDialog_ChouQian* window = openLottery();
    ASSERT_NE(window, nullptr);
    server().world().on<DrawLotsRequest>(
        [](devserver::Account& sender, const DrawLotsRequest&) { ++sender.state<Unanswered>().draws; });
    shake(5);
    // The request leaves only when the swing has ended, so the time limit for the answer starts
    // here and not at the shake.
    game->wait(CDialog_ChouQian::kSwingSeconds);
    ASSERT_EQ(account().state<Unanswered>().draws, 1);
    // Stays short of the limit, so that the shake below falls into the wait. The 1.5 seconds after
    // it carry the game past the limit.
    game->wait(kAnswerBound - 1.5f);
    shake(1);
    EXPECT_TRUE(window->isDrawing());
    EXPECT_EQ(window->shakeCount(), 0) << "shakes wait for the answer";
    game->wait(1.5f);
    EXPECT_FALSE(window->isDrawing());
    EXPECT_TRUE(shows(kUnknownError));
    shake(1);
    // A count of 1 and not 2 also shows that the shake made during the wait was dropped and not
    // kept for later.
    EXPECT_EQ(window->shakeCount(), 1) << "the tube answers shakes again";

    // The answer that comes now is the server's news, and no longer a draw of this window's.
    const int stick = tables().onlinedraw.getDrawTypeInfo(player().activities().tubeLevel).front();
    player().activities().drawsLeft = 7;
    receive(DrawLotsReply{.drawId = static_cast<std::uint16_t>(stick)});
    // The model takes the late answer in and the number on the window is refreshed, although the
    // window starts no stick and no panel.
    EXPECT_EQ(player().activities().lastDrawId, stick);
    EXPECT_EQ(game->find<Label>("mChouQianNumStr")->text(), "7");
    game->wait(CDialog_ChouQian::kStickSeconds + 1);
    EXPECT_EQ(game->find("mQian"), nullptr) << "no stick falls";
    EXPECT_FALSE(rewardShown());
    EXPECT_FALSE(window->isDrawing());
}

TEST_F(Lottery, TheTubeFollowsTheServersLevelWithinTheThreeThereAre) {
    CDialog_ChouQian* window = openLottery();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->tubeIndex(), 1);
    const int stones = player().spiritStones;
    game->tap("mUpgradeBtn");
    EXPECT_TRUE(shows("ERROR_ACTIVITY_UPGRADE_DRAW0"));
    EXPECT_EQ(window->tubeIndex(), 2);
    // The price is looked up with 1, the tube's index before the upgrade, and is taken from the
    // stones once.
    EXPECT_EQ(player().spiritStones, stones - tables().onlinedraw.getUpgradeDrawCost(1));
    EXPECT_EQ(game->find("mUpgradeBtn"), nullptr) << "the golden tube is the finest";

    // The index is the level less one, held between 0 and 2. Level 7 would give 6 and becomes 2;
    // levels 0 and -3 would fall below 0 and become 0.
    for (const auto& [level, index] : {std::pair{7, 2}, {0, 0}, {-3, 0}}) {
        receive(ActivityOnlineUpdatePush{.tubeLevel = level});
        EXPECT_EQ(window->tubeIndex(), index) << "level " << level;
    }
    // The last level pushed was -3, so the picture must be that of the lowest tube and not a name
    // made from a negative number.
    EXPECT_EQ(game->find<Sprite>("mQianTong0")->frame()->name, "qiantong0.png");

    // A stick that the tables do not know brings a panel without a reward.
    CPanelManager::getInstance().openChouQianRewardPanel(999);
    game->wait(0.2f);
    ASSERT_TRUE(rewardShown());
    // The panel still opens and can be closed, but its count stays empty because there is no
    // reward to read.
    EXPECT_EQ(game->find<Label>("mCountStr")->text(), "");
}

TEST_F(Lottery, TheOnlineRewardIsAskedForWhenItsCountdownEndsAndANewCountdownRunsAgain) {
    CDialog_ChouQian* window = openLottery();
    ASSERT_NE(window, nullptr);
    const int draws = serverDraws();
    // Nothing is tapped here: when the countdown ends the window asks by itself, and the server
    // adds one draw. The 65 seconds have to cover the whole countdown.
    ASSERT_TRUE(game->waitUntil([&] { return serverDraws() == draws + 1; }, 65));
    // A little more than a second, so that the window's timer has surely run once more before its
    // texts are read.
    game->wait(1.1f);
    EXPECT_EQ(game->find<Label>("mChouQianNumStr")->text(), std::to_string(draws + 1));
    EXPECT_NE(game->find<Label>("mTimeStr")->text(), "");

    // With nothing pending the timer stops; a countdown that comes later runs all the same.
    receive(ActivityOnlineUpdatePush{.drawsLeft = draws + 1, .tubeLevel = 2});
    game->wait(1.1f);
    // The timer has had time to stop by now, so this push has to start it again and not merely
    // change the number that it counts from.
    receive(ActivityOnlineUpdatePush{.onlineAwardSeconds = 30, .onlineAwardPending = 1, .tubeLevel = 2});
    const std::string shown = game->find<Label>("mTimeStr")->text();
    game->wait(2.1f);
    // Two seconds on, the text must differ from the one noted right after the push; a label that
    // was set once but is not counting down would stay the same.
    EXPECT_NE(game->find<Label>("mTimeStr")->text(), shown);
}

}  // namespace
}  // namespace qiv::test
