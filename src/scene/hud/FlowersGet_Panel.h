#pragma once

#include <deque>

#include "engine/Sprite.h"
#include "engine/layout/LayoutLoader.h"

namespace qiv {

/// Shows each bouquet that arrives for three seconds, between two turning glows.
class FlowersGet_Panel final : public Layer, public LayoutTarget {
public:
    static Ref<FlowersGet_Panel> createPanel();

    void AddFlowers(int type);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    /// Plays the first bouquet from its start, or hides the panel when there is none.
    void onUpdateFlower();
    void FlowersPanelShowCallBack();

    Ref<Node> mBgNode;
    Ref<Sprite> mGuang0;
    Ref<Sprite> mGuang1;
    Ref<Sprite> mHua;
    /// The first is the one playing.
    std::deque<int> types_;
};

}  // namespace qiv
