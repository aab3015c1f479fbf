#pragma once

#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"
#include "ui/CPanel.h"

namespace qiv {

/// The attributes and the skill of the hero that the hero window shows.
class CDialog_DaoYou_Property final : public CDialog {
public:
    CDialog_DaoYou_Property() : CDialog(DialogTypeId::HeroProperty) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    /// Built anew only when another hero is selected.
    void updateSheet();

    Ref<ScrollView> mScrollView;
    Ref<Node> mPropertyPanel;
    Ref<Label> mTotalFight, mPropertyName, mSkillName;
    Ref<Button> mSkillBtn, mCloseBtn;
    int heroId_ = -1;
};

using CDialog_DaoYou_Property_Loader = LayoutLoader<CDialog_DaoYou_Property>;

/// A row of the skill list: a skill's name and what it does.
class CDialog_Skill_Panel final : public Node, public LayoutTarget {
public:
    static Ref<CDialog_Skill_Panel> createPanel();

    void setSkillItemInfo(const std::string& name, const std::string& description);

private:
    void bind(LayoutBinder& layout) override;

    Ref<Label> mName, mDesc;
};

/// Every skill that a hero can have, from the top down.
class CSkillList_Panel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;

    Ref<ScrollView> mScrollView;
};

}  // namespace qiv
