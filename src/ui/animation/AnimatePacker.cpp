/*
 * Reads an XML description of animations, registers its frame sheets and the animations built from
 * them in the engine's caches, and turns cached animations into actions. Sheets must go in before
 * animations are built, because building looks frames up by name. files_ remembers what each path
 * added, so that freeing it takes out the same names, and descriptions_ keeps the flips for
 * getSequence.
 */
#include "ui/animation/AnimatePacker.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/SpriteFrame.h"
#include "engine/Xml.h"
#include "util/StringUtil.h"

namespace qiv {
namespace {

class AnimateSaxDelegator final : public SaxDelegate {
public:
    void startElement(const XmlElement& element) override {
        element_ = element.name;
        if (element_ == "animation") animations.emplace_back();
    }

    // element_ names the element opened last and decides where the text goes. Before the first
    // animation only sheet names are taken; after that, values go to the animation opened last.
    void text(std::string_view text) override {
        if (element_ == "plist") sheets.emplace_back(text);
        if (animations.empty()) return;
        Animate& animation = animations.back();
        if (element_ == "name") animation.name = text;
        if (element_ == "delay") animation.delay = toDelay(text);
        if (element_ == "spriteFrame") animation.spriteFrames.emplace_back(text);
        if (element_ == "flipX") animation.flipX = text == "true";
        if (element_ == "flipY") animation.flipY = text == "true";
    }

    // Cleared so that text after a closing tag is not credited to the element just closed.
    void endElement(std::string_view) override { element_.clear(); }

    std::vector<std::string> sheets;
    std::vector<Animate> animations;

private:
    // Zero, negative and NaN values all fail the comparison and give 0; 7200 comes down to 3600.
    static float toDelay(std::string_view text) {
        constexpr float kLongestDelay = 3600;
        const float seconds = StringUtil::toFloat(text);
        return seconds > 0 ? std::min(seconds, kLongestDelay) : 0;
    }

    std::string element_;
};

// The first animation that has frames decides for the whole file, by the name of its first frame.
bool startsWithJpeg(const std::vector<Animate>& animations) {
    for (const Animate& animation : animations) {
        if (animation.spriteFrames.empty()) continue;
        const std::string& name = animation.spriteFrames.front();
        return name.find(".jpg") != std::string::npos || name.find(".jpeg") != std::string::npos;
    }
    return false;
}

Ref<Animation> build(const Animate& description) {
    std::vector<Ref<SpriteFrame>> frames;
    for (const std::string& name : description.spriteFrames) {
        // A name the cache does not know is skipped, so an animation can end up with fewer frames
        // than described, or none. Players check for that before they take the first frame.
        if (auto frame = frameCache().find(name)) frames.push_back(std::move(frame));
    }
    return make<Animation>(std::move(frames), description.delay);
}

}  // namespace

AnimatePacker& AnimatePacker::getInstance() {
    return singleton<AnimatePacker>();
}

bool AnimatePacker::load(const std::string& path, std::optional<std::span<const Vec2>> offsets) {
    const auto root = loadXml(path);
    if (!root) return false;
    AnimateSaxDelegator contents;
    walkXml(*root, contents);

    LoadedFile& file = files_[path] = {};
    for (const std::string& sheet : contents.sheets) {
        // The sheet's name is resolved beside the XML file, and the resolved path is recorded
        // because freeAnimations removes sheets by it.
        const std::string& sheetPath = file.sheets.emplace_back(pathBeside(sheet, path));
        offsets ? frameCache().addSheet(sheetPath, *offsets) : frameCache().addSheet(sheetPath);
    }
    // Each successful load overwrites this, so isAlphaSheet() has to be read before another file
    // is loaded.
    alphaSheet_ = !startsWithJpeg(contents.animations);
    for (const Animate& description : contents.animations) {
        file.animations.push_back(description.name);
        animationCache().add(description.name, build(description));
        // The key is the name alone, not the file: a later file's animation of the same name
        // replaces this description.
        descriptions_[description.name] = description;
    }
    return true;
}

void AnimatePacker::freeAnimations(const std::string& path) {
    // Extracting drops the record from the map but keeps its lists alive for the loops below. A
    // second call for the same path finds nothing and returns.
    const auto file = files_.extract(path);
    if (!file) return;
    for (const std::string& sheet : file.mapped().sheets) frameCache().removeSheet(sheet);
    for (const std::string& name : file.mapped().animations) {
        animationCache().remove(name);
        descriptions_.erase(name);
    }
}

Ref<Action> AnimatePacker::getAnimate(const std::string& name) const {
    const auto animation = animationCache().find(name);
    return animation ? action::animate(animation) : nullptr;
}

Ref<Action> AnimatePacker::getSequence(const std::string& name) const {
    const auto animate = getAnimate(name);
    if (!animate) return nullptr;
    const auto found = descriptions_.find(name);
    const Animate description = found != descriptions_.end() ? found->second : Animate();
    return createSequence({action::flipX(description.flipX), action::flipY(description.flipY), animate});
}

Ref<Action> AnimatePacker::createSequence(std::vector<Ref<Action>> actions) {
    softAssert(actions.size() >= 2);
    return action::sequence(std::move(actions));
}

}  // namespace qiv
