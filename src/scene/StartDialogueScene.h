#pragma once

#include <array>

#include "engine/layout/LayoutLoader.h"

namespace qiv {

/// The opening story: its lines fade in one by one. Its end, or any touch, leads on to character creation.
class StartDialogueBase final : public Layer, public LayoutTarget {
public:
    bool onTouchBegan(const Touch& touch) override;

private:
    void bind(LayoutBinder& layout) override { layout.members("mTipText%d", mTipText); }
    void onEnter() override;
    void onExit() override;

    static void GotoNextScene();

    std::array<Ref<Node>, 4> mTipText;
};

using StartDialogueLoader = LayoutLoader<StartDialogueBase>;

class StartDialogueScene final : public Layer {
public:
    static Ref<Scene> scene();
    StartDialogueScene();
};

}  // namespace qiv
