#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/controls/Control.h"

namespace qiv {

enum class ButtonState { Normal, Highlighted, Disabled, Selected };
enum class ButtonTrigger { Click, TouchDown };

/// A picture and a title that may differ by state; what a state lacks is taken from the normal one.
/// Anchored at its centre. Its size, at first that of the normal picture, is set with `setContentSize`.
class Button : public Control {
public:
    using Action = std::function<void(Button& sender)>;

    Button();
    explicit Button(std::string_view normalPicture, std::string_view highlightedPicture = {});

    void setAction(Action action) { action_ = std::move(action); }
    void setTrigger(ButtonTrigger trigger) { trigger_ = trigger; }
    void setZoomOnPress(bool zooms) { zooms_ = zooms; }

    SpriteFrame* frame(ButtonState state = ButtonState::Normal) const { return look(state).frame; }
    void setFrame(Ref<SpriteFrame> frame, ButtonState state = ButtonState::Normal);
    void setPicture(std::string_view name, ButtonState state = ButtonState::Normal) { setFrame(picture(name), state); }

    /// The title now shown. One that is too wide for the button is set smaller.
    const std::string& title() const { return title_->text(); }
    void setTitle(std::string_view title, ButtonState state = ButtonState::Normal);
    void setTitleColor(Color color, ButtonState state = ButtonState::Normal);
    /// For its font and outline.
    Label& titleLabel() const { return *title_; }
    /// Grows the button, if need be, until the title fits at its full size.
    void widenToTitle();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    void setHighlighted(bool highlighted);
    ButtonState state() const;

    void setContentSize(Size size) override;
    void setOpacity(int opacity) override;
    void setColor(Color color) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onExit() override;

private:
    struct Look {
        Ref<SpriteFrame> frame;
        std::optional<std::string> title;
        std::optional<Color> titleColor;
    };

    Look& look(ButtonState state) { return looks_[static_cast<std::size_t>(state)]; }
    const Look& look(ButtonState state) const { return looks_[static_cast<std::size_t>(state)]; }
    float titleMargin() const;
    bool holds(const Touch& touch) const;
    void tellScrollViews(void (Node::*event)(const Touch&), const Touch& touch);
    void fire();
    void refresh();

    std::array<Look, 4> looks_;
    Ref<NineSlice> background_ = make<NineSlice>();
    Ref<Label> title_ = make<Label>();
    Action action_;
    ButtonTrigger trigger_ = ButtonTrigger::Click;
    bool zooms_ = true;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool touched_ = false;
};

/// A group of menu items that are enabled and disabled together.
class Menu : public Layer {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

/// A picture button that answers only while the menu that holds it is enabled.
class MenuItem : public Button {
public:
    MenuItem() { setZoomOnPress(false); }

    bool onTouchBegan(const Touch& touch) override;
};

}  // namespace qiv
