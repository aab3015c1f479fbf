/*
 * Runs four list windows: another guild with its members, the ranking, the applications, and the
 * members of the player's own guild. Each measures its header labels once in onLoaded and uses
 * those columns whenever it rebuilds its rows from GuildManager. On entry a window draws what the
 * manager already holds and observes the notes that tell of changes; apart from the window of
 * another guild, each also asks for fresh data.
 */
#include "windows/guild/GuildLists.h"

#include "model/manager/GuildManager.h"
#include "network/GameServerChannel.h"
#include "network/requests/GuildRequests.h"
#include "ui/CDialogManager.h"
#include "ui/RowList.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/guild/CDialog_FactionItemInfo.h"
#include "windows/guild/GuildCells.h"

namespace qiv {
namespace {

namespace requests = CMessageHandlerCollection;

constexpr float kRowGap = 10;

GuildManager& guilds() {
    return GuildManager::sharedManager();
}

CDialogManager& dialogs() {
    return CDialogManager::getInstance();
}

/// Where the window of another guild goes back to; one for all its openings.
DialogTypeId returnOfGuildInfo = DialogTypeId::Faction;

// The names must stand in column order: a name's position decides its header and, through
// readColumns, the entry of columns_ that its values are placed by.
template <std::size_t N>
void bindHeaders(LayoutBinder& layout, std::array<Ref<Label>, N>& headers, const std::array<const char*, N>& names) {
    for (std::size_t i = 0; i < N; ++i) layout.member(names[i], headers[i]);
}

// Reads the positions of the laid-out nodes, so the headers and the list must have been bound
// before; the windows call it from onLoaded.
template <std::size_t N>
void readColumns(const std::array<Ref<Label>, N>& headers, const Node& list, std::array<float, N>& columns) {
    for (std::size_t i = 0; i < N; ++i) columns[i] = columnOf(*headers[i], list);
}

void backToMyGuild() {
    dialogs().openDialog(DialogTypeId::FactionItem);
}

// Takes a container of pairs, such as a map: fill gets the value, and the key is not used. A row
// that could not be created is handed on as null without being filled.
template <class Entries, class Fill>
void fillGuildRows(ScrollView& view, const Entries& entries, Fill fill) {
    fillRows(
        view, entries,
        [&](const auto& entry) -> Ref<Node> {
            const auto row = CDialog_FactionItemInfo::create();
            if (row) fill(*row, entry.second);
            return row;
        },
        0, kRowGap);
}

}  // namespace

Ref<CDialog> CDialog_FactionInfo::createDialog(int returnTo, int) {
    // A returnTo of 0 keeps the target of the last opening, or Faction if none has been given yet.
    // Another value replaces it and also holds for later openings that pass 0.
    if (returnTo != 0) returnOfGuildInfo = DialogTypeId{returnTo};
    return CDialog_FactionInfo_Loader::load("UIRES/FactionInfo.ccbi");
}

void CDialog_FactionInfo::bind(LayoutBinder& layout) {
    layout.member("mFactionName", mFactionName);
    layout.member("mBangZhuName", mBangZhuName);
    layout.member("mLevelNum", mLevelNum);
    layout.member("mPaiMingNum", mPaiMingNum);
    layout.member("mHeroNum", mHeroNum);
    layout.member("mExpNum", mExpNum);
    layout.member("mNotice", mNotice);
    bindHeaders<4>(layout, mHeaders, {"mRoleName", "mPost", "mLevel", "mTianTi"});
    layout.member("mHeroList", mHeroList);
    layout.member("mScrollView", mScrollView);
    layout.selector("OnClickCloseBtn", [this] { goBack(); });
    layout.selector("OnClickReturnFactionBtnCallBack", [this] { goBack(); });
}

void CDialog_FactionInfo::onLoaded() {
    readColumns(mHeaders, *mScrollView, columns_);
}

// Sends no request itself: it shows viewedGuild and viewedMembers as they stand, and each of the
// two notes redraws its own part.
void CDialog_FactionInfo::onEnter() {
    CDialog::onEnter();
    onUpdateFactionBaseInfo();
    onUpdateFactionInfolist();
    observe(note::OTHERGUILD_UPDATE, &CDialog_FactionInfo::onUpdateFactionBaseInfo);
    observe(note::OTHERGUILD_MEMBER_UPDATE, &CDialog_FactionInfo::onUpdateFactionInfolist);
}

void CDialog_FactionInfo::goBack() {
    dialogs().openDialog(returnOfGuildInfo);
}

void CDialog_FactionInfo::onUpdateFactionBaseInfo() {
    const GuildInfo& guild = guilds().viewedGuild;
    mFactionName->setText(guild.name);
    mBangZhuName->setText(guild.leaderName);
    mLevelNum->setText(std::to_string(guild.level));
    mPaiMingNum->setText(std::to_string(guild.rank));
    mHeroNum->setText(formatText("%d/%d", guild.memberCount, guild.memberMax));
    mExpNum->setText(formatText("%d/%d", guild.exp, guild.expMax));
    mNotice->setText(guild.notice);
}

void CDialog_FactionInfo::onUpdateFactionInfolist() {
    const auto& x = columns_;
    fillGuildRows(*mScrollView, guilds().viewedMembers, [&](CDialog_FactionItemInfo& row, const GuildMember& member) {
        // The member's level goes under the third header, mLevel, and the arena value under the
        // fourth, mTianTi.
        row.setGuildMemberInfo(mHeroList->width(), member.userCode, member.nickName,
                               I18N::getGuildJobName(static_cast<int>(member.job)), member.level, member.arenaValue,
                               x[0], x[1], x[2], x[3]);
    });
}

Ref<CDialog> CDialog_FactionList::createDialog(int, int) {
    return CDialog_FactionList_Loader::load("UIRES/FactionList.ccbi");
}

void CDialog_FactionList::bind(LayoutBinder& layout) {
    bindHeaders<6>(layout, mHeaders, {"mId", "mName", "mBangZhu", "mLevel", "mMenNum", "mOperate"});
    layout.member("mScrollView", mScrollView);
    layout.selector("OnClickCloseBtn", backToMyGuild);
}

void CDialog_FactionList::onLoaded() {
    readColumns(mHeaders, *mScrollView, columns_);
    // The ranking leaves the list where the finger let it go.
    list_.emplace(
        *mScrollView, PagedList::Pull{.next = 120, .previous = 160, .settle = false},
        [](int page) { requests::CG_GUILD_LIST_Generator(gameChannel(), page, false, ""); },
        [](int page) { return tr("FactionListITEM_INFO_LOADINGTIP", page); });
    // The list hears of scrolling through this delegate, so pulling for another page depends on
    // it. It uses list_ unchecked, which is why list_ is made first.
    mScrollView->setDelegate([this] { list_->onScroll(); });
}

void CDialog_FactionList::onEnter() {
    CDialog::onEnter();
    // Guilds still held from before are drawn first, so the window need not wait for the page
    // requested next.
    onUpdateFactionList();
    list_->request(0);
    observe(note::GUILDLIST_UPDATE, &CDialog_FactionList::onUpdateFactionList);
}

void CDialog_FactionList::onUpdateFactionList() {
    // Clears the ids of the former page, so that a shorter page leaves none of them behind.
    rowGuilds_ = {};
    std::vector<Ref<Node>> rows;
    for (const GuildInfo* guild : inRankOrder(guilds().guildList)) {
        // Makes no more than one page of rows, lowest rank number first. The count of rows before
        // each push is the index of the new row: the third guild gets row 2.
        if (std::ssize(rows) == PagedList::kRows) break;
        rows.push_back(addFactionListItem(static_cast<int>(rows.size()), *guild));
    }
    list_->show(guilds().guildTotal, std::move(rows), columns_[3]);
}

Ref<Node> CDialog_FactionList::addFactionListItem(int row, const GuildInfo& guild) {
    rowGuilds_[row] = guild.guildId;
    const auto line = guildLine(guild, mScrollView->width(), columns_);
    const float y = PagedList::kPitch / 2;
    // The player's own guild is listed without a view button, so the sixth column of its line
    // stays empty.
    if (guild.guildId != guilds().myGuild.guildId) {
        // The button keeps its row number, not the guild's id. The id is read from rowGuilds_ at
        // the press, so the entry and the line of a row must be set together, as they are here:
        // row 2 opens the guild in rowGuilds_[2]. Passing FactionList makes the opened window lead
        // back to this one.
        const auto view = rowButton("chakan", "FACTION_BTN_VIEW",
                                    [this, row] { viewGuild(rowGuilds_.at(row), DialogTypeId::FactionList); });
        view->setTag(row);
        addCell(*line, view, columns_[5], y);
    }
    return line;
}

Ref<CDialog> CDialog_FactionApplyList::createDialog(int, int) {
    return CDialog_FactionApplyList_Loader::load("UIRES/FactionApplyList.ccbi");
}

void CDialog_FactionApplyList::bind(LayoutBinder& layout) {
    bindHeaders<3>(layout, mHeaders, {"mName", "mLevel", "mOperate"});
    layout.member("mNode", mNode);
    layout.member("mScrollView", mScrollView);
    layout.member("mNoApplications", mNoApplications);
    layout.selector("OnClickCloseBtn", backToMyGuild);
    // No row is removed here; the list is rebuilt when GUILD_APPLY_UPDATE comes.
    layout.selector("OnClickAllRejectBtnCallBack", [] { guilds().requestRefuseAllApplies(); });
}

void CDialog_FactionApplyList::onLoaded() {
    readColumns(mHeaders, *mScrollView, columns_);
}

void CDialog_FactionApplyList::onEnter() {
    CDialog::onEnter();
    onUpdateFactionApplyList();
    // Asked for at each entry, after the stored applications have been drawn; a change then
    // redraws the list through GUILD_APPLY_UPDATE.
    requests::CG_GUILD_APPLY_LIST_Generator(gameChannel());
    observe(note::GUILD_APPLY_UPDATE, &CDialog_FactionApplyList::onUpdateFactionApplyList);
}

void CDialog_FactionApplyList::onUpdateFactionApplyList() {
    const auto& x = columns_;
    fillGuildRows(*mScrollView, guilds().applications, [&](CDialog_FactionItemInfo& row, const GuildApplier& applier) {
        row.setFactionApplyItemInfo(mNode->width(), applier.userCode, applier.nickName, applier.level, x[0], x[1],
                                    x[2]);
    });
    // An empty frame would look as if the list had not come yet; without a guild there is nothing to ask to join.
    mNoApplications->setVisible(guilds().applications.empty());
    mNoApplications->setText(tr(guilds().myGuild.guildId != 0 ? "FACTION_APPLY_NONE" : "FACTION_NO_GUILD_RECORDS"));
}

Ref<CDialog> CDialog_FactionMemberList::createDialog(int, int) {
    return CDialog_FactionMemberList_Loader::load("UIRES/FactionMemberList.ccbi");
}

void CDialog_FactionMemberList::bind(LayoutBinder& layout) {
    bindHeaders<5>(layout, mHeaders, {"mRoleName", "mPost", "mLevel", "mBangGong", "mOnline"});
    layout.member("mNode", mNode);
    layout.member("mScrollView", mScrollView);
    layout.selector("OnClickCloseBtn", backToMyGuild);
}

void CDialog_FactionMemberList::onLoaded() {
    readColumns(mHeaders, *mScrollView, columns_);
}

void CDialog_FactionMemberList::onEnter() {
    CDialog::onEnter();
    // Takes the id from myGuild as it stands at this moment, which is 0 for a player without a
    // guild.
    guilds().requestMemberList(guilds().myGuild.guildId);
    onUpdateFactionMemberList();
    observe(note::MYGUILD_MEMBER_UPDATE, &CDialog_FactionMemberList::onUpdateFactionMemberList);
}

void CDialog_FactionMemberList::onUpdateFactionMemberList() {
    const auto& x = columns_;
    // The five columns follow the header order: name, post, level, contribution and online state.
    fillGuildRows(*mScrollView, guilds().myMembers, [&](CDialog_FactionItemInfo& row, const GuildMember& member) {
        // The job is passed twice: as a name for the post column, and as the GuildJob itself,
        // which has no column and is for the row's own use.
        row.setmyGuildMemberInfo(mNode->width(), member.userCode, member.nickName,
                                 I18N::getGuildJobName(static_cast<int>(member.job)), member.level, member.contribution,
                                 member.getOnlineState(), member.job, x[0], x[1], x[2], x[3], x[4]);
    });
}

}  // namespace qiv
