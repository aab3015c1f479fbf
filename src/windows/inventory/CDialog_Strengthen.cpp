/*
 * Shows equipment as a paged list with the details of the chosen piece beside it, and asks the
 * server to raise that piece by one level. A tab gathers item codes, `showList` turns them into
 * cells, and the first cell or a touched one becomes the choice held in `selectedCode_`. The
 * button only sends a request; the new level is drawn when an item note comes back for the chosen
 * code. That code links list, details, request and answer, so it is reset whenever the list is
 * rebuilt.
 */
#include "windows/inventory/CDialog_Strengthen.h"

#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/ItemRequests.h"
#include "services/Hints.h"
#include "services/SoundManager.h"
#include "ui/HelpButton.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/common/ItemDescription.h"
#include "windows/common/OfferWindow.h"

namespace qiv {
namespace {

constexpr int kPageSize = CDialog_Strengthen::kColumns * CDialog_Strengthen::kRows;
/// Up to this the price is shown whole, above it in tens of thousands.
constexpr int kMostPlainPrice = 10000;

// The price is looked up by the item's own level and the strengthening level to be reached: a
// piece at 3 asks for the price of 4. Without an item description the price is 0.
int nextPrice(const CUserItem& item) {
    const ITEM_INFO* info = item.info();
    return info ? GlobalConfig::strengthenPrice(info->level, item.strengthenLevel + 1) : 0;
}

}  // namespace

Ref<CDialog> CDialog_Strengthen::createDialog(int, int) {
    return CDialog_Strengthen_Loader::load("UIRES/Strengthen.ccbi");
}

std::string CDialog_Strengthen::priceText(int price) {
    // 10000 is still shown whole, while 12500 becomes 1.25 followed by the unit. The limit is also
    // the divisor, so changing it changes the unit's meaning too. Two decimals are kept, so 10001
    // reads 1.00.
    if (price <= kMostPlainPrice) return formatText("%s%d", tr("QIANGHUA_PRICE_LABEL"), price);
    return formatText("%s%0.2f%s", tr("QIANGHUA_PRICE_LABEL"), static_cast<double>(price) / kMostPlainPrice,
                      tr("PLAYERBASICINFO_MONEY_UNIT_TEXT"));
}

void CDialog_Strengthen::bind(LayoutBinder& layout) {
    // The tabs need no dots: the list's pages have them. So every hero, of the ten that a player may hold, has a tab
    // beside the bag's.
    tabs_.bind(
        layout, [this](int tag) { tag == kBagTab ? getPackageEquitmentList() : getHeroEquitmentList(tag); }, "");
    layout.member("mStrengthenScrollView", mStrengthenScrollView);
    layout.member("mNodePanel", mNodePanel);
    layout.member("mStrengthenItem", mStrengthenItem);
    layout.member("mGoodsName", mGoodsName);
    layout.member("mItemGrade", mItemGrade);
    layout.member("mStrengthenInfo", mStrengthenInfo);
    layout.member("mStrengthenPrice", mStrengthenPrice);
    layout.member("mStrengthenBtn", mStrengthenBtn);
    layout.member("mCloseBtn", mCloseBtn);
    layout.selector("OnClickCloseBtn", [this] {
        NewbieManager::sharedManager().nextStep(GuideUiId::StrengthenClose);
        close();
    });
    layout.selector("OnClickStrengthenCallBack", this, &CDialog_Strengthen::OnClickStrengthenCallBack);
    bindHelpButton(layout, HelpTipId::Strengthen);

    // Dereferences members bound above, so it must stay below their `layout.member` lines.
    pager_.attach(*mStrengthenScrollView, [this](int page) { dots_->select(page); });
    dots_ = PageDots::createIn(*mNodePanel);
}

void CDialog_Strengthen::onLoaded() {
    // Taken before any piece recolours the label. The label is reused from piece to piece, so its
    // current colour could be that of the piece shown before.
    layoutNameColour_ = mGoodsName->color();
}

void CDialog_Strengthen::onEnter() {
    CDialog::onEnter();
    // The list may show pieces from the bag or pieces that are worn, so both notes lead to the
    // same handler.
    observe(note::PACKAGE_ITEM_CHANGE, &CDialog_Strengthen::onItemChange);
    observe(note::HERO_ITEM_CHANGE, &CDialog_Strengthen::onItemChange);
    NewbieManager& tutorial = NewbieManager::sharedManager();
    tutorial.registerUI(GuideUiId::StrengthenButton, *mStrengthenBtn);
    tutorial.registerUI(GuideUiId::StrengthenClose, *mCloseBtn);
    HeroTitleListInit();
}

void CDialog_Strengthen::onExit() {
    for (const GuideUiId step : {GuideUiId::StrengthenButton, GuideUiId::StrengthenClose}) {
        NewbieManager::sharedManager().closeStep(step);
    }
    CDialog::onExit();
}

// Opens on the first hero in sorted order who wears anything. If heroes 11 and 12 come in that
// order and only 12 wears something, the list of 12 opens; if nobody does, the bag's.
void CDialog_Strengthen::HeroTitleListInit() {
    std::vector<HeroTabs::Tab> tabs;
    int wearer = kBagTab;
    for (const int heroId : player().getSortedHeroList()) {
        const CUserHero* hero = player().getHero(heroId);
        if (!hero) continue;
        tabs.push_back({heroId, hero->getName_UTF8()});
        // Slots with a code of 0 or below count as empty, here and in `getHeroEquitmentList`.
        const bool wears = std::ranges::any_of(hero->equipment, [](std::int64_t code) { return code > 0; });
        if (wearer == kBagTab && wears) wearer = heroId;
    }
    tabs.push_back({kBagTab, tr("QIANGHUA_UNDRESS_LABEL")});
    tabs_.setTabs(tabs);
    // The tab of the list that is shown is the one that stands out.
    tabs_.select(wearer);
    wearer == kBagTab ? getPackageEquitmentList() : getHeroEquitmentList(wearer);
}

void CDialog_Strengthen::getHeroEquitmentList(int heroId) {
    std::vector<std::int64_t> codes;
    if (const CUserHero* hero = player().getHero(heroId)) {
        std::ranges::copy_if(hero->equipment, std::back_inserter(codes), [](std::int64_t code) { return code > 0; });
    }
    showList(codes);
}

void CDialog_Strengthen::getPackageEquitmentList() {
    std::vector<std::int64_t> codes;
    for (const std::int64_t code : player().items().package) {
        const CUserItem* item = player().items().getItem(code);
        // The bag also holds other kinds of items, and a code may lead to no item or no
        // description; these are passed over.
        const ITEM_INFO* info = item ? item->info() : nullptr;
        if (info && info->kind == ItemKind::Equipment) codes.push_back(code);
    }
    showList(codes);
}

// Forgets the old choice and hides its details before anything is added. A list with pieces
// chooses its first one again in `addItem_Panel`, while an empty list stays without a choice, and
// the button then finds no item to strengthen.
void CDialog_Strengthen::showList(const std::vector<std::int64_t>& codes) {
    selectedCode_ = 0;
    showDetails(false);
    mStrengthenScrollView->clearContent();
    cells_.clear();
    // What would need more pages than there are dots is left out.
    const int shown = std::min(static_cast<int>(codes.size()), kMostPages * kPageSize);
    // With 8 cells to a page, 17 pieces need (17 + 7) / 8 = 3 pages, and at most 10 * 8 = 80 are
    // shown. An empty list gives 0, raised to 1 page in the call.
    setpPanelIdIconPos((shown + kPageSize - 1) / kPageSize);
    for (int index = 0; index < shown; ++index) addItem_Panel(codes[static_cast<std::size_t>(index)]);
}

void CDialog_Strengthen::setpPanelIdIconPos(int pages) {
    pages = std::clamp(pages, 1, kMostPages);
    pager_.setPageCount(pages);
    pager_.showPage(0);
    dots_->setCount(pages);
    dots_->select(0);
}

void CDialog_Strengthen::addItem_Panel(std::int64_t code) {
    const auto cell = CHero_Strengthen_Panel::createPanel(*this);
    if (!cell) return;
    const int index = static_cast<int>(cells_.size());
    cell->setName("mStrengthenCell" + std::to_string(index));
    cell->setTag(index);
    pager_.addCell(cell, index, kColumns, kRows);
    cell->setItemInfo(code);
    // Must come before the selection below, which walks `cells_` to set the highlights; otherwise
    // the first cell would be chosen without being marked.
    cells_.push_back(cell);
    // Every list opens with its first piece chosen.
    if (index == 0) SelectedStrengthenItem(cell.get());
}

void CDialog_Strengthen::TouchStrengthenPanelEvent(CHero_Strengthen_Panel* cell) {
    SelectedStrengthenItem(cell);
}

void CDialog_Strengthen::SelectedStrengthenItem(const CHero_Strengthen_Panel* cell) {
    // Sets every cell's mark, not just the new one's, so the previous choice loses its highlight
    // in the same pass.
    for (const Ref<CHero_Strengthen_Panel>& each : cells_) each->setSelectedHighlight(each == cell);
    if (cell) ShowSelectedItemInfo(cell->itemCode());
}

void CDialog_Strengthen::showDetails(bool shown) {
    for (Node* part : std::initializer_list<Node*>{mStrengthenItem.get(), mGoodsName.get(), mItemGrade.get(),
                                                   mStrengthenInfo.get(), mStrengthenPrice.get()}) {
        part->setVisible(shown);
    }
    // The grade's plate and the price's coin frame their texts: without a piece chosen they would stand empty.
    for (Node* frame : {mItemGrade->parent(), mStrengthenPrice->parent()}) {
        if (frame) frame->setVisible(shown);
    }
}

void CDialog_Strengthen::ShowSelectedItemInfo(std::int64_t code) {
    selectedCode_ = code;
    if (code <= 0) return;
    const CUserItem* item = player().items().getItem(code);
    const ITEM_INFO* info = item ? item->info() : nullptr;
    if (!info) return;
    showDetails(true);
    mStrengthenItem->setFrame(picture(info->getIconName()));
    mGoodsName->setText(info->name);
    mGoodsName->setColor(listQualityColour(info->quality).value_or(layoutNameColour_));
    mItemGrade->setText(I18N::getQianghuaName(item->strengthenLevel));

    std::string lines;
    // The index counts every slot, shown or not, because it also picks the attribute's name. With
    // values 0, 12, 5 the lines are for attributes 1 and 2; counting only shown values would name
    // them 0 and 1.
    for (int index = 0; const int value : item->attribs) {
        if (value > 0) lines += formatText("%s: +%d\n", BaseAttribs::getAttribName(index), value);
        ++index;
    }
    // Each line ends in a newline; the last one is dropped. The test matters, as `pop_back` on an
    // empty string is undefined.
    if (!lines.empty()) lines.pop_back();
    mStrengthenInfo->setText(lines);
    mStrengthenPrice->setText(priceText(nextPrice(*item)));
}

void CDialog_Strengthen::OnClickStrengthenCallBack() {
    const CUserItem* item = player().items().getItem(selectedCode_);
    if (!item) return;
    const int heroLevel = player().mainHeroLevel();
    // A piece may not rise above the main hero's level: at hero level 20 a piece at 19 goes on,
    // one at 20 gets the hint.
    if (item->strengthenLevel >= heroLevel) return showHint("ERROR_QIANGHUA_MAX");
    NewbieManager& tutorial = NewbieManager::sharedManager();
    tutorial.nextStep(GuideUiId::StrengthenButton);
    // Before copper can be bought, strengthening is not held back for want of it.
    const bool checksCopper = heroLevel >= tutorial.getUILevelLimit(GuideUiId::BuyCopper);
    // Copper equal to the price is enough. A shortfall opens the offer and sends no request.
    if (checksCopper && nextPrice(*item) > player().copper) {
        return offerWindow(*this, tr("BUY_ITEM_NOTONGBI_TIP"), DialogTypeId::BuyItem);
    }
    // Nothing changes in the model here; level, price and flare wait for `onItemChange`.
    CMessageHandlerCollection::CG_ITEM_STRENGTHEN_Generator(gameChannel(), selectedCode_);
}

void CDialog_Strengthen::onItemChange(const Payload& payload) {
    const auto* change = payload.record<ItemNotify>();
    if (!change) return;
    // Pieces are matched by code, not by place, and a piece that is not in the list adds no cell.
    const auto cell = std::ranges::find(cells_, change->code, &CHero_Strengthen_Panel::itemCode);
    if (cell != cells_.end()) (*cell)->setItemInfo(change->code);
    // An item that changes in place is first taken out and then put back: its arrival is the one news.
    if (change->removed || change->code != selectedCode_) return;
    ShowSelectedItemInfo(selectedCode_);
    playUpgradeEffect();
}

void CDialog_Strengthen::playUpgradeEffect() {
    BitmapAnimation* effect = mStrengthenItem->add<BitmapAnimation>();
    effect->setPosition(mStrengthenItem->contentSize().center());
    // Each success adds a new node to the icon, and the callback takes it away when it has
    // finished, so repeated strengthening does not pile them up. It is set before the effect is
    // started.
    effect->setCallback([](Node& finished) { finished.removeFromParent(); });
    SoundManager::sharedManager().playEffect(Sound::Strengthen);
    effect->playEffect("qianghua_finish_ani", false);
}

}  // namespace qiv
