#pragma once

#include "ui/animation/BitmapAnimation.h"

namespace qiv {

/// A door, a transport or the entrance of an instance. A tap walks the player into it.
class SceneHotSpot final : public BitmapAnimation {
public:
    SceneHotSpot();

    void setSpotId(int spotId);

    bool onTouchBegan(const Touch& touch) override;

private:
    void onEnter() override;
    void playAnimation();

    int spotId_ = 0;
};

}  // namespace qiv
