/*
 * Shows a team's heroes on a grid of nine places and lets the player pick which of his own heroes
 * joins them. Both panels read the team's state from TeamInstanceManager and send changes as
 * requests through TeamManager. The grid is redrawn from the manager's slots on entering and again
 * whenever TEAMINSTANCE_HERO_UPDATE is posted. A drag runs from onTouchBegan, which lifts a figure
 * into drag_, to onTouchEnded, which turns the place under the finger into a swap request. In the
 * hero panel, setChangeHero_Panel has to fill the slots before a tap or OK can select anything.
 */
#include "windows/teams/TeamFormation.h"

#include "configs/ConfigCenter.h"
#include "engine/Log.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserOwn.h"
#include "services/Hints.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// Indexed by place: 0 to 2 get 106 to 108, 3 to 5 get 103 to 105, 6 to 8 get 100 to 102. Place 4
// with 104 is thus drawn over place 7 with 101.
constexpr std::array<int, CSouShenZhenfa_Panel::kPlaceCount> kZOrders{106, 107, 108, 103, 104, 105, 100, 101, 102};
// A carried hero lies above the order marks at 200, and those lie above the highest place value,
// 108.
constexpr int kLiftedZOrder = 201;
constexpr int kOrderMarkZOrder = 200;
/// A place answers a little inside its base, so that neighbours do not overlap.
constexpr Size kPlaceInset{30, 6};
constexpr std::size_t kLabelLength = 255;

TeamInstanceManager& teamInstances() {
    return TeamInstanceManager::sharedManager();
}

std::string bounded(std::string text) {
    if (text.size() > kLabelLength) text.resize(kLabelLength);
    return text;
}

}  // namespace

CSouShenZhenfa_Panel::CSouShenZhenfa_Panel() : drag_(kLiftedZOrder) {}

Ref<CPanel> CSouShenZhenfa_Panel::createPanel() {
    return CSouShenZhenfa_Panel_Loader::load("UIRES/SouShenZhenfa_Panel.ccbi");
}

// The range is tested before the cast, because a negative place would become a huge unsigned
// index.
int CSouShenZhenfa_Panel::getNpcLayerTag(int place) {
    return place >= 0 && place < kPlaceCount ? kZOrders[static_cast<std::size_t>(place)] : 0;
}

void CSouShenZhenfa_Panel::bind(LayoutBinder& layout) {
    layout.member("mZhenFaNode", mZhenFaNode);
    layout.member("mDuiGou", mDuiGou);
    layout.members("mHand%d", mHand);
    layout.members("mUnlock%d", mUnlock);
    layout.selector("onClickCloseBtn", [this] { close(); });
    layout.selector("OnClickShowOrderCallBack", [this] { ShowHeroFightOrder(!showOrder_); });
}

// The nine figures are created once and reused by each redraw. They are children of mZhenFaNode,
// so that place centres, figures and converted touch points share one space; that node must be
// bound before this runs.
void CSouShenZhenfa_Panel::onLoaded() {
    for (Place& place : places_) {
        place.figure = mZhenFaNode->add<BitmapAnimation_New>();
        place.figure->setVisible(false);
    }
}

void CSouShenZhenfa_Panel::onEnter() {
    CPanel::onEnter();
    // The centres must be read before the first redraw, which puts the figures on them. The size
    // of the first base serves for all nine places.
    for (int index = 0; index < kPlaceCount; ++index) places_[index].centre = mUnlock[index]->position();
    cellSize_ = mUnlock[0]->contentSize();
    OnUpdateSouShenZhenFa();
    // The redraw above keeps the last choice of showOrder_; this call resets it, so that the panel
    // opens with the order hidden.
    ShowHeroFightOrder(false);
    observe(note::TEAMINSTANCE_HERO_UPDATE, &CSouShenZhenfa_Panel::OnUpdateSouShenZhenFa);
}

