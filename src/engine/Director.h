#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Node.h"

namespace qiv {

/// What the engine tells the game about the life of the process.
class Application {
public:
    virtual ~Application() = default;
    /// Answering false ends the program.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
};

/// Owns the running scene and makes the frames.
class Director {
public:
    Director();
    ~Director();

    /// Without a renderer the game runs all the same, and nothing is drawn.
    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* renderer() const { return renderer_.get(); }

    /// In pixels.
    Size screenSize() const;
    /// The world's size in points. It is scaled to fit the screen whole, and centred.
    void setDesignSize(Size size) { designSize_ = size; }
    Size visibleSize() const { return designSize_; }
    Vec2 visibleOrigin() const { return {}; }
    Vec2 visibleCenter() const { return designSize_.center(); }
    /// Pixels to a point.
    float viewScale() const;
    float dotsPerInch() const { return dotsPerInch_; }
    /// A figure that no screen has is ignored.
    void setDotsPerInch(float dots);

    /// UI coordinates are points with y running down from the top; the conversion is its own inverse.
    Vec2 convertToUI(Vec2 world) const { return {world.x, designSize_.height - world.y}; }
    Vec2 convertToGL(Vec2 ui) const { return convertToUI(ui); }
    Transform worldToScreen() const;

    Scene* runningScene() const { return running_; }
    /// The scene that will take over when the next frame begins, if any.
    Scene* nextScene() const { return next_; }
    void replaceScene(Ref<Scene> scene) { next_ = std::move(scene); }

    /// Runs at the start of every frame.
    void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }
    /// One frame: scene change, frame hook, timers and actions, drawing (if asked for), release.
    void step(bool drawing = false);
    /// Draws the running scene as it is.
    void draw();
    /// All of drawing but the copying of pixels: the labels are rasterised and the pictures decoded and uploaded.
    void readyFrame();

    /// While the animation is stopped, steps do nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    /// Asks the main loop to end.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    /// Drops the sheets and textures that nothing uses.
    void purgeCachedData();
    /// Logs the message and, where there is a window, shows it until it is dismissed.
    void showMessageBox(std::string_view text, std::string_view title);

    /// Takes the running scene off the stage.
    void endScene();

private:
    std::unique_ptr<Renderer> renderer_;
    Ref<Scene> running_;
    Ref<Scene> next_;
    std::function<void()> frameHook_;
    Size designSize_{1024, 768};
    /// What a middling phone has, for screens that do not tell.
    float dotsPerInch_ = 160;
    bool animating_ = true;
    bool quitting_ = false;
};

Director& director();

/// Ends the scene, then destroys every singleton, the game's too.
void shutDownEngine();

}  // namespace qiv
