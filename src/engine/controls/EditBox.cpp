#include "engine/controls/EditBox.h"

#include <algorithm>

namespace qiv {
namespace {

constexpr std::string_view kBlink = "caret";
constexpr float kBlinkSeconds = 0.5f;
constexpr float kSideMargin = 12;
constexpr float kCaretWidth = 2;
constexpr float kCaretGap = 4;
constexpr int kSelectionOpacity = 150;

bool beginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t nextCharacter(std::string_view text, std::size_t at) {
    if (at < text.size()) ++at;
    while (at < text.size() && !beginsCharacter(text[at])) ++at;
    return at;
}

std::size_t previousCharacter(std::string_view text, std::size_t at) {
    if (at > 0) --at;
    while (at > 0 && !beginsCharacter(text[at])) --at;
    return at;
}

/// Takes a copy, since a listener may replace itself.
void notify(EditBox::Listener listener) {
    if (listener) listener();
}

}  // namespace

EditBox::EditBox(Size size) {
    setAnchor(anchor::center);
    addChild(background_);
    addChild(field_);
    field_->setClipsChildren(true);
    field_->addChild(selectionMark_, -1);
    selectionMark_->setOpacity(kSelectionOpacity);
    field_->addChild(placeholder_);
    field_->addChild(label_);
    field_->addChild(caretMark_);
    placeholder_->setColor(colors::gray);
    EditBox::setContentSize(size);
}

void EditBox::setText(std::string_view text) {
    const std::string copy(text);  // It may be our own.
    text_.clear();
    caret_ = selectionStart_ = 0;
    insertText(copy);
}

void EditBox::setPlaceholder(std::string_view text) {
    placeholder_->setText(text);
}

void EditBox::setMaxLength(int characters) {
    maxLength_ = characters;
    setText(text_);
}

void EditBox::setPassword(bool password) {
    password_ = password;
    refresh();
}

void EditBox::setFont(Font font) {
    label_->setFont(font);
    placeholder_->setFont(font);
    refresh();
}

void EditBox::setTextColor(Color color) {
    label_->setColor(color);
    caretMark_->setColor(color);
}

void EditBox::setContentSize(Size size) {
    Node::setContentSize(size);
    background_->setContentSize(size);
    background_->setPosition(size.center());
    field_->setContentSize({std::max(size.width - 2 * kSideMargin, 0.0f), size.height});
    field_->setPosition({kSideMargin, 0});
    placeholder_->setMaxWidth(field_->width() - kCaretWidth - kCaretGap);
    refresh();
}

void EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) endEditing();
}

void EditBox::beginEditing() {
    if (editing_ || !enabled_ || !isRunning()) return;
    editing_ = true;
    input().setTextFocus(this);
    refresh();
    notify(onBegan_);
}

void EditBox::selectAll() {
    selectionStart_ = 0;
    caret_ = text_.size();
    refresh();
}

void EditBox::eraseSelection() {
    const auto [from, to] = std::minmax(selectionStart_, caret_);
    text_.erase(from, to - from);
    caret_ = selectionStart_ = from;
}

void EditBox::endEditing() {
    if (editing_) input().setTextFocus(nullptr);
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (enabled_ && hitTest(touch.location)) return true;
    endEditing();
    return false;
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (!hitTest(touch.location)) return;
    const float x = field_->convertToNode(touch.location).x + slide_;
    const auto distance = [&](std::size_t at) { return std::abs(widthOf(text_.substr(0, at)) - x); };
    caret_ = 0;
    while (caret_ < text_.size() && distance(nextCharacter(text_, caret_)) <= distance(caret_)) {
        caret_ = nextCharacter(text_, caret_);
    }
    dropSelection();
    refresh();
    beginEditing();
}

void EditBox::onExit() {
    endEditing();
    Control::onExit();
}

