/*
 * Lets the player arrange recruited heroes on a board of places by dragging them between the board
 * and a bench of icons. On entering, the layout's positions are recorded and each hero is drawn
 * where the model has it. A touch lifts an icon or a figure, and its end goes through drop, which
 * either refuses and sends the hero home or changes the places. The helpers that put a hero down
 * also update the model, tell the server and recompute the fight level. A refusal has to come
 * before the drag is released and before any slot or place is emptied.
 */
#include "windows/heroes/CDialog_Zhenfa.h"

#include "configs/ConfigCenter.h"
#include "engine/controls/Button.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/HeroRequests.h"
#include "services/Hints.h"
#include "ui/HelpButton.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

/// The back row lies lowest, so that the front row stands before it.
constexpr std::array<int, CDialog_Zhenfa::kPlaceCount> kZOrders{106, 107, 108, 103, 104, 105, 100, 101, 102};
// Above the order marks at 200 and the resting heroes at 100 to 108, so a dragged hero passes over
// everything else.
constexpr int kLiftedZOrder = 201;
constexpr int kOrderMarkZOrder = 200;

bool isPlace(int index) {
    return index >= 0 && index < CDialog_Zhenfa::kPlaceCount;
}

Rect boxAround(Vec2 centre, Size size) {
    // Turns a centre into the corner that Rect starts from: centre (100, 50) with size 40 by 20
    // starts at (80, 40).
    return {centre - Vec2(size.width / 2, size.height / 2), size};
}

}  // namespace

CDialog_Zhenfa::CDialog_Zhenfa() : CDialog(DialogTypeId::Zhenfa), drag_(kLiftedZOrder) {}

Ref<CDialog> CDialog_Zhenfa::createDialog(int, int) {
    return CDialog_Zhenfa_Loader::load("UIRES/Zhenfa.ccbi");
}

void CDialog_Zhenfa::bind(LayoutBinder& layout) {
    layout.member("mZhenFaNode", mZhenFaNode);
    layout.members("mUnlock%d", mUnlock);
    layout.members("mHeadIcon%d", mHeadIcon);
    layout.members("mHand%d", mHand);
    layout.member("mDuiGou", mDuiGou);
    layout.member("mSelectedBox", mSelectedBox);
    layout.member("mZhenFaTip", mZhenFaTip);
    layout.member("mCloseBtn", mCloseBtn);
    layout.selector("onClickCloseBtn", [this] { close(); });
    layout.selector("OnClickShowOrderCallBack", [this] {
        showOrder_ = !showOrder_;
        showFightOrder();
    });
    bindHelpButton(layout, HelpTipId::Zhenfa);
}

void CDialog_Zhenfa::onLoaded() {
    for (Place& place : places_) {
        // Each place keeps one figure for good; drawOnPlace reuses it and emptyPlace only hides
        // it.
        place.figure = mZhenFaNode->add<BitmapAnimation_New>();
        place.figure->setVisible(false);
    }
}

void CDialog_Zhenfa::onEnter() {
    CDialog::onEnter();
    NewbieManager::sharedManager().registerUI(GuideUiId::FormationClose, *mCloseBtn);
    for (int index = 0; index < kPlaceCount; ++index) {
        // The home position is recorded before any drag can move the icon. Hit tests and returning
        // icons use it, not the icon's current position.
        bench_[index] = {.home = mHeadIcon[index]->position(), .icon = mHeadIcon[index]};
        mHeadIcon[index]->setVisible(false);
        places_[index].centre = mUnlock[index]->position();
        places_[index].base = mUnlock[index];
        mUnlock[index]->setVisible(false);
    }
    // The first place and the first icon give the touch box for all the others.
    placeBox_ = mUnlock[0]->contentSize();
    iconBox_ = mHeadIcon[0]->contentSize();
    // Has to run before fillFromModel, which offers the active empty places to the tutorial.
    markActivePlaces();
    fillFromModel();
    showFightOrder();
    mSelectedBox->setVisible(false);
    mZhenFaTip->setVisible(false);
    observe(note::SELF_MAIN_HERO_LEVELUP, &CDialog_Zhenfa::markActivePlaces);
}

