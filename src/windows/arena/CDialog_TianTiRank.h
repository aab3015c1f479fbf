#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"
#include "ui/TapCell.h"

namespace qiv {

struct TournamentTopUser;

/// One of the arena's best: a tap offers what can be done with that player.
class CDialog_TianTiRankItem final : public TapCell {
public:
    void setTianTiRankItemInfo(const TournamentTopUser& user);
    void onSingleClick() const;

private:
    void bind(LayoutBinder& layout) override;
    void onTap(const Touch&) override { onSingleClick(); }

    Ref<Sprite> mBg;
    Ref<Sprite> mIcon;
    Ref<Label> mIdStr;
    Ref<Label> mName;
    Ref<Label> mLevelStr;
    Ref<Label> mFightStr;
    Ref<Label> mChiPingStr;
    std::int64_t userCode_ = -1;
    std::string name_;
};

/// The arena's best players, as the server lists them.
class CDialog_TianTiRank final : public CDialog {
public:
    CDialog_TianTiRank() : CDialog(DialogTypeId::TianTiRank) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    void onUpdateUserlist(const Payload& payload);

    Ref<ScrollView> mScrollView;
};

using CDialog_TianTiRank_Loader = LayoutLoader<CDialog_TianTiRank>;
using CDialog_TianTiRankItem_Loader = LayoutLoader<CDialog_TianTiRankItem>;

}  // namespace qiv
