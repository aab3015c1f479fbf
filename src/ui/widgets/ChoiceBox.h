#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace qiv {

/// A check box with a caption. A tap only calls back: its owner decides whether it is ticked.
class ChoiceBox final : public Node {
public:
    static Ref<ChoiceBox> createWithSpriteFrameName(std::string_view boxFrame, std::string_view markFrame,
                                                    std::string_view text);
    ChoiceBox(std::string_view boxFrame, std::string_view markFrame, std::string_view text);

    bool getChecked() const { return checked_; }
    void setChecked(bool checked);
    /// The box takes touches on its caption too, so it grows with it.
    void setChoiceBoxText(std::string_view text);
    void setStr(std::string_view text) { setChoiceBoxText(text); }
    void TouchCallbackFun(std::function<void()> callback) { callback_ = std::move(callback); }

    bool onTouchBegan(const Touch& touch) override;

private:
    Sprite* box_;
    Sprite* mark_;
    Label* label_;
    bool checked_ = false;
    std::function<void()> callback_;
};

}  // namespace qiv
