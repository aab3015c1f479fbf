#pragma once

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Input.h"

namespace qiv::test {

/// An empty running scene without the game, and a finger to touch it with.
class Stage : public testing::Test {
protected:
    explicit Stage(Size size = {1024, 768}) {
        director().setDesignSize(size);
        director().replaceScene(make<Scene>());
        director().step();
    }

    static Scene& scene() { return *director().runningScene(); }

    static void wait(float seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) director().step();
    }

    static void tap(Vec2 point) {
        input().touchBegan(point);
        input().touchEnded(point);
    }
    static void tap(const Node& node) { tap(node.worldBox().center()); }
    static void tap(std::string_view name) {
        const Node* node = scene().findByName(name);
        ASSERT_TRUE(node) << name;
        tap(*node);
    }

    /// Moves the finger over ten frames and leaves it down.
    static void pull(Vec2 from, Vec2 to) {
        input().touchBegan(from);
        for (float part = 1; part <= 10; ++part) {
            input().touchMoved(from + (to - from) * part / 10);
            director().step();
        }
    }
    static void drag(Vec2 from, Vec2 to) {
        pull(from, to);
        input().touchEnded(to);
    }
};

}  // namespace qiv::test
