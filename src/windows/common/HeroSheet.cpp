/*
 * Shows a hero's race, level, strength, experience, standing figure and equipment, and builds the
 * text of the hero's attributes. bind() creates the parts that the layout lacks, namely the
 * progress bar, the figure and one item cell per equipment slot, and show() refills them for each
 * hero.
 */
#include "windows/common/HeroSheet.h"

#include "configs/ConfigCenter.h"
#include "model/user/CUserOwn.h"
#include "ui/animation/BitmapAnimation.h"
#include "ui/widgets/Progress.h"
#include "util/I18N.h"
#include "windows/common/CHero_Goods_Panel.h"

namespace qiv {
namespace {

/// From the middle of the figure's frame to its feet.
constexpr Vec2 kFeetOffset{0, -50};
constexpr float kExperienceFontSize = 18;
constexpr int kHealth = 4, kMorale = 3;

}  // namespace

std::string heroAttributeText(const CUserHero& hero) {
    std::string text = formatText("%s%d\n", tr("CMDERTIPFORMAT_BASICINFO3"), hero.fightLevel);
    text += formatText("%s%d\n\n", I18N::getAttribInfoName(kHealth), hero.attribs[kHealth]);
    for (int index = 0; index < kAttribCount; ++index) {
        // Health already stands at the top, apart from the rest. Morale is not shown either, but
        // its place in the list becomes a blank line that parts the attributes before it from
        // those after it.
        if (index == kHealth) continue;
        text += index == kMorale ? formatText("%s\n", " ")
                                 : formatText("%s%d\n", I18N::getAttribInfoName(index), hero.attribs[index]);
    }
    return text;
}

void HeroSheet::bind(LayoutBinder& layout) {
    layout.member("mHeroRace", mHeroRace);
    layout.member("mHeroLevel", mHeroLevel);
    layout.member("mHeroZhanLi", mHeroZhanLi);
    layout.member("mExpProgress", mExpProgress);
    layout.member("mHeroImage", mHeroImage);
    layout.members("mEquip%d", mEquip, 1);

    experience_ = mExpProgress->add<Progress>("progress.png", "", true);
    experience_->setContentSize(mExpProgress->contentSize());
    experience_->label()->setFontSize(kExperienceFontSize);

    figure_ = mHeroImage->add<BitmapAnimation_New>();
    figure_->setPosition(mHeroImage->contentSize().center() + kFeetOffset);

    for (int slot = 0; slot < CUserHero::kEquipmentSlotCount; ++slot) {
        const auto cell = CHero_Goods_Panel::createPanel(ItemContext::Equipment, slot);
        mEquip[slot]->addChild(cell);
        cells_[slot] = cell;
    }
}

bool HeroSheet::show(const CUserHero& hero) {
    const HERO_INFO* info = tables().hero.getHeroInfo(hero.heroId);
    // Checked before anything is drawn, so on false the sheet still shows the hero it had.
    if (!info) return false;
    mHeroRace->setText(I18N::getRaceName(info->race));
    mHeroLevel->setText(std::to_string(hero.level));
    mHeroZhanLi->setText(std::to_string(hero.fightLevel));
    experience_->setMaxValue(tables().levelExp.getLevelExp(hero.level));
    experience_->setValue(hero.exp);
    // For a model of 12 this plays "12_fight_stand_f" from "images/hero/fight/12_f".
    figure_->playAnimation(formatText("images/hero/fight/%d_f", info->modelId),
                           formatText("%d_%s_f", info->modelId, "fight_stand"), false, true);
    showEquipment(hero);
    return true;
}

void HeroSheet::showEquipment(const CUserHero& hero) {
    for (int slot = 0; CHero_Goods_Panel * cell : cells_) {
        // The slot moves on before the check for a missing cell, or every later cell would show
        // its neighbour's item.
        const std::int64_t code = hero.getEquipment(slot++);
        if (!cell) continue;
        cell->setVisible(code != 0);
        // Called for a code of 0 too, which clears what the last hero wore there.
        cell->setItemInfo(code, owner_ == Owner::OtherPlayer);
        // The code of another player's item is made up, so it may equal that of the item the player strengthened.
        if (owner_ == Owner::Player && code != 0 && code == player().equippingItemCode)
            playEffectOnce(*cell, "qianghua_finish_ani", cell->contentSize().center());
    }
}

}  // namespace qiv
