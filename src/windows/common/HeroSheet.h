#pragma once

#include <array>
#include <string>

#include "engine/Label.h"
#include "model/user/CUserHero.h"

namespace qiv {

class BitmapAnimation_New;
class CHero_Goods_Panel;
class LayoutBinder;
class Progress;

/// The lines of a hero's details: health first, then the three that practice and seals raise, a blank, and the
/// rest; morale is left out.
std::string heroAttributeText(const CUserHero& hero);

/// The part of a window that shows one hero: figure, race, level, experience, fight level and equipment.
class HeroSheet {
public:
    enum class Owner { Player, OtherPlayer };

    explicit HeroSheet(Owner owner) : owner_(owner) {}

    /// Binds the sheet's members and fills their frames with the bar, the figure and the cells.
    void bind(LayoutBinder& layout);

    /// False, with nothing changed, for a hero that the table lacks.
    bool show(const CUserHero& hero);
    void showEquipment(const CUserHero& hero);

private:
    Ref<Label> mHeroRace, mHeroLevel, mHeroZhanLi;
    Ref<Node> mExpProgress, mHeroImage;
    std::array<Ref<Node>, CUserHero::kEquipmentSlotCount> mEquip;

    Owner owner_;
    Progress* experience_ = nullptr;
    BitmapAnimation_New* figure_ = nullptr;
    std::array<CHero_Goods_Panel*, CUserHero::kEquipmentSlotCount> cells_{};
};

}  // namespace qiv
