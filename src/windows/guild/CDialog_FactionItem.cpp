/*
 * Shows the player's own guild with its function tiles, and sends the requests to publish a
 * notice, invite a player, quit or dismiss. The window draws what GuildManager holds and redraws
 * on its notes: a guild update refreshes labels and tiles, while the sign-in and party notes
 * refresh the tiles alone. A tile stores nothing but its number, which selects its entry in
 * kTileKinds and its texts. An edited notice passes from the edit box to the label, and publishing
 * reads the label.
 */
#include "windows/guild/CDialog_FactionItem.h"

#include "model/manager/GuildManager.h"
#include "network/GameServerChannel.h"
#include "network/requests/GuildRequests.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/HelpButton.h"
#include "ui/LineEntry.h"
#include "ui/RowList.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

namespace requests = CMessageHandlerCollection;

constexpr int kNoticeLength = 200;
constexpr int kNameLength = 64;
constexpr float kTileX = 15;
constexpr float kTileGap = 10;

GuildManager& guilds() {
    return GuildManager::sharedManager();
}

struct Tile {
    const char* normal;
    const char* pressed;
    DialogTypeId opens;
    int fromLevel;  ///< 0 when the tile is always open.
};

// An entry's position is its tile number. That number also builds the text keys, and number 0
// selects the sign-in flag in updateFactionActionItemInfo, so reordering the entries means
// changing those too.
constexpr std::array<Tile, CDialog_FactionAction_Panel::kTiles> kTileKinds{{
    {"qiandao_into_btn.png", "qiandao_into_btndown.png", DialogTypeId::FactionQianDao, 2},
    {"lundao_into_btn.png", "lundao_into_btndown.png", DialogTypeId::FactionLunDao, 3},
    {"bp_memberlist_btn.png", "bp_memberlist_btn.png", DialogTypeId::FactionMemberList, 0},
    {"bp_apply_btn.png.png", "bp_apply_btn.png.png", DialogTypeId::FactionApplyList, 0},
    {"bp_recode_btn.png", "bp_recode_btn.png", DialogTypeId::FactionRecord, 0},
    {"bp_factionlist_btn.png", "bp_factionlist_btn.png", DialogTypeId::FactionList, 0},
}};

}  // namespace

void CDialog_FactionAction_Panel::bind(LayoutBinder& layout) {
    layout.member("mFunctionBtn", mFunctionBtn);
    layout.member("mName", mName);
    layout.member("mDesc", mDesc);
    layout.member("mComplete", mComplete);
    layout.selector("OnClickFunctionBtnCallBack", [this] { OnClickFunctionBtnCallBack(); });
}

void CDialog_FactionAction_Panel::onEnter() {
    Node::onEnter();
    CDialog::setChildrenTouchPriority(*this, -128);
}

// Has to run before the tile is refreshed or clicked for its own function, since both go by
// number_. A number outside 0 to 5 makes at() throw.
void CDialog_FactionAction_Panel::setFactionActionItemInfo(int number) {
    number_ = number;
    const Tile& tile = kTileKinds.at(number);
    mName->setText(tr(formatText("FACTIONITEM_TITLE_%d", number)));
    mDesc->setText(tr(formatText("FACTIONITEM_TIPINFO_%d", number)));
    mFunctionBtn->setPicture(tile.normal);
    mFunctionBtn->setPicture(tile.pressed, ButtonState::Highlighted);
    // Comes last because, on a tile bound to a level, it may replace the normal picture that was
    // just set.
    updateFactionActionItemInfo();
}

