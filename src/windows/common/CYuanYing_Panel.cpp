/*
 * Draws one spirit cell and gives the spirit windows shared helpers for colours, the level plate
 * and buying cells. A cell starts locked and empty; its owner unlocks it and sets a spirit by
 * code, which updateSpirit() draws or, if there is none, turns into an empty usable cell. A tap
 * then depends on usable_ first and code_ second: a locked cell may offer cells for sale, an empty
 * one does nothing, and a filled one opens the tooltip.
 */
#include "windows/common/CYuanYing_Panel.h"

#include <array>

#include "configs/ConfigCenter.h"
#include "engine/Notifications.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSpiritManager.h"
#include "network/requests/SpiritRequests.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/common/CYuanYingTip_Panel.h"

namespace qiv {
namespace {

/// The package opens with this many cells; each one after them costs more than the last.
constexpr int kFreeCells = 10;

// The index is the quality, so the order matters, and a colour added at the end makes one more
// quality known.
constexpr std::array<Color, 6> kQualityColours{{
    {255, 255, 255},
    {0, 255, 0},
    {0, 139, 228},
    {255, 0, 255},
    {255, 255, 0},
    {255, 0, 0},
}};

}  // namespace

std::optional<Color> spiritQualityColour(int quality) {
    // Qualities 0 to 5 have a colour. For others the caller chooses: the cell falls back to white,
    // the tooltip to the colour its label has.
    if (quality < 0 || quality >= static_cast<int>(kQualityColours.size())) return std::nullopt;
    return kQualityColours[static_cast<std::size_t>(quality)];
}

void offerSpiritCells(Node& owner, int index) {
    // Cell k, counted from 0, costs 2 (k - 9); the offer is for every locked cell up to this one.
    const int last = index - (kFreeCells - 1);
    // With 12 cells open and a tap on index 14, last is 5, bought is 2 and count is 3. The price
    // is 3 * 8 / 2 * 2 = 24, which matches 6 + 8 + 10 for cells 12, 13 and 14.
    const int bought = player().spirits().packageOpenCount - kFreeCells;
    const int count = last - bought;
    if (count <= 0) return;
    // The halving loses nothing: count and last + bought + 1 are never both odd, so their product
    // is even.
    const int price = count * (last + bought + 1) / 2 * 2;
    confirmThen(owner, tr("ITEM_BUY_POSTION_ALERT", price, count),
                [index] { CMessageHandlerCollection::CG_SPIRIT_EXPANSION_Generator(gameChannel(), index); });
}

void fitLevelPlate(Node& plate, Label& level) {
    constexpr float kMargin = 4;
    // The width is that of the finished text, so set the text first: a label 30 wide gets a plate
    // of 38.
    plate.setContentSize({level.width() + 2 * kMargin, level.height()});
    level.setPosition(plate.contentSize().center());
}

Ref<CYuanYing_Panel> CYuanYing_Panel::createPanel(SpiritLocation location, int index) {
    const auto cell = CYuanYing_Panel_Loader::load("UIRES/YuanYingItem.ccbi");
    if (!cell) return nullptr;
    cell->setTouchPriority(touchPriority::kDialogControl);
    cell->setContainerType(location, index);
    cell->clear(false);
    cell->setActivateItem(false);
    return cell;
}

void CYuanYing_Panel::bind(LayoutBinder& layout) {
    layout.member("mBg", mBg);
    layout.member("mIcon", mIcon);
    layout.member("mName", mName);
    layout.member("mLevel", mLevel);
    layout.member("mLevelPlate", mLevelPlate);
    layout.member("mLock", mLock);
}

void CYuanYing_Panel::setContainerType(SpiritLocation location, int index) {
    location_ = location;
    index_ = index;
}

void CYuanYing_Panel::setSpiritInfo(std::int64_t code, bool playGetAnimation, bool otherPlayer) {
    // Stored before updateSpirit(), whose clear() sets it back to 0 when no spirit is found.
    code_ = code;
    otherPlayer_ = otherPlayer;
    const CUserSpiritManager& spirits = player().spirits();
    const CUserYuanying* spirit = code <= 0     ? nullptr
                                  : otherPlayer ? spirits.getOtherSpirit(code)
                                                : spirits.getSpirit(code);
    updateSpirit(spirit);
    if (!spirit || !playGetAnimation) return;
    // Written before the note is posted, so that whoever handles the note reads the new value.
    player().spirits().shownTien = spirit->tien;
    post(note::TIEN_CHANGE);
    playGetAni();
}

void CYuanYing_Panel::updateSpirit(const CUserYuanying* spirit) {
    const SPIRIT_INFO* row = spirit ? tables().spirit.getSpirit(spirit->spiritId) : nullptr;
    // Emptying the cell unlocks it, but drawing a spirit leaves the lock alone; on a new cell the
    // owner has to call setActivateItem(true) as well.
    if (!row) return clear(true);
    mIcon->setPicture(row->getIconName());
    mIcon->setVisible(true);
    mName->setText(row->name);
    mName->setVisible(true);
    mLevel->setText(formatText("Lv%d", spirit->level));
    fitLevelPlate(*mLevelPlate, *mLevel);
    mLevelPlate->setVisible(true);
    const Color colour = spiritQualityColour(row->quality).value_or(colors::white);
    mName->setColor(colour);
    mLevel->setColor(colour);
}

void CYuanYing_Panel::setActivateItem(bool usable) {
    usable_ = usable;
    mLock->setVisible(!usable);
}

void CYuanYing_Panel::clear(bool makeUsable) {
    code_ = 0;
    mIcon->setVisible(false);
    mName->setVisible(false);
    mLevelPlate->setVisible(false);
    if (makeUsable) setActivateItem(true);
}

void CYuanYing_Panel::playGetAni() {
    playEffectOnce(*mBg, "spirit_active_ani", mBg->contentSize().center());
}

void CYuanYing_Panel::onTap(const Touch&) {
    if (!usable_) {
        if (location_ == SpiritLocation::Package) offerSpiritCells(*this, index_);
        return;
    }
    if (code_ == 0) return;
    auto* tip =
        CPanelManager::getInstance().openTooltip<CYuanYingTip_Panel>(TooltipKind::YuanYing, mBg->worldPosition());
    if (tip) tip->setSpiritInfo(location_, code_, otherPlayer_);
}

}  // namespace qiv
