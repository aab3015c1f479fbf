#pragma once

#include "engine/Node.h"

namespace qiv {

class CPanel_Escort;

/// The escort road with everybody's carts on it. EscortManager owns the carts and moves them.
class EscortScene final : public Layer {
public:
    EscortScene();

    bool onTouchBegan(const Touch& touch) override;
    void onKey(Key key) override;

private:
    void onEnter() override;
    void onExit() override;

    void addScenery();
    void addEscortPanel();
    void update();
    void scrollScenery();
    void onPlayerListChange();

    Node* scenery_ = add<Node>();
    Node* carts_ = add<Node>();
    CPanel_Escort* panel_ = nullptr;
    int frames_ = 0;
    Vec2 lastTouch_;
};

}  // namespace qiv
