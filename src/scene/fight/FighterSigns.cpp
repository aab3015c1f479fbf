/*
 * Shows the short-lived signs over one fighter. The constructor makes the signs once and leaves
 * them at opacity 0; showing one stops its running actions, sets its starting look and plays a
 * sequence that ends with it faded out. The signs are thus reused, and a new value cuts off the
 * earlier one on the same sign.
 */
#include "scene/fight/FighterSigns.h"

#include "util/Format.h"

namespace qiv {
namespace {

// Heights above the foot point.
constexpr float kTextHeight = 155;
constexpr float kRisenHeight = 185;
constexpr float kSkillNameHeight = 200;

constexpr float kVanishedScale = 0.01f;

/// In the order of FightBanner.
constexpr std::array kBannerFrames{"fight_baoji.png", "fight_fanji.png", "fight_shanbi.png", "fight_gedang.png"};

// Scale and opacity are set anew because the sign may be caught in the middle of an earlier run.
// It grows for 0.2 seconds, stays for 0.4 and then goes by `leaving`.
void popUp(Node& node, Ref<Action> leaving) {
    node.stopAllActions();
    node.setScale(kVanishedScale);
    node.setOpacity(0);
    node.runAction(action::sequence(
        {action::spawn({action::scaleTo(0.2f, 1), action::fadeIn(0.2f)}), action::delay(0.4f), std::move(leaving)}));
}

}  // namespace

FighterSigns::FighterSigns() {
    // The frames below are looked up by name, so their sheet must be loaded before the sprites are
    // made.
    frameCache().addSheet("UIRES/ccbResources/fight_ui.plist");

    // A parried blow shows a banner and a number together: one hangs from the line that the other rises from.
    for (std::size_t i = 0; i < banners_.size(); ++i) {
        banners_[i] = make<Sprite>(kBannerFrames[i]);
        addSign(banners_[i], anchor::top, kTextHeight);
    }
    skillName_ = SpellNamePanel::createWithSpriteFrameName("fight_skillbg.png");
    if (skillName_) addSign(skillName_, anchor::center, kSkillNameHeight);
    hpLoss_ = addNumber("images/fonts/HP_number.plist");
    hpGain_ = addNumber("images/fonts/MP_number.plist");
    mpChange_ = addNumber("images/fonts/MP_number.plist");
}

AtlasLabel* FighterSigns::addNumber(std::string_view font) {
    const auto label = make<AtlasLabel>("", font);
    addSign(label, anchor::bottom, kTextHeight);
    return label;
}

void FighterSigns::addSign(const Ref<Node>& node, Vec2 anchor, float height) {
    node->place(anchor, {0, height});
    node->setOpacity(0);
    addChild(node);
}

void FighterSigns::showNumber(AtlasLabel& label, int delta) {
    // A loss brings its own minus sign; a gain, and zero too, gets a plus: -30, +30, +0.
    label.setText(delta < 0 ? formatText("%d", delta) : formatText("+%d", delta));
    label.stopAllActions();
    // The last run has left the number at its risen height, or somewhere on the way there.
    label.setPositionY(kTextHeight);
    label.setScale(0.1f);
    label.setOpacity(kOpaque);
    label.runAction(action::sequence({
        action::spawn({action::scaleTo(0.3f, 1), action::moveTo(0.3f, {0, kRisenHeight})}),
        action::delay(0.5f),
        action::spawn({action::scaleTo(0.2f, 1.5f, 1), action::fadeOut(0.2f)}),
    }));
}

void FighterSigns::showBanner(FightBanner banner) {
    // The critical banner alone shrinks while it fades; the others pass no second action.
    const Ref<Action> shrinking = banner == FightBanner::Critical ? action::scaleTo(0.4f, kVanishedScale) : nullptr;
    popUp(*banners_.at(static_cast<std::size_t>(banner)), action::spawn({action::fadeOut(0.4f), shrinking}));
}

void FighterSigns::showSkillName(std::string_view name) {
    if (!skillName_) return;
    skillName_->setSpellName(name);
    popUp(*skillName_, action::fadeOut(0.4f));
}

void FighterSigns::clear() {
    for (const Ref<Node>& node : children()) {
        node->stopAllActions();
        node->setOpacity(0);
    }
}

}  // namespace qiv
