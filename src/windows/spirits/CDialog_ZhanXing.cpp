/*
 * Draws the stations and the list of temporary spirits from the player's spirit manager, and turns
 * button presses into read, pick and sell requests. No request changes the display itself: the
 * notes observed in onEnter bring the results, and their handlers redraw the stations, the cells
 * or the currency. Two station numbers are in play, shownTien for what the window draws and
 * currentTien for where the player really stands. The station tip sends a single read only while
 * both agree with its own station.
 */
#include "windows/spirits/CDialog_ZhanXing.h"

#include "configs/ConfigCenter.h"
#include "model/user/CUserOwn.h"
#include "network/requests/SpiritRequests.h"
#include "services/Hints.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/HelpButton.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "util/UnitExchange.h"
#include "windows/common/CYuanYing_Panel.h"

namespace qiv {
namespace {

// Stations count from 0, so with five of them the top one is 4.
constexpr int kTopStation = CDialog_ZhanXing::kStations - 1;
/// A direct read needs room for the spirit of the read and one more.
constexpr int kDirectReadRoom = CDialog_ZhanXing::kListCells - 1;
constexpr int kCopperInFull = 100000;

CUserSpiritManager& spirits() {
    return player().spirits();
}

/// Asks whether to open another window beside this one, which stays open.
void offerBeside(CDialog& from, std::string_view question, DialogTypeId to) {
    // Captures only the target's id, so nothing here depends on the window that asked.
    const auto go = [to](CAlertDialog& alert) {
        closeAlert(alert);
        CDialogManager::getInstance().toggleDialog(to);
    };
    CDialogManager::getInstance().openAlertDialog(from, tr(question), go, closeAlert, AlertMode::ConfirmAndCancel,
                                                  tr("VIPPANEL_VIP_CHARGE_LABEL"), tr("VIPPANEL_VIP_CANCEL_LABEL"),
                                                  true);
}

}  // namespace

Ref<CDialog> CDialog_ZhanXing::createDialog(int, int) {
    return CDialog_ZhanXing_Loader::load("UIRES/ZhanXing.ccbi");
}

void CDialog_ZhanXing::bind(LayoutBinder& layout) {
    layout.members("mYYNode%d", mYYNode);
    layout.members("mKingNode%d", mKingNode);
    layout.members("mKing%d", mKing);
    layout.member("mLingShiCount", mLingShiCount);
    layout.member("mTongBiCount", mTongBiCount);
    layout.member("mDingXingBtn", mDingXingBtn);
    layout.selector("OnClickKingBtnCallBack", this, &CDialog_ZhanXing::openStationTip);
    layout.selector("OnClickAKeyZhanXingBtnCallBack", this, &CDialog_ZhanXing::readAll);
    layout.selector("OnClickDingXingBtnCallBack", this, &CDialog_ZhanXing::readDirectly);
    layout.selector("OnClickAKeyPickUpBtnCallBack", this, &CDialog_ZhanXing::pickAll);
    layout.selector("OnClickAKeySellBtnCallBack", this, &CDialog_ZhanXing::sellAll);
    layout.selector("OnClickLeaveBtnCallBack", [this] { close(); });
    layout.selector("OnClickChongZhiCallBack",
                    [] { CDialogManager::getInstance().toggleDialog(DialogTypeId::BuyItem); });
    // Swaps windows: this one is hidden before the spirit package is toggled.
    layout.selector("OnClickZhanXingCallBack", [] {
        CDialogManager::getInstance().hideDialog(DialogTypeId::ZhanXing);
        CDialogManager::getInstance().toggleDialog(DialogTypeId::YuanYing);
    });
    bindHelpButton(layout, HelpTipId::ZhanXing);
}

void CDialog_ZhanXing::onLoaded() {
    // The stations' redraw puts it on the direct station.
    mDingXingBtn->removeFromParent();
    for (int index = 0; index < kListCells; ++index) {
        const auto cell = CYuanYing_Panel::createPanel(SpiritLocation::Temporary, index);
        // A cell that could not be created stays null in cells_, which is why the later loops test
        // each entry.
        if (!cell) continue;
        mYYNode[index]->addChild(cell);
        cells_[index] = cell;
    }
}

void CDialog_ZhanXing::onEnter() {
    CDialog::onEnter();
    // A spirit that came while the window was closed has played no arrival here, and never will.
    spirits().shownTien = spirits().currentTien;
    // Draws everything once by hand, because the observers below only hear of later changes. The
    // station redraw reads shownTien, so it has to follow the assignment above.
    initSpirits();
    onUpdateCurrentTien();
    onUpdateCurrency();
    observe(note::CURRENCY_CHANGE, &CDialog_ZhanXing::onUpdateCurrency);
    observe(note::TEMP_SPIRIT_CHANGE, &CDialog_ZhanXing::onUpdateSpirit);
    observe(note::TIEN_CHANGE, &CDialog_ZhanXing::onUpdateCurrentTien);
    observe(note::CURRENCY_NO, &CDialog_ZhanXing::onUpdateNoCurrency);
}

// Rebuilds the whole list without the arrival flag. Zero codes are skipped, so the spirits end up
// packed at the front: codes 7, 0, 9 fill cells 0 and 1, and the remaining cells are cleared and
// hidden. onUpdateSpirit relies on this packing.
void CDialog_ZhanXing::initSpirits() {
    std::size_t shown = 0;
    for (const std::int64_t code : spirits().temporary) {
        if (code == 0 || shown == cells_.size()) continue;
        if (CYuanYing_Panel* cell = cells_[shown++].get()) {
            cell->setActivateItem(true);
            cell->setVisible(true);
            cell->setSpiritInfo(code, false);
        }
    }
    for (; shown < cells_.size(); ++shown) {
        if (CYuanYing_Panel* cell = cells_[shown].get()) {
            cell->setVisible(false);
            cell->clear(true);
        }
    }
}

// Applies one change to the cells instead of redrawing them all. A payload that holds no
// SpiritNotify is ignored.
void CDialog_ZhanXing::onUpdateSpirit(const Payload& payload) {
    const auto* change = payload.record<SpiritNotify>();
    if (!change) return;
    if (!change->removed) {
        for (const Ref<CYuanYing_Panel>& cell : cells_) {
            // Code 0 marks a free cell, and the first one takes the new spirit, which matches its
            // place at the end of the packed list.
            if (!cell || cell->code() != 0) continue;
            cell->setVisible(true);
            cell->setSpiritInfo(change->code, true);
            return;
        }
        // With no free cell the new spirit is not drawn.
        return;
    }
    // The later spirits close the gap, as the list does.
    for (std::size_t index = 0; index < cells_.size() && cells_[index] && cells_[index]->code() != 0; ++index) {
        if (cells_[index]->code() != change->code) continue;
        cells_[index]->clear(true);
        // Each later code moves one cell forward. Removing A from A, B, C, 0 writes B, C and 0
        // into the first three cells; the zero is copied before the loop stops, or C would appear
        // twice.
        for (std::size_t next = index + 1; next < cells_.size() && cells_[next]; ++next) {
            const std::int64_t code = cells_[next]->code();
            cells_[next - 1]->setSpiritInfo(code, false);
            if (code == 0) break;
        }
        // A full list has no zero to copy, so its last cell would keep a code that has already
        // moved forward.
        if (cells_.back()) cells_.back()->clear(true);
        return;
    }
}

// Redraws the stations from shownTien, not from currentTien. The direct button is detached first
// and then hung on whichever station the table names; without such a station it stays off the
// window.
void CDialog_ZhanXing::onUpdateCurrentTien() {
    mDingXingBtn->removeFromParent();
    const TIEN_INFO* direct = tables().yuanying.getFirstDirectTien();
    const int shown = spirits().shownTien;
    // The id comes from the table and indexes mKingNode, so it is checked against the range first.
    if (direct && direct->id >= 0 && direct->id < kStations) {
        mKingNode[direct->id]->addChild(mDingXingBtn);
        // A direct read is offered only from below its station: for an id of 3 the button shows at
        // stations 0 to 2 and hides at 3 and 4.
        mDingXingBtn->setVisible(shown < direct->id);
    }
    for (int station = 0; station < kStations; ++station) {
        // At most one station is enabled, the one shown.
        mKing[station]->setEnabled(station == shown);
        if (station == shown) playTienActiveEffect(station);
    }
}

// One effect is created on first use and then moved between stations, so it has to leave its old
// parent before it joins the next.
void CDialog_ZhanXing::playTienActiveEffect(int station) {
    if (!effect_) effect_ = BitmapAnimation::create();
    effect_->removeFromParent();
    effect_->setAnchor({0.5f, 0.5f});
    Node& holder = *mKingNode[station];
    effect_->setPosition(holder.contentSize().center());
    // Under the station's button, which must stay tappable.
    holder.addChild(effect_, -1);
    effect_->playEffect("tien_active_ani", true);
}

void CDialog_ZhanXing::onUpdateCurrency() {
    mLingShiCount->setText(formatText("%d", player().spiritStones));
    mTongBiCount->setText(UnitExchange::getCopperString(player().copper, kCopperInFull));
}

void CDialog_ZhanXing::onUpdateNoCurrency() {
    offerBeside(*this, "BUY_ITEM_NOTONGBI_TIP", DialogTypeId::BuyItem);
}

void CDialog_ZhanXing::openStationTip(Button& station) {
    // The button's tag carries the station number, which the tip compares with shownTien.
    const int number = station.tag();
    auto* tip =
        CPanelManager::getInstance().openTooltip<CZhanXingTip_Panel>(TooltipKind::ZhanXing, station.worldPosition());
    if (tip) tip->setTienInfo(number);
}

// Needs just one free cell to start. The request names station 0 and sets the last flag, while a
// direct read sets the flag before it and a single read sets neither.
void CDialog_ZhanXing::readAll() {
    if (spirits().temporary.realCount() >= kListCells) return showHint("YUANYING_TEMPPACKAGE_FULL");
    CMessageHandlerCollection::CG_SPIRIT_READ_Generator(gameChannel(), 0, false, true);
}

void CDialog_ZhanXing::readDirectly() {
    const TIEN_INFO* direct = tables().yuanying.getFirstDirectTien();
    if (!direct) return;
    // The limit is 19 of the 20 cells, so 18 held spirits pass and 19 are refused.
    if (spirits().temporary.realCount() >= kDirectReadRoom) return showHint("YUANYING_DRIECT_ERROR");
    // Holding exactly the cost is enough. Too few stones lead to the top-up offer instead of the
    // confirmation.
    if (player().spiritStones < direct->directCost) {
        return offerBeside(*this, "BUY_ITEM_NOLINGSHI_TIP", DialogTypeId::TopUp);
    }
    // The answer comes later, so the station id is copied into the callback rather than the table
    // pointer.
    confirmThen(*this, tr("YUANYING_DRIECT_TIPS", direct->directCost, direct->getRichName()), [station = direct->id] {
        CMessageHandlerCollection::CG_SPIRIT_READ_Generator(gameChannel(), station, true, false);
    });
}

void CDialog_ZhanXing::pickAll() {
    const int count = spirits().getCanBatchPickCount();
    if (count == 0) return showHint("YUANYING_CANNOT_BATCH_PICK");
    // This is only a warning and the request still goes out: with 5 spirits to pick and 3 idle
    // cells, the hint appears and PickAll is sent.
    if (spirits().getPackageIdleCount() < count) showHint("YUANYING_BATCH_PICK_FULL");
    CMessageHandlerCollection::CG_SPIRIT_OPERATE_Generator(gameChannel(), SpiritOperation::PickAll);
}

// Sends only the operation, without naming the spirits; the local count merely decides whether
// there is anything to ask for.
void CDialog_ZhanXing::sellAll() {
    if (spirits().getCanBatchSellCount() == 0) return showHint("YUANYING_CANNOT_BATCH_SELL");
    CMessageHandlerCollection::CG_SPIRIT_OPERATE_Generator(gameChannel(), SpiritOperation::SellAll);
}

Ref<CPanel> CZhanXingTip_Panel::createPanel() {
    return CZhanXingTip_Panel_Loader::load("UIRES/ZhanXingTip_Panel.ccbi");
}

void CZhanXingTip_Panel::bind(LayoutBinder& layout) {
    layout.member("mItemName", mItemName);
    layout.member("mHuaFei", mHuaFei);
    layout.member("mItemDesc", mItemDesc);
    layout.member("mZhanXingBtn", mZhanXingBtn);
    layout.selector("OnClickZhanXingBtnCallBack", this, &CZhanXingTip_Panel::read);
}

// Fills the tip for one station and remembers it for read(). The read button appears only if this
// is the station shown now, but that can change while the tip is open.
void CZhanXingTip_Panel::setTienInfo(int station) {
    station_ = station;
    mZhanXingBtn->setVisible(spirits().shownTien == station);
    mItemName->setText(YuanyingConfig::getTienName(station));
    const TIEN_INFO* tien = tables().yuanying.getTien(station);
    // A station without a table entry gets an empty price.
    mHuaFei->setText(tien ? tr("MINGGE_TIEN_TIPS_ONE", tien->readCost) : "");
    std::string leads;
    // The top station has its own text. The others name the next one up, and some add a way down:
    // 3 falls back to 0, 2 to 1 and 1 to 0, while 0 has none.
    if (station >= kTopStation) {
        leads = tr("MINGGE_TIEN_TIPS_MAX", YuanyingConfig::getTienName(station));
    } else {
        leads = tr("MINGGE_TIEN_TIPS_UP", YuanyingConfig::getTienName(station + 1));
        if (station == 3) leads += tr("MINGGE_TIEN_TIPS_DOWN", YuanyingConfig::getTienName(0));
        if (station == 1 || station == 2)
            leads += tr("MINGGE_TIEN_TIPS_DOWN", YuanyingConfig::getTienName(station - 1));
    }
    mItemDesc->setText(leads);
    setPanelLocation(location());
}

// Checks the station again at the press, since the player may have moved after the tip was filled.
// A refusal leaves the tip open; only a sent request closes it.
void CZhanXingTip_Panel::read() {
    const CUserSpiritManager& stars = spirits();
    if (stars.shownTien != station_) return showHint("YUANYING_CANNOT_GET");
    // The window still shows this station, but the player already stands at another, so the read
    // has to wait until the display catches up.
    if (stars.currentTien != station_) return showHint("YUANYING_CANNOT_GET_WAIT");
    if (stars.temporary.realCount() >= CDialog_ZhanXing::kListCells) return showHint("YUANYING_TEMPPACKAGE_FULL");
    CMessageHandlerCollection::CG_SPIRIT_READ_Generator(gameChannel(), station_, false, false);
    close();
}

}  // namespace qiv
