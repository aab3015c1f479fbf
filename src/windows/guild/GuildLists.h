#pragma once

#include <array>
#include <optional>

#include "engine/Label.h"
#include "engine/controls/ScrollView.h"
#include "model/manager/GuildRecords.h"
#include "ui/CDialog.h"
#include "ui/PagedList.h"

namespace qiv {

/// Another guild, with its members. It goes back to the window it was opened from.
class CDialog_FactionInfo final : public CDialog {
public:
    CDialog_FactionInfo() : CDialog(DialogTypeId::FactionInfo) {}
    static Ref<CDialog> createDialog(int returnTo, int);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void onUpdateFactionBaseInfo();
    void onUpdateFactionInfolist();
    void goBack();

    Ref<Label> mFactionName, mBangZhuName, mLevelNum, mPaiMingNum, mHeroNum, mExpNum, mNotice;
    std::array<Ref<Label>, 4> mHeaders;
    Ref<Node> mHeroList;
    Ref<ScrollView> mScrollView;
    std::array<float, 4> columns_{};
};

/// The ranking of all guilds, for a member, ten at a time.
class CDialog_FactionList final : public CDialog {
public:
    CDialog_FactionList() : CDialog(DialogTypeId::FactionList) {}
    static Ref<CDialog> createDialog(int, int);
    const PagedList& list() const { return *list_; }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onUpdateFactionList();
    Ref<Node> addFactionListItem(int row, const GuildInfo& guild);

    std::array<Ref<Label>, 6> mHeaders;
    Ref<ScrollView> mScrollView;
    std::array<float, 6> columns_{};
    std::array<std::int64_t, PagedList::kRows> rowGuilds_{};
    std::optional<PagedList> list_;
};

/// The players who ask to join the player's guild.
class CDialog_FactionApplyList final : public CDialog {
public:
    CDialog_FactionApplyList() : CDialog(DialogTypeId::FactionApplyList) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onUpdateFactionApplyList();

    std::array<Ref<Label>, 3> mHeaders;
    Ref<Node> mNode;
    Ref<ScrollView> mScrollView;
    Ref<Label> mNoApplications;
    std::array<float, 3> columns_{};
};

/// The members of the player's guild; each but the player has a button for the player menu.
class CDialog_FactionMemberList final : public CDialog {
public:
    CDialog_FactionMemberList() : CDialog(DialogTypeId::FactionMemberList) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onUpdateFactionMemberList();

    std::array<Ref<Label>, 5> mHeaders;
    Ref<Node> mNode;
    Ref<ScrollView> mScrollView;
    std::array<float, 5> columns_{};
};

using CDialog_FactionInfo_Loader = LayoutLoader<CDialog_FactionInfo>;
using CDialog_FactionList_Loader = LayoutLoader<CDialog_FactionList>;
using CDialog_FactionApplyList_Loader = LayoutLoader<CDialog_FactionApplyList>;
using CDialog_FactionMemberList_Loader = LayoutLoader<CDialog_FactionMemberList>;

}  // namespace qiv
