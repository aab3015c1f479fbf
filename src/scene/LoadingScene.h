#pragma once

#include "engine/Node.h"
#include "scene/SceneTypeId.h"

namespace qiv {

/// Fills the screen while the next scene is built.
class LoadingScene final : public Scene {
public:
    static Ref<LoadingScene> sceneWithTargetScene(SceneTypeId target) { return make<LoadingScene>(target); }
    explicit LoadingScene(SceneTypeId target);

private:
    void onEnter() override;
    void update();

    SceneTypeId target_;
    bool shown_ = false;
};

}  // namespace qiv
