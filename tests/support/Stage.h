#pragma once

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Input.h"
#include "tools/drive/Driver.h"
#include "ui/Skin.h"
#include "util/I18N.h"

namespace qiv::test {

/// An empty running scene with the texts and the skin, but without the game.
class Stage : public testing::Test, public Driver {
protected:
    explicit Stage(Size screen = {1024, 768}) : Driver(screen) {
        I18N::preInit();
        installSkin();
        emptyScene();
    }

    static Scene& scene() { return *director().runningScene(); }

    /// Moves the finger over ten frames and leaves it down.
    void pull(Vec2 from, Vec2 to) {
        input().touchBegan(from);
        for (float part = 1; part <= 10; ++part) {
            input().touchMoved(from + (to - from) * part / 10);
            step();
        }
    }
    /// Lifts the finger at speed, and makes no frame after that.
    void flick(Vec2 from, Vec2 to) {
        pull(from, to);
        input().touchEnded(to);
    }
};

}  // namespace qiv::test
