/*
 * Shows leaderboards of players and guilds as tabs over one paged list. Choosing a tab sets
 * `boardType_` and requests page 0; the answer comes back as a RANK_LIST_UPDATE notification, from
 * which the rows are built and handed to the list. The x positions measured from the header labels
 * on entering place the columns of every row, so they have to be known before any row is made.
 * Each row keeps the board type, id and name it was filled with, and a tap on it acts on those.
 */
#include "windows/social/CDialog_Ranking.h"

#include "engine/Notifications.h"
#include "model/manager/GuildManager.h"
#include "network/GameServerChannel.h"
#include "network/requests/RankRequests.h"
#include "ui/CPanelManager.h"
#include "ui/HelpButton.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/guild/CDialog_FactionItemInfo.h"
#include "windows/guild/GuildCells.h"

namespace qiv {
namespace {

// The one board whose entries are guilds. It decides how a row is filled and what a tap on the row
// opens.
constexpr RankListType kGuildBoard = RankListType::Guild;

// The index in `kBoards` is the tab number, which is also the tag of the tab's button, so the
// order of the entries must match the layout.
struct Tab {
    // Layout member name under which `bind` looks up the title node.
    const char* title;
    RankListType board;
};

/// By tab: the node of its column titles and the board it shows.
constexpr std::array<Tab, CDialog_Ranking::kTabs> kBoards{{
    {"mDJRNode", RankListType{1}},
    {"mZLRNode", RankListType{2}},
    {"mWWRNode", RankListType{3}},
    {"mWWZRNode", RankListType{5}},
    {"mXHRNode", RankListType{6}},
    {"mXHZRNode", RankListType{8}},
    {"mFRNode", kGuildBoard},
}};

/// Ten rows of 55 from the top of a container 577 high; its hints stand just beyond it.
constexpr PagedListGeometry kGeometry{
    .pitch = 55, .height = 577, .lastLine = 27.5f, .hintAbove = 605, .hintBelow = -18};
// Ranks 1 to 3 have a medal picture.
constexpr int kMedals = 3;

/// The boards of players that this window shows; the others are not asked for.
bool isShownPlayerBoard(RankListType board) {
    // The guild board is in the table too, so it has to be ruled out first. RankListType{4}, which
    // no player tab lists, gives false.
    return board != kGuildBoard && std::ranges::any_of(kBoards, [board](const Tab& tab) { return tab.board == board; });
}

}  // namespace

void CDialog_RankingItem::bind(LayoutBinder& layout) {
    layout.member("mId", mColumns[0]);
    layout.member("mName", mColumns[1]);
    layout.member("mGroup", mColumns[2]);
    layout.member("mLevel", mColumns[3]);
    layout.member("mFaction", mColumns[4]);
    layout.member("mMedal", mMedal);
}

// A player's columns are rank, name, group, value and text. The guild variant below puts its value
// third and the guild text fourth, so the two cannot share an argument order.
void CDialog_RankingItem::setRankingItemInfo(RankListType type, int rank, std::int64_t id, const std::string& name,
                                             int groupIndex, int value, const std::string& text, const Columns& x) {
    type_ = type;
    id_ = id;
    name_ = name;
    fill(rank, {std::to_string(rank), name, I18N::getGroupFullName(groupIndex), std::to_string(value), text}, x);
}

// Type, id and name are kept for `onTap`, as in the player variant; the texts alone go to `fill`.
void CDialog_RankingItem::setFactionItemInfo(RankListType type, int rank, std::int64_t id, const std::string& name,
                                             int value1, const std::string& guildText, const std::string& text,
                                             const Columns& x) {
    type_ = type;
    id_ = id;
    name_ = name;
    fill(rank, {std::to_string(rank), name, std::to_string(value1), guildText, text}, x);
}

// Texts and x positions are matched by column index, so both arrays must follow the order of
// `mColumns`.
void CDialog_RankingItem::fill(int rank, const std::array<std::string, 5>& texts, const Columns& x) {
    for (std::size_t column = 0; column < mColumns.size(); ++column) {
        mColumns[column]->setPositionX(x[column]);
        mColumns[column]->setText(texts[column]);
    }
    // The first three wear a medal under their number.
    const bool medalled = rank >= 1 && rank <= kMedals;
    // Visibility is set both ways, so a row refilled with a lower rank loses its medal. Rank 2
    // shows "ranking_medal2.png"; rank 0 or 4 shows none, and the picture name is not even built.
    mMedal->setVisible(medalled);
    if (medalled) mMedal->setPicture(formatText("ranking_medal%d.png", rank));
    mMedal->setPositionX(x[0]);
}

// The panel for a player is opened at the world position of the third column's label, whatever
// part of the row was tapped.
void CDialog_RankingItem::onTap(const Touch&) {
    const Label& group = *mColumns[2];
    const Vec2 point = group.worldPosition();
    if (type_ != kGuildBoard) {
        CPanelManager& panels = CPanelManager::getInstance();
        // A menu still open for another player is closed before the new one opens.
        panels.closeFriendPropertyPanel();
        panels.openFriendPropertyPanel(id_, name_, FriendPropertyMode::Ranking, point, 0);
        return;
    }
    // A tap on the player's own guild does nothing.
    if (id_ == GuildManager::sharedManager().myGuild.guildId) return;
    viewGuild(id_, DialogTypeId::Ranking);
}

Ref<CDialog> CDialog_Ranking::createDialog(int, int) {
    return CDialog_Ranking_Loader::load("UIRES/Ranking.ccbi");
}

void CDialog_Ranking::bind(LayoutBinder& layout) {
    layout.member("mSelectTable", mSelectTable);
    // The title nodes are bound in table order, so `titles_[tab]` and `kBoards[tab]` always speak
    // of the same tab.
    for (std::size_t tab = 0; tab < kBoards.size(); ++tab) layout.member(kBoards[tab].title, titles_[tab]);
    // One set of five header labels is bound, and its positions serve the rows of every board.
    layout.member("mDJId", mHeaders[0]);
    layout.member("mDJName", mHeaders[1]);
    layout.member("mDJShiLi", mHeaders[2]);
    layout.member("mDJLevel", mHeaders[3]);
    layout.member("mDJFaction", mHeaders[4]);
    layout.member("mScrollView", mScrollView);
    layout.selector("OnClickTableBtnCallBack", [this](Button& sender) {
        // The marker moves even when the current tab is tapped again, but then no new request is
        // sent.
        mSelectTable->setPositionX(sender.position().x);
        if (sender.tag() != tab_) SelectRankingTypeShow(sender.tag());
    });
    layout.selector("OnClickCloseBtn", [this] { close(); });
    bindHelpButton(layout, HelpTipId::Ranking);
}

void CDialog_Ranking::onLoaded() {
    // The list is made here rather than in the constructor because it needs the bound scroll view.
    // The request callback reads `boardType_` when it runs, so this one list serves all tabs and
    // asks for pages of whichever board is selected by then.
    list_.emplace(
        *mScrollView, PagedList::Pull{},
        [this](int page) {
            CMessageHandlerCollection::CG_REQUEST_RANK_LIST_Generator(gameChannel(), boardType_, page);
        },
        [](int page) { return tr("FACTIONITEM_INFO_LOADINGTIP", page); }, kGeometry);
    mScrollView->setDelegate([this] { list_->onScroll(); });
}

void CDialog_Ranking::onEnter() {
    CDialog::onEnter();
    // Header positions are turned into row positions before the list is shown or a page is asked
    // for, since `addRankingItem` passes `columns_` to each row.
    for (std::size_t column = 0; column < mHeaders.size(); ++column)
        columns_[column] = columnOf(*mHeaders[column], *mScrollView);
    for (std::size_t tab = 0; tab < titles_.size(); ++tab) titles_[tab]->setVisible(static_cast<int>(tab) == tab_);
    // Starts with a total of 0 and no rows, until the first page arrives.
    list_->show(0, {}, columns_[2]);
    list_->request(0);
    observe(note::RANK_LIST_UPDATE, &CDialog_Ranking::OnUpdateRankingList);
}

void CDialog_Ranking::SelectRankingTypeShow(int tab) {
    tab_ = tab;
    // All titles are hidden first, then the chosen one is shown. A tab outside the table leaves
    // them hidden and keeps the board that was selected before.
    for (const Ref<Node>& title : titles_) title->setVisible(false);
    if (tab >= 0 && tab < std::ssize(kBoards)) {
        titles_[static_cast<std::size_t>(tab)]->setVisible(true);
        boardType_ = kBoards[static_cast<std::size_t>(tab)].board;
    }
    // Another board starts from its first page, whatever page the previous one was on.
    list_->request(0);
}

void CDialog_Ranking::OnUpdateRankingList(const Payload& payload) {
    const auto* page = payload.record<RankInfoNotify>();
    if (!page) return;
    std::vector<Ref<Node>> rows;
    for (const RankInfo& entry : page->rows) {
        // Counts the rows made, not the entries read, so an entry that gives no row does not use
        // up one of the places on the page.
        if (std::ssize(rows) == PagedList::kRows) break;
        if (const auto row = addRankingItem(page->boardType, entry)) rows.push_back(row);
    }
    list_->show(page->total, std::move(rows), columns_[2]);
}

// The kind of row follows the board named in the answer, so guild entries are filled with guild
// columns. A layout that fails to load gives null as well, and the caller leaves such entries out.
Ref<Node> CDialog_Ranking::addRankingItem(RankListType board, const RankInfo& entry) {
    const bool guilds = board == kGuildBoard;
    if (!guilds && !isShownPlayerBoard(board)) return nullptr;
    const auto row = CDialog_RankingItem_Loader::load("UIRES/RankingItem.ccbi");
    if (!row) return nullptr;
    if (guilds)
        row->setFactionItemInfo(board, entry.rank, entry.id, entry.name, entry.value, entry.guildText, entry.text,
                                columns_);
    else
        row->setRankingItemInfo(board, entry.rank, entry.id, entry.name, entry.groupIndex, entry.value, entry.text,
                                columns_);
    return row;
}

}  // namespace qiv
