/*
 * Shows the arena's top players as a scrolling list. Entering the dialog subscribes to the
 * top-user note and then asks the server; the note's record becomes one row for each user. A tap
 * on a row opens the friend property panel for that player.
 */
#include "windows/arena/CDialog_TianTiRank.h"

#include "model/user/CUserTournamentManager.h"
#include "network/GameServerChannel.h"
#include "network/requests/ArenaRequests.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/RowList.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr float kRowX = 15;
constexpr float kRowGap = 10;

}  // namespace

Ref<CDialog> CDialog_TianTiRank::createDialog(int, int) {
    return CDialog_TianTiRank_Loader::load("UIRES/TianTiRank.ccbi");
}

void CDialog_TianTiRank::bind(LayoutBinder& layout) {
    layout.member("mScrollView", mScrollView);
    layout.selector("OnClickCloseBtn", [] { CDialogManager::getInstance().closeDialog(DialogTypeId::TianTiRank); });
}

void CDialog_TianTiRank::onEnter() {
    CDialog::onEnter();
    // Subscribed before the request goes out, so that the answer finds its observer however soon
    // it comes.
    observe(note::TOURNAMENT_TOPUSER, &CDialog_TianTiRank::onUpdateUserlist);
    CMessageHandlerCollection::CG_TOURNAMENT_TOP_USER_Generator(gameChannel());
}

void CDialog_TianTiRank::onUpdateUserlist(const Payload& payload) {
    const auto* top = payload.record<TournamentTopUserNotify>();
    // A note without this record leaves the list as it was.
    if (!top) return;
    const auto makeRow = [](const TournamentTopUser& user) {
        auto row = CDialog_TianTiRankItem_Loader::load("UIRES/TianTiRankItem.ccbi");
        if (row) row->setTianTiRankItemInfo(user);
        return row;
    };
    fillRows(*mScrollView, top->users, makeRow, kRowX, kRowGap);
}

void CDialog_TianTiRankItem::bind(LayoutBinder& layout) {
    layout.member("mBg", mBg);
    layout.member("mIcon", mIcon);
    layout.member("mIdStr", mIdStr);
    layout.member("mName", mName);
    layout.member("mLevelStr", mLevelStr);
    layout.member("mFightStr", mFightStr);
    layout.member("mChiPingStr", mChiPingStr);
}

void CDialog_TianTiRankItem::setTianTiRankItemInfo(const TournamentTopUser& user) {
    // A user without a positive code leaves the row untouched; on a fresh row `userCode_` stays
    // -1, and `onSingleClick` then ignores the tap.
    if (user.userCode <= 0) return;
    userCode_ = user.userCode;
    name_ = user.name;
    mIdStr->setText(tr("TIANTI_RANKING_STR", user.rank));
    mIcon->setPicture(formatText("images/hero/icon/%d.png", user.heroId));
    mName->setText(user.name);
    mLevelStr->setText(formatText("%d", user.level));
    mFightStr->setText(formatText("%d", user.fightPower));
    mChiPingStr->setText(I18N::getRankStateName(user.rankState));
}

void CDialog_TianTiRankItem::onSingleClick() const {
    if (userCode_ <= 0) return;
    // Half the background's size is added to its world position: a background of 200 by 80 shifts
    // the point by (100, 40).
    const Vec2 point = mBg->worldPosition() + Vec2(mBg->width() / 2, mBg->height() / 2);
    CPanelManager& panels = CPanelManager::getInstance();
    // Whatever the slot holds from an earlier tap is closed before this player's panel opens.
    panels.close(PanelSlot::FriendProperty);
    panels.openFriendPropertyPanel(userCode_, name_, FriendPropertyMode::ArenaRanking, point, 0);
}

}  // namespace qiv