void CSouShenZhenfa_Panel::OnUpdateSouShenZhenFa() {
    for (int index = 0; index < kPlaceCount; ++index) {
        const TeamHeroSlot& slot = teamInstances().heroSlots[static_cast<std::size_t>(index)];
        Place& place = places_[index];
        // The owner's code decides whether a place is taken, not the hero id. A taken place with
        // an unknown hero therefore still gets an order mark and can still be the target of a
        // swap.
        place.taken = slot.ownerCode > 0;
        place.heroId = place.taken ? slot.heroId : -1;
        if (!place.taken) {
            place.figure->setVisible(false);
            continue;
        }
        const HERO_INFO* info = tables().hero.getHeroInfo(slot.heroId);
        // A hero unknown to the table still holds its place, and shows nothing there.
        if (!softAssert(info != nullptr, "CSouShenZhenfa_Panel::OnUpdateSouShenZhenFa, hero id wrong!")) {
            place.figure->setVisible(false);
            continue;
        }
        // Model 12, for example, plays "12_fight_stand_b" from "images/hero/fight/12_b".
        place.figure->playAnimation(formatText("images/hero/fight/%d_b", info->modelId),
                                    formatText("%d_%s_b", info->modelId, "fight_stand"), false, true);
        place.figure->setPosition(place.centre);
        place.figure->setVisible(true);
        place.figure->setZOrder(getNpcLayerTag(index));
    }
    // A redraw mid-drag has put the carried hero back on its place.
    if (drag_.isDragging()) drag_.release();
    // The marks depend on which places are taken, so they are laid out again with the choice
    // unchanged.
    ShowHeroFightOrder(showOrder_);
}

/// The markers go to the taken places from the back row forward; a server that reports more taken places than
/// there are markers leaves the rest unmarked.
void CSouShenZhenfa_Panel::ShowHeroFightOrder(bool show) {
    showOrder_ = show;
    mDuiGou->setVisible(show);
    // All marks are hidden first; otherwise those of an earlier layout with more taken places
    // would stay visible.
    for (const Ref<Sprite>& hand : mHand) hand->setVisible(false);
    if (!show) return;
    std::size_t mark = 0;
    // With places 1, 4 and 8 taken, mark 0 goes to place 8, mark 1 to place 4 and mark 2 to place
    // 1.
    for (int index = kPlaceCount - 1; index >= 0 && mark < mHand.size(); --index) {
        if (!places_[index].taken) continue;
        Sprite& hand = *mHand[mark++];
        hand.setPosition(places_[index].centre);
        hand.setZOrder(kOrderMarkZOrder);
        hand.setVisible(true);
    }
}

int CSouShenZhenfa_Panel::placeAt(Vec2 point, bool takenOnly) const {
    // The inset is taken off the whole width and height, half of it on each side. A base of 130 by
    // 66 answers within 100 by 60, that is 50 and 30 from its centre.
    const Size box(cellSize_.width - kPlaceInset.width, cellSize_.height - kPlaceInset.height);
    for (int index = 0; index < kPlaceCount; ++index) {
        const Place& place = places_[index];
        const Rect area{place.centre - Vec2(box.width / 2, box.height / 2), box};
        if ((!takenOnly || place.taken) && area.contains(point)) return index;
    }
    return -1;
}

/// The panel stands over the lobby window, so a touch inside its frame is its own for everybody: passed on, it
/// would press the lobby's hidden buttons underneath. Only the leader moves heroes with it.
bool CSouShenZhenfa_Panel::onTouchBegan(const Touch& touch) {
    if (!isInFrame(touch)) return false;
    if (!TeamManager::sharedManager().isLeader()) return true;
    const Vec2 point = mZhenFaNode->convertToNode(touch.location);
    const int place = placeAt(point, true);
    // The place travels as the drag's source index, which onTouchEnded reads back as the swap's
    // origin. A touch that hits no hero lifts nothing but is still kept from the lobby.
    if (place >= 0) drag_.lift(*places_[place].figure, {0, place}, point);
    return true;
}

void CSouShenZhenfa_Panel::onTouchMoved(const Touch& touch) {
    drag_.follow(mZhenFaNode->convertToNode(touch.location));
}

void CSouShenZhenfa_Panel::onTouchEnded(const Touch& touch) {
    // Touches that lifted nothing end here, as do drags that a redraw released in between, so
    // neither sends a request.
    if (!drag_.isDragging()) return;
    const int from = drag_.source().index;
    // Empty places count as targets too, unlike in onTouchBegan, where there must be a hero to
    // lift.
    const int to = placeAt(mZhenFaNode->convertToNode(touch.location), false);
    if (to < 0) {
        drag_.goHome();
    } else {
        // An empty place shows the hero only once the server has moved it there; a taken one keeps it where it
        // was dropped until then.
        drag_.release();
        // The origin is emptied at once in the panel's own copy, while the target is not marked as
        // taken. Until the next update the moved hero is therefore shown nowhere and has no order
        // mark.
        if (!places_[to].taken) {
            Place& dragged = places_[from];
            dragged.taken = false;
            dragged.heroId = -1;
            dragged.figure->setVisible(false);
        }
        TeamManager::sharedManager().requestSwapPosition(static_cast<std::uint8_t>(from),
                                                         static_cast<std::uint8_t>(to));
    }
    ShowHeroFightOrder(showOrder_);
}

