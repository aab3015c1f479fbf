/*
 * Runs two windows fed by the guild's logs: one to sign in for the day, one to read the guild's
 * events. Both make their record list once the layout is bound, then draw on entry from what
 * GuildManager already holds and again at the notes they observe. The sign-in window also fills
 * its offers from the guild's level and the config tables, and sends a sign-in once the player has
 * confirmed it.
 */
#include "windows/guild/CDialog_FactionQianDao.h"

#include "configs/ConfigCenter.h"
#include "model/manager/GuildManager.h"
#include "network/GameServerChannel.h"
#include "network/requests/GuildRequests.h"
#include "ui/CDialogManager.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

GuildManager& guilds() {
    return GuildManager::sharedManager();
}

void backToMyGuild() {
    CDialogManager::getInstance().openDialog(DialogTypeId::FactionItem);
}

// A guildId of 0 stands for no guild; the sign-in buttons, the logs and the word for an empty list
// go by this.
bool inGuild() {
    return guilds().myGuild.guildId != 0;
}

/// No records are shown to a player who has left the guild.
const std::vector<std::string>& recordsOf(const std::vector<std::string>& log) {
    // Static because the function returns a reference, so the empty list has to outlive the call.
    static const std::vector<std::string> kNone;
    return inGuild() ? log : kNone;
}

/// An empty list says whether the guild has nothing to show yet or the player has no guild.
void showRecords(GuildRecordList& list, Label& emptyWord, const std::vector<std::string>& log,
                 std::string_view noneYetKey) {
    // Emptiness is judged after recordsOf, so a log still held from a former guild gives an empty
    // list and the word about having no guild.
    const auto& shown = recordsOf(log);
    list.show(shown);
    emptyWord.setVisible(shown.empty());
    emptyWord.setText(tr(inGuild() ? noneYetKey : "FACTION_NO_GUILD_RECORDS"));
}

}  // namespace

Ref<CDialog> CDialog_FactionQianDao::createDialog(int, int) {
    return CDialog_FactionQianDao_Loader::load("UIRES/FactionQianDao.ccbi");
}

void CDialog_FactionQianDao::bind(LayoutBinder& layout) {
    layout.member("mRecordNode", mRecordNode);
    layout.member("mScrollView", mScrollView);
    layout.member("mTip", mTip);
    layout.members("mAddExpNum%d", mAddExpNum);
    layout.members("mAddWeiWangNum%d", mAddWeiWangNum);
    layout.members("mLossNum%d", mLossNum);
    layout.members("mQianDaoBtn%d", mQianDaoBtn);
    layout.member("mNoRecords", mNoRecords);
    layout.selector("OnClickCloseBtn", backToMyGuild);
    layout.selector("OnClickReturnFactionBtnCallBack", backToMyGuild);
    // The button's tag is taken as the kind, so the tags must match the kinds of the punch table.
    layout.selector("OnClickQianDaoBtnCallBack", [this](Button& sender) { OnClickQianDaoBtnCallBack(sender.tag()); });
}

// mScrollView is null until bind has run, so the list is made here; onUpdateRecordInfoList then
// uses it unchecked.
void CDialog_FactionQianDao::onLoaded() {
    records_.emplace(*mScrollView, kRecords);
}

void CDialog_FactionQianDao::onEnter() {
    CDialog::onEnter();
    // Opened straight from elsewhere, the window asks for what the guild window would have asked.
    guilds().requestMyGuildInfo();
    onUpdateGuildLevel();
    onUpdateRecordInfoList();
    observe(note::GUILD_UPDATE, &CDialog_FactionQianDao::onUpdateGuildLevel);
    observe(note::GUILD_EVENT_UPDATE, &CDialog_FactionQianDao::onUpdateRecordInfoList);
    observe(note::GUILD_PUNCH_UPDATE, &CDialog_FactionQianDao::onUpdatePunch);
}

void CDialog_FactionQianDao::onUpdateGuildLevel() {
    // Without a guild there is nothing to sign in to, and no level to say what a sign-in brings.
    for (const auto& button : mQianDaoBtn) button->setEnabled(inGuild());
    const GUILD_INFO* level = tables().guild.getGuildInfo(guilds().myGuild.level);
    if (!level) return;
    for (int kind = 0; kind < kKinds; ++kind) {
        const GUILD_PUNCH_INFO* way = tables().guild.getGuildPunchInfo(kind);
        if (!way) continue;
        // The experience depends on the guild's level through punchFactor, while prestige and
        // price come from the kind alone.
        mAddExpNum[kind]->setText(formatText("%d%s", way->getPunchExp(level->punchFactor), tr("COMMON_TIMES")));
        mAddWeiWangNum[kind]->setText(std::to_string(way->prestige));
        mLossNum[kind]->setText(formatText("%d%s", way->price, I18N::getMoneyName(way->moneyType)));
    }
    // The tip names the level too, so a new level has to refresh it along with the offers.
    onUpdatePunch();
}

void CDialog_FactionQianDao::onUpdatePunch() {
    mTip->setText(tr("GANG_PUNCH_TIPS", guilds().myGuild.level, guilds().punchBonusFights, guilds().punchBonusValue));
}

void CDialog_FactionQianDao::onUpdateRecordInfoList() {
    showRecords(*records_, *mNoRecords, guilds().signInLog, "FACTION_QIANDAO_NONE");
}

void CDialog_FactionQianDao::OnClickQianDaoBtnCallBack(int kind) {
    const GUILD_PUNCH_INFO* way = tables().guild.getGuildPunchInfo(kind);
    // A tag that names no kind in the table makes the click do nothing.
    if (!way) return;
    // The question is built from the table entry now; the request sent later needs just the kind,
    // which the callback keeps as a copy.
    confirmThen(*this, tr("GANG_PUNCH_AFFIRM_TIPS", way->price, I18N::getMoneyName(way->moneyType), way->name),
                [kind] { CMessageHandlerCollection::CG_GUILD_PUNCH_Generator(gameChannel(), kind); });
}

Ref<CDialog> CDialog_FactionRecord::createDialog(int, int) {
    return CDialog_FactionRecord_Loader::load("UIRES/FactionRecord.ccbi");
}

void CDialog_FactionRecord::bind(LayoutBinder& layout) {
    layout.member("mNode", mNode);
    layout.member("mScrollView", mScrollView);
    layout.member("mNoRecords", mNoRecords);
    layout.selector("OnClickCloseBtn", [this] {
        // Nothing after close() uses the window: backToMyGuild is a free function that goes
        // through the dialog manager.
        close();
        backToMyGuild();
    });
}

void CDialog_FactionRecord::onLoaded() {
    records_.emplace(*mScrollView, kRecords);
}

void CDialog_FactionRecord::onEnter() {
    CDialog::onEnter();
    // Opened straight from elsewhere, the window asks for what the guild window would have asked.
    guilds().requestMyGuildInfo();
    onUpdateRecordInfoList();
    observe(note::GUILD_EVENT_UPDATE, &CDialog_FactionRecord::onUpdateRecordInfoList);
}

void CDialog_FactionRecord::onUpdateRecordInfoList() {
    showRecords(*records_, *mNoRecords, guilds().eventLog, "FACTION_RECORD_NONE");
}

}  // namespace qiv
