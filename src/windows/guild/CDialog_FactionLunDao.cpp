/*
 * Draws who sits at the guild's table and, once the party is finished, plays a conversation over
 * the seats. Notes from the guild and a timer drive it: a party note redraws the seats from
 * GuildManager, and a finished party starts a talk during which further party notes are ignored.
 * The two request buttons change nothing on screen themselves; they send a request, and the seats
 * change when the manager reports it. The guild war's window is loaded and bound here too.
 */
#include "windows/guild/CDialog_FactionLunDao.h"

#include "configs/ConfigCenter.h"
#include "engine/Clock.h"
#include "model/manager/GuildManager.h"
#include "network/GameServerChannel.h"
#include "network/requests/GuildRequests.h"
#include "ui/CDialogManager.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "util/StringUtil.h"

namespace qiv {
namespace {

namespace requests = CMessageHandlerCollection;

/// Only shown: the server decides what a companion costs.
constexpr int kCompanionPrice = 5;
// The talk texts are keyed GANG_JUYI_TALK0 to GANG_JUYI_TALK4, so raising this needs a text for
// each new number.
constexpr int kTalks = 5;
constexpr float kFigureY = 25;
constexpr float kNameY = 160;
constexpr float kBubbleY = 170;
constexpr float kNameFont = 20;
constexpr std::string_view kTalkTimer = "talk";

GuildManager& guilds() {
    return GuildManager::sharedManager();
}

void backToMyGuild() {
    CDialogManager::getInstance().openDialog(DialogTypeId::FactionItem);
}

}  // namespace

Ref<CDialog> CDialog_FactionLunDao::createDialog(int, int) {
    return CDialog_FactionLunDao_Loader::load("UIRES/FactionLunDao.ccbi");
}

void CDialog_FactionLunDao::bind(LayoutBinder& layout) {
    layout.member("mLunDaoTip", mLunDaoTip);
    layout.member("mLunDaoBtn", mLunDaoBtn);
    layout.member("mZhaoHuanBtn", mZhaoHuanBtn);
    layout.member("mZjbzBtn", mZjbzBtn);
    layout.members("mHero%d", mHero);
    layout.selector("OnClickLunDaoBtnCallBack", [this] { OnClickLunDaoBtnCallBack(); });
    layout.selector("OnClickZhaoHuanBtnCallBack", [this] { OnClickZhaoHuanBtnCallBack(); });
    layout.selector("OnClickZjbzBtnCallBack", [] { guilds().sendPartyNotice(); });
    layout.selector("OnClickCloseBtn", backToMyGuild);
    layout.selector("OnClickReturnFactionBtnCallBack", backToMyGuild);
}

// Names and figures are made in code as children of the bound seat nodes, so this has to run after
// bind and before the first onUpdateParty, which uses them unchecked.
void CDialog_FactionLunDao::onLoaded() {
    for (int seat = 0; seat < kSeats; ++seat) {
        Node& node = *mHero[seat];
        figures_[seat] = node.add<BitmapAnimation_New>();
        figures_[seat]->setPosition({node.width() / 2, kFigureY});
        names_[seat] = node.add<Label>("", Font{kNameFont, true});
        names_[seat]->setPosition({node.width() / 2, kNameY});
    }
}

void CDialog_FactionLunDao::onEnter() {
    CDialog::onEnter();
    // Opened straight from elsewhere, the window asks for what the guild window would have asked.
    guilds().requestMyGuildInfo();
    onUpdateGuildLevel();
    onUpdateParty();
    observe(note::GUILD_UPDATE, &CDialog_FactionLunDao::onUpdateGuildLevel);
    observe(note::GUILD_PARTY_UPDATE, &CDialog_FactionLunDao::onUpdateParty);
}

// The timer ends with the window's stay; a window opened again draws the seats as they are.
void CDialog_FactionLunDao::onExit() {
    talking_ = false;
    CDialog::onExit();
}

void CDialog_FactionLunDao::onUpdateGuildLevel() {
    if (const GUILD_INFO* level = tables().guild.getGuildInfo(guilds().myGuild.level))
        mLunDaoTip->setText(tr("GANG_JUYI_INFO", kSeats, level->partyPrestige));
}

void CDialog_FactionLunDao::onUpdateParty() {
    // The final seating stays while the table talks; the emptied seats show once it is over.
    if (talking_) return;
    if (bubble_) bubble_->hide();
    const bool seated = guilds().partySeated;
    // The player's own seat decides the buttons: before sitting down there is the one to join,
    // afterwards those for hiring a companion and sending the party notice.
    mZjbzBtn->setVisible(seated);
    mZhaoHuanBtn->setVisible(seated);
    mLunDaoBtn->setVisible(!seated);
    for (int seat = 0; seat < kSeats; ++seat) {
        const GuildParty& party = guilds().partySeats[seat];
        // party.id holds either a marker, kEmpty or kCompanion, or a hero's id in the hero table.
        // The markers are tested first, or they would be looked up as heroes.
        if (party.id == GuildParty::kEmpty) {
            names_[seat]->setText("");
            figures_[seat]->setVisible(false);
        } else if (party.id == GuildParty::kCompanion) {
            names_[seat]->setText(tr("GANG_PARTY_HELP_NAME"));
            figures_[seat]->setVisible(true);
            figures_[seat]->playAnimation("images/guild/daoyou", "daoyou", false, true);
        } else {
            names_[seat]->setText(party.name);
            if (const HERO_INFO* hero = tables().hero.getHeroInfo(party.id)) {
                figures_[seat]->setVisible(true);
                // A hero with modelId 12 plays "12_scene_sit" from "images/hero/scene/12_scene".
                figures_[seat]->playAnimation(formatText("images/hero/scene/%d_scene", hero->modelId),
                                              formatText("%d_%s", hero->modelId, "scene_sit"), false, true);
            }
        }
    }
    // Comes after the seats are drawn: from startTalk on, talking_ blocks redraws, and this
    // seating is what stays behind the bubbles.
    if (guilds().partyFinished) startTalk();
}

void CDialog_FactionLunDao::startTalk() {
    mLunDaoBtn->setVisible(false);
    nextBubble_ = 0;
    unschedule(kTalkTimer);
    // One text holds the whole conversation, its lines parted by "|": "a|b|c" gives each of the
    // first three seats a line.
    lines_ = StringUtil::split(tr(formatText("GANG_JUYI_TALK%d", randomInt(0, kTalks - 1))), "|");
    talking_ = true;
    // The first seat speaks at once; the timer's first five calls bring the others, and its sixth
    // ends the talk, about 12 seconds in.
    nextTalk(0);
    schedule(kTalkTimer, kTalkSeconds, [this](float elapsed) { nextTalk(elapsed); });
}

void CDialog_FactionLunDao::nextTalk(float) {
    if (nextBubble_ >= kSeats) {
        // Cleared before onUpdateParty is called, which would otherwise return at its first line
        // and leave the old seating on screen.
        talking_ = false;
        unschedule(kTalkTimer);
        return onUpdateParty();
    }
    if (!bubble_) {
        bubble_ = make<NewbieTooltip>();
        bubble_->setDir(NewbieTooltip::Direction::Below);
    }
    // With fewer lines than seats, the bubble moves on to the remaining seats with the last text.
    if (nextBubble_ < std::ssize(lines_)) bubble_->setString(lines_[nextBubble_]);
    Node& seat = *mHero[nextBubble_];
    bubble_->hide();
    bubble_->show(seat, {seat.width() / 2, kBubbleY});
    ++nextBubble_;
}

void CDialog_FactionLunDao::OnClickLunDaoBtnCallBack() const {
    // The flag false asks for a seat for the player; the companion's request sends true.
    if (!talking_) requests::CG_GUILD_PARTY_Generator(gameChannel(), false);
}

void CDialog_FactionLunDao::OnClickZhaoHuanBtnCallBack() {
    if (talking_) return;
    confirmThen(*this, tr("GANG_JUYI_HELP_TIPS", kCompanionPrice),
                [] { requests::CG_GUILD_PARTY_Generator(gameChannel(), true); });
}

Ref<CDialog> CDialog_FactionWar::createDialog(int, int) {
    return CDialog_FactionWar_Loader::load("UIRES/FactionWar.ccbi");
}

void CDialog_FactionWar::bind(LayoutBinder& layout) {
    layout.member("mNode", mNode);
    layout.member("mScrollView", mScrollView);
    layout.member("mName", mName);
    layout.member("mRoleNum", mRoleNum);
    layout.member("mBangZhu", mBangZhu);
    layout.member("mTime", mTime);
    layout.member("mZhanLi", mZhanLi);
    layout.selector("OnClickCloseBtn", backToMyGuild);
    layout.selector("OnClickGuWuBtnCallBack", [] {});
    layout.selector("OnClickBaoMingBtnCallBack", [] {});
}

}  // namespace qiv