void CSouShenZhenfa_Panel::onTouchCancelled(const Touch&) {
    drag_.goHome();
}

Ref<CPanel> CChangeHero_Panel::createPanel() {
    return CChangeHero_Panel_Loader::load("UIRES/ChangeHero_Panel.ccbi");
}

void CChangeHero_Panel::bind(LayoutBinder& layout) {
    layout.member("mName", mName);
    layout.member("mLevel", mLevel);
    layout.member("mZhanLi", mZhanLi);
    layout.member("mLight", mLight);
    layout.members("mNode%d", mNodes);
    layout.members("mIcon%d", mIcons);
    layout.selector("OnClickSelectedBtnCallBack", this, &CChangeHero_Panel::OnClickSelectedBtnCallBack);
    layout.selector("onClickOkBtnCallBack", [this] { onClickOkBtnCallBack(); });
    layout.selector("onClickCancelBtnCallBack", [this] { close(); });
}

// Lists the player's first four heroes that are recruited, placed and not the main one. Each slot
// keeps its own copy of the values shown, so taps and OK work from the slots and do not search the
// player's heroes again. The argument is not used.
void CChangeHero_Panel::setChangeHero_Panel(int) {
    const int current = teamInstances().getMySelectedHeroId();
    int filled = 0;
    for (const auto& [id, hero] : player().heroes) {
        if (filled == kSlotCount) break;
        if (hero.isMain || !hero.isRecruited() || !hero.isPlaced()) continue;
        slots_[filled] = {hero.heroId, hero.level, hero.fightLevel, hero.getName_UTF8()};
        mNodes[filled]->setVisible(true);
        mIcons[filled]->setPicture(hero.getIconName());
        if (hero.heroId == current) selected_ = filled;
        ++filled;
    }
    for (int slot = filled; slot < kSlotCount; ++slot) {
        // The cleared slot has hero id 0, by which OnClickSelectedBtnCallBack recognises an empty
        // slot and ignores the tap.
        slots_[slot] = {};
        mNodes[slot]->setVisible(false);
    }
    // A choice that is no longer listed is forgotten.
    if (selected_ >= filled) selected_ = -1;
    ChangeHeroInfo(selected_);
}

// A slot outside 0 to 3, such as the -1 of no selection, hides the details and the light and shows
// a hint instead.
void CChangeHero_Panel::ChangeHeroInfo(int slot) {
    const bool shown = slot >= 0 && slot < kSlotCount;
    for (Node* part : std::initializer_list<Node*>{mName, mLevel, mZhanLi, mLight}) part->setVisible(shown);
    if (!shown) return showHint("SOUSHEN_NOCHANGEHERO");
    const Slot& hero = slots_[static_cast<std::size_t>(slot)];
    mLight->setPosition(mNodes[slot]->position());
    mName->setText(hero.name);
    mLevel->setText(bounded(tr("SOUSHEN_HEROLEVEL_STR", hero.level)));
    mZhanLi->setText(bounded(tr("SOUSHEN_HEROZHANDOULI_STR", hero.fightLevel)));
}

// The button's tag is its slot number. A tap on the slot already selected changes nothing.
void CChangeHero_Panel::OnClickSelectedBtnCallBack(Button& sender) {
    const int slot = sender.tag();
    if (slot == selected_ || slot < 0 || slot >= kSlotCount || slots_[slot].heroId == 0) return;
    selected_ = slot;
    ChangeHeroInfo(slot);
}

void CChangeHero_Panel::onClickOkBtnCallBack() {
    // Without a selection OK merely closes the panel and requests nothing.
    if (selected_ >= 0)
        TeamManager::sharedManager().requestSelectHero(slots_[static_cast<std::size_t>(selected_)].heroId);
    close();
}

}  // namespace qiv