void CDialog_FactionAction_Panel::updateFactionActionItemInfo() {
    const Tile& tile = kTileKinds.at(number_);
    // Tiles without a level keep the pictures from their setup, and their completion mark is not
    // touched here.
    if (tile.fromLevel == 0) return;
    // The level itself counts as reached: the tile from level 3 is disabled and wears its pressed
    // picture at guild level 2, and opens at 3.
    const bool open = guilds().myGuild.level >= tile.fromLevel;
    mFunctionBtn->setPicture(open ? tile.normal : tile.pressed);
    mFunctionBtn->setPicture(tile.pressed, ButtonState::Disabled);
    mFunctionBtn->setEnabled(open);
    // Only tiles 0 and 1 have a level and get this far, so any number but 0 means the party.
    const bool done = number_ == 0 ? guilds().signedInToday : guilds().partyDoneToday;
    // The mark needs both conditions, so a tile that is still locked shows none even if its flag
    // is set.
    mComplete->setVisible(open && done);
}

void CDialog_FactionAction_Panel::OnClickFunctionBtnCallBack() const {
    CDialogManager::getInstance().openDialog(kTileKinds.at(number_).opens);
}

Ref<CDialog> CDialog_FactionItem::createDialog(int, int) {
    return CDialog_FactionItem_Loader::load("UIRES/FactionItem.ccbi");
}

void CDialog_FactionItem::bind(LayoutBinder& layout) {
    layout.member("mFactionName", mFactionName);
    layout.member("mBangZhuName", mBangZhuName);
    layout.member("mLevelNum", mLevelNum);
    layout.member("mPaiMingNum", mPaiMingNum);
    layout.member("mHeroNum", mHeroNum);
    layout.member("mExpNum", mExpNum);
    layout.member("mNotice", mNotice);
    layout.member("mInputNode", mInputNode);
    layout.member("mInput", mInput);
    layout.member("mInputBg", mInputBg);
    layout.member("mFaBuBtn", mFaBuBtn);
    layout.member("mInviteBtn", mInviteBtn);
    layout.member("mScrollView", mScrollView);
    layout.selector("OnClickCloseBtn", [this] { close(); });
    layout.selector("OnClickFaBuBtnCallBack", [this] { OnClickFaBuBtnCallBack(); });
    layout.selector("OnClickInviteBtnCallBack", [this] { OnClickInviteBtnCallBack(); });
    layout.selector("OnClickTuiBangBtnCallBack", [this] { OnClickTuiBangBtnCallBack(); });
    bindHelpButton(layout, HelpTipId::Faction);
}

void CDialog_FactionItem::onLoaded() {
    notice_ = addLineEntry(*mInputNode, kNoticeLength);
    // The box shows the notice while it is edited; the confirmed text stands in the notice until it is published.
    notice_->setOnBegan([this] {
        notice_->setText(mNotice->text());
        mNotice->setVisible(false);
    });
    notice_->setOnEnded([this] {
        mNotice->setText(notice_->text());
        mNotice->setVisible(true);
        // Emptied so that the box does not draw the same text over the label, which is visible
        // again.
        notice_->setText("");
    });
    name_ = addLineEntry(*mInput, kNameLength);
    name_->setPlaceholder(tr("FACTION_INVITE_PLACEHOLDER"));
    // A plain member can read the notice but not edit it, and sees neither the publish button nor
    // the invitation controls. Any other post keeps them. The post is read once, as the layout
    // loads.
    if (guilds().myJob == GuildJob::Member) {
        notice_->setEnabled(false);
        // The casts give the braced list a single element type; it could not be deduced from a mix
        // of Node and Button pointers.
        for (Node* node :
             {mInput.get(), mInputBg.get(), static_cast<Node*>(mFaBuBtn.get()), static_cast<Node*>(mInviteBtn.get())})
            node->setVisible(false);
    }

    std::vector<Ref<Node>> rows;
    for (int i = 0; i < CDialog_FactionAction_Panel::kTiles; ++i) {
        tiles_[i] = CDialog_FactionAction_Panel_Loader::load("UIRES/FactionAction_Panel.ccbi");
        // A tile that failed to load leaves its slot null, which onUpdateActionList skips. The
        // other tiles keep their own numbers, though they move up in the list.
        if (!tiles_[i]) continue;
        tiles_[i]->setFactionActionItemInfo(i);
        rows.push_back(tiles_[i]);
    }
    fillRows(*mScrollView, std::move(rows), kTileX, kTileGap);
}

