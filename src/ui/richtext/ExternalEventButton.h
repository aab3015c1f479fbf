#pragma once

#include "engine/Label.h"

namespace qiv {

/// Is given a name button's type, id and name, and its place in the world.
using HtmlButtonCallback = std::function<void(int type, std::int64_t id, const std::string& name, Vec2 point)>;

/// A name in rich text that reports to its callback as soon as it is touched.
class ExternalEventButton final : public Layer {
public:
    static Ref<ExternalEventButton> createExternalEventButton(Vec2 at, std::string_view label, Color color, int size);
    ExternalEventButton(std::string_view label, Color color, int size);

    void setCallback(int type, std::int64_t id, std::string name, HtmlButtonCallback callback);
    Size getExternalEventButtonSize() const { return contentSize(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { title_->setColor(titleColor_); }
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    Label* title_;
    Color titleColor_;
    HtmlButtonCallback callback_;
    int type_ = -1;
    std::int64_t id_ = -1;
    std::string userName_;
};

}  // namespace qiv
