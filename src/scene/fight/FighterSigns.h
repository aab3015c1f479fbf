#pragma once

#include <array>

#include "scene/fight/SpellNamePanel.h"
#include "ui/widgets/Progress.h"

namespace qiv {

enum class FightBanner { Critical, Counter, Dodge, Parry };

/// All that is read above a fighter: name, bars, rising numbers, banners and the skill's name. Its origin is the
/// fighter's foot point.
class FighterSigns final : public Node {
public:
    FighterSigns();

    Label& nameLabel() const { return *name_; }
    Progress& hpBar() const { return *hpBar_; }
    Progress& mpBar() const { return *mpBar_; }

    void showHPNumber(int delta) { showNumber(delta < 0 ? *hpLoss_ : *hpGain_, delta); }
    void showMPNumber(int delta) { showNumber(*mpChange_, delta); }
    void showBanner(FightBanner banner);
    void showSkillName(std::string_view name);

    /// Name and bars.
    void setStatusVisible(bool visible);
    /// Takes the numbers, the banners and the skill's name away at once.
    void clearAnnouncements();

private:
    Progress* addBar(std::string_view fillFrame, float height);
    AtlasLabel* addNumber(std::string_view font);
    void addAnnouncement(const Ref<Node>& node, Vec2 anchor, float height);
    static void showNumber(AtlasLabel& label, int delta);

    Label* name_;
    Progress* hpBar_;
    Progress* mpBar_;
    AtlasLabel* hpLoss_;
    AtlasLabel* hpGain_;
    AtlasLabel* mpChange_;
    std::array<Ref<Sprite>, 4> banners_;
    Ref<SpellNamePanel> skillName_;
    std::vector<Node*> announcements_;
};

}  // namespace qiv
