/*
 * Builds a single list row in one of four forms: an invitation, an application, a member of a
 * guild, or a member of the player's own guild. Each form starts with remember, which stores the
 * code and name for the buttons and works out the height at which cells are placed. code_ is a
 * guild's id in an invitation row and a player's code in the others, so a button's action must
 * suit the form it is added to. viewGuild stands apart from the rows and also serves the guild
 * browser.
 */
#include "windows/guild/CDialog_FactionItemInfo.h"

#include "engine/Director.h"
#include "model/manager/GuildManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/GuildRequests.h"
#include "ui/CDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"
#include "windows/guild/GuildCells.h"
#include "windows/social/CDialog_FriendInfo.h"

namespace qiv {
namespace {

namespace requests = CMessageHandlerCollection;

/// Row buttons are served before the window that holds the list.
constexpr int kRowButtonPriority = -129;
/// How far the invitation and application buttons stand from their column.
constexpr float kInviteStep = 105;
constexpr float kApplyStep = 120;
// The online text stands this far left of the last column and the operate button kOperateShift to
// its right: with the column at 600, they go to 530 and 690.
constexpr float kOnlineShift = 70;
constexpr float kOperateShift = 90;

GuildManager& guilds() {
    return GuildManager::sharedManager();
}

/// The player menu for a member, as the two posts allow; none while the player is no member.
std::optional<FriendPropertyMode> menuFor(GuildJob mine, GuildJob theirs) {
    using Mode = FriendPropertyMode;
    // The viewer's post is decided first. A leader gets one menu for a vice leader and another for
    // everybody else.
    switch (mine) {
        case GuildJob::Leader:
            return theirs == GuildJob::ViceLeader ? Mode::LeaderOnViceLeader : Mode::LeaderOnMember;
        case GuildJob::ViceLeader:
            // A vice leader has no say over the leader or another vice leader, and gets the same
            // peer menu there as a plain member gets for anyone.
            return theirs == GuildJob::Leader || theirs == GuildJob::ViceLeader ? Mode::GuildPeer
                                                                                : Mode::ViceLeaderOnMember;
        case GuildJob::Member:
            return Mode::GuildPeer;
        case GuildJob::None:
        case GuildJob::Left:
            break;
    }
    return std::nullopt;
}

}  // namespace

void viewGuild(std::int64_t guildId, DialogTypeId returnTo) {
    // Asked for before the window opens, so the guild's details are already on their way when it
    // appears.
    guilds().requestGuildInfo(guildId);
    const bool own = guildId == guilds().myGuild.guildId;
    // The dialog receives two plain ints: the window to return to, then 0 for the player's own
    // guild or 1 for another.
    CDialogManager::getInstance().openDialog(DialogTypeId::FactionInfo, static_cast<int>(returnTo), own ? 0 : 1);
}

Ref<CDialog_FactionItemInfo> CDialog_FactionItemInfo::create() {
    // The result can be null; the guild browser tests for that and skips the row.
    return CDialog_FactionItemInfo_Loader::load("UIRES/FactionItemInfo.ccbi");
}

void CDialog_FactionItemInfo::bind(LayoutBinder& layout) {
    layout.member("mNodeBg", mNodeBg);
}

void CDialog_FactionItemInfo::onEnter() {
    Node::onEnter();
    // Applied as the row enters the stage, so the buttons have to be in place by then. The guild
    // browser fills each row before it hands it to the list.
    CDialog::setChildrenTouchPriority(*this, kRowButtonPriority);
}

// Has to come before any cell or button, because they are placed at middle_. The row and its
// background take the list's width and keep their heights; a background 80 high puts the cells at
// 40.
void CDialog_FactionItemInfo::remember(float width, std::int64_t code, const std::string& name) {
    code_ = code;
    name_ = name;
    mNodeBg->setContentSize({width, mNodeBg->height()});
    setContentSize({width, height()});
    middle_ = mNodeBg->height() / 2;
}

void CDialog_FactionItemInfo::addCells(std::initializer_list<std::pair<std::string, float>> cells) {
    bool first = true;
    for (const auto& [text, x] : cells) {
        // The first pair gets the name's style and the rest the value style, so callers must pass
        // the name first. Both branches are converted to Ref<Node> because the conditional needs
        // one common type.
        addCell(*this, first ? Ref<Node>(nameCell(text)) : Ref<Node>(valueCell(text)), x, middle_);
        first = false;
    }
}

void CDialog_FactionItemInfo::addButton(std::string_view base, std::string_view captionKey, float x,
                                        void (CDialog_FactionItemInfo::*action)()) {
    // The click calls the action on this same row, which reads code_ and name_ at that moment.
    addCell(*this, rowButton(base, captionKey, [this, action] { (this->*action)(); }), x, middle_);
}

void CDialog_FactionItemInfo::setInviteFactionItemInfo(float width, std::int64_t guildId, int rank,
                                                       const std::string& name, const std::string& leaderName,
                                                       int level, int members, int memberMax, float x1, float x2,
                                                       float x3, float x4, float x5, float x6) {
    remember(width, guildId, name);
    // The cells are added one by one because the rank comes before the name, and addCells would
    // give the rank the name's style.
    addCell(*this, valueCell(std::to_string(rank)), x1, middle_);
    addCell(*this, nameCell(name), x2, middle_);
    addCell(*this, valueCell(leaderName), x3, middle_);
    addCell(*this, valueCell(std::to_string(level)), x4, middle_);
    addCell(*this, valueCell(formatText("%d/%d", members, memberMax)), x5, middle_);
    // The three buttons are centred on the last column: with x6 at 500 they stand at 395, 500 and
    // 605. The last is left out for the player's own guild.
    addButton("tongyijiaru", "FACTION_BTN_AGREE", x6 - kInviteStep,
              &CDialog_FactionItemInfo::OnClickAgreeInviteBtnCallBack);
    addButton("jujueshengqing", "FACTION_BTN_REFUSE", x6, &CDialog_FactionItemInfo::OnClickRejectInviteBtnCallBack);
    if (guildId != guilds().myGuild.guildId)
        addButton("chakan", "FACTION_BTN_VIEW", x6 + kInviteStep, &CDialog_FactionItemInfo::OnClickCheckBtnCallBack);
}

void CDialog_FactionItemInfo::setFactionApplyItemInfo(float width, std::int64_t userCode, const std::string& name,
                                                      int level, float x1, float x2, float x3) {
    remember(width, userCode, name);
    addCells({{name, x1}, {std::to_string(level), x2}});
    // A plain member cannot answer applications, so the row has just the view button, on the
    // column itself. Otherwise accept, refuse and view stand 120 apart around it.
    if (guilds().myJob == GuildJob::Member) {
        return addButton("chakan", "FACTION_BTN_VIEW", x3, &CDialog_FactionItemInfo::OnClickCheckPlayerInfoBtnCallBack);
    }
    addButton("tongyijiaru", "FACTION_BTN_ACCEPT", x3 - kApplyStep,
              &CDialog_FactionItemInfo::OnClickAcceptApplyBtnCallBack);
    addButton("jujueshengqing", "FACTION_BTN_REFUSE", x3, &CDialog_FactionItemInfo::OnClickRejectApplyBtnCallBack);
    addButton("chakan", "FACTION_BTN_VIEW", x3 + kApplyStep,
              &CDialog_FactionItemInfo::OnClickCheckPlayerInfoBtnCallBack);
}

void CDialog_FactionItemInfo::setGuildMemberInfo(float width, std::int64_t userCode, const std::string& name,
                                                 const std::string& postName, int value1, int value2, float x1,
                                                 float x2, float x3, float x4) {
    // This form has no buttons, so job_ is left alone.
    remember(width, userCode, name);
    addCells({{name, x1}, {postName, x2}, {std::to_string(value1), x3}, {std::to_string(value2), x4}});
}

void CDialog_FactionItemInfo::setmyGuildMemberInfo(float width, std::int64_t userCode, const std::string& name,
                                                   const std::string& postName, int value1, int value2,
                                                   const std::string& onlineText, GuildJob job, float x1, float x2,
                                                   float x3, float x4, float x5) {
    remember(width, userCode, name);
    // Kept for the operate button, which weighs this post against the viewer's own.
    job_ = job;
    addCells({{name, x1},
              {postName, x2},
              {std::to_string(value1), x3},
              {std::to_string(value2), x4},
              {onlineText, x5 - kOnlineShift}});
    // The player's own row has no operate button, so the menu cannot be opened on oneself.
    if (userCode != player().userCode)
        addButton("bpOperate", "FACTION_BTN_OPERATE", x5 + kOperateShift,
                  &CDialog_FactionItemInfo::OnClickOperateBtnCallBack);
}

void CDialog_FactionItemInfo::OnClickAgreeInviteBtnCallBack() {
    // Nothing is removed from the list here; the row stays until the list is rebuilt.
    guilds().requestReplyInvites(code_, true);
}

void CDialog_FactionItemInfo::OnClickRejectInviteBtnCallBack() {
    guilds().requestReplyInvites(code_, false);
}

void CDialog_FactionItemInfo::OnClickCheckBtnCallBack() {
    viewGuild(code_, DialogTypeId::Faction);
}

void CDialog_FactionItemInfo::OnClickAcceptApplyBtnCallBack() {
    // code_ is the applicant's user code here, as stored by setFactionApplyItemInfo.
    requests::CG_GUILD_REPLY_APPLY_Generator(gameChannel(), code_, true);
}

void CDialog_FactionItemInfo::OnClickRejectApplyBtnCallBack() {
    requests::CG_GUILD_REPLY_APPLY_Generator(gameChannel(), code_, false);
}

void CDialog_FactionItemInfo::OnClickCheckPlayerInfoBtnCallBack() {
    // Application rows are the ones with this button, hence the application list as the window
    // passed along.
    viewPlayerHeroes(code_, name_, DialogTypeId::FactionApplyList);
}

void CDialog_FactionItemInfo::OnClickOperateBtnCallBack() {
    // The viewer's post is read at the click, so a change since the row was built counts. Without
    // a post in the guild there is no menu, and the click does nothing.
    const auto mode = menuFor(guilds().myJob, job_);
    if (!mode) return;
    const Size visible = director().visibleSize();
    // The menu opens level with the row, three quarters of the way along the sum of visible width
    // and origin: width 960 gives x 720 with origin 0, and 750 with origin 40.
    const Vec2 point{0.75f * (visible.width + director().visibleOrigin().x), mNodeBg->worldPosition().y};
    CPanelManager::getInstance().openFriendPropertyPanel(code_, name_, *mode, point, 0);
}

}  // namespace qiv