void CDialog_Zhenfa::onExit() {
    for (const GuideUiId step : {GuideUiId::FormationBench, GuideUiId::FormationPlace, GuideUiId::FormationClose}) {
        NewbieManager::sharedManager().closeStep(step);
    }
    CDialog::onExit();
}

void CDialog_Zhenfa::markActivePlaces() {
    const int level = player().mainHeroLevel();
    for (int index = 0; Place & place : places_) {
        place.active = tables().zhenfa.isLocationActive(index++, level);
        place.base->setVisible(place.active);
    }
}

void CDialog_Zhenfa::fillFromModel() {
    NewbieManager& tutorial = NewbieManager::sharedManager();
    int nextSlot = 0;
    for (const auto& [id, hero] : player().heroes) {
        // Heroes not yet recruited appear neither on the board nor on the bench.
        if (!hero.isRecruited()) continue;
        // A place beyond the board, as a server may send, counts as none.
        if (isPlace(hero.position)) {
            drawOnPlace(hero.position, hero);
        } else if (nextSlot < kPlaceCount) {
            BenchSlot& slot = bench_[nextSlot++];
            slot.heroId = hero.heroId;
            slot.occupied = true;
            slot.icon->setPicture(hero.getIconName());
            slot.icon->setPosition(slot.home);
            // nextSlot has already moved on, so one less is the index of this slot.
            slot.icon->setZOrder(kZOrders[nextSlot - 1]);
            slot.icon->setVisible(true);
            tutorial.registerUI(GuideUiId::FormationBench, *slot.icon);
        }
    }
    for (Place& place : places_) {
        if (place.active && !place.occupied) tutorial.registerUI(GuideUiId::FormationPlace, *place.base);
    }
}

void CDialog_Zhenfa::drawOnPlace(int index, const CUserHero& hero) {
    const HERO_INFO* info = tables().hero.getHeroInfo(hero.heroId);
    Place& place = places_[index];
    place.heroId = hero.heroId;
    place.isMain = hero.isMain;
    place.occupied = true;
    // Without a table entry the place still counts as occupied; only the animation is not set.
    if (info) {
        // Model 12 gives the path "images/hero/fight/12_b" and the animation "12_fight_stand_b".
        place.figure->playAnimation(formatText("images/hero/fight/%d_b", info->modelId),
                                    formatText("%d_%s_b", info->modelId, "fight_stand"), false, true);
    }
    // Position and order are set every time, since a drag may have left the figure somewhere else.
    place.figure->setPosition(place.centre);
    place.figure->setVisible(true);
    place.figure->setZOrder(kZOrders[index]);
}

// Puts a hero on a place in the model, on the server and on screen. It does not clear the hero's
// former place or slot; the caller has to do that or fill it with another hero.
void CDialog_Zhenfa::addHeroAnimation(int heroId, int index) {
    CUserHero* hero = player().getHero(heroId);
    if (!hero || !hero->isRecruited() || !isPlace(index)) return;
    // The position is stored before the fight level is recomputed at the end.
    hero->position = index;
    CMessageHandlerCollection::CG_HERO_SET_STAGE_LOCATION_Generator(gameChannel(), heroId, index);
    drawOnPlace(index, *hero);
    player().recaculateTotalFightLevel();
}

// Takes a hero off the board in the model and on the server, then shows its icon in the first free
// slot. The caller must already have emptied the hero's place.
void CDialog_Zhenfa::addHeroIcon(int heroId) {
    CUserHero* hero = player().getHero(heroId);
    if (!hero || !hero->isRecruited()) return;
    hero->position = CUserHero::kNotPlaced;
    player().recaculateTotalFightLevel();
    CMessageHandlerCollection::CG_HERO_SET_STAGE_LOCATION_Generator(gameChannel(), heroId, CUserHero::kNotPlaced);
    const auto free = std::ranges::find(bench_, false, &BenchSlot::occupied);
    // With the bench full, the hero is off the board but gets no icon.
    if (free == bench_.end()) return;
    free->heroId = heroId;
    free->occupied = true;
    free->icon->setPicture(hero->getIconName());
    free->icon->setPosition(free->home);
    free->icon->setZOrder(kZOrders[free - bench_.begin()]);
    free->icon->setVisible(true);
}

