/*
 * Declares the window for a won floor, whose widgets are held in fixed arrays that set how many
 * stars, tip lines and heroes it can show.
 */
#pragma once

#include <array>

#include "engine/Label.h"
#include "windows/common/BattleResultPanel.h"

namespace qiv {

struct FightResult;

/// A floor has been won: its stars, scores, rewards and the heroes' experience.
class CInstance_BattlesWonPanel final : public BattleResultPanel {
public:
    static Ref<CPanel> createPanel();

private:
    // The widgets of one hero, bound together under one index and shown or hidden together.
    struct HeroSlot {
        Ref<Node> background;
        Ref<Sprite> head;
        Ref<Label> name;
        Ref<Label> expCaption;
        Ref<Label> exp;

        void setVisible(bool visible) const;
    };

    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    void updateResult();
    void setStarShowAndHide(int stars);
    void showHeroes(const FightResult& result);

    // The size is also the cap on the stars shown.
    std::array<Ref<Sprite>, 3> mStars;
    std::array<Ref<Label>, 2> mWinTips;
    Ref<Label> mGongJiDeFen;
    Ref<Label> mFangYuDeFen;
    Ref<Label> mHeJiDeFen;
    Ref<Node> mItemList;
    // Slot i belongs to entry i of the result's heroes; further entries are not shown.
    std::array<HeroSlot, 5> heroSlots_;
};

using CInstance_BattlesWonPanel_Loader = LayoutLoader<CInstance_BattlesWonPanel>;

}  // namespace qiv
