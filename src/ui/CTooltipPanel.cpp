/*
 * Builds a box of fixed size with a stretched background and an empty label for setTooltip to
 * fill.
 */
#include "ui/CTooltipPanel.h"

#include "engine/Sprite.h"

namespace qiv {
namespace {

constexpr Size kSize{450, 170};
constexpr Vec2 kTextCorner{15, 145};
// The box's width less the corner's inset on both sides: 450 - 2 * 15 = 420.
constexpr float kTextWidth = 420;

}  // namespace

CTooltipPanel::CTooltipPanel() {
    Node* box = add<Node>();
    box->setContentSize(kSize);

    NineSlice* background = box->add<NineSlice>("dialog_nextbglayer1.png");
    background->setContentSize(kSize);
    background->setPosition(kSize.center());

    label_ = box->add<Label>("", Font("Verdana-Bold", 24));
    label_->setDimensions({kTextWidth, 0});
    label_->place(anchor::topLeft, kTextCorner);
}

}  // namespace qiv
