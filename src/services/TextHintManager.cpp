#include "services/TextHintManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Singleton.h"

namespace qiv {
namespace {

constexpr float kInterval = 0.5f;
constexpr Vec2 kStart{0, -100};
constexpr Vec2 kEnd{0, 300};
constexpr float kSideMargin = 20;
/// As wide as the login screen's windows.
constexpr float kLongestLine = 600;

}  // namespace

TextHintManager& TextHintManager::sharedManager() {
    return singleton<TextHintManager>();
}

TextHintManager::TextHintManager() {
    scope_.schedule("show", kInterval, [this] { onUpdateTime(); });
}

void TextHintManager::onUpdateTime() {
    Scene* scene = director().runningScene();
    if (texts_.empty() || !scene) return;

    const Vec2 center = director().visibleCenter();
    const auto hint = scene->add<Label>(texts_.front(), Font("Arial-BoldMT", 40), colors::yellow);
    texts_.pop_front();
    hint->setOutline(colors::black, 2);  // Yellow alone is lost on paper and mist.
    // A long text wraps rather than shrinks, and stays within the windows that it passes over.
    const float longest = std::min(director().visibleSize().width - 2 * kSideMargin, kLongestLine);
    if (hint->width() > longest) {
        hint->setDimensions({longest, 0});
        hint->setAlignment(HAlign::Center);
    }
    hint->setPosition(center + kStart);
    hint->runAction(action::sequence({action::moveTo(0.5f, center), action::delay(0.2f),
                                      action::moveTo(0.3f, center + kEnd), action::removeSelf()}));
}

}  // namespace qiv