void EditBox::insertText(std::string_view text) {
    if (hasSelection() && !text.empty()) eraseSelection();
    auto length = std::ranges::count_if(text_, beginsCharacter);
    std::string accepted;
    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) < ' ') continue;
        if (beginsCharacter(byte) && maxLength_ > 0 && ++length > maxLength_) break;
        accepted += byte;
    }
    const auto fits = [&] { return !fits_ || fits_(std::string(text_).insert(caret_, accepted)); };
    while (!accepted.empty() && !fits()) {
        // The last character, whatever its length.
        while (accepted.size() > 1 && !beginsCharacter(accepted.back())) accepted.pop_back();
        accepted.pop_back();
    }
    text_.insert(caret_, accepted);
    caret_ += accepted.size();
    dropSelection();
    composition_.clear();
    refresh();
}

void EditBox::setComposition(std::string_view text) {
    if (hasSelection() && !text.empty()) eraseSelection();
    composition_ = text;
    refresh();
}

void EditBox::onEditKey(EditKey key) {
    // While an input method composes, the keys are its own.
    if (!composition_.empty()) return;
    if (hasSelection() && key != EditKey::Enter) {
        // An arrow goes to that end of the selection; an erasing key takes the selection alone.
        const auto [from, to] = std::minmax(selectionStart_, caret_);
        switch (key) {
            case EditKey::Left:
                caret_ = from;
                break;
            case EditKey::Right:
                caret_ = to;
                break;
            case EditKey::Home:
                caret_ = 0;
                break;
            case EditKey::End:
                caret_ = text_.size();
                break;
            default:
                eraseSelection();
        }
        dropSelection();
        return refresh();
    }
    const std::size_t before = previousCharacter(text_, caret_), after = nextCharacter(text_, caret_);
    switch (key) {
        case EditKey::Backspace:
            text_.erase(before, caret_ - before);
            caret_ = before;
            break;
        case EditKey::Delete:
            text_.erase(caret_, after - caret_);
            break;
        case EditKey::Left:
            caret_ = before;
            break;
        case EditKey::Right:
            caret_ = after;
            break;
        case EditKey::Home:
            caret_ = 0;
            break;
        case EditKey::End:
            caret_ = text_.size();
            break;
        case EditKey::Enter:
            endEditing();
            return notify(onConfirm_);
    }
    dropSelection();
    refresh();
}

void EditBox::onFocusLost() {
    editing_ = false;
    composition_.clear();
    dropSelection();
    refresh();
    notify(onEnded_);
}

std::string EditBox::displayed(std::string_view text) const {
    if (!password_) return std::string(text);
    return std::string(static_cast<std::size_t>(std::ranges::count_if(text, beginsCharacter)), '*');
}

void EditBox::refresh() {
    const std::string head = text_.substr(0, caret_) + composition_;
    label_->setText(displayed(head + text_.substr(caret_)));
    placeholder_->setVisible(label_->text().empty());
    // The caret stands before the placeholder, not on its first letter.
    placeholder_->place(anchor::left, {editing_ ? kCaretWidth + kCaretGap : 0, height() / 2});

    const float room = std::max(field_->width() - kCaretWidth, 0.0f);
    const float caretX = editing_ ? widthOf(head) : 0;
    slide_ = std::clamp(std::min(slide_, label_->width() - room), std::max(caretX - room, 0.0f), caretX);
    label_->place(anchor::left, {-slide_, height() / 2});
    caretMark_->setContentSize({kCaretWidth, label_->font().lineHeight()});
    caretMark_->place(anchor::left, {caretX - slide_, height() / 2});
    caretMark_->setVisible(editing_ && !hasSelection());

    selectionMark_->setVisible(editing_ && hasSelection());
    if (selectionMark_->isVisible()) {
        const auto [from, to] = std::minmax(selectionStart_, caret_);
        const float left = widthOf(text_.substr(0, from));
        selectionMark_->setContentSize({widthOf(text_.substr(0, to)) - left, label_->font().lineHeight()});
        selectionMark_->place(anchor::left, {left - slide_, height() / 2});
    }

    if (!editing_) return unschedule(kBlink);
    schedule(kBlink, kBlinkSeconds, [this] {
        caretMark_->setVisible(!caretMark_->isVisible());
        if (!isShown()) endEditing();
    });
}

}  // namespace qiv
