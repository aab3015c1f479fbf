#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DesktopShake.h"
#include "engine/Node.h"
#include "engine/Texture.h"

namespace qiv {

/// A command that cannot be carried out; the message says why.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the part of the player and the screen: touches go through the real dispatcher, and pictures through the real
/// renderer. Frames are made only when asked for, and drawn only for a picture.
class Driver {
public:
    /// Gives the director a screen in memory, with a design size 768 high of the same shape.
    explicit Driver(Size screen = {1024, 768});
    virtual ~Driver() = default;

    /// Runs a new, empty scene, for whatever is tried without the game around it.
    Scene& emptyScene();

    virtual void step();
    void wait(float seconds);
    /// Makes frames until `done` holds; answers false if it does not within `seconds`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done, float seconds = 20);

    /// Points are world coordinates. Each gesture is followed by a few frames.
    void tap(Vec2 point);
    void tap(const Node& node) { tap(node.worldBox().center()); }
    /// Taps the frontmost shown node that has that member or selector name.
    void tap(std::string_view name);
    /// Taps the `number`th (from 1) shown node of that name, in drawing order: one of a list's rows or tiles.
    void tap(std::string_view name, std::size_t number);
    /// Taps the frontmost shown label that holds `part`.
    void tapText(std::string_view part);
    /// The finger rests before it lifts, so nothing keeps gliding; `whileHeld` runs just before it lifts.
    void drag(Vec2 from, Vec2 to, const std::function<void()>& whileHeld = {});
    /// Into the edit box that has the focus; a line feed confirms.
    void type(std::string_view text);
    void back();
    /// Moves the mouse quickly right and back, as the desktop's stand-in for shaking the phone.
    void shake();

    /// The frontmost shown node of that name, or null.
    Node* find(std::string_view name) const;
    template <class T>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(find(name));
    }
    /// Every shown node of that kind, in drawing order.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Node* node : shownNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    /// What the screen and the clipping ancestors leave of the node, in world coordinates: where a tap reaches it.
    static Rect visibleBox(const Node& node);
    /// The nodes that are visible and at least partly on the screen and inside their clipping ancestors.
    std::vector<Node*> shownNodes() const;
    /// The texts of the shown labels, in drawing order.
    std::vector<std::string> texts() const;
    /// What the screen shows, one line for each shown label, picture and button in drawing order, so that two runs
    /// can be compared line by line: "label X,Y WxH "TEXT"", "picture X,Y WxH NAME", "button X,Y WxH enabled NAMES".
    /// Places are whole points from the screen's top-left corner. Nodes that are transparent, or for which `leftOut`
    /// holds (with their children), are not told.
    std::vector<std::string> words(const std::function<bool(const Node&)>& leftOut = nullptr) const;
    /// Whether a shown label holds `part`.
    bool sees(std::string_view part) const { return findText(part) != nullptr; }

    Image capture();
    void shot(const std::string& file);

private:
    Node* findText(std::string_view part) const;

    DesktopShake shake_;
};

}  // namespace qiv