void CDialog_Zhenfa::emptyPlace(Place& place) {
    place.heroId = -1;
    place.isMain = false;
    place.occupied = false;
    place.figure->setVisible(false);
}

void CDialog_Zhenfa::emptyBenchSlot(BenchSlot& slot) {
    slot.heroId = -1;
    slot.occupied = false;
    slot.icon->setVisible(false);
}

void CDialog_Zhenfa::showFightOrder() {
    mDuiGou->setVisible(showOrder_);
    // All marks are hidden first, so none stays on a place that has been vacated.
    for (const Ref<Sprite>& hand : mHand) hand->setVisible(false);
    if (!showOrder_) return;
    // The order runs from the last place to the first. With places 1, 4 and 8 taken, the first
    // mark goes to 8, the second to 4 and the third to 1. The limit on mark keeps the index within
    // the marks.
    for (int index = kPlaceCount - 1, mark = 0; index >= 0 && mark < kMostPlaced; --index) {
        if (!places_[index].occupied) continue;
        Sprite& hand = *mHand[mark++];
        hand.setPosition(places_[index].centre);
        hand.setZOrder(kOrderMarkZOrder);
        hand.setVisible(true);
    }
}

// Empty slots are found as well, so a hero can be dropped on them; a caller that wants an icon
// checks occupied itself.
int CDialog_Zhenfa::benchSlotAt(Vec2 point) const {
    for (int index = 0; index < kPlaceCount; ++index) {
        if (boxAround(bench_[index].home, iconBox_).contains(point)) return index;
    }
    return -1;
}

// Locked places are found too, because hover shows the level they need; the callers check active
// before they use one.
int CDialog_Zhenfa::placeAt(Vec2 point) const {
    for (int index = 0; index < kPlaceCount; ++index) {
        if (boxAround(places_[index].centre, placeBox_).contains(point)) return index;
    }
    return -1;
}

bool CDialog_Zhenfa::onTouchBegan(const Touch& touch) {
    if (!CDialog::onTouchBegan(touch)) return false;
    // Positions are kept in the coordinates of mZhenFaNode, so the touch is converted before it is
    // compared with them.
    const Vec2 point = mZhenFaNode->convertToNode(touch.location);
    const int slot = benchSlotAt(point);
    // The bench is tested before the board, as in drop.
    if (slot >= 0 && bench_[slot].occupied) {
        drag_.lift(*bench_[slot].icon, {kBench, slot}, point);
        NewbieManager::sharedManager().nextStep(GuideUiId::FormationBench);
        return true;
    }
    const int index = placeAt(point);
    if (index >= 0 && places_[index].active && places_[index].occupied) {
        mSelectedBox->setPosition(places_[index].centre);
        mSelectedBox->setVisible(true);
        drag_.lift(*places_[index].figure, {kPlace, index}, point);
        return true;
    }
    hover(point);
    return true;
}

void CDialog_Zhenfa::onTouchMoved(const Touch& touch) {
    const Vec2 point = mZhenFaNode->convertToNode(touch.location);
    drag_.follow(point);
    hover(point);
}

void CDialog_Zhenfa::hover(Vec2 point) {
    const int index = placeAt(point);
    const Place* place = index >= 0 ? &places_[index] : nullptr;
    mSelectedBox->setVisible(place && place->active);
    if (place && place->active) mSelectedBox->setPosition(place->centre);
    // An active place with a hero gets only the box, an active empty one the box and a tip, and a
    // locked one only the tip with the level it needs.
    const bool tip = place && (!place->active || !place->occupied);
    mZhenFaTip->setVisible(tip);
    if (!tip) return;
    mZhenFaTip->setPosition(place->centre);
    mZhenFaTip->setText(place->active ? tr("ZHENFA_NODAOYOU_TIPINFO")
                                      : tr("ZHENFA_UNLOCK_NEEDLEVEL", tables().zhenfa.getLocationActiveLevel(index)));
}

