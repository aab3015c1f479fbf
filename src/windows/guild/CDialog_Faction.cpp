/*
 * Browses guilds page by page, lists invitations on a second tab, and runs the popup that takes a
 * name for searching or founding. Requests go to the server, and the rows are rebuilt from
 * GuildManager's data whenever an observed note arrives. Row buttons carry a row number, which
 * rowGuilds_ turns into a guild id, so that array is refilled together with the rows. The popup
 * finds the window through CDialogManager and also works when the window is not there.
 */
#include "windows/guild/CDialog_Faction.h"

#include "model/manager/GuildManager.h"
#include "network/GameServerChannel.h"
#include "network/requests/GuildRequests.h"
#include "services/Hints.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/LineEntry.h"
#include "ui/RowList.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/guild/CDialog_FactionItemInfo.h"
#include "windows/guild/GuildCells.h"

namespace qiv {
namespace {

namespace requests = CMessageHandlerCollection;

/// Only shown: the server decides what founding costs.
constexpr int kFoundingPrice = 100000;
constexpr float kApplyShift = 52;
constexpr float kViewShift = 60;
constexpr float kInviteGap = 10;
constexpr int kNameLength = 512;

GuildManager& guilds() {
    return GuildManager::sharedManager();
}

// Asks for a page of the full list, with the search flag off. The popup ends a running search
// through the same request, for page 0.
void askForPage(int page) {
    requests::CG_GUILD_LIST_Generator(gameChannel(), page, false, "");
}

}  // namespace

CDialog_Faction::CDialog_Faction() : CDialog(DialogTypeId::Faction) {}

Ref<CDialog> CDialog_Faction::createDialog(int, int) {
    return CDialog_Faction_Loader::load("UIRES/Faction.ccbi");
}

void CDialog_Faction::bind(LayoutBinder& layout) {
    layout.member("mTitleNode", mTitleNode);
    layout.member("mFactionList", mFactionList);
    layout.member("mInviteList", mInviteList);
    std::size_t i = 0;
    // The order fixes the column indexes used further down, such as 3 for the level and 5 for the
    // buttons. Each name serves both tabs: "mId" binds mHeaders[0], and "mId1" binds
    // mInviteHeaders[0].
    for (const char* name : {"mId", "mName", "mBangZhu", "mLevel", "mRoleNum", "mOperate"}) {
        layout.member(name, mHeaders[i]);
        layout.member(std::string(name) + "1", mInviteHeaders[i]);
        ++i;
    }
    layout.member("mScrollView", mScrollView);
    layout.member("mScrollView1", mScrollView1);
    layout.member("mSeekBtn", mSeekBtn);
    layout.selector("OnClickCloseBtn", [this] { close(); });
    // The 0 here and the 1 below are the values of CFactionInput_Panel::kSearch and kCreate.
    layout.selector("OnClickSeekBtnCallBack", [] { CPanelManager::getInstance().openFactionInputPanel(0); });
    layout.selector("OnClickCreateBtnCallBack", [] { CPanelManager::getInstance().openFactionInputPanel(1); });
    layout.selector("OnClickRejectBtnCallBack", [] { guilds().requestRefuseAllInvits(); });
}

void CDialog_Faction::onLoaded() {
    // Cells are placed by the headers' positions, so the columns have to be measured before
    // onEnter builds the first rows.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        columns_[i] = columnOf(*mHeaders[i], *mScrollView);
        inviteColumns_[i] = columnOf(*mInviteHeaders[i], *mScrollView1);
    }
    list_.emplace(*mScrollView, PagedList::Pull{}, askForPage,
                  [](int page) { return tr("FACTIONITEM_INFO_LOADINGTIP", page); });
    mScrollView->setDelegate([this] { list_->onScroll(tab_ != kGuilds); });

    const Size tabSize(mTitleNode->width() / 2, mTitleNode->height());
    tabs_ = mTitleNode->add<TabStrip>([this](int tag) { OnClickTableCallBack(tag); }, tabSize);
    tabs_->addTab(tr("FACTIONITEM_TITLE_5"), kGuilds);
    tabs_->addTab(tr("FACTION_TITLE_INVITELIST"), kInvitations);
}

