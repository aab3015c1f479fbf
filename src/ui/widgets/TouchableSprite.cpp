/*
 * Looks up frames by name and opens text tooltips for the widgets, and creates the two touchable
 * sprites. Creation by name goes through widgetFrame, so an unknown name is reported there and
 * comes back as a null sprite, which callers must check for.
 */
#include "ui/widgets/TouchableSprite.h"

#include "engine/Log.h"
#include "ui/CPanelManager.h"
#include "ui/CTooltipPanel.h"

namespace qiv {

Ref<SpriteFrame> widgetFrame(std::string_view name) {
    auto frame = frameCache().find(name);
    if (!frame) softAssert(false, fmt::format("Invalid spriteFrameName: {}", name));
    return frame;
}

bool showTooltipOnTouch(const Node& node, const Touch& touch, const std::string& text) {
    if (text.empty() || !node.hitTest(touch.location)) return false;
    auto* panel = CPanelManager::getInstance().openTooltip<CTooltipPanel>(TooltipKind::Text, node.worldPosition());
    if (panel) panel->setTooltip(text);
    // The touch counts as handled once it hits a node with a text, even if no panel could be
    // opened.
    return true;
}

Ref<CTouchableSprite> CTouchableSprite::createWithSpriteFrame(Ref<SpriteFrame> frame) {
    return frame ? make<CTouchableSprite>(std::move(frame)) : nullptr;
}

Ref<CTouchableSprite> CTouchableSprite::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrame(widgetFrame(name));
}

Ref<CMaskSprite> CMaskSprite::createWithSpriteFrame(Ref<SpriteFrame> frame) {
    return frame ? make<CMaskSprite>(std::move(frame)) : nullptr;
}

Ref<CMaskSprite> CMaskSprite::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrame(widgetFrame(name));
}

}  // namespace qiv
