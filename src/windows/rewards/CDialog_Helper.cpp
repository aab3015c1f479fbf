/*
 * Builds a list of shortcuts, each with an icon, a line of current numbers and a button that leads
 * to a feature or a purchase. One entry number ties everything together: it selects the row of
 * kTable, the name, the text, the button's visibility and the action. onUpdateHelperList keeps the
 * entries whose gate is open and makes a row for each. Texts and visibility are fixed when a row
 * is built, so the list is rebuilt when its notes arrive.
 */
#include "windows/rewards/CDialog_Helper.h"

#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTournamentManager.h"
#include "network/requests/AlchemyRequests.h"
#include "services/Hints.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/RowList.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "util/Saturate.h"

namespace qiv {
namespace {

constexpr float kRowX = 15;
constexpr float kRowGap = 10;

// The button is a base name from which both pictures are made: "h_buy_btn" gives "h_buy_btn.png"
// and, while pressed, "h_buy_btndown.png".
struct Entry {
    GuideUiId gate;
    const char* icon;
    const char* button;
};

/// The energy purchase has a gate of its own that no feature registers, so it counts as open.
constexpr GuideUiId kBuyEnergyGate{14};

// The position in this table is the entry number that the switches below use, so inserting or
// moving a row means changing setButtonHideAndShow, entryInfo, entryAction and the item names with
// it.
const std::array<Entry, CDialog_Helper::kEntries> kTable{{
    {GuideUiId::BuyCopper, "ngkey_tongbidown.png", "h_buy_btn"},
    {kBuyEnergyGate, "ngkey_jinglidown.png", "h_buy_btn"},
    {GuideUiId::Strengthen, "ngmenu_qianghudown.png", "h_strengthen_btn"},
    {GuideUiId::Meridians, "ngmenu_jingmaidown.png", "h_grade_btn"},
    {GuideUiId::Arena, "ngkey_tiantidown.png", "h_challenge_btn"},
    {GuideUiId::None, "ngkey_fubeidown.png", "h_challenge_btn"},
    {GuideUiId::None, "ngkey_jianglidown.png", "h_get_btn"},
    {GuideUiId::Alchemy, "ngkey_firedown.png", "h_buy_btn"},
    {GuideUiId::Alchemy, "ngmenu_liandandown.png", "h_refine_btn"},
    {GuideUiId::Recruit, "ngmenu_zhaomudown.png", "h_recruit_btn"},
}};

// Looked up on each call and not kept, so the limits follow the player's present VIP level.
const VIP_INFO& vip() {
    return tables().vip.getCurrentVIP(player().vipLevel);
}

void buyFire() {
    const CUserAlchemyManager& alchemy = player().alchemy();
    // Both limits are checked before the player is asked to confirm: first the number bought, then
    // the fire held. The purchase count is checked here too because the button may have been drawn
    // before the last purchase.
    if (alchemy.fireBought >= vip().buyFireCount) return showHint("ALCHEMY_PANEL_BUY_FIREMAX");
    if (alchemy.fireCount >= tables().alchemy.settings().maxFire) return showHint("ALCHEMY_PANEL_FIREMAX");
    // The price depends on how many were bought before, and the request is sent from the
    // confirmation's callback.
    confirmThen(tr("ALCHEMY_BUY_FIRE", tables().alchemy.getBuyFirePrice(alchemy.fireBought)),
                [] { CMessageHandlerCollection::CG_ALCHEMY_FIRE_BUY_Generator(gameChannel()); });
}

}  // namespace

// Tells whether an entry's button is shown; the row itself stays in the list either way. Purchases
// need some of their limit left, so with a limit of 5 the button goes at the fifth. Entries
// without a case always show it.
bool CDialog_Helper::setButtonHideAndShow(int entry) {
    const CUserOwn& own = player();
    switch (entry) {
        case 0:
            return own.copperBoughtToday < vip().buyCopperCount;
        case 1:
            return own.energyBoughtToday < vip().buyEnergyCount;
        case 4:
            return player().tournament().fightsLeft > 0;
        case 5:
            return vip().eliteResetCount > 0;
        case 7:
            return player().alchemy().fireBought < vip().buyFireCount;
        case 8:
            // Either an empty place or something to gain is enough to show the button.
            return player().alchemy().getEmptyCount() > 0 || player().alchemy().getGainCount() > 0;
        default:
            return true;
    }
}

// Makes the description from the present counts. For purchases it is what remains: a limit of 5
// with 3 bought gives 2. The last entry, 9, has no case of its own and takes the default, as it
// does in entryAction.
std::string CDialog_Helper::entryInfo(int entry) {
    const CUserOwn& own = player();
    switch (entry) {
        case 0:
            return tr("HELPER_ITEM_BUYTONG_INFO", saturatedDifference(vip().buyCopperCount, own.copperBoughtToday));
        case 1:
            return tr("HELPER_ITEM_BUYTI_INFO", saturatedDifference(vip().buyEnergyCount, own.energyBoughtToday));
        case 2:
            return tr("HELPER_ITEM_QIANGHUA_INFO");
        case 3:
            return tr("HELPER_ITEM_JINGMAI_INFO");
        case 4:
            return tr("HELPER_ITEM_TIANTI_INFO", player().tournament().fightsLeft);
        case 5:
            return tr("HELPER_ITEM_JYFUBEN_INFO", vip().eliteResetCount);
        case 6:
            return tr("HELPER_ITEM_JIANGLI_INFO");
        case 7:
            return tr("HELPER_ITEM_BUYFIRE_INFO",
                      saturatedDifference(vip().buyFireCount, player().alchemy().fireBought));
        case 8:
            return tr("HELPER_ITEM_LIANDAN_INFO", player().alchemy().getGainCount(),
                      player().alchemy().getEmptyCount());
        default:
            return tr("HELPER_ITEM_ZHAOMU_INFO");
    }
}

void CDialog_Helper::entryAction(int entry) {
    CDialogManager& dialogs = CDialogManager::getInstance();
    switch (entry) {
        case 0:
            // Checked again at the tap, since the count may have changed after the row was built.
            // The first number passed tells the shared purchase dialog what to buy: 0 for copper,
            // 1 for energy.
            return setButtonHideAndShow(0) ? dialogs.openDialog(DialogTypeId::BuyItem, 0, 0)
                                           : showHint("ERROR_BUY_COPPER2");
        case 1:
            return setButtonHideAndShow(1) ? dialogs.openDialog(DialogTypeId::BuyItem, 1, 0)
                                           : showHint("ERROR_BUY_ENERGY2");
        case 2:
            return dialogs.openDialog(DialogTypeId::Strengthen);
        case 3:
            return dialogs.openDialog(DialogTypeId::JingMai);
        case 4:
            return dialogs.openDialog(DialogTypeId::TianTi);
        case 5:
            return player().instances().openEliteInstance();
        case 6:
            return;
        case 7:
            return buyFire();
        case 8: {
            CUserAlchemyManager& alchemy = player().alchemy();
            // Set to the player's own code and name before the dialog is toggled, replacing any
            // user viewed earlier.
            alchemy.viewedUserCode = player().userCode;
            alchemy.viewedUserName = player().nickName;
            return dialogs.toggleDialog(DialogTypeId::LianDan);
        }
        default:
            return dialogs.toggleDialog(DialogTypeId::Recruit);
    }
}

void CDialog_Helper::bind(LayoutBinder& layout) {
    layout.member("mScrollView", mScrollView);
    layout.selector("OnClickCloseBtn", [this] { close(); });
}

void CDialog_Helper::onEnter() {
    CDialog::onEnter();
    onUpdateHelperList();
    // Either note rebuilds the whole list, as purchases and alchemy change both the texts and the
    // buttons.
    observe(note::HELPER_CHANGE, &CDialog_Helper::onUpdateHelperList);
    observe(note::ALCHEMY_STATE_CHANGE, &CDialog_Helper::onUpdateHelperList);
}

void CDialog_Helper::onUpdateHelperList() {
    shown_.clear();
    const NewbieManager& tutorial = NewbieManager::sharedManager();
    for (int entry = 0; entry < kEntries; ++entry) {
        // Stores entry numbers, not row positions. If entry 2 is closed, the third row holds entry
        // 3 and still finds its own icon, text and action.
        if (tutorial.isUIOpen(kTable[entry].gate)) shown_.push_back(entry);
    }
    fillRows(
        *mScrollView, shown_,
        [](int entry) -> Ref<Node> {
            auto row = LayoutLoader<CDialog_Helper_Panel>::load("UIRES/Helper_Panel.ccbi");
            // A layout that fails to load gives no row, and nothing is set on it.
            if (!row) return nullptr;
            const Entry& item = kTable[entry];
            row->setHelperItemInfo(item.icon, formatText("%s.png", item.button), formatText("%sdown.png", item.button),
                                   I18N::getHelperItemName(entry), setButtonHideAndShow(entry));
            // The callback captures just the entry number, so the action reads the player's state
            // at the tap, while the text keeps the values of this moment.
            row->setButtonEventCallbackFun([entry] { entryAction(entry); }, entryInfo(entry));
            return row;
        },
        kRowX, kRowGap);
}

void CDialog_Helper_Panel::bind(LayoutBinder& layout) {
    layout.member("mIcon", mIcon);
    layout.member("mHelperBtn", mHelperBtn);
    layout.member("mName", mName);
    layout.member("mDesc", mDesc);
    layout.selector("OnClickHelperBtnCallBack", [this] {
        // Calling an empty std::function throws, so a row whose action has not been set ignores
        // the tap.
        if (action_) action_();
    });
}

void CDialog_Helper_Panel::setHelperItemInfo(std::string_view icon, std::string_view button,
                                             std::string_view buttonPressed, std::string_view name, bool showButton) {
    mIcon->setPicture(icon);
    mHelperBtn->setPicture(button);
    mHelperBtn->setPicture(buttonPressed, ButtonState::Highlighted);
    mName->setText(name);
    // Set on each call in both directions, so a button hidden earlier can come back.
    mHelperBtn->setVisible(showButton);
}

// Sets the description along with the action, so a row needs this call as well as
// setHelperItemInfo to be complete.
void CDialog_Helper_Panel::setButtonEventCallbackFun(std::function<void()> action, const std::string& info) {
    action_ = std::move(action);
    mDesc->setText(info);
}

}  // namespace qiv