void CDialog_Faction::onEnter() {
    CDialog::onEnter();
    mSeekBtn->setVisible(true);
    // Draws what GuildManager already holds, then asks for the held page again; the answer is
    // drawn through the note observed below.
    OnUpdateFaction();
    list_->request(list_->page());
    observe(note::GUILDLIST_UPDATE, &CDialog_Faction::OnUpdateFaction);
    observe(note::OPEN_GUILD_PANEL, [] { CDialogManager::getInstance().openDialog(DialogTypeId::FactionItem); });
    observe(note::GUILD_INVITE_UPDATE, &CDialog_Faction::onUpdateInviteFactionList);
}

void CDialog_Faction::OnUpdateFaction() {
    mFactionList->setVisible(tab_ == kGuilds);
    mInviteList->setVisible(tab_ == kInvitations);
    // Just the visible tab is rebuilt. A guild list that arrives while the invitations are shown
    // is drawn on the way back, because changing tabs runs this method too.
    if (tab_ == kGuilds) {
        onUpdateFactionList();
    } else {
        onUpdateInviteFactionList();
    }
}

// The page held is kept across a change of tabs, so that the hints and the next pull follow what is shown.
void CDialog_Faction::OnClickTableCallBack(int tag) {
    if (tag != kGuilds && tag != kInvitations) return;
    if (tag == tab_) return;
    tab_ = tag;
    OnUpdateFaction();
}

void CDialog_Faction::onUpdateFactionList() {
    const bool searching = guilds().searching;
    mSeekBtn->setPicture(searching ? "canelfind_btn.png" : "sousuobangpai_btn.png");
    mSeekBtn->setPicture(searching ? "canelfind_btndown.png" : "sousuobangpai_btndown.png", ButtonState::Highlighted);
    mSeekBtn->setTitle(tr(searching ? "FACTION_BTN_CANCELSEARCH" : "FACTION_BTN_SEARCH"));

    // What a search found is a first page of its own.
    if (searching) list_->expect(0);
    // Cleared first, so that a page shorter than the last one leaves no old ids behind its final
    // row.
    rowGuilds_ = {};
    std::vector<Ref<Node>> rows;
    for (const GuildInfo* guild : inRankOrder(guilds().guildList)) {
        // rowGuilds_ has kRows entries and addFactionItem writes to it without a bounds check, so
        // a longer list has to be cut here.
        if (std::ssize(rows) == PagedList::kRows) break;
        rows.push_back(addFactionItem(static_cast<int>(rows.size()), *guild));
    }
    list_->show(guilds().guildTotal, std::move(rows), columns_[3]);
}

// Builds one guild's line and records its id under the row number that the buttons capture.
Ref<Node> CDialog_Faction::addFactionItem(int row, const GuildInfo& guild) {
    rowGuilds_[row] = guild.guildId;
    const auto line = guildLine(guild, mScrollView->width(), columns_);
    const float y = PagedList::kPitch / 2;
    const auto apply =
        guild.applied ? rowButton("yiApply", "FACTION_BTN_APPLIED", [] {})
                      : rowButton("shenqingjiaru", "FACTION_BTN_APPLY", [this, row] { OnClickApplyBtnCallBack(row); });
    // A guild already applied to keeps a button with its own caption, but it is disabled and its
    // action is empty.
    apply->setEnabled(!guild.applied);
    apply->setTag(row);
    // The two buttons stand on either side of the last column: with the column at 500, apply goes
    // to 448 and view to 560.
    addCell(*line, apply, columns_[5] - kApplyShift, y);
    if (guild.guildId != guilds().myGuild.guildId) {
        const auto view = rowButton("chakan", "FACTION_BTN_VIEW", [this, row] { OnClickCheckBtnCallBack(row); });
        view->setTag(row);
        addCell(*line, view, columns_[5] + kViewShift, y);
    }
    return line;
}

