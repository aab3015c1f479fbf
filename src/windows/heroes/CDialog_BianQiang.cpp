/*
 * Shows up to five shortcut buttons to other windows, and a small panel that leads to them.
 * Loading ties the buttons to the entries by index and notes where the layout put them; after
 * that, refresh alone decides which are visible and which of the noted places they take. It runs
 * on entry and again whenever NEWBIE_UID_CHANGE is posted.
 */
#include "windows/heroes/CDialog_BianQiang.h"

#include "model/manager/NewbieManager.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// In the same order as entries_, since bind pairs the two by index; a name out of place would show
// and hide the wrong button.
constexpr std::array<std::string_view, CDialog_BianQiang::kEntryCount> kButtons{
    "mXiuLianBtn", "mJieFengBtn", "mZhanXingBtn", "mJingMaiBtn", "mQiangHuaBtn"};
constexpr Vec2 kSparkPlace{40, 45};

/// Practice and seals follow the hero window's selection, so it opens first.
void openBehindHeroes(DialogTypeId window) {
    CDialogManager::getInstance().openDialog(DialogTypeId::Hero);
    CDialogManager::getInstance().openDialog(window);
}

void open(DialogTypeId window) {
    CDialogManager::getInstance().openDialog(window);
}

}  // namespace

Ref<CDialog> CDialog_BianQiang::createDialog(int, int) {
    return CDialog_BianQiang_Loader::load("UIRES/BianQiang.ccbi");
}

void CDialog_BianQiang::bind(LayoutBinder& layout) {
    for (int index = 0; Entry & entry : entries_) layout.member(kButtons[index++], entry.button);
    layout.selector("OnClickXiuLianBtnCallBack", [] { openBehindHeroes(DialogTypeId::HeroPractice); });
    layout.selector("OnClickJieFengBtnCallBack", [] { openBehindHeroes(DialogTypeId::HeroSeal); });
    layout.selector("OnClickZhanXingBtnCallBack", [] { open(DialogTypeId::ZhanXing); });
    layout.selector("OnClickJingMaiBtnCallBack", [] { open(DialogTypeId::JingMai); });
    layout.selector("OnClickQiangHuaBtnCallBack", [] { open(DialogTypeId::Strengthen); });
    layout.selector("OnClickCloseBtn", [this] { close(); });
}

void CDialog_BianQiang::onLoaded() {
    // The layout's places must be noted before the first refresh moves a button. Refresh reads
    // home but never writes it, so repeated calls cannot make the buttons drift.
    for (Entry& entry : entries_) entry.home = entry.button->position();
}

void CDialog_BianQiang::onEnter() {
    CDialog::onEnter();
    NewbieManager& tutorial = NewbieManager::sharedManager();
    // The fixed indexes rely on practice and seals being the first two entries.
    tutorial.registerUI(GuideUiId::Practice, *entries_[0].button);
    tutorial.registerUI(GuideUiId::Seal, *entries_[1].button);
    refresh();
    observe(note::NEWBIE_UID_CHANGE, &CDialog_BianQiang::refresh);
}

void CDialog_BianQiang::refresh() {
    const NewbieManager& tutorial = NewbieManager::sharedManager();
    int place = 0;
    for (Entry& entry : entries_) {
        // A way whose window this build lacks would be a button that does nothing.
        entry.open = tutorial.isUIOpen(entry.feature) && CDialogManager::getInstance().hasWindow(entry.window);
        entry.button->setVisible(entry.open);
        // The place comes from the entry at the next free index, not from this one. If the second
        // entry is closed and the other four are open, the third moves to the second's home, the
        // fourth to the third's, and the last home stays empty.
        if (entry.open) entry.button->setPosition(entries_[place++].home);
    }
}

Ref<CPanel> CBianQiangTip_Panel::createPanel() {
    return CBianQiangTip_Panel_Loader::load("UIRES/BianQiang_Tip.ccbi");
}

void CBianQiangTip_Panel::bind(LayoutBinder& layout) {
    layout.member("mDesc", mDesc);
    layout.member("mBianQiangBtn", mBianQiangBtn);
    layout.selector("OnClickBianQiangBtnCallBack", [] {
        // The tip closes itself first, so it does not stay up along with the window it leads to.
        CPanelManager::getInstance().closeBianQiangTipPanel();
        CDialogManager::getInstance().openDialog(DialogTypeId::BianQiang);
    });
}

void CBianQiangTip_Panel::onEnter() {
    CPopupPanel::onEnter();
    mDesc->setText(tr("BIANQIANG_PANEL_TIP"));
    BitmapAnimation* spark = mBianQiangBtn->add<BitmapAnimation>();
    spark->setPosition(kSparkPlace);
    spark->playEffect("menu_spark_ani", true);
}

}  // namespace qiv
