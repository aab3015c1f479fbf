/*
 * Builds the box from its layout, fills in the message and ties the buttons to the caller's
 * callbacks. `createDialog` sets the mode first, because `setAlertCancelCallbackFun` later looks
 * at whether the cancel button is still visible. A press only runs the callback, which has to
 * close the box.
 */
#include "ui/CAlertDialog.h"

#include "ui/UiHooks.h"
#include "ui/richtext/HtmlParser.h"

namespace qiv {
namespace {

constexpr std::string_view kOpenTag = "<font size=24 color=#ffff00>";
constexpr std::string_view kCloseTag = "</font>";
constexpr std::size_t kLongestMarkup = 1023;
constexpr int kTextWidth = 400;
constexpr Vec2 kTextMiddle{0, 110};

/// Cuts between characters, and leaves room for the tags around the message.
std::string toMarkup(std::string message) {
    // The limit is in bytes and includes the tags: 1023 - 28 - 7 leaves 988. If a three-byte
    // character starts at byte 987, byte 988 is a continuation byte, so the cut moves back to 987
    // and drops the whole character. For a message that fits, `message[length]` is the terminating
    // zero and nothing is cut.
    std::size_t length = std::min(message.size(), kLongestMarkup - kOpenTag.size() - kCloseTag.size());
    while (length > 0 && (static_cast<unsigned char>(message[length]) & 0xC0) == 0x80) --length;
    message.resize(length);
    return message.insert(0, kOpenTag).append(kCloseTag);
}

void retitle(Button& button, const std::string& title) {
    button.setTitle(title);
    button.setPicture("btn_common_normal.png");
    button.setPicture("btn_common_selected.png", ButtonState::Highlighted);
}

/// Covers the box. The layer itself is asked only after the dialogs' controls, so without this a tap on the box's
/// text would press whatever control of a dialog lies beneath it.
class BoxCover final : public Node {
public:
    BoxCover() {
        setTouchPriority(touchPriority::kAlertBox);
        setTouchEnabled(true);
    }
    bool onTouchBegan(const Touch& touch) override { return hitTest(touch.location); }
};

// Buttons at 100 and 400 leave the staying one at 250.
void leaveOnly(Button& staying, Button& hidden) {
    hidden.setVisible(false);
    staying.setPositionX(std::trunc((std::trunc(staying.position().x) + std::trunc(hidden.position().x)) / 2));
}

}  // namespace

Ref<CAlertDialog> CAlertDialog::createDialog(AlertMode mode) {
    const auto alert = CAlertDialog_Loader::load("UIRES/AlertDialog.ccbi");
    // A layout that does not load gives null, which the caller has to check.
    if (!alert) return alert;
    alert->setMode(mode);
    if (Node* box = alert->frame()) box->add<BoxCover>()->setContentSize(box->contentSize());
    return alert;
}

void CAlertDialog::bind(LayoutBinder& layout) {
    layout.member("mAlertPanel", mAlertPanel);
    layout.member("mConfirmBtn", mConfirmBtn);
    layout.member("mCancelBtn", mCancelBtn);
    layout.member("mCloseBtn", mCloseBtn);
    layout.member("mAlertText", mAlertText);
    layout.selector("OnClickConfirmCallBack", [this] {
        // The hook is told first, since the callback may take the box away.
        uiHooks().alertConfirmed();
        answer(confirm_);
    });
    layout.selector("OnClickCancelCallBack", [this] { answer(cancel_); });
    layout.selector("OnClickCloseCallBack", [this] { answer(cancel_); });
}

void CAlertDialog::setMode(AlertMode mode) {
    const float span = mConfirmBtn->parent() ? mConfirmBtn->parent()->width() : 0;
    if (mode == AlertMode::ConfirmAndCancel) {
        // In a parent 500 wide the two buttons go to 100 and 400, and a lone confirm button to
        // 250.
        const float fifth = std::trunc(span / 5);
        mConfirmBtn->setPositionX(fifth);
        mCancelBtn->setPositionX(4 * fifth);
        mCancelBtn->setVisible(true);
    } else if (mode == AlertMode::ConfirmOnly) {
        mConfirmBtn->setPositionX(std::trunc(span / 2));
        mCancelBtn->setVisible(false);
    }
}

void CAlertDialog::setAlertMessage(const std::optional<std::string>& confirm, const std::string& text,
                                   const std::optional<std::string>& cancel, bool useTitles) {
    confirmTitle = confirm.value_or("");
    cancelTitle = cancel.value_or("");
    // A title that was not given leaves the button as the layout made it.
    if (useTitles && confirm) retitle(*mConfirmBtn, *confirm);
    if (useTitles && cancel) retitle(*mCancelBtn, *cancel);

    message_ = text;
    const auto richText = HtmlParser::createParserHtml(toMarkup(text), kTextWidth);
    // A text 60 high is placed at 110 + 30 = 140.
    richText->place(anchor::bottomLeft, kTextMiddle + Vec2(0, std::round(richText->getHtmlParserHeight() / 2)));
    mAlertText->addChild(richText);
}

void CAlertDialog::setAlertConfirmCallbackFun(AlertCallback callback) {
    confirm_ = std::move(callback);
    if (!confirm_) leaveOnly(*mCancelBtn, *mConfirmBtn);
}

void CAlertDialog::setAlertCancelCallbackFun(AlertCallback callback) {
    cancel_ = std::move(callback);
    // A confirm button that stands alone is in the middle already.
    if (!cancel_ && mCancelBtn->isVisible()) leaveOnly(*mConfirmBtn, *mCancelBtn);
}

void CAlertDialog::onEnter() {
    WindowLayer::onEnter();
    uiHooks().alertEntered(*mConfirmBtn);
}

void CAlertDialog::onExit() {
    uiHooks().alertLeft();
    WindowLayer::onExit();
}

// Takes the callback by value: it may close the box and so destroy the member it came from, while
// this copy lives until the call returns.
void CAlertDialog::answer(AlertCallback callback) {
    if (callback) callback(*this);
}

}  // namespace qiv
