/*
 * Lets the player arrange spirits between the package and the slots of the selected hero by
 * dragging them. Touches are matched to a cell, and a release becomes a tooltip, an offer of more
 * cells, a move or a merge. Moves and merges are requested from the server without changing the
 * cells; the change is shown when a spirit notification arrives. The cells, the hero tabs and the
 * drag share state, so updates first drop whatever is being carried, and a hero's slots are filled
 * before their level locks are applied.
 */
#include "windows/spirits/CDialog_YuanYing.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

#include "configs/ConfigCenter.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSpiritManager.h"
#include "network/requests/SpiritRequests.h"
#include "services/Hints.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/common/CYuanYingTip_Panel.h"
#include "windows/common/CYuanYing_Panel.h"

namespace qiv {
namespace {

// Side of the square around a cell's position in which a touch counts as on it.
constexpr float kHitSide = 90;
/// Less movement than this is a tap.
constexpr int kDragDistance = 23;
// Handed to the drag helper, so that the carried cell is drawn above its neighbours.
constexpr int kLiftedZOrder = 10;
// Package cells and hero slots both count from 0, so the drag needs the kind as well as the index
// to tell them apart.
constexpr int kPackageKind = 0;
constexpr int kSlotKind = 1;
/// From the middle of the figure's frame to its feet.
constexpr Vec2 kFeetOffset{0, -50};

// The edges belong to the square: with the centre at x 100, a point at 145 hits and one at 146
// misses.
bool hits(Vec2 centre, Vec2 point) {
    return std::abs(point.x - centre.x) <= kHitSide / 2 && std::abs(point.y - centre.y) <= kHitSide / 2;
}

CUserSpiritManager& spirits() {
    return player().spirits();
}

}  // namespace

CDialog_YuanYing::CDialog_YuanYing() : CDialog(DialogTypeId::YuanYing), drag_(kLiftedZOrder) {}

Ref<CDialog> CDialog_YuanYing::createDialog(int, int) {
    return CDialog_YuanYing_Loader::load("UIRES/YuanYing.ccbi");
}

void CDialog_YuanYing::bind(LayoutBinder& layout) {
    tabs_.bind(
        layout, [this](int heroId) { onTabSelected(heroId); }, "");
    layout.member("mYYNode", mYYNode);
    layout.member("mHeroImage", mHeroImage);
    layout.member("mYYLiValue", mYYLiValue);
    // The two groups name their parts differently in the layout. Package cell 0 is "mYNode0" with
    // "mYItem0", while hero slot 0 is "mYYNode0" with "mItem0", hence a separate prefix for the
    // items.
    const auto bindCell = [&layout](YuanYing_& cell, std::string_view prefix, std::string_view itemPrefix, int index) {
        layout.member(formatText("m%sNode%d", prefix, index), cell.node);
        layout.member(formatText("m%sItem%d", itemPrefix, index), cell.item);
        layout.member(formatText("m%sIcon%d", itemPrefix, index), cell.icon);
        layout.member(formatText("m%sName%d", itemPrefix, index), cell.name);
        layout.member(formatText("m%sLevel%d", itemPrefix, index), cell.level);
        layout.member(formatText("m%sLevelPlate%d", itemPrefix, index), cell.levelPlate);
        layout.member(formatText("m%sselectedIcon%d", itemPrefix, index), cell.selectedIcon);
        layout.member(formatText("m%sLock%d", itemPrefix, index), cell.lock);
    };
    for (int index = 0; index < kPackageCells; ++index) bindCell(package_[index], "Y", "Y", index);
    for (int index = 0; index < kHeroSlots; ++index) bindCell(slots_[index], "YY", "", index);

    layout.selector("OnClickCloseBtn", [this] {
        close();
        CDialogManager::getInstance().showDialog(DialogTypeId::ZhanXing);
    });
    layout.selector("OnClickReturnBtnCallBack", [this] {
        CDialogManager::getInstance().openDialog(DialogTypeId::ZhanXing);
        close();
    });
    layout.selector("OnClickFusionBtnCallBack", this, &CDialog_YuanYing::fuseAll);
}

void CDialog_YuanYing::onLoaded() {
    // Index and location identify a cell to the server as the destination of a move, so they must
    // agree with the numbering used in `bind`.
    for (int index = 0; YuanYing_ & cell : package_) {
        cell.index = index++;
        cell.location = SpiritLocation::Package;
    }
    for (int index = 0; YuanYing_ & cell : slots_) {
        cell.index = index++;
        cell.location = SpiritLocation::Hero;
    }
    for (const std::span<YuanYing_> cells : {std::span<YuanYing_>(package_), std::span<YuanYing_>(slots_)}) {
        for (YuanYing_& cell : cells) {
            cell.item->setVisible(false);
            cell.selectedIcon->setVisible(false);
            // Recorded once, before any drag can move the node. Releases, the drag distance and
            // the tooltip's place are all measured from it.
            cell.rest = cell.node->position();
        }
    }
    figure_ = mHeroImage->add<BitmapAnimation_New>();
    figure_->setPosition(mHeroImage->contentSize().center() + kFeetOffset);
}

void CDialog_YuanYing::onEnter() {
    CDialog::onEnter();
    // Cells are locked or opened before spirits are put in: locking empties a cell, and would wipe
    // out what `onUpdateList` had filled.
    onContainerCountChange();
    onUpdateList();
    onUpdateHeroList();
    observe(note::SELF_HERO_LIST_CHANGE, &CDialog_YuanYing::onUpdateHeroList);
    observe(note::YUANYING_COUNT_CHANGE, &CDialog_YuanYing::onContainerCountChange);
    observe(note::PACKAGE_SPIRIT_CHANGE, &CDialog_YuanYing::onUpdateSpirit);
    observe(note::HERO_SPIRIT_CHANGE, &CDialog_YuanYing::onUpdateHeroSpirit);
}

/// Star reading hides while this window stands in for it; however this one is closed, the other comes back.
void CDialog_YuanYing::onExit() {
    // The carried node goes back to its place before the base class finishes the exit.
    dropCarried();
    CDialogManager::getInstance().showDialog(DialogTypeId::ZhanXing);
    CDialog::onExit();
}

// Also opens the cell: a spirit placed in it clears the lock and makes it usable, whatever it was
// before. An unknown code hides the item and changes nothing else.
void CDialog_YuanYing::setSpiritInfo(std::int64_t code, YuanYing_& cell) {
    const CUserYuanying* spirit = spirits().getSpirit(code);
    if (!spirit) return cell.item->setVisible(false);
    cell.code = code;
    cell.lock->setVisible(false);
    cell.node->setVisible(true);
    cell.usable = true;
    cell.item->setVisible(true);
    const SPIRIT_INFO* row = spirit->info();
    // The code and the open state are already set, so a spirit without a table row still occupies
    // its cell.
    if (!row) return;
    cell.icon->setPicture(row->getIconName());
    cell.name->setText(row->name);
    cell.level->setText(formatText("Lv%d", spirit->level));
    // Comes after the new level text, because the plate is fitted to that label.
    fitLevelPlate(*cell.levelPlate, *cell.level);
    // A quality without a colour of its own is written in white.
    const Color colour = spiritQualityColour(row->quality).value_or(colors::white);
    cell.name->setColor(colour);
    cell.level->setColor(colour);
}

// Leaves `usable` and the lock alone, so an open cell stays open; callers that lock a cell set
// those themselves.
void CDialog_YuanYing::emptyCell(YuanYing_& cell) {
    cell.code = -1;
    cell.item->setVisible(false);
}

void CDialog_YuanYing::onContainerCountChange() {
    dropCarried();
    // A count beyond the cells that there are opens them all.
    const int open = std::clamp(spirits().packageOpenCount, 0, kPackageCells);
    for (YuanYing_& cell : package_) {
        // With a count of 3, index 2 is usable and index 3 is locked. Cells that stay open keep
        // their spirit.
        cell.usable = cell.index < open;
        cell.lock->setVisible(!cell.usable);
        cell.selectedIcon->setVisible(false);
        if (!cell.usable) emptyCell(cell);
    }
}

void CDialog_YuanYing::onUpdateList() {
    for (const std::int64_t code : spirits().package) {
        const CUserYuanying* spirit = spirits().getSpirit(code);
        // The position comes with the spirit's data and is used as an array index, so anything
        // outside the grid is passed over.
        if (spirit && spirit->position >= 0 && spirit->position < kPackageCells) {
            setSpiritInfo(code, package_[spirit->position]);
        }
    }
}

void CDialog_YuanYing::onUpdateHeroList() {
    dropCarried();
    std::vector<HeroTabs::Tab> tabs;
    for (const int heroId : player().getSortedHeroList()) {
        if (const CUserHero* hero = player().getHero(heroId)) tabs.push_back({heroId, hero->getName_UTF8()});
    }
    tabs_.setTabs(tabs);
    // Keeps the hero chosen earlier, and falls back to the first tab when that hero is no longer
    // in the list. The id actually selected is then written back, so the manager and the tabs
    // agree.
    if (!tabs_.select(spirits().selectedHeroId)) tabs_.selectFirst();
    spirits().selectedHeroId = tabs_.selectedHeroId();
    updateHeroSelectState();
}

void CDialog_YuanYing::onTabSelected(int heroId) {
    // The slots are about to show another hero's spirits, so a drag begun on the old ones must not
    // survive.
    dropCarried();
    spirits().selectedHeroId = heroId;
    updateHeroSelectState();
}

void CDialog_YuanYing::updateHeroSelectState() {
    const CUserHero* hero = player().getHero(tabs_.selectedHeroId());
    const HERO_INFO* info = hero ? tables().hero.getHeroInfo(hero->heroId) : nullptr;
    // Without a hero or a table row, the figure and the slots stay as they are.
    if (!info) return;
    // A model id of 12 plays "12_fight_stand_f" from "images/hero/fight/12_f".
    figure_->playAnimation(formatText("images/hero/fight/%d_f", info->modelId),
                           formatText("%d_%s_f", info->modelId, "fight_stand"), false, true);
    for (YuanYing_& slot : slots_) {
        const std::int64_t code = hero->spirits[static_cast<std::size_t>(slot.index)];
        // A code of 0 marks an empty slot. It is locked for the moment, and `onUpdateSlotLock`
        // opens it again if the hero's level allows.
        if (code != 0) {
            setSpiritInfo(code, slot);
        } else {
            slot.usable = false;
            slot.lock->setVisible(true);
            emptyCell(slot);
        }
        slot.selectedIcon->setVisible(false);
    }
    updatePowerValue();
    // Has to come after the loop, which leaves empty slots locked and occupied ones open without
    // looking at the hero's level.
    onUpdateSlotLock();
}

void CDialog_YuanYing::updatePowerValue() {
    if (const CUserHero* hero = player().getHero(tabs_.selectedHeroId())) {
        mYYLiValue->setText(formatText("%d", hero->getSpritFightLevel()));
    }
}

void CDialog_YuanYing::onUpdateSlotLock() {
    const CUserHero* hero = player().getHero(tabs_.selectedHeroId());
    if (!hero) return;
    for (YuanYing_& slot : slots_) {
        // The limit itself is enough: with a limit of 20, a hero of level 20 has the slot and one
        // of level 19 does not. A locked slot is emptied on screen even if the loop before had
        // filled it.
        if (hero->level < tables().yuanying.getSlotLimitLevel(slot.index)) {
            slot.usable = false;
            slot.lock->setVisible(true);
            emptyCell(slot);
        } else {
            slot.usable = true;
            slot.lock->setVisible(false);
        }
        slot.selectedIcon->setVisible(false);
    }
}

void CDialog_YuanYing::onUpdateSpirit(const Payload& payload) {
    const auto* change = payload.record<SpiritNotify>();
    if (!change) return;
    dropCarried();
    if (change->removed) {
        // Found by the code in the cell rather than by the spirit's position, so this works even
        // when the spirit can no longer be looked up.
        for (YuanYing_& cell : package_) {
            if (cell.code == change->code) emptyCell(cell);
        }
        return;
    }
    const CUserYuanying* spirit = spirits().getSpirit(change->code);
    if (spirit && spirit->position >= 0 && spirit->position < kPackageCells) {
        setSpiritInfo(change->code, package_[spirit->position]);
    }
}

void CDialog_YuanYing::onUpdateHeroSpirit(const Payload& payload) {
    const auto* change = payload.record<SpiritNotify>();
    const CUserYuanying* spirit = change ? spirits().getSpirit(change->code) : nullptr;
    // Changes to other heroes are ignored before the drag is dropped, so they do not interrupt the
    // player. Unlike in the package, the spirit must still be found on removal too, because its
    // hero is read from it.
    if (!spirit || spirit->location != SpiritLocation::Hero || spirit->heroId != tabs_.selectedHeroId()) return;
    dropCarried();
    if (change->removed) {
        for (YuanYing_& slot : slots_) {
            if (slot.code == change->code) emptyCell(slot);
        }
    } else if (spirit->position >= 0 && spirit->position < kHeroSlots) {
        setSpiritInfo(change->code, slots_[spirit->position]);
    }
    // Both a removal and an arrival change the hero's power.
    updatePowerValue();
}

// Tests either the places where cells belong or the places where their nodes are now. The package
// is searched first, the first hit wins, and null means that no cell was hit.
CDialog_YuanYing::YuanYing_* CDialog_YuanYing::cellAt(Vec2 point, bool atRest) {
    for (const std::span<YuanYing_> cells : {std::span<YuanYing_>(package_), std::span<YuanYing_>(slots_)}) {
        for (YuanYing_& cell : cells) {
            if (hits(atRest ? cell.rest : cell.node->position(), point)) return &cell;
        }
    }
    return nullptr;
}

bool CDialog_YuanYing::onTouchBegan(const Touch& touch) {
    if (!CDialog::onTouchBegan(touch)) return false;
    // Clears what an unfinished earlier touch may have left, so that the nodes are home when the
    // new touch is tested against them.
    dropCarried();
    touched_ = cellAt(mYYNode->convertToNode(touch.location), false);
    // Empty and locked cells are accepted too; a tap on a locked package cell needs its release to
    // arrive here.
    return touched_ != nullptr;
}

void CDialog_YuanYing::onTouchMoved(const Touch& touch) {
    if (!touched_ || !touched_->holdsSpirit()) return;
    const Vec2 point = mYYNode->convertToNode(touch.location);
    // The node is lifted on the first movement, however small, and then just follows.
    if (!drag_.isDragging()) {
        drag_.lift(*touched_->node,
                   {touched_->location == SpiritLocation::Package ? kPackageKind : kSlotKind, touched_->index}, point);
    }
    drag_.follow(point);
    // Measured from the resting place on each axis, with fractions cut off: 22.9 still counts as a
    // tap, 23 as a drag. Once set, the flag lasts until the touch ends, so bringing the spirit
    // back to its own cell does not open the tooltip.
    const Vec2 moved = touched_->rest - touched_->node->position();
    if (std::abs(static_cast<int>(moved.x)) >= kDragDistance || std::abs(static_cast<int>(moved.y)) >= kDragDistance) {
        dragging_ = true;
    }
}

void CDialog_YuanYing::onTouchEnded(const Touch& touch) {
    // The touch state is cleared before anything else happens, so a window opened below finds no
    // drag in progress.
    YuanYing_* from = std::exchange(touched_, nullptr);
    if (!from) return;
    const bool dragged = std::exchange(dragging_, false);
    // Resting places are used because the carried node lies under the finger and could be hit
    // instead of the cell beneath it.
    YuanYing_* to = cellAt(mYYNode->convertToNode(touch.location), true);
    // The spirit goes home whatever the outcome; if the server accepts the move, its notification
    // puts the spirit in the new cell.
    drag_.goHome();
    if (!to) return;
    if (to == from) {
        if (from->isLocked()) {
            // More cells can be offered for the package; a locked hero slot depends on the hero's
            // level, so a tap on it does nothing.
            if (from->location == SpiritLocation::Package) offerSpiritCells(*this, from->index);
        } else if (from->holdsSpirit() && !dragged) {
            LookSpiritInfo(*from);
        }
        return;
    }
    if (!to->isLocked()) SwapSpirit(*from, *to);
}

/// A touch taken away, by the system or another window, leaves every spirit where it was.
void CDialog_YuanYing::onTouchCancelled(const Touch&) {
    dropCarried();
}

// Used wherever cells may change or the touch is lost. With `touched_` cleared, the later move and
// end events of the same touch do nothing.
void CDialog_YuanYing::dropCarried() {
    drag_.goHome();
    touched_ = nullptr;
    dragging_ = false;
}

void CDialog_YuanYing::LookSpiritInfo(const YuanYing_& cell) {
    // The resting place is converted to world coordinates, so the tooltip stands at the cell
    // itself.
    const Vec2 point = mYYNode->convertToWorld(cell.rest);
    auto* tip = CPanelManager::getInstance().openTooltip<CYuanYingTip_Panel>(TooltipKind::YuanYing, point);
    if (tip) tip->setSpiritInfo(cell.location, cell.code);
}

// The package belongs to no hero, and a move into it is sent with hero 0.
int CDialog_YuanYing::heroFor(const YuanYing_& cell) const {
    return cell.location == SpiritLocation::Hero ? tabs_.selectedHeroId() : 0;
}

// An empty source does nothing, an occupied destination means a merge, and an empty one a plain
// move.
void CDialog_YuanYing::SwapSpirit(YuanYing_& from, YuanYing_& to) {
    if (!from.holdsSpirit()) return;
    if (to.holdsSpirit()) return merge(from, to);
    move(from, to);
}

void CDialog_YuanYing::merge(YuanYing_& from, YuanYing_& to) {
    const CUserYuanying* dragged = spirits().getSpirit(from.code);
    const CUserYuanying* target = spirits().getSpirit(to.code);
    const SPIRIT_INFO* draggedRow = dragged ? dragged->info() : nullptr;
    const SPIRIT_INFO* targetRow = target ? target->info() : nullptr;
    if (!draggedRow || !targetRow) return;
    // Two materials cannot be merged; at least one side has to be a spirit.
    if (!draggedRow->isSpirit() && !targetRow->isSpirit()) return showHint("YUANYING_MERGE_ONLY");
    // The weaker one moves onto the other's place and is absorbed there; a material is always the weaker.
    bool targetMoves = false;
    if (draggedRow->isSpirit() && targetRow->isSpirit()) {
        const auto strength = [](const SPIRIT_INFO& row, const CUserYuanying& spirit) {
            // Compared in this order, so quality outweighs level and level outweighs experience. A
            // target of quality 3, level 5 and experience 0 beats a dragged one of quality 3,
            // level 4 and experience 900, and the dragged one moves. On a full tie the target
            // moves.
            return std::tuple(row.quality, spirit.level, spirit.exp);
        };
        targetMoves = strength(*targetRow, *target) <= strength(*draggedRow, *dragged);
    } else {
        // With one material, the target moves if it is the material; otherwise the dragged one is,
        // and moves.
        targetMoves = !targetRow->isSpirit();
    }
    const YuanYing_& mover = targetMoves ? to : from;
    const YuanYing_& stays = targetMoves ? from : to;
    // Sent as an ordinary move onto an occupied place. The destination is where the stronger one
    // stays, which may be the cell that the drag started from.
    CMessageHandlerCollection::CG_SPIRIT_MOVE_Generator(gameChannel(), mover.code, stays.location, stays.index,
                                                        heroFor(stays));
}

void CDialog_YuanYing::move(const YuanYing_& from, const YuanYing_& to) {
    // The kind is checked just when a spirit enters a hero from the package; moving between two
    // slots of the same hero adds no new kind, and moving to the package takes one away.
    if (from.location == SpiritLocation::Package && to.location == SpiritLocation::Hero) {
        const CUserYuanying* spirit = spirits().getSpirit(from.code);
        const SPIRIT_INFO* row = spirit ? spirit->info() : nullptr;
        if (!row) return;
        if (spirits().haveSameAttribItem(row->kind)) return showHint("YUANYING_HERO_SAMEATTR");
    }
    CMessageHandlerCollection::CG_SPIRIT_MOVE_Generator(gameChannel(), from.code, to.location, to.index, heroFor(to));
}

void CDialog_YuanYing::fuseAll() {
    // Combining needs at least two spirits in the package. The request is sent after the player
    // confirms, not before.
    if (spirits().package.realCount() <= 1) return showHint("YUANYING_CANNOT_CONBINE");
    confirmThen(*this, tr("YUANYING_ALL_CONBINE"), [] {
        CMessageHandlerCollection::CG_SPIRIT_OPERATE_Generator(gameChannel(), SpiritOperation::Combine);
    });
}

}  // namespace qiv
