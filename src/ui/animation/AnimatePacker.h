#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Action.h"

namespace qiv {

/// The description of one animation.
struct Animate {
    std::string name;
    /// Seconds a frame.
    float delay = 0;
    bool flipX = false;
    bool flipY = false;
    std::vector<std::string> spriteFrames;
};

/// Loads animation files into the engine's frame and animation caches.
class AnimatePacker {
public:
    static AnimatePacker& getInstance();

    /// False, with nothing changed, when the file is missing or damaged.
    bool loadAnimations(const std::string& path) { return load(path, std::nullopt); }
    bool loadAnimationsAndOffset(const std::string& path, std::span<const Vec2> offsets) { return load(path, offsets); }
    void freeAnimations(const std::string& path);

    /// False when the file last loaded takes its frames from a JPEG, which has no alpha and is drawn additively.
    bool isAlphaSheet() const { return alphaSheet_; }

    /// Null when the animation is not in the engine's cache.
    Ref<Action> getAnimate(const std::string& name) const;
    /// The same, after setting the flips that its description asks for.
    Ref<Action> getSequence(const std::string& name) const;
    /// Expects at least two actions.
    static Ref<Action> createSequence(std::vector<Ref<Action>> actions);

private:
    struct LoadedFile {
        std::vector<std::string> sheets;
        std::vector<std::string> animations;
    };

    bool load(const std::string& path, std::optional<std::span<const Vec2>> offsets);

    std::map<std::string, Animate> descriptions_;
    std::map<std::string, LoadedFile> files_;
    bool alphaSheet_ = true;
};

}  // namespace qiv
