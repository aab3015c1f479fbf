/*
 * Simulates particles on a scheduled tick and paints them separately. Each `update` first adds the
 * births that have fallen due, then moves and ages every particle, and finally removes the expired
 * ones; `draw` only reads what is left.
 */
#include "engine/ParticleEmitter.h"

#include <numbers>

#include "engine/Clock.h"
#include "engine/Renderer.h"

namespace qiv {
namespace {

float pick(ParticleEmitter::Spread spread) {
    return spread.mean + randomFloat(-spread.variance, spread.variance);
}

}  // namespace

ParticleEmitter::ParticleEmitter(std::string_view pictureName, Settings settings)
    : frame_(picture(pictureName)), settings_(settings) {}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    schedule("particles", 0, [this](float seconds) { update(seconds); });
}

ParticleEmitter::Particle ParticleEmitter::newParticle() const {
    const float radians = pick(settings_.direction) * std::numbers::pi_v<float> / 180;
    return {.position = {pick({0, settings_.birthSpread.x}), pick({0, settings_.birthSpread.y})},
            .velocity = Vec2(std::cos(radians), std::sin(radians)) * pick(settings_.speed),
            .size = pick(settings_.size),
            .life = pick(settings_.life)};
}

void ParticleEmitter::update(float seconds) {
    // Fractions of a birth carry over between ticks: 100 particles with a mean life of 2 seconds
    // make 50 births a second, so a tick of 0.03 seconds adds 1.5. The lower bound keeps a mean
    // life of zero from dividing by zero.
    birthsDue_ += seconds * static_cast<float>(settings_.count) / std::max(settings_.life.mean, kFrameSeconds);
    // A birth that finds the emitter full is still paid off, so no burst follows when room
    // appears.
    for (; birthsDue_ >= 1; --birthsDue_) {
        if (std::ssize(particles_) < settings_.count) particles_.push_back(newParticle());
    }
    for (Particle& particle : particles_) {
        particle.velocity += settings_.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Leaves only particles with age below life, so the division in `draw` never meets a life of
    // zero.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& toScreen) {
    if (!frame_ || frame_->source.size.empty()) return;
    for (const Particle& particle : particles_) {
        // Scales both sides alike: a 40 by 20 picture at particle size 10 is drawn 10 by 5.
        const Size size = frame_->source.size * (particle.size / frame_->source.size.width);
        const int alpha = static_cast<int>(static_cast<float>(opacity()) * (1 - particle.age / particle.life));
        renderer.draw(*frame_->texture, frame_->source, toScreen, {particle.position - size.center(), size},
                      {color(), alpha});
    }
}

}  // namespace qiv
