#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/controls/Control.h"

namespace qiv {

/// One line of editable text, which slides sideways to keep the caret in view. Anchored at its centre.
class EditBox : public Control, private TextInputClient {
public:
    using Listener = std::function<void()>;

    explicit EditBox(Size size = {});

    const std::string& text() const { return text_; }
    /// Cut to the length limit; control characters are left out.
    void setText(std::string_view text);
    void setPlaceholder(std::string_view text);
    /// In characters; 0 is no limit.
    void setMaxLength(int characters);
    /// A further limit, such as the bytes that a message has room for: typing stops at the last character with
    /// which the text still fits.
    void setFits(std::function<bool(std::string_view text)> fits) { fits_ = std::move(fits); }
    void setPassword(bool password);

    void setBackground(Ref<SpriteFrame> frame) { background_->setFrame(std::move(frame)); }
    void setFont(Font font);
    void setTextColor(Color color);
    void setPlaceholderColor(Color color) { placeholder_->setColor(color); }
    void setContentSize(Size size) override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    bool isEditing() const { return editing_; }
    void beginEditing();
    /// Selects the whole text, so that what is typed next, or a key that erases, replaces it. Moving the caret, a tap
    /// inside the box and the end of the editing let the selection go.
    void selectAll();
    bool hasSelection() const { return selectionStart_ != caret_; }
    void endEditing();
    void setOnBegan(Listener listener) { onBegan_ = std::move(listener); }
    /// However the editing ends.
    void setOnEnded(Listener listener) { onEnded_ = std::move(listener); }
    /// The enter key, after the editing has ended.
    void setOnConfirm(Listener listener) { onConfirm_ = std::move(listener); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onExit() override;

private:
    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void onEditKey(EditKey key) override;
    void onFocusLost() override;
    Rect inputArea() const override { return worldBox(); }

    std::string displayed(std::string_view text) const;
    float widthOf(std::string_view text) const { return label_->font().widthOf(displayed(text)); }
    /// Takes the selected text out, and leaves the caret where it was.
    void eraseSelection();
    void dropSelection() { selectionStart_ = caret_; }
    void refresh();

    Ref<NineSlice> background_ = make<NineSlice>();
    Ref<Node> field_ = make<Node>();
    Ref<Label> label_ = make<Label>();
    Ref<Label> placeholder_ = make<Label>();
    Ref<ColorLayer> caretMark_ = make<ColorLayer>(colors::white);
    Ref<ColorLayer> selectionMark_ = make<ColorLayer>(Color{90, 120, 200});
    Listener onBegan_;
    Listener onEnded_;
    Listener onConfirm_;
    std::function<bool(std::string_view)> fits_;
    std::string text_;
    std::string composition_;
    /// A byte index into the text, always between characters.
    std::size_t caret_ = 0;
    /// The other end of the selection, which is empty when this is the caret.
    std::size_t selectionStart_ = 0;
    float slide_ = 0;
    int maxLength_ = 0;
    bool password_ = false;
    bool enabled_ = true;
    bool editing_ = false;
};

}  // namespace qiv
