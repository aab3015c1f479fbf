#pragma once

#include "engine/controls/Button.h"
#include "engine/layout/LayoutLoader.h"
#include "ui/widgets/Progress.h"
#include "ui/widgets/TouchableSprite.h"

namespace qiv {

/// The player's portrait, name, power and purse at the top left of the world and of fights.
class UserHeadPanel final : public Layer, public LayoutTarget {
public:
    static Ref<UserHeadPanel> createPanel();

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void onUpdateFaction();
    void onUpdateCurrency();
    void onUpdateLevelExp();
    void onUpdateVIP();
    void onUpdateTotalFightLevel();
    void onUpdatePunch();

    Ref<Label> mLaberLevel;
    Ref<Label> mLabelCash;
    Ref<Label> mLabelCopper;
    Ref<Label> mLabelNickName;
    Ref<Node> mFightlevelNode;
    Ref<Button> mBtnHead;
    Ref<Node> mNodeExp;
    Ref<Sprite> mSpriteVIP;
    Ref<AtlasLabel> fightLevel_;
    Ref<Progress> energy_;
    /// Only while the guild's sign-in bonus lasts.
    Ref<CTouchableSprite> punchIcon_;
};

using UserHead_Panel_Loader = LayoutLoader<UserHeadPanel>;

}  // namespace qiv
