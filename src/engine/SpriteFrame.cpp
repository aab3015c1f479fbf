/*
 * Reads sheets, XML files that name rectangles of one texture, and finds frames, pictures and
 * animations by name. `addSheet` loads a sheet and points its names at it; `find` follows a name
 * to its sheet, which `load` reads again if a purge has emptied it. The name table and the extra
 * offsets are kept apart from the frames, so they outlast a purge.
 */
#include "engine/SpriteFrame.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Xml.h"

namespace qiv {
namespace {

Ref<SpriteFrame> readFrame(const XmlElement& element, const Ref<Texture>& texture) {
    auto frame = make<SpriteFrame>(texture);
    const auto rect = element.numbers("rect", 4);
    const auto size = element.numbers("size", 2);
    const auto trim = element.numbers("trim", 2);
    const auto insets = element.numbers("insets", 4);
    frame->name = element.attribute("name");
    // `source` still covers the whole texture here, so this clips the rect to it.
    frame->source = frame->source.intersection({rect[0], rect[1], rect[2], rect[3]});
    frame->size = element.find("size") ? Size(size[0], size[1]) : frame->source.size;
    // The sheet counts the trim downwards. With size 100 x 80, rect 60 x 50 and trim 10, 5 the
    // offset is (10, -5), and `drawnArea` starts at (10, 80 - 5 - 50) = (10, 25).
    frame->trimOffset = {trim[0], -trim[1]};
    frame->insets = {insets[0], insets[1], insets[2], insets[3]};
    return frame;
}

}  // namespace

// Relies on the order of declaration: `texture` is set before `source` reads it. The texture must
// not be null.
SpriteFrame::SpriteFrame(Ref<Texture> whole)
    : texture(std::move(whole)), source({}, texture->size()), size(source.size) {}

Rect SpriteFrame::drawnArea() const {
    return {Vec2(trimOffset.x, size.height + trimOffset.y - source.size.height), source.size};
}

bool FrameCache::Sheet::load() {
    if (!frames.empty()) return true;
    const auto root = loadXml(file);
    const auto texture = root ? textureCache().load(pathBeside(root->attribute("image"), file)) : nullptr;
    if (!texture) return false;
    for (const XmlElement& element : root->children) {
        const auto frame = readFrame(element, texture);
        frames[frame->name] = frame;
    }
    applyOffsets();
    return true;
}

// Pairs by position and stops at the shorter list; surplus frames keep their offset.
void FrameCache::Sheet::applyOffsets() {
    auto offset = offsets.begin();
    for (auto frame = frames.begin(); frame != frames.end() && offset != offsets.end(); ++frame, ++offset) {
        frame->second->extraOffset = *offset;
    }
}

bool FrameCache::addSheet(std::string_view file) {
    auto found = sheets_.find(file);
    if (found == sheets_.end()) found = sheets_.emplace(file, Sheet{.file = std::string(file)}).first;
    Sheet& sheet = found->second;
    // A sheet that is known already is read again only when one of its frames is wanted.
    if (sheet.ownsItsNames) return true;
    if (!sheet.load()) return false;
    for (const auto& [name, frame] : sheet.frames) {
        // A sheet added again may find itself as the former owner and clear its own flag, so the
        // flag is set after the loop.
        if (Sheet* before = std::exchange(owners_[name], &sheet)) before->ownsItsNames = false;
    }
    return sheet.ownsItsNames = true;
}

bool FrameCache::addSheet(std::string_view file, std::span<const Vec2> offsets) {
    if (!addSheet(file)) return false;
    Sheet& sheet = sheets_.find(file)->second;
    sheet.offsets.assign(offsets.begin(), offsets.end());
    sheet.applyOffsets();
    return true;
}

void FrameCache::removeSheet(std::string_view file) {
    const auto found = sheets_.find(file);
    if (found == sheets_.end()) return;
    // The owners point into `sheets_`, so they go first. Names that another sheet took over stay.
    std::erase_if(owners_, [&](const auto& owner) { return owner.second == &found->second; });
    sheets_.erase(found);
}

Ref<SpriteFrame> FrameCache::find(std::string_view name) {
    const auto owner = owners_.find(std::string(name));
    if (owner == owners_.end() || !owner->second->load()) return nullptr;
    const auto frame = owner->second->frames.find(name);
    return frame != owner->second->frames.end() ? frame->second : nullptr;
}

void FrameCache::purgeUnused() {
    for (auto& [file, sheet] : sheets_) {
        // One reference is the sheet's own. Frames go together or not at all, since `load` takes a
        // sheet with any frames as complete.
        const auto unused = [](const auto& frame) { return frame.second->referenceCount() == 1; };
        if (std::ranges::all_of(sheet.frames, unused)) sheet.frames.clear();
    }
}

FrameCache& frameCache() {
    return singleton<FrameCache>();
}

Ref<SpriteFrame> picture(std::string_view name) {
    if (name.find('/') == std::string_view::npos) {
        if (auto frame = frameCache().find(name)) return frame;
    }
    const auto texture = textureCache().load(name);
    if (!texture) return nullptr;
    // Each call makes a new frame, but the texture is shared through its cache.
    auto frame = make<SpriteFrame>(texture);
    frame->name = name;
    return frame;
}

Ref<Animation> AnimationCache::find(std::string_view name) const {
    const auto found = animations_.find(name);
    return found != animations_.end() ? found->second : nullptr;
}

AnimationCache& animationCache() {
    return singleton<AnimationCache>();
}

}  // namespace qiv
