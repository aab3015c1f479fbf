#pragma once

#include <array>
#include <optional>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/ScrollView.h"
#include "model/manager/GuildRecords.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialog.h"
#include "ui/CPanel.h"
#include "ui/PagedList.h"
#include "ui/TabStrip.h"

namespace qiv {

/// The guild window of a player without a guild: all guilds ten at a time, a search, founding, and invitations.
class CDialog_Faction final : public CDialog {
public:
    enum Tab { kGuilds = 0, kInvitations = 1 };
    /// The guilds' columns: rank, name, leader, level, members, operations.
    using Columns = std::array<float, 6>;

    CDialog_Faction();
    static Ref<CDialog> createDialog(int, int);

    /// The first page of all guilds, asked for elsewhere as a search ends, is the page held from now on.
    void expectFirstPage() { list_->expect(0); }
    const PagedList& list() const { return *list_; }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void OnUpdateFaction();
    void onUpdateFactionList();
    void onUpdateInviteFactionList();
    Ref<Node> addFactionItem(int row, const GuildInfo& guild);
    void OnClickTableCallBack(int tag);
    void OnClickApplyBtnCallBack(int row) const;
    void OnClickCheckBtnCallBack(int row) const;

    Ref<Node> mTitleNode, mFactionList, mInviteList;
    std::array<Ref<Label>, 6> mHeaders, mInviteHeaders;
    Ref<ScrollView> mScrollView, mScrollView1;
    Ref<Button> mSeekBtn;
    Columns columns_{}, inviteColumns_{};
    std::array<std::int64_t, PagedList::kRows> rowGuilds_{};
    std::optional<PagedList> list_;
    TabStrip* tabs_ = nullptr;
    int tab_ = kGuilds;
};

/// Asks for a guild's name, to search for it or to found it.
class CFactionInput_Panel final : public CPopupPanel {
public:
    enum Type { kSearch = 0, kCreate = 1 };

    static Ref<CPanel> createPanel();
    void setUIType(int type) { type_ = type; }
    int type() const { return type_; }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;

    void OnClickOkBtnCallBack();
    void confirmCreateCallBack(CAlertDialog& alert);
    void cancelCallBack(CAlertDialog& alert);

    Ref<Node> mInputNode;
    Ref<EditBox> entry_;
    int type_ = kSearch;
};

using CDialog_Faction_Loader = LayoutLoader<CDialog_Faction>;
using CFactionInput_Panel_Loader = LayoutLoader<CFactionInput_Panel>;

}  // namespace qiv
