#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace qiv {

/// Sends out copies of a picture that drift and fade, for as long as it is in a scene.
class ParticleEmitter : public Node {
public:
    /// Each particle draws its own value, at most `variance` from the mean.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    struct Settings {
        /// How many live at once, at most; they are born at the rate count / mean life.
        int count = 100;
        Spread life{3, 1};
        Spread speed{100, 0};
        /// In degrees, anticlockwise from the right.
        Spread direction{-90, 5};
        /// The picture's width, in points.
        Spread size{10, 5};
        /// How far from the emitter a particle may be born, each way.
        Vec2 birthSpread;
        Vec2 gravity;
    };

    ParticleEmitter(std::string_view pictureName, Settings settings);

protected:
    void onEnter() override;
    void draw(Renderer& renderer, const Transform& toScreen) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float life;
        float age = 0;
    };

    void update(float seconds);
    Particle newParticle() const;

    Ref<SpriteFrame> frame_;
    Settings settings_;
    std::vector<Particle> particles_;
    float birthsDue_ = 0;
};

}  // namespace qiv
