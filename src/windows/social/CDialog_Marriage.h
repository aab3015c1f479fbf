#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "model/user/RandomUserNotify.h"
#include "ui/CDialog.h"
#include "windows/social/PlayerRow.h"

namespace qiv {

/// The player's marriage: the partner, the tree that the couple grows, its care and its prices, and divorce. A single
/// player sees only the way to match-making.
class CDialog_Marriage final : public CDialog {
public:
    CDialog_Marriage() : CDialog(DialogTypeId::Marriage) {}
    static Ref<CDialog> createDialog(int, int);

    /// The fill of a growth bar `fullWidth` wide: empty for a level that needs no experience, and never past the end.
    static int growthWidth(int fullWidth, int exp, int levelExp);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    void MarriageInit();
    void OnUpdateMarriage();
    void showTree(int level);

    Ref<Button> mFindMateBtn, mAgreeLiHunBtn, mXYLiHunBtn;
    Ref<Node> mMarriageNode;
    Ref<Label> mLevel, mPeiYangNum, mExp, mLostTongBi, mLostLingShi, mName, mBanLvName;
    Ref<Sprite> mIcon, mTree;
    Ref<NineSlice> mGrowUp, mGrowUpBg;
    float growUpWidth_ = 0;
};

/// Match-making: unmarried players picked by the server. A tap on one proposes.
class CDialog_MarriageHero final : public CDialog {
public:
    CDialog_MarriageHero() : CDialog(DialogTypeId::MarriageHero) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    void OnUpdateMarriageHeroList(const RandomUserNotify& users);

    Ref<ScrollView> mScrollView;
};

/// A candidate, whose mark at the right tells whether the player has proposed.
class CDialog_MarriageHero_Panel final : public PlayerRow {
public:
    void setMarriageHeroItemInfo(const PlayerLine& player);
    /// Tells whether the player has proposed.
    const Sprite& mark() const { return *mHand; }

private:
    void onLoaded() override;
    void onSingleClick() override;
};

using CDialog_Marriage_Loader = LayoutLoader<CDialog_Marriage>;
using CDialog_MarriageHero_Loader = LayoutLoader<CDialog_MarriageHero>;
using CDialog_MarriageHero_Panel_Loader = LayoutLoader<CDialog_MarriageHero_Panel>;

}  // namespace qiv