void CDialog_Zhenfa::onTouchEnded(const Touch& touch) {
    // A touch that lifted nothing changes no place; it only clears the box and the tip below.
    if (drag_.isDragging()) {
        drop(mZhenFaNode->convertToNode(touch.location));
        showFightOrder();
    }
    mSelectedBox->setVisible(false);
    mZhenFaTip->setVisible(false);
}

/// A touch taken away, by the system or another window, leaves every hero where it was.
void CDialog_Zhenfa::onTouchCancelled(const Touch&) {
    drag_.goHome();
    mSelectedBox->setVisible(false);
    mZhenFaTip->setVisible(false);
}

// A point on neither the bench nor the board sends the hero back where it came from.
void CDialog_Zhenfa::drop(Vec2 point) {
    if (benchSlotAt(point) >= 0) return dropOnBench();
    const int target = placeAt(point);
    if (target >= 0) return dropOnPlace(target);
    drag_.goHome();
}

void CDialog_Zhenfa::dropOnBench() {
    const DragAndDrop::Source from = drag_.source();
    if (from.kind == kBench) return drag_.goHome();
    Place& place = places_[from.index];
    // The main hero cannot leave the board, though it may move to another place on it.
    if (place.isMain) return refuse("ERROR_ZHENFA_1");
    drag_.release();
    // Copied first, because emptyPlace resets the id to -1. The icon then goes to the first free
    // slot, which need not be the one under the finger.
    const int heroId = place.heroId;
    emptyPlace(place);
    addHeroIcon(heroId);
}

void CDialog_Zhenfa::dropOnPlace(int target) {
    const DragAndDrop::Source from = drag_.source();
    Place& to = places_[target];
    if (!to.active) return drag_.goHome();
    if (from.kind == kBench) {
        BenchSlot& slot = bench_[from.index];
        const int heroId = slot.heroId;
        // Dropping on an occupied place would send its hero to the bench, which the main hero may
        // not do.
        if (to.occupied && to.isMain) return refuse("ERROR_ZHENFA_1");
        // The limit matters only for an empty place; an exchange with the bench leaves the number
        // of placed heroes as it was.
        if (!to.occupied && placedCount() >= kMostPlaced) return refuse("ERROR_ZHENFA_2");
        drag_.release();
        // Emptied before the occupant is benched, so there is a free slot even when the bench was
        // full. With slots 0 to 4 taken and the hero coming from slot 2, the occupant gets slot 2.
        emptyBenchSlot(slot);
        if (to.occupied) {
            const int occupant = to.heroId;
            emptyPlace(to);
            addHeroIcon(occupant);
        } else {
            // The tutorial step belongs to empty places, so an exchange does not advance it.
            NewbieManager::sharedManager().nextStep(GuideUiId::FormationPlace);
        }
        return addHeroAnimation(heroId, target);
    }
    Place& source = places_[from.index];
    const int heroId = source.heroId;
    drag_.release();
    if (to.occupied) {
        // The two change places; dropping a hero on its own place sends it there again.
        const int occupant = to.heroId;
        // Neither place needs emptying first, as drawOnPlace overwrites both, including isMain,
        // which thus moves with the main hero.
        addHeroAnimation(heroId, target);
        addHeroAnimation(occupant, from.index);
        return;
    }
    // The target was empty, so it is a different place from the source, and clearing the source
    // cannot wipe the hero drawn next.
    emptyPlace(source);
    addHeroAnimation(heroId, target);
}

void CDialog_Zhenfa::refuse(std::string_view hint) {
    // The hero goes home before the hint appears; nothing in the model has changed by then.
    drag_.goHome();
    showHint(hint);
}

int CDialog_Zhenfa::placedCount() const {
    return static_cast<int>(std::ranges::count(places_, true, &Place::occupied));
}

}  // namespace qiv
