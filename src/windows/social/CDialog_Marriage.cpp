/*
 * Shows the player's marriage and lets an unmarried player propose to someone from a list picked
 * by the server. The buttons only send requests; what the marriage window shows comes from
 * player().social() and is drawn by OnUpdateMarriage when MARRIAGE_UPDATE or SOCIAL_UPDATE
 * arrives. The second window is filled from the payload of RANDOM_UNMARRIED_USERS instead, and a
 * click on a row there sends the proposal.
 */
#include "windows/social/CDialog_Marriage.h"

#include <algorithm>
#include <array>

#include "configs/ConfigCenter.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSocial.h"
#include "model/user/HeroPictures.h"
#include "network/GameServerChannel.h"
#include "network/requests/SocialRequests.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/HelpButton.h"
#include "ui/RowList.h"
#include "ui/UiHooks.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "util/Saturate.h"

namespace qiv {
namespace {

namespace requests = CMessageHandlerCollection;

// These values go into the requests as they are, so they must keep matching what the server
// expects.
enum GrowKind { kWater = 0, kSoil = 1 };
// The kind goes into the request and also selects the price from MarryConfig, so renumbering it
// would affect both.
enum DivorceKind { kByAgreement = 0, kForced = 1 };

constexpr Vec2 kPartnerMenuAt{720, 600};
constexpr float kRowX = 13;
constexpr float kRowGap = 10;

struct TreeLook {
    std::string_view frame;
    float scale;
};

/// By marriage level, from 1.
constexpr std::array<TreeLook, 10> kTrees{{
    {"marriage_tree0.png", 0.33f},
    {"marriage_tree0.png", 0.66f},
    {"marriage_tree0.png", 1.0f},
    {"marriage_tree1.png", 0.8f},
    {"marriage_tree1.png", 0.9f},
    {"marriage_tree1.png", 1.0f},
    {"marriage_tree2.png", 0.8f},
    {"marriage_tree2.png", 0.9f},
    {"marriage_tree2.png", 1.0f},
    {"marriage_tree3.png", 1.0f},
}};

const CUserSocial& social() {
    return player().social();
}

// The same kind picks the price in the question and goes into the request, so the player agrees to
// the price of what is sent. It is captured by value because the answer comes after this function
// has returned.
void askToDivorce(std::string_view key, DivorceKind kind) {
    confirmThen(tr(key, MarryConfig::getDivorcePrice(kind)),
                [kind] { requests::CG_REQUEST_DIVORCE_Generator(gameChannel(), kind); });
}

}  // namespace

Ref<CDialog> CDialog_Marriage::createDialog(int, int) {
    return CDialog_Marriage_Loader::load("UIRES/Marriage.ccbi");
}

// Scales the bar to the share of experience reached, rounded down: a width of 200 with 50 of 150
// gives 66, and 180 of 150 is held at 200. A level without a positive requirement gives 0, which
// also avoids a division by zero.
int CDialog_Marriage::growthWidth(int fullWidth, int exp, int levelExp) {
    if (levelExp <= 0) return 0;
    // The product is taken in 64 bits: a width of 600 times 5000000 is 3000000000, too much for a
    // 32-bit int.
    const std::int64_t width = std::int64_t{fullWidth} * std::clamp(exp, 0, levelExp) / levelExp;
    return static_cast<int>(width);
}

void CDialog_Marriage::bind(LayoutBinder& layout) {
    layout.member("mFindMateBtn", mFindMateBtn);
    layout.member("mAgreeLiHunBtn", mAgreeLiHunBtn);
    layout.member("mXYLiHunBtn", mXYLiHunBtn);
    layout.member("mMarriageNode", mMarriageNode);
    layout.member("mLevel", mLevel);
    layout.member("mPeiYangNum", mPeiYangNum);
    layout.member("mExp", mExp);
    layout.member("mIcon", mIcon);
    layout.member("mLostTongBi", mLostTongBi);
    layout.member("mLostLingShi", mLostLingShi);
    layout.member("mName", mName);
    layout.member("mBanLvName", mBanLvName);
    layout.member("mTree", mTree);
    layout.member("mGrowUp", mGrowUp);
    layout.member("mGrowUpBg", mGrowUpBg);
    bindHelpButton(layout, HelpTipId::Marriage);
    layout.selector("OnClickCloseBtn", [this] { close(); });
    layout.selector("OnClickFindMateBtnCallBack",
                    [] { CDialogManager::getInstance().toggleDialog(DialogTypeId::MarriageHero); });
    layout.selector("OnClickPeiTuBtnCallBack", [] { requests::CG_REQUEST_GROW_MARRY_Generator(gameChannel(), kSoil); });
    layout.selector("OnClickGuanGaiBtnCallBack",
                    [] { requests::CG_REQUEST_GROW_MARRY_Generator(gameChannel(), kWater); });
    layout.selector("OnClickAKeyGuanGaiBtnCallBack",
                    [] { requests::CG_REQUEST_FAST_GROW_MARRY_Generator(gameChannel()); });
    layout.selector("OnClickXYLiHunBtnCallBack", [] { askToDivorce("MARRIAGE_XYLOSTLINGSHI", kByAgreement); });
    layout.selector("OnClickQZLiHunBtnCallBack", [] { askToDivorce("MARRIAGE_QZLOSTLINGSHI", kForced); });
    layout.selector("OnClickAgreeLiHunBtnCallBack", [] { requests::CG_REPLY_DIVORCE_Generator(gameChannel(), true); });
    // The partner is read at the press, not when the layout is bound, so the menu follows later
    // changes. Any menu already open is closed first.
    layout.selector("OnClickHeroMenuBtnCallBack", [] {
        CPanelManager& panels = CPanelManager::getInstance();
        panels.closeFriendPropertyPanel();
        panels.openFriendPropertyPanel(social().partnerCode, social().partnerName, FriendPropertyMode::Partner,
                                       kPartnerMenuAt, 1);
    });
}

// Nothing is drawn from the marriage data here; the request is sent and the first update note
// fills the window.
void CDialog_Marriage::onEnter() {
    CDialog::onEnter();
    MarriageInit();
    observe(note::MARRIAGE_UPDATE, &CDialog_Marriage::OnUpdateMarriage);
    observe(note::SOCIAL_UPDATE, &CDialog_Marriage::OnUpdateMarriage);
}

void CDialog_Marriage::MarriageInit() {
    // The background's width is the full length of the bar, and OnUpdateMarriage measures each
    // fill against it.
    growUpWidth_ = mGrowUpBg->width();
    // Until the marriage data comes, the buttons stand as if neither side had asked for a divorce.
    mAgreeLiHunBtn->setVisible(false);
    mXYLiHunBtn->setVisible(true);
    requests::CG_REQUEST_MARRIAGE_INFO_Generator(gameChannel());
}

// A marriageId of 0 means unmarried: only the button to find a partner shows, and the marriage
// details are hidden without being rewritten.
void CDialog_Marriage::OnUpdateMarriage() {
    const CUserSocial& marriage = social();
    const bool married = marriage.marriageId != 0;
    mFindMateBtn->setVisible(!married);
    mMarriageNode->setVisible(married);
    if (!married) return;

    const MarryConfig& table = tables().marry;
    mLevel->setText(tr("MARRIAGE_LEVEL", marriage.marriageLevel));
    mPeiYangNum->setText(tr("MARRIAGE_PEIYANGNUM",
                            saturatedDifference(table.getMaxGrowCount(marriage.marriageLevel), marriage.growCount)));

    // One state sets three controls. With no request pending, only the button to ask shows; if the
    // partner asked, the button to agree and a line with the name replace it; if the player asked,
    // only the line shows.
    const DivorceState divorce = marriage.divorceState;
    mAgreeLiHunBtn->setVisible(divorce == DivorceState::AskedByPartner);
    mXYLiHunBtn->setVisible(divorce != DivorceState::AskedByPartner && divorce != DivorceState::AskedByPlayer);
    mBanLvName->setVisible(divorce == DivorceState::AskedByPartner || divorce == DivorceState::AskedByPlayer);
    if (divorce == DivorceState::AskedByPartner) mBanLvName->setText(tr("LHMARRIAGE_NAME", marriage.partnerName));
    if (divorce == DivorceState::AskedByPlayer) mBanLvName->setText(tr("MYLHMARRIAGE_NAME", marriage.partnerName));

    mName->setText(tr("MARRIAGE_NAME", marriage.partnerName));
    mIcon->setPicture(heroPicture("icon", marriage.partnerIconHeroId));
    // Both prices depend on how often the tree has been tended, so they are worked out again on
    // each update.
    mLostTongBi->setText(tr("MARRIAGE_LOSTTONGBI", MarryConfig::getGrowCopperPrice(marriage.growCount)));
    mLostLingShi->setText(tr("MARRIAGE_LOSTLINGSHI", MarryConfig::getGrowCashPrice(marriage.growCount)));

    const int levelExp = table.getLevelExp(marriage.marriageLevel);
    // The text shows the experience as it is, while the bar below is clamped to its full width.
    mExp->setText(formatText("%d/%d", marriage.marriageExp, levelExp));
    const int fill = growthWidth(static_cast<int>(growUpWidth_), marriage.marriageExp, levelExp);
    mGrowUp->setContentSize({static_cast<float>(fill), mGrowUp->height()});
    // Little progress can round down to nothing, as 1 of 1000 on a bar 300 wide, and the bar is
    // then hidden.
    mGrowUp->setVisible(fill > 0);
    showTree(marriage.marriageLevel);
}

// Levels count from 1 and the table from 0: level 5 reads entry 4, marriage_tree1.png at 0.9. A
// level outside the table leaves the tree as it was.
void CDialog_Marriage::showTree(int level) {
    if (level < 1 || level > std::ssize(kTrees)) return;
    const TreeLook& look = kTrees[static_cast<std::size_t>(level - 1)];
    mTree->setPicture(look.frame);
    mTree->setScale(look.scale);
}

Ref<CDialog> CDialog_MarriageHero::createDialog(int, int) {
    return CDialog_MarriageHero_Loader::load("UIRES/MarriageHero.ccbi");
}

void CDialog_MarriageHero::bind(LayoutBinder& layout) {
    layout.member("mScrollView", mScrollView);
    layout.selector("OnClickFlushHeroBtnCallBack",
                    [] { requests::CG_REQUEST_RANDOM_UNMARRIED_USERS_Generator(gameChannel()); });
    layout.selector("OnClickCloseBtn", [this] {
        uiHooks().showChatWindow(true);
        close();
    });
}

// Asks for a fresh set of players on each entry; the refresh button sends the same request, and
// both answers come through this observer.
void CDialog_MarriageHero::onEnter() {
    CDialog::onEnter();
    requests::CG_REQUEST_RANDOM_UNMARRIED_USERS_Generator(gameChannel());
    observe(note::RANDOM_UNMARRIED_USERS, [this](const Payload& payload) {
        // A note without a RandomUserNotify record is ignored, and the rows stay as they are.
        if (const auto* users = payload.record<RandomUserNotify>()) OnUpdateMarriageHeroList(*users);
    });
}

// Rows use the same layout file as the friends list but load it as another class, so changes to
// that layout affect both. The nickname is turned into UTF-8 before it is shown.
void CDialog_MarriageHero::OnUpdateMarriageHeroList(const RandomUserNotify& users) {
    const auto makeRow = [](const Protocol_RandomUserInfo& user) -> Ref<Node> {
        const auto row = CDialog_MarriageHero_Panel_Loader::load("UIRES/Friend_Panel.ccbi");
        if (row) {
            row->setMarriageHeroItemInfo(
                {user.userCode, user.heroId, I18N::AnsiToUtf8(user.nickname), user.vipLevel, user.level});
        }
        return row;
    };
    fillRows(*mScrollView, users.users, makeRow, kRowX, kRowGap);
}

// The hand mark always shows in this list; its picture tells whether the player has been asked.
void CDialog_MarriageHero_Panel::onLoaded() {
    mAddChai->setVisible(false);
    mHand->setVisible(true);
}

void CDialog_MarriageHero_Panel::setMarriageHeroItemInfo(const PlayerLine& player) {
    if (!showPlayer(player)) return;
    mHand->setPicture("qiuhunicon.png");
}

// Proposes by the name on the row, not by user code. The picture changes at once and doesn't wait
// for the server, so it shows that a proposal was sent, not that it was accepted.
void CDialog_MarriageHero_Panel::onSingleClick() {
    requests::CG_REQUEST_MARRY_Generator(gameChannel(), name());
    mHand->setPicture("yiqiuhunicone.png");
}

}  // namespace qiv
