#pragma once

#include <array>

#include "scene/fight/SpellNamePanel.h"

namespace qiv {

enum class FightBanner { Critical, Counter, Dodge, Parry };

/// What pops up over a fighter for a moment: rising numbers, banners and the name of a skill. Its origin is the
/// fighter's foot point.
class FighterSigns final : public Node {
public:
    FighterSigns();

    void showHPNumber(int delta) { showNumber(delta < 0 ? *hpLoss_ : *hpGain_, delta); }
    void showMPNumber(int delta) { showNumber(*mpChange_, delta); }
    void showBanner(FightBanner banner);
    void showSkillName(std::string_view name);

    /// Takes them all away at once.
    void clear();

private:
    AtlasLabel* addNumber(std::string_view font);
    void addSign(const Ref<Node>& node, Vec2 anchor, float height);
    static void showNumber(AtlasLabel& label, int delta);

    AtlasLabel* hpLoss_;
    AtlasLabel* hpGain_;
    AtlasLabel* mpChange_;
    std::array<Ref<Sprite>, 4> banners_;
    Ref<SpellNamePanel> skillName_;
};

}  // namespace qiv
