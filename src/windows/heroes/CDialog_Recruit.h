#pragma once

#include <array>
#include <span>

#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"

namespace qiv {

struct CUserHero;
struct HERO_INFO;

/// The heroes that can be recruited or got back, a row for each step of prestige that they need.
class CDialog_Recruit final : public CDialog {
public:
    CDialog_Recruit() : CDialog(DialogTypeId::Recruit) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    void updatePrestige();
    void updateHeroCount();
    void updateHeroList();

    Ref<Label> mHeroPrestige, mHeroCount;
    Ref<ScrollView> mHeroList;
    Ref<Button> mCloseBtn;
};

using CDialog_Recruit_Loader = LayoutLoader<CDialog_Recruit>;

/// One step of prestige: its number, the prestige it needs, and up to three of its heroes.
class CHero_Recruit_Panel final : public Node, public LayoutTarget {
public:
    static constexpr int kSlotCount = 3;

    static Ref<CHero_Recruit_Panel> createPanel();

    /// `number` counts the rows from 1.
    void setGroup(int number, int prestigeNeed, std::span<const int> heroIds);

private:
    struct Slot {
        Ref<Node> mHero;
        Ref<Button> mBtnHeroImage;
        Ref<Sprite> mBg, mHeroBg, mHeroImage;
        Ref<Label> mHeroName, m_HeroLevel;
        int heroId = -1;
    };

    void bind(LayoutBinder& layout) override;
    void fillSlot(Slot& slot, int index, const CUserHero& hero, const HERO_INFO& info);
    void onClickHeroImage(Button& sender);

    Ref<Label> mPrestigeLevel, mPrestige, mNoRecruitNpc;
    std::array<Slot, kSlotCount> slots_;
};

using CHero_Recruit_Panel_Loader = LayoutLoader<CHero_Recruit_Panel>;

}  // namespace qiv
