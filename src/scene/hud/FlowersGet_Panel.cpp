/*
 * Plays queued bouquets one after another. A bouquet stays at the front of the queue while it
 * plays; the callback at the end of its sequence removes it and starts the next, and the panel
 * hides once the queue is empty.
 */
#include "scene/hud/FlowersGet_Panel.h"

namespace qiv {
namespace {

constexpr float kGrowSeconds = 1.5f;
constexpr float kTurnSeconds = 1.5f;
constexpr float kShowSeconds = 3;

std::string_view bouquetFrame(int type) {
    return type == 0 ? "flower9.png" : type == 1 ? "flower99.png" : "flower999.png";
}

void grow(Node& node, float scale) {
    node.setScale(0.1f);
    node.runAction(action::scaleTo(kGrowSeconds, scale));
}

void growTurning(Node& glow, float degrees) {
    grow(glow, 1);
    glow.runAction(action::forever(action::rotateBy(kTurnSeconds, degrees)));
}

}  // namespace

Ref<FlowersGet_Panel> FlowersGet_Panel::createPanel() {
    return LayoutLoader<FlowersGet_Panel>::load("UIRES/FlowersGet_Panel.ccbi");
}

void FlowersGet_Panel::bind(LayoutBinder& layout) {
    layout.member("mBgNode", mBgNode);
    layout.member("mGuang0", mGuang0);
    layout.member("mGuang1", mGuang1);
    layout.member("mHua", mHua);
}

void FlowersGet_Panel::onEnter() {
    Layer::onEnter();
    // Leaving the last scene has stopped the bouquet that was playing.
    onUpdateFlower();
}

void FlowersGet_Panel::AddFlowers(int type) {
    types_.push_back(type);
    // With others already queued, one is playing and its callback will get to the new one;
    // starting here would cut it short.
    if (types_.size() == 1) onUpdateFlower();
}

void FlowersGet_Panel::onUpdateFlower() {
    mBgNode->cleanUp();
    mBgNode->setVisible(!types_.empty());
    if (types_.empty()) return;

    mHua->setPicture(bouquetFrame(types_.front()));
    growTurning(*mGuang0, 360);
    growTurning(*mGuang1, -360);
    grow(*mHua, 2);
    // Growing and waiting run side by side: the bouquet grows for 1.5 seconds and stays at full
    // size for the other 1.5.
    mHua->runAction(
        action::sequence({action::delay(kShowSeconds), action::call([this] { FlowersPanelShowCallBack(); })}));
}

void FlowersGet_Panel::FlowersPanelShowCallBack() {
    types_.pop_front();
    onUpdateFlower();
}

}  // namespace qiv