void CDialog_FactionItem::onEnter() {
    CDialog::onEnter();
    // The request goes out first, and the data already held fills the window until GUILD_UPDATE
    // reports a change.
    guilds().requestMyGuildInfo();
    onUpdateFactionBaseInfo();
    observe(note::GUILD_UPDATE, &CDialog_FactionItem::onUpdateFactionBaseInfo);
    observe(note::GUILD_PUNCH_UPDATE, &CDialog_FactionItem::onUpdateActionList);
    observe(note::GUILD_PARTY_UPDATE, &CDialog_FactionItem::onUpdateActionList);
}

void CDialog_FactionItem::onUpdateFactionBaseInfo() {
    const GuildInfo& guild = guilds().myGuild;
    mFactionName->setText(guild.name);
    mBangZhuName->setText(guild.leaderName);
    mLevelNum->setText(std::to_string(guild.level));
    mPaiMingNum->setText(std::to_string(guild.rank));
    mHeroNum->setText(formatText("%d/%d", guild.memberCount, guild.memberMax));
    mExpNum->setText(formatText("%d/%d", guild.exp, guild.expMax));
    mNotice->setText(guild.notice);
    // The tiles depend on the guild's level, so a change in the guild's data has to reach them as
    // well.
    onUpdateActionList();
}

void CDialog_FactionItem::onUpdateActionList() {
    for (const auto& tile : tiles_) {
        if (tile) tile->updateFactionActionItemInfo();
    }
}

void CDialog_FactionItem::OnClickFaBuBtnCallBack() const {
    // Reads the label, where the edit box puts its text once editing ends. An empty notice is not
    // sent.
    if (mNotice->text().empty()) return;
    requests::CG_GUILD_SET_NOTICE_Generator(gameChannel(), I18N::Utf8ToAnsi(mNotice->text()));
}

void CDialog_FactionItem::OnClickInviteBtnCallBack() const {
    // Taken straight from the edit box, which has no label of its own, and converted from UTF-8
    // like the notice.
    requests::CG_GUILD_INVITE_Generator(gameChannel(), I18N::Utf8ToAnsi(name_->text()));
}

void CDialog_FactionItem::OnClickTuiBangBtnCallBack() {
    CDialogManager& dialogs = CDialogManager::getInstance();
    // Everyone but the leader quits after a single confirmation. The window closes as soon as the
    // request is sent, without waiting for an answer.
    if (guilds().myJob != GuildJob::Leader) {
        return confirmThen(*this, tr("FACTION_EXITFACTION_OKTIPINFO"), [this] {
            requests::CG_GUILD_QUIT_Generator(gameChannel());
            close();
        });
    }
    // The leader's way out is the dismissal, asked twice; handing over is done from the member list.
    const auto dismiss = [this](CAlertDialog& alert) {
        // The first alert is closed before the second question opens on the same window. The
        // dismissal is sent only when that one is confirmed too.
        closeAlert(alert);
        confirmThen(*this, tr("FACTION_EXITFACTION_OKTIPINFO"), [this] {
            requests::CG_GUILD_DISMISS_Generator(gameChannel());
            close();
        });
    };
    // The first caption belongs to the button that runs dismiss. The other button gets closeAlert,
    // so it just closes the alert and sends nothing.
    dialogs.openAlertDialog(*this, tr("FACTION_EXITFACTION_BANGZHUTIPINFO"), dismiss, closeAlert,
                            AlertMode::ConfirmAndCancel, tr("FACTION_EXITFACTION_JIESANBTN"),
                            tr("FACTION_EXITFACTION_CHUANWEIBTN"), true);
}

}  // namespace qiv
