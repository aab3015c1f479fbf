/*
 * Keeps recharging and the VIP privileges in one window, as two sets of nodes that showPage swaps
 * by visibility. The privilege cards are built anew each time the title button leads to them, and
 * each card turns its table row into two text columns with vipPrivilegeColumns. The points bar,
 * badges and missing points are redrawn on entry and on the currency and VIP notes, so a payment
 * shows only once the player's data has changed. Cards point back to the window, which must
 * outlive them.
 */
#include "windows/rewards/CDialog_User_TopUp.h"

#include "configs/ConfigCenter.h"
#include "host/Host.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerClient.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr int kLeftColumnLines = 8;
constexpr std::size_t kMostLineBytes = 511;

// The cut counts bytes and leaves the newline out: a text of 600 bytes becomes 511 and the
// newline, 512 in all.
std::string line(std::string text) {
    if (text.size() > kMostLineBytes) text.resize(kMostLineBytes);
    return text + "\n";
}

double hours(int seconds) {
    // Dividing by 3600.0 keeps the fraction, so 5400 seconds give 1.5.
    return seconds / 3600.0;
}

}  // namespace

// A privilege that is zero or false adds no line, so later ones move up. The order of the tests is
// therefore the order on the card, and a test moved or added can push other lines into the right
// column.
VipPrivilegeColumns vipPrivilegeColumns(const VIP_INFO& vip) {
    std::vector<std::string> lines;
    const bool first = vip.level == 0;
    if (vip.arenaBuyCount > 0) lines.push_back(line(tr("VIP_ARENA_BUYCOUNT", vip.arenaBuyCount)));
    if (vip.copperDrugFastCd > 0) {
        lines.push_back(
            line(tr(first ? "VIP_COPPER_DRUG_FAST_CD1" : "VIP_COPPER_DRUG_FAST_CD", hours(vip.copperDrugFastCd))));
    }
    if (vip.expDrugFastCd > 0) {
        lines.push_back(line(tr(first ? "VIP_EXP_DRUG_FAST_CD1" : "VIP_EXP_DRUG_FAST_CD", hours(vip.expDrugFastCd))));
    }
    if (vip.buyFireCount > 0) lines.push_back(line(tr("VIP_BUY_FIRE_COUNT", vip.buyFireCount)));
    if (vip.tripodMaxLevel > 0) lines.push_back(line(tr("VIP_TRIPOD_MAX_LEVEL", vip.tripodMaxLevel)));
    if (vip.drugMaxQuality) lines.push_back(line(tr("VIP_DRUG_MAX_QUALTY")));
    if (vip.sealLevel > 0) lines.push_back(line(tr("VIP_SEAL_LEVEL", vip.sealLevel)));
    if (vip.eliteResetCount > 0) lines.push_back(line(tr("VIP_ELITE_RESET_COUNT", vip.eliteResetCount)));
    if (vip.composeBuyItem) lines.push_back(line(tr("VIP_COMPOSE_BUY_ITEM")));
    if (vip.buyCopperCount > 0) lines.push_back(line(tr("VIP_BUY_COPPER_COUNT", vip.buyCopperCount)));
    if (vip.buyEnergyCount > 0) lines.push_back(line(tr("VIP_BUY_ENERGY_COUNT", vip.buyEnergyCount)));
    if (vip.batchBuyCopper) lines.push_back(line(tr("VIP_BATCH_BUY_COPPER")));
    if (vip.resetFubenCount > 0) lines.push_back(line(tr("VIP_RESET_FUBEN_COUNT", vip.resetFubenCount)));
    if (vip.sitdownTime > 0) lines.push_back(line(tr("VIP_SITDOWN_TIME", hours(vip.sitdownTime))));
    if (vip.escortDirectMax) lines.push_back(line(tr("VIP_ESCORT_DIRECTMAX")));
    // The number picks the text, 3 giving VIP_ESCORT_OENMODEL3; a value outside 1 to 4 adds no
    // line.
    if (vip.openModel >= 1 && vip.openModel <= 4) {
        lines.push_back(line(tr(formatText("VIP_ESCORT_OENMODEL%d", vip.openModel))));
    }
    VipPrivilegeColumns columns;
    // With 11 lines, indexes 0 to 7 go left and 8 to 10 right. The tests above give at most 16
    // lines, eight to a column.
    for (std::size_t i = 0; i < lines.size(); ++i) (i < kLeftColumnLines ? columns.left : columns.right) += lines[i];
    return columns;
}

int CDialog_User_TopUp::amountOfTag(int tag) {
    switch (tag) {
        case 1:
            return 500;
        case 2:
            return 1000;
        case 3:
            return 5000;
        default:
            return 100;
    }
}

void CDialog_User_TopUp::bind(LayoutBinder& layout) {
    layout.member("mTitle", mTitle);
    layout.member("mVipTeQuanBtn", mVipTeQuanBtn);
    layout.member("mVipLevel", mVipLevel);
    layout.member("mNextVipLevel", mNextVipLevel);
    layout.member("mBuyValue", mBuyValue);
    layout.member("mProgressNode", mProgressNode);
    layout.member("mBuyNode", mBuyNode);
    layout.member("mVipNode", mVipNode);
    layout.member("mScrollView", mScrollView);
    layout.member("mNodePanel", mNodePanel);
    layout.selector("OnClickCloseBtn", [this] { close(); });
    layout.selector("OnClickVipTeQuanBtnCallBack", [this] {
        showPage(!privilegePages_);
        // showPage has just flipped the flag, so the cards are built on the way in and not on the
        // way back.
        if (privilegePages_) updateUserTopUpPanel();
    });
    layout.selector("OnClickBuyLingShiBtnCallBack", [](Button& sender) {
        // The host pays through the channel; what was bought arrives later from the game server.
        host().pay(GameServerClient::getInstance().currentServerId, amountOfTag(sender.tag()));
    });
}