// The id is looked up at the click. A row number outside the array makes at() throw instead of
// sending a wrong id.
void CDialog_Faction::OnClickApplyBtnCallBack(int row) const {
    requests::CG_GUILD_APPLY_Generator(gameChannel(), rowGuilds_.at(row));
}

void CDialog_Faction::OnClickCheckBtnCallBack(int row) const {
    viewGuild(rowGuilds_.at(row), DialogTypeId::Faction);
}

void CDialog_Faction::onUpdateInviteFactionList() {
    std::vector<Ref<Node>> rows;
    for (const auto& [id, guild] : guilds().invitations) {
        const auto row = CDialog_FactionItemInfo::create();
        // A row whose layout did not load is left out, and the other invitations are still listed.
        if (!row) continue;
        const Columns& x = inviteColumns_;
        row->setInviteFactionItemInfo(mInviteList->width(), id, guild.rank, guild.name, guild.leaderName, guild.level,
                                      guild.memberCount, guild.memberMax, x[0], x[1], x[2], x[3], x[4], x[5]);
        rows.push_back(row);
    }
    fillRows(*mScrollView1, std::move(rows), 0, kInviteGap);
}

Ref<CPanel> CFactionInput_Panel::createPanel() {
    return CFactionInput_Panel_Loader::load("UIRES/FactionInput_Panel.ccbi");
}

void CFactionInput_Panel::bind(LayoutBinder& layout) {
    layout.member("mInputNode", mInputNode);
    layout.selector("onClickOkBtnCallBack", [this] { OnClickOkBtnCallBack(); });
    layout.selector("onClickCancelBtnCallBack", [this] { close(); });
}

void CFactionInput_Panel::onLoaded() {
    entry_ = addLineEntry(*mInputNode, kNameLength);
}

// Handles three cases in turn: ending a search, starting one, and founding a guild. Ending a
// search comes before the check for an empty name because it needs no name.
void CFactionInput_Panel::OnClickOkBtnCallBack() {
    CDialog_Faction* browser = CDialogManager::getInstance().getDialog<CDialog_Faction>(DialogTypeId::Faction);
    if (type_ == kSearch && guilds().searching) {
        // The window is told to expect page 0 before the request goes out. onUpdateFactionList
        // resets the page just while a search is on, so the full list that follows one would
        // otherwise be taken for the page held before.
        if (browser) browser->expectFirstPage();
        askForPage(0);
        return close();
    }
    // The panel stays open after the hint, so the player can type a name and press OK again.
    if (entry_->text().empty()) return showHint("FACTION_CREATEANDSOU_TIP");
    // Nothing is awaited for a search: one that finds nothing is answered with a hint alone, and the page shown
    // stays as it was, and can be paged on.
    if (type_ == kSearch) {
        requests::CG_GUILD_LIST_Generator(gameChannel(), 0, true, I18N::Utf8ToAnsi(entry_->text()));
        entry_->setText("");
        return close();
    }
    // Founding is sent from the alert's confirmation, not from here; the alert first shows the
    // price.
    CDialogManager::getInstance().openAlertDialog(
        *this, tr("GANG_LIST_CREATE_GANG_DIALOG", kFoundingPrice),
        [this](CAlertDialog& alert) { confirmCreateCallBack(alert); },
        [this](CAlertDialog& alert) { cancelCallBack(alert); });
}

void CFactionInput_Panel::confirmCreateCallBack(CAlertDialog& alert) {
    // The name is read from the box again, not carried over from the OK click, so it is checked
    // again. If it is empty, both the alert and the panel stay open.
    if (entry_->text().empty()) return showHint("FACTION_CREATEANDSOU_TIP");
    requests::CG_GUILD_CREATE_Generator(gameChannel(), I18N::Utf8ToAnsi(entry_->text()));
    closeAlert(alert);
    close();
}

// Declining closes the panel as well as the alert, and nothing is sent.
void CFactionInput_Panel::cancelCallBack(CAlertDialog& alert) {
    closeAlert(alert);
    close();
}

}  // namespace qiv
