#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Texture.h"

namespace qiv {

/// One picture within a texture.
class SpriteFrame : public RefCounted {
public:
    /// The whole texture.
    explicit SpriteFrame(Ref<Texture> texture);

    /// Where the stored pixels lie within the picture, y pointing up.
    Rect drawnArea() const;

    /// The frame's name in its sheet, or the file's.
    std::string name;
    Ref<Texture> texture;
    /// The stored pixels, from the texture's top-left corner.
    Rect source;
    /// The picture's size before its transparent margins were trimmed away.
    Size size;
    /// From the picture's top-left corner to that of the stored pixels, y pointing up.
    Vec2 trimOffset;
    /// A second offset, which an animation may give each of its frames.
    Vec2 extraOffset;
    /// The borders to keep when the picture is stretched.
    Insets insets;
};

/// Knows frames by name. Frames that a purge has dropped are loaded again when they are asked for.
class FrameCache {
public:
    /// False, and reported, when the sheet is missing or damaged. Of two frames of a name, the later added counts.
    bool addSheet(std::string_view file);
    /// Also gives the frames, in ascending byte order of their names, one extra offset each.
    bool addSheet(std::string_view file, std::span<const Vec2> offsets);
    void removeSheet(std::string_view file);

    /// Null when no sheet has such a frame; that is not reported.
    Ref<SpriteFrame> find(std::string_view name);

    /// Drops the sheets of which no frame is in use.
    void purgeUnused();

private:
    struct Sheet {
        std::string file;
        std::map<std::string, Ref<SpriteFrame>, std::less<>> frames;
        std::vector<Vec2> offsets;
        /// Whether `owners_` leads here for all of the sheet's names.
        bool ownsItsNames = false;

        bool load();
        void applyOffsets();
    };

    std::map<std::string, Sheet, std::less<>> sheets_;
    std::unordered_map<std::string, Sheet*> owners_;
};

FrameCache& frameCache();

/// A name with a slash is a picture file, any other a frame of a sheet that has been added (or, failing that, a file).
/// Null, and reported, when there is no such picture.
Ref<SpriteFrame> picture(std::string_view name);

class Animation : public RefCounted {
public:
    Animation(std::vector<Ref<SpriteFrame>> frames, float delay) : frames(std::move(frames)), delay(delay) {}

    float duration() const { return delay * static_cast<float>(frames.size()); }

    std::vector<Ref<SpriteFrame>> frames;
    /// Seconds a frame.
    float delay;
};

class AnimationCache {
public:
    void add(const std::string& name, Ref<Animation> animation) { animations_[name] = std::move(animation); }
    void remove(const std::string& name) { animations_.erase(name); }
    Ref<Animation> find(std::string_view name) const;
    void clear() { animations_.clear(); }

private:
    std::map<std::string, Ref<Animation>, std::less<>> animations_;
};

AnimationCache& animationCache();

}  // namespace qiv
