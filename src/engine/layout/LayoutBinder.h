#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace qiv {

class Button;

/// Hands the named parts of a layout that has been read to the object it was read for. What the layout names and
/// nobody asks for is ignored; what is asked for and missing is a soft assertion at the asking line.
class LayoutBinder {
public:
    struct Named {
        std::string name;
        Ref<Node> node;
    };
    using Where = std::source_location;

    LayoutBinder(std::string file, std::vector<Named> members, std::vector<Named> selectors);

    /// When the layout has no such node, `field` gets a blank one that is never shown, so that the window goes on.
    template <class T>
    void member(std::string_view name, Ref<T>& field, Where where = Where::current()) {
        if constexpr (std::derived_from<T, Node>) {
            field = nodeCast<T>(find(name));
        } else {
            field = dynamic_cast<T*>(find(name));
        }
        if (field) return;
        reportUnbound(name, where);
        if constexpr (std::is_default_constructible_v<T>) field = make<T>();
    }

    /// Binds an array of fields; the "%d" of `pattern` counts up from `first`.
    template <class Fields>
    void members(std::string_view pattern, Fields& fields, int first = 0, Where where = Where::current()) {
        for (auto& field : fields) member(numbered(pattern, first++), field, where);
    }

    /// Makes every button that names this selector call `action`, which takes nothing or the sender.
    template <class Action>
    void selector(std::string_view name, Action action, Where where = Where::current()) {
        if constexpr (std::invocable<Action&>) {
            connect(
                name, [action = std::move(action)](Button&) mutable { action(); }, where);
        } else {
            connect(name, std::move(action), where);
        }
    }

    template <class Window, class... Sender>
    void selector(std::string_view name, Window* window, void (Window::*action)(Sender...),
                  Where where = Where::current()) {
        selector(
            name, [window, action](Sender... sender) { (window->*action)(sender...); }, where);
    }

    /// The node of that member name, or null.
    Node* find(std::string_view name) const;

    static std::string numbered(std::string_view pattern, int index);

private:
    void connect(std::string_view name, const std::function<void(Button&)>& action, Where where);
    void reportUnbound(std::string_view name, Where where) const;

    std::string file_;
    std::vector<Named> members_;
    std::vector<Named> selectors_;
};

/// A node that is built from a layout file.
class LayoutTarget {
public:
    virtual ~LayoutTarget() = default;

    /// Says which members and selectors of the layout this object uses.
    virtual void bind(LayoutBinder&) {}
    /// Called when everything has been bound.
    virtual void onLoaded() {}
};

}  // namespace qiv
