/*
 * Fills the window shown after a won floor from the player's stored instance result. Loading the
 * layout binds the stars, labels and hero slots by name; on entering, updateResult() reads the
 * result and hands its parts to the helpers for stars, rewards and heroes. Nothing is kept here
 * but the widgets, so the result must be in place before the window enters.
 */
#include "windows/instances/CInstance_BattlesWonPanel.h"

#include "model/user/CUserFight.h"
#include "model/user/CUserOwn.h"
#include "util/Format.h"
#include "util/I18N.h"

namespace qiv {

Ref<CPanel> CInstance_BattlesWonPanel::createPanel() {
    return CInstance_BattlesWonPanel_Loader::load("UIRES/Instance_BattlesWonPanel.ccbi");
}

void CInstance_BattlesWonPanel::bind(LayoutBinder& layout) {
    BattleResultPanel::bind(layout);
    layout.members("mStar%d", mStars);
    layout.members("mWinTip%d", mWinTips);
    layout.member("mGongJiDeFen", mGongJiDeFen);
    layout.member("mFangYuDeFen", mFangYuDeFen);
    layout.member("mHeJiDeFen", mHeJiDeFen);
    layout.member("mItemList", mItemList);
    // The layout numbers its slots from 0, so the five slots bind mHeroBg0 to mHeroBg4, and
    // likewise for the other parts.
    for (int i = 0; i < std::ssize(heroSlots_); ++i) {
        HeroSlot& slot = heroSlots_[i];
        layout.member(formatText("mHeroBg%d", i), slot.background);
        layout.member(formatText("mHeroHead%d", i), slot.head);
        layout.member(formatText("mHeroName%d", i), slot.name);
        layout.member(formatText("mExpText%d", i), slot.expCaption);
        layout.member(formatText("mExpValue%d", i), slot.exp);
    }
}

void CInstance_BattlesWonPanel::onEnter() {
    BattleResultPanel::onEnter();
    updateResult();
}

void CInstance_BattlesWonPanel::updateResult() {
    const FightResult& result = player().fight().instanceResult;
    // Capped at the pictures there are, since the count is used as an index bound: 5 stars would
    // light 3.
    const int stars = std::min<int>(result.stars, std::ssize(mStars));
    setStarShowAndHide(stars);
    for (int line = 0; line < std::ssize(mWinTips); ++line) {
        // Two stars fill the lines from INSTANCE_ASSESS_INFO2_0 and INSTANCE_ASSESS_INFO2_1; with
        // none both lines are blanked.
        mWinTips[line]->setText(stars == 0 ? "" : tr(formatText("INSTANCE_ASSESS_INFO%d_%d", stars, line)));
    }

    mGongJiDeFen->setText(std::to_string(result.attackScore));
    mFangYuDeFen->setText(std::to_string(result.defenceScore));
    // The combined score is the mean of the other two: 80 and 90 make 85.
    mHeJiDeFen->setText(std::to_string((result.attackScore + result.defenceScore) / 2));

    // Split into two lists that run in step: the count at a position belongs to the id at the same
    // position.
    std::vector<int> itemIds;
    std::vector<int> counts;
    for (const auto& [itemId, count] : result.items) {
        itemIds.push_back(itemId);
        counts.push_back(count);
    }
    showRewards(*mItemList, itemIds, counts);
    showHeroes(result);
}

// Lights the first stars only; the others keep the picture that the layout gave them.
void CInstance_BattlesWonPanel::setStarShowAndHide(int stars) {
    for (int i = 0; i < stars; ++i) mStars[i]->setPicture("yellow_star.png");
}

void CInstance_BattlesWonPanel::showHeroes(const FightResult& result) {
    for (std::size_t i = 0; i < heroSlots_.size(); ++i) {
        const HeroSlot& slot = heroSlots_[i];
        // The bounds test comes first, so with three heroes slots 3 and 4 get null and are hidden.
        // A hero the player no longer has hides its slot too, and the later ones do not move up.
        const CUserHero* hero = i < result.heroes.size() ? player().getHero(result.heroes[i].heroId) : nullptr;
        slot.setVisible(hero != nullptr);
        if (!hero) continue;
        slot.name->setText(hero->getName_UTF8());
        slot.head->setPicture(hero->getIconName());
        slot.exp->setText(formatText(" +%d", result.heroes[i].exp));
    }
}

void CInstance_BattlesWonPanel::HeroSlot::setVisible(bool visible) const {
    for (Node* node : std::initializer_list<Node*>{background, head, name, expCaption, exp}) node->setVisible(visible);
}

}  // namespace qiv
