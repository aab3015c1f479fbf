/*
 * Shows the player's own figures and keeps them current, each by its own note. bind fetches the
 * layout's nodes, onLoaded builds the energy bar and the power number inside two of them, and
 * onEnter fills in the figures and starts listening. The update methods read straight from
 * player() and GuildManager and keep no copy of the figures, so each can be run again at any time.
 */
#include "scene/hud/UserHeadPanel.h"

#include <utility>

#include "model/manager/GuildManager.h"
#include "model/user/CUserOwn.h"
#include "ui/CDialogManager.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "util/Saturate.h"
#include "util/UnitExchange.h"

namespace qiv {
namespace {

constexpr int kFullEnergy = 500;
constexpr int kMostPlainCopper = 100000;
constexpr Vec2 kPunchIconPlace{160, 10};
/// Makes the buying window offer energy instead of copper.
constexpr int kBuyEnergy = 1;

}  // namespace

Ref<UserHeadPanel> UserHeadPanel::createPanel() {
    return UserHead_Panel_Loader::load("UIRES/UserHead_Panel.ccbi");
}

void UserHeadPanel::bind(LayoutBinder& layout) {
    layout.member("mLaberLevel", mLaberLevel);
    layout.member("mLabelCash", mLabelCash);
    layout.member("mLabelCopper", mLabelCopper);
    layout.member("mLabelNickName", mLabelNickName);
    layout.member("mFightlevelNode", mFightlevelNode);
    layout.member("mBtnHead", mBtnHead);
    layout.member("mNodeExp", mNodeExp);
    layout.member("mSpriteVIP", mSpriteVIP);
    layout.selector("onClickHead", [] { CDialogManager::getInstance().toggleDialog(DialogTypeId::Hero); });
    layout.selector("onClickBtnRecharge", [] { CDialogManager::getInstance().toggleDialog(DialogTypeId::TopUp); });
    layout.selector("onClickBtnBuyEnergy",
                    [] { CDialogManager::getInstance().toggleDialog(DialogTypeId::BuyItem, kBuyEnergy); });
}

void UserHeadPanel::onLoaded() {
    // Made here because onUpdateCurrency and onUpdateTotalFightLevel write to energy_ and
    // fightLevel_ without a check, from their first run in onEnter.
    energy_ = mNodeExp->add<Progress>("energy_progress_fg.png", "", true);
    energy_->setContentSize(mNodeExp->contentSize());
    energy_->setMaxValue(kFullEnergy);

    // None of the updates in onEnter sets the portrait again.
    mBtnHead->setPicture(player().getMainIconName());

    fightLevel_ = mFightlevelNode->add<AtlasLabel>("", "images/fonts/zhanli_number.plist");
    fightLevel_->place(anchor::left, mFightlevelNode->contentSize().at(anchor::left));
}

void UserHeadPanel::onEnter() {
    Layer::onEnter();
    constexpr std::pair<std::string_view, void (UserHeadPanel::*)()> kUpdates[] = {
        {note::FACTION_CHANGE, &UserHeadPanel::onUpdateFaction},
        {note::CURRENCY_CHANGE, &UserHeadPanel::onUpdateCurrency},
        {note::SELF_MAIN_HERO_CHANGE, &UserHeadPanel::onUpdateLevelExp},
        {note::VIP_CHANGE, &UserHeadPanel::onUpdateVIP},
        {note::TOTAL_FIGHTLEVEL_CHANGE, &UserHeadPanel::onUpdateTotalFightLevel},
        {note::GUILD_PUNCH_UPDATE, &UserHeadPanel::onUpdatePunch},
    };
    // Each update runs at once as well as on its note, so the panel does not show the layout's own
    // contents until the first change. A new figure needs just a row in the table.
    for (const auto& [name, update] : kUpdates) {
        (this->*update)();
        observe(name, update);
    }
}

void UserHeadPanel::onUpdateFaction() {
    mLabelNickName->setText(I18N::getGroupShortName(player().group) + player().nickName);
}

void UserHeadPanel::onUpdateCurrency() {
    const CUserOwn& own = player();
    mLabelCash->setText(std::to_string(own.spiritStones));
    mLabelCopper->setText(UnitExchange::getCopperString(own.copper, kMostPlainCopper));
    // The bar shows both stores together against a full mark of 500: 300 and 120 extra give 420.
    // The sum is made in 64 bits, so it cannot overflow before saturate takes it.
    energy_->setValue(saturate(std::int64_t{own.energy} + own.extraEnergy));
    energy_->setTooltip(tr("PLAYERBASICINFO_CURRENT_ENERGY", own.energy, own.extraEnergy));
}

void UserHeadPanel::onUpdateLevelExp() {
    mLaberLevel->setText(std::to_string(player().level));
}

void UserHeadPanel::onUpdateVIP() {
    frameCache().addSheet("UIRES/ccbResources/vip_level.plist");
    mSpriteVIP->setPicture(I18N::getVIPImageName(player().vipLevel));
}

void UserHeadPanel::onUpdateTotalFightLevel() {
    fightLevel_->setText(std::to_string(player().totalFightLevel));
}

void UserHeadPanel::onUpdatePunch() {
    const GuildManager& guild = GuildManager::sharedManager();
    if (guild.punchBonusFights <= 0) {
        // Clearing punchIcon_ along with the removal lets a later bonus build a new icon below.
        mFightlevelNode->removeChild(std::exchange(punchIcon_, nullptr));
        return;
    }
    // A lasting bonus keeps its one icon; a repeated note only rewrites the tooltip with the
    // current fights and value.
    if (!punchIcon_) {
        frameCache().addSheet("UIRES/ccbResources/dialog_bangpai.plist");
        punchIcon_ = mFightlevelNode->add<CTouchableSprite>(picture("factiontishitu.png"));
        punchIcon_->setPosition(kPunchIconPlace);
    }
    punchIcon_->setTooltip(
        tr("GANG_PUNCH_EXP_PLUS_BUFF_TIPS", "\n", guild.punchBonusFights, "\n", guild.punchBonusValue));
}

}  // namespace qiv
