/*
 * Makes each frame in a fixed order: change of scene, hook, timers, drawing if asked for, release,
 * flush of the user defaults. A scene asked for waits in `next_` until a step takes it, so the
 * running one can name its successor from its own callbacks and still finish the frame. Without a
 * renderer the design size stands in for the screen and drawing does nothing.
 */
#include "engine/Director.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/Singleton.h"
#include "engine/SpriteFrame.h"
#include "engine/layout/LayoutLoader.h"

namespace qiv {

Director::Director() = default;
Director::~Director() = default;

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = std::move(renderer);
}

Size Director::screenSize() const {
    return renderer_ ? renderer_->outputSize() : designSize_;
}

float Director::viewScale() const {
    const Size screen = screenSize();
    // The smaller ratio fits both sides: a 1024 x 768 world on a 1920 x 1080 screen gets
    // min(1.875, 1.40625).
    return std::min(screen.width / designSize_.width, screen.height / designSize_.height);
}

void Director::setDotsPerInch(float dots) {
    if (dots >= 50 && dots <= 1000) dotsPerInch_ = dots;
}

Transform Director::worldToScreen() const {
    const float scale = viewScale();
    const Vec2 margin = screenSize().center() - designSize_.center() * scale;
    // The negative scale turns y over, since world y runs up and screen y down. At 1920 x 1080 the
    // margins are 240 and 0, so the world's origin lands at (240, 1080); flooring keeps it on a
    // whole pixel.
    return {scale, 0, 0, -scale, std::floor(margin.x), screenSize().height - std::floor(margin.y)};
}

void Director::step(bool drawing) {
    if (!animating_) return;
    advanceSteppedClock(kFrameSeconds);
    const bool replacing = next_ != nullptr;
    // `next_` is emptied before the callbacks run, so a `replaceScene` made during the change is
    // kept for the following step.
    if (const Ref<Scene> next = std::exchange(next_, nullptr)) {
        endScene();
        running_ = next;
        next->enter();
    }
    if (frameHook_) frameHook_();
    scheduler().update(kFrameSeconds);
    if (drawing) draw();
    releaseFrameObjects();
    // The scene that was replaced is gone now, and the pictures that only it showed, a background that fills the
    // screen above all, go with it rather than wait for the next purge. Sheets wait for the purges: their frames may
    // be named again.
    if (replacing) textureCache().purgeUnused();
    userDefaults().flush();
}

void Director::draw() {
    readyFrame();
    if (renderer_) renderer_->render();
}

void Director::readyFrame() {
    if (!renderer_) return;
    const Transform toScreen = worldToScreen();
    renderer_->beginFrame(toScreen.apply(Rect({}, designSize_)), viewScale());
    if (running_) running_->visit(*renderer_, toScreen);
    renderer_->upload();
}

void Director::purgeCachedData() {
    frameCache().purgeUnused();
    textureCache().purgeUnused();
    if (renderer_) renderer_->purge();
    recheckLayouts();
}

void Director::showMessageBox(std::string_view text, std::string_view title) {
    logError("{}: {}", title, text);
    if (renderer_) renderer_->showMessageBox(std::string(text), std::string(title));
}

void Director::endScene() {
    if (!running_) return;
    running_->exit();
    running_->cleanUp();
    running_ = nullptr;
}

Director& director() {
    return singleton<Director>();
}

void shutDownEngine() {
    director().endScene();
    // Comes after `endScene`, so that a successor named while the scene was ending is dropped too.
    director().replaceScene(nullptr);
    releaseFrameObjects();
    destroySingletons();
}

}  // namespace qiv