void CDialog_User_TopUp::onLoaded() {
    // UpdateVIPCurrentInfo uses bar_ without a test, so it must be made here, before the window is
    // entered.
    bar_ = mProgressNode->add<Progress>("energy_progress_fg.png", "", true);
    bar_->setContentSize(mProgressNode->contentSize());
    if (const VIP_INFO* next = tables().vip.getNextVIP(player().vipLevel)) bar_->setMaxValue(next->needPoints);
    pager_.attach(*mScrollView, [this](int page) { dots_->select(page); });
    dots_ = PageDots::createIn(*mNodePanel);
    showPage(false);
}

void CDialog_User_TopUp::onEnter() {
    CDialog::onEnter();
    observe(note::CURRENCY_CHANGE, &CDialog_User_TopUp::UpdateVIPCurrentInfo);
    observe(note::VIP_CHANGE, &CDialog_User_TopUp::UpdateVIPCurrentInfo);
    UpdateVIPCurrentInfo();
}

void CDialog_User_TopUp::UpdateVIPCurrentInfo() {
    const int level = player().vipLevel;
    mVipLevel->setPicture(I18N::getVIPImageName(tables().vip.getCurrentVIP(level).level));
    bar_->setValue(player().vipPoints);
    // At the top level the bar runs against its own maximum, and the next level's badge keeps what it showed.
    const VIP_INFO* next = tables().vip.getNextVIP(level);
    if (!next) return;
    bar_->setMaxValue(next->needPoints);
    mNextVipLevel->setPicture(I18N::getVIPImageName(next->level));
    // The server's points may be anything, so the difference is taken in 64 bits.
    const std::int64_t missing = std::int64_t{next->needPoints} - player().vipPoints;
    // A level at 1000 points leaves 700 to go for a player with 300, and 0 rather than -200 for
    // one with 1200.
    mBuyValue->setText(formatText("%lld", static_cast<long long>(std::max<std::int64_t>(missing, 0))));
}

void CDialog_User_TopUp::showPage(bool privilegePages) {
    privilegePages_ = privilegePages;
    mTitle->setText(tr(privilegePages ? "TOPUP_TITLE_PRIVILEGES" : "TOPUP_TITLE_RECHARGE"));
    mVipTeQuanBtn->setTitle(tr(privilegePages ? "TOPUP_GO_RECHARGE" : "TOPUP_GO_PRIVILEGES"));
    mBuyNode->setVisible(!privilegePages);
    mVipNode->setVisible(privilegePages);
    mNodePanel->setVisible(privilegePages);
}

// Only visibility changes, so the card whose button is still handling the click stays in the
// scroll view.
void CDialog_User_TopUp::VIP_GotoBuy_CallBack() {
    showPage(false);
}

void CDialog_User_TopUp::updateUserTopUpPanel() {
    mScrollView->clearContent();
    pager_.setPageCount(kLevels);
    // Level and page number are the same, from 0 to 12, whether or not the table has a row for
    // each.
    for (int level = 0; level < kLevels; ++level) {
        const auto card = CDialog_VIPPrivilege::createPanel(*this);
        if (!card) return;
        card->setItemInfo(level);
        pager_.addCell(card, level, 1, 1);
    }
    pager_.showPage(0);
    dots_->setCount(kLevels);
    dots_->select(0);
}

Ref<CDialog_VIPPrivilege> CDialog_VIPPrivilege::createPanel(CDialog_User_TopUp& owner) {
    auto card = LayoutLoader<CDialog_VIPPrivilege>::load("UIRES/VIPPrivilege.ccbi");
    // owner_ is set after loading and is a plain pointer that keeps nothing alive; the button
    // reads it at the click, not when it is bound.
    if (card) card->owner_ = &owner;
    return card;
}

void CDialog_VIPPrivilege::bind(LayoutBinder& layout) {
    layout.member("mVIPLevel", mVIPLevel);
    layout.member("mVIPNeed", mVIPNeed);
    layout.member("mVIPTeQuan0", mVIPTeQuan0);
    layout.member("mVIPTeQuan1", mVIPTeQuan1);
    layout.selector("OnClickBuyBtnCallBack", [this] {
        if (owner_) owner_->VIP_GotoBuy_CallBack();
    });
}

// Expects a fresh card: the green given to the player's own level is not taken back by a later
// call.
void CDialog_VIPPrivilege::setItemInfo(int level) {
    level_ = level;
    mVIPLevel->setPicture(I18N::getVIPImageName(level));
    const VIP_INFO* vip = tables().vip.getVIP(level);
    // A level without a row shows its badge and nothing it would promise.
    if (!vip) {
        mVIPNeed->setText("");
        mVIPTeQuan0->setText("");
        mVIPTeQuan1->setText("");
        return;
    }
    mVIPNeed->setText(formatText("%d", vip->needPoints));
    const VipPrivilegeColumns columns = vipPrivilegeColumns(*vip);
    mVIPTeQuan0->setText(columns.left);
    mVIPTeQuan1->setText(columns.right);
    // getCurrentVIP falls back to the last row, so with a table ending at 12 a player at level 15
    // has card 12 in green.
    if (tables().vip.getCurrentVIP(player().vipLevel).level == level) {
        mVIPTeQuan0->setColor(Color{0, 255, 0});
        mVIPTeQuan1->setColor(Color{0, 255, 0});
    }
}

}  // namespace qiv
