/*
 * Shows the floors of the player's current instance as a grid of cards, with a card for its rating
 * behind them. updateFloorList runs on entry and on both instance notes; it clears the list, adds
 * the cards in table order and calls arrange last, because arrange gives places to whatever
 * children the list holds by then. The cards handle their own taps.
 */
#include "windows/instances/CDialog_Instance.h"

#include "configs/ConfigCenter.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserOwn.h"
#include "util/Format.h"
#include "util/Notes.h"
#include "windows/instances/CDialog_Instance_Panel.h"

namespace qiv {
namespace {

constexpr std::size_t kColumns = 4;
constexpr float kLeftMargin = 14;
constexpr float kOpenTopMargin = 8;
constexpr Vec2 kGap{18, 15};

bool isOpen(const INSTANCEFLOOR_INFO& row) {
    return row.floor < player().instances().openFloorCount;
}

}  // namespace

Ref<CDialog> CDialog_Instance::createDialog(int, int) {
    return CDialog_Instance_Loader::load("UIRES/Instance.ccbi");
}

void CDialog_Instance::bind(LayoutBinder& layout) {
    layout.member("mTitle", mTitle);
    layout.member("mFuBenList", mFuBenList);
    layout.selector("onClickCloseBtn", [this] { close(); });
}

void CDialog_Instance::onEnter() {
    CDialog::onEnter();
    updateFloorList();
    observe(note::INSTANCE_STATE_UPDATE, &CDialog_Instance::updateFloorList);
    observe(note::INSTANCE_FLOOR_STATE_UPDATE, &CDialog_Instance::updateFloorList);
}

void CDialog_Instance::onExit() {
    endFloorTracking();
    CDialog::onExit();
}

void CDialog_Instance::updateFloorList() {
    mFuBenList->clearContent();
    const CUserInstance& state = player().instances();
    const INSTANCE_INFO* instance = tables().instance.getInstance(state.instanceId);
    const auto floors = tables().instanceFloor.getInstanceFloor(state.instanceId);
    if (!instance || floors.empty()) return;

    mTitle->setText(instance->name);
    for (const INSTANCEFLOOR_INFO& row : floors) isOpen(row) ? addOpenFuBenPanel(row) : addCloseFuBenPanel(row);
    // Zero stars means that there is no rating to show. Otherwise its card takes the slot after
    // the last floor, so it has to be added after the loop.
    if (state.instanceStars != 0) addPingJiaBenPanel(*instance);
    // The first floor alone decides the margin: 8 when it is open, 15 when it is closed.
    arrange(isOpen(floors.front()) ? kOpenTopMargin : kGap.y);
}

void CDialog_Instance::addOpenFuBenPanel(const INSTANCEFLOOR_INFO& row) {
    if (CDialog_Instance_Panel* cell = addFloorCell(row)) cell->updateInstancePanel(row.instanceId, row.floor);
}

void CDialog_Instance::addCloseFuBenPanel(const INSTANCEFLOOR_INFO& row) {
    if (CDialog_Instance_Panel* cell = addFloorCell(row)) cell->updateCLoseInstancePanel();
}

void CDialog_Instance::addPingJiaBenPanel(const INSTANCE_INFO& instance) {
    const CUserInstance& state = player().instances();
    CDialog_Instance_Panel* cell = addCell("rating");
    if (cell) cell->updateRateInstancePanel(instance.id, state.instanceStars, instance.name, state.ratingRewardFlag);
}

CDialog_Instance_Panel* CDialog_Instance::addFloorCell(const INSTANCEFLOOR_INFO& row) {
    CDialog_Instance_Panel* cell = addCell(formatText("floor%d", row.floor));
    if (cell) cell->markIfTracked(row.instanceId, row.floor);
    return cell;
}

CDialog_Instance_Panel* CDialog_Instance::addCell(std::string name) {
    const auto cell = CDialog_Instance_Panel_Loader::load("UIRES/Instance_Panel.ccbi");
    if (!cell) return nullptr;
    cell->setName(std::move(name));
    mFuBenList->addContent(cell);
    // The caller gets a bare pointer. The list's container holds a reference to the card, which
    // keeps it alive after the local one is gone, until the next clearContent.
    return cell;
}

void CDialog_Instance::arrange(float topMargin) {
    const std::vector<Ref<Node>>& cells = mFuBenList->container().children();
    if (cells.empty()) return;
    // The first card's size stands for the others, so the grid relies on cards of one layout.
    const Size size = cells.front()->contentSize();
    const Vec2 pitch = Vec2(size.width, size.height) + kGap;
    const float height = pitch.y * static_cast<float>((cells.size() + kColumns - 1) / kColumns);
    // With 9 cards 100 high there are (9 + 3) / 4 = 3 rows and a height of 345. At a margin of 8
    // the rows stand at 237, 122 and 7; a margin above the gap of 15 would push the last one below
    // 0.
    const Vec2 first(kLeftMargin, height - topMargin - size.height);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        // Index 5 gives column 1 and row 1, the second card of the second row.
        const Vec2 slot(index % kColumns, index / kColumns);
        cells[index]->place(anchor::bottomLeft, first + Vec2(slot.x * pitch.x, -slot.y * pitch.y));
    }
    mFuBenList->setContainerSize({mFuBenList->containerSize().width, height});
    mFuBenList->scrollToTop();
}

}  // namespace qiv
