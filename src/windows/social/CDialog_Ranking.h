#pragma once

#include <array>
#include <optional>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/controls/ScrollView.h"
#include "model/manager/RankInfoNotify.h"
#include "ui/CDialog.h"
#include "ui/PagedList.h"
#include "ui/TapCell.h"

namespace qiv {

/// One entry of a leaderboard. A player's opens the player menu; a guild's opens that guild, unless it is the
/// player's own.
class CDialog_RankingItem final : public TapCell {
public:
    using Columns = std::array<float, 5>;

    void setRankingItemInfo(RankListType type, int rank, std::int64_t id, const std::string& name, int groupIndex,
                            int value, const std::string& text, const Columns& x);
    void setFactionItemInfo(RankListType type, int rank, std::int64_t id, const std::string& name, int value1,
                            const std::string& guildText, const std::string& text, const Columns& x);

private:
    void bind(LayoutBinder& layout) override;
    void onTap(const Touch& touch) override;
    void fill(int rank, const std::array<std::string, 5>& texts, const Columns& x);

    std::array<Ref<Label>, 5> mColumns;
    Ref<Sprite> mMedal;
    RankListType type_{};
    std::int64_t id_ = -1;
    std::string name_;
};

using CDialog_RankingItem_Loader = LayoutLoader<CDialog_RankingItem>;

/// Seven leaderboards, six of players and one of guilds, a page of ten at a time.
class CDialog_Ranking final : public CDialog {
public:
    static constexpr int kTabs = 7;

    CDialog_Ranking() : CDialog(DialogTypeId::Ranking) {}
    static Ref<CDialog> createDialog(int, int);

    RankListType boardType() const { return boardType_; }
    const PagedList& list() const { return *list_; }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void SelectRankingTypeShow(int tab);
    void OnUpdateRankingList(const Payload& payload);
    /// Null for an entry of a board that this window does not show.
    Ref<Node> addRankingItem(RankListType board, const RankInfo& entry);

    Ref<NineSlice> mSelectTable;
    std::array<Ref<Node>, kTabs> titles_;
    std::array<Ref<Label>, 5> mHeaders;
    Ref<ScrollView> mScrollView;
    CDialog_RankingItem::Columns columns_{};
    std::optional<PagedList> list_;
    int tab_ = 0;
    RankListType boardType_{1};
};

using CDialog_Ranking_Loader = LayoutLoader<CDialog_Ranking>;

}  // namespace qiv
