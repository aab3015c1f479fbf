/*
 * Lets the player pay for a roll of new practice values and compare it with the hero's present
 * ones. The ticked box sets the kind that practise sends; HERO_PRACTICE_RESULT then leads to
 * showResult, which shows the differences and puts Save and Cancel in place of the practice
 * button. Save and discardResult both lead back to the starting state. The hero's id is a copy of
 * the hero window's selection, renewed by onHeroTabChange, and updateHero must have set the limit
 * before practise compares against it.
 */
#include "windows/heroes/CDialog_DaoYou_Practice.h"

#include "configs/ConfigCenter.h"
#include "engine/SpriteFrame.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/HeroRequests.h"
#include "services/Hints.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/HelpButton.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "util/Saturate.h"
#include "windows/heroes/HeroWindowSelection.h"

namespace qiv {
namespace {

/// Where each kind of practice stands in its frame, two to a row.
constexpr std::array<Vec2, CDialog_DaoYou_Practice::kTypeCount> kTypePlaces{
    {{25, 130}, {265, 130}, {25, 70}, {265, 70}, {25, 10}, {265, 10}}};
/// The sixth box has no kind of its own in the table, and no text.
constexpr int kNamedTypes = 5;
constexpr float kBarFontSize = 18;
constexpr Color kGain{0, 255, 0};
constexpr Color kLoss{255, 0, 0};

std::string typeText(int type) {
    const PRACTICE_INFO* row = tables().practice.getPracticeInfo(type);
    // The table is read with the kind as it is, counted from 0, while the text keys count from 1:
    // kind 0 takes its price from row 0 and its name from PRACTICE_TYPE1. A kind without a row
    // gives an empty text.
    if (!row) return {};
    // The money's name begins with the space that parts it from the price.
    return formatText("%s%d%s", tr(formatText("PRACTICE_TYPE%d", type + 1)), row->price,
                      I18N::getMoneyName(row->moneyType));
}

}  // namespace

Ref<CDialog> CDialog_DaoYou_Practice::createDialog(int, int) {
    return CDialog_DaoYou_Practice_Loader::load("UIRES/Dialog_HeroPractice.ccbi", "Daoyou_Practice");
}

void CDialog_DaoYou_Practice::bind(LayoutBinder& layout) {
    layout.member("mHeroIcon", mHeroIcon);
    layout.member("mHeroInfo", mHeroInfo);
    layout.members("mSrcValue%d", mSrcValue);
    layout.members("mAddValue%d", mAddValue);
    layout.members("mAddArrow%d", mAddArrow);
    layout.member("mLevelBg", mLevelBg);
    layout.member("mSaveBtn", mSaveBtn);
    layout.member("mXiulianBtn", mXiulianBtn);
    layout.member("mCancelBtn", mCancelBtn);
    layout.member("mCloseBtn", mCloseBtn);
    layout.selector("onClickCloseBtn", [this] { close(); });
    layout.selector("onClickSaveBtn", this, &CDialog_DaoYou_Practice::save);
    layout.selector("onClickXiulianBtn", this, &CDialog_DaoYou_Practice::practise);
    layout.selector("onClickCancelBtn", this, &CDialog_DaoYou_Practice::discardResult);
    bindHelpButton(layout, HelpTipId::HeroPractice);
}

void CDialog_DaoYou_Practice::onLoaded() {
    for (int index = 0; index < kValueCount; ++index) {
        // The bar becomes a child of the layout's node and takes its size; bars_ keeps a plain
        // pointer to it for updateHero.
        Progress* bar = mSrcValue[index]->add<Progress>("progress.png", "progress_bg.png", true);
        bar->setAnchor(anchor::bottomLeft);
        bar->setContentSize(mSrcValue[index]->contentSize());
        bar->label()->setFontSize(kBarFontSize);
        bars_[index] = bar;
    }
    for (int type = 0; type < kTypeCount; ++type) {
        ChoiceBox* box = mLevelBg->add<ChoiceBox>("duigou_choicebox.png", "fangkuai_selected.png",
                                                  type < kNamedTypes ? typeText(type) : "");
        box->setAnchor(anchor::bottomLeft);
        box->setPosition(kTypePlaces[type]);
        // The kind is captured by value, so each box passes its own index, which is also its place
        // in types_ and the number sent to the server.
        box->TouchCallbackFun([this, type] { choose(type); });
        types_[type] = box;
    }
    types_.back()->setChecked(true);
    types_.back()->setVisible(false);
    // Goes through all of types_ and on to updateHero, which uses bars_, so both arrays must be
    // filled by now.
    choose(0);
}

void CDialog_DaoYou_Practice::onEnter() {
    CDialog::onEnter();
    NewbieManager& tutorial = NewbieManager::sharedManager();
    tutorial.registerUI(GuideUiId::PracticeButton, *mXiulianBtn);
    tutorial.registerUI(GuideUiId::PracticeSave, *mSaveBtn);
    tutorial.registerUI(GuideUiId::PracticeClose, *mCloseBtn);
    // Set before the calls below, since updateHero looks the hero up by this id.
    heroId_ = player().selectedHeroId;
    updateHero();
    // Entering always starts without a roll on show, with the practice button visible and Save and
    // Cancel hidden.
    discardResult();
    updateVip();
    observe(note::HERO_TAB_CHANGE, &CDialog_DaoYou_Practice::onHeroTabChange);
    observe(note::HERO_PRACTICE_RESULT, &CDialog_DaoYou_Practice::showResult);
    observe(note::VIP_CHANGE, &CDialog_DaoYou_Practice::updateVip);
    observe(note::SELF_HERO_LIST_CHANGE, &CDialog_DaoYou_Practice::updateHero);
}

void CDialog_DaoYou_Practice::onExit() {
    for (const GuideUiId step : {GuideUiId::PracticeButton, GuideUiId::PracticeSave, GuideUiId::PracticeClose}) {
        NewbieManager::sharedManager().closeStep(step);
    }
    CDialog::onExit();
}

void CDialog_DaoYou_Practice::onHeroTabChange() {
    const std::optional<int> selected = heroWindowSelection();
    // With no selection to follow, the window closes rather than show a hero that is no longer
    // chosen.
    if (!selected) return close();
    // A roll belongs to the hero it was made for, and Save would keep it for no one shown.
    if (std::exchange(heroId_, *selected) != heroId_) discardResult();
    updateHero();
}

void CDialog_DaoYou_Practice::updateHero() {
    const CUserHero* hero = player().getHero(heroId_);
    if (!hero) return;
    mHeroIcon->setPicture(hero->getIconName());
    mHeroInfo->setText(formatText("%s\n%d%s", hero->getName_UTF8(), hero->level, tr("PLAYERBASICINFO_LEVEL")));
    // The limit depends on the level, so it is read again on each update; practise uses the same
    // stored value.
    limit_ = tables().practice.getLimit(hero->level);
    for (int index = 0; Progress * bar : bars_) {
        const int value = hero->practiceValues[index++];
        // A limit of 0 leaves every bar full.
        bar->setMaxValue(limit_ > 0 ? limit_ : std::max(value, 1));
        bar->setValue(limit_ > 0 ? value : std::max(value, 1));
    }
}

void CDialog_DaoYou_Practice::updateVip() {
    const int highest = tables().vip.getCurrentVIP(player().vipLevel).openModel;
    for (int type = 0; ChoiceBox * box : types_) {
        // The highest kind is included: an openModel of 3 shows kinds 0 to 3 and hides 4 and 5. A
        // hidden box also loses its tick, or practise would still find it and send a kind that the
        // player cannot see.
        const bool shown = type++ <= highest;
        box->setVisible(shown);
        if (!shown) box->setChecked(false);
    }
}

void CDialog_DaoYou_Practice::choose(int type) {
    // Makes the boxes act as one choice: the given one is ticked and the others cleared. Pressing
    // the ticked box leaves it ticked.
    for (int index = 0; ChoiceBox * box : types_) box->setChecked(index++ == type);
    updateHero();
}

void CDialog_DaoYou_Practice::practise() {
    const CUserHero* hero = player().getHero(heroId_);
    if (!hero) return;
    // Refuses only when no value has room left; one value below the limit is enough to go on.
    if (std::ranges::all_of(hero->practiceValues, [this](int value) { return value >= limit_; })) {
        return showHint("ERROR_PRACTICE_MAX");
    }
    const auto ticked = std::ranges::find_if(types_, &ChoiceBox::getChecked);
    // No box is ticked after updateVip has hidden the chosen one, and kind 0 is sent then.
    const int type = ticked == types_.end() ? 0 : static_cast<int>(ticked - types_.begin());
    NewbieManager::sharedManager().nextStep(GuideUiId::PracticeButton);
    CMessageHandlerCollection::CG_HERO_PRACTICE_Generator(gameChannel(), heroId_, type);
}

void CDialog_DaoYou_Practice::showResult() {
    const CUserHero* hero = player().getHero(heroId_);
    if (!hero) return;
    frameCache().addSheet("UIRES/ccbResources/dialog_xiulian.plist");
    for (int index = 0; index < kValueCount; ++index) {
        // Subtracting in 64 bits keeps two distant values from overflowing an int before the
        // result is narrowed. A roll of 45 against a present 50 gives -5, shown in the loss colour
        // with the down arrow; 50 against 45 gives +5.
        const int change = saturate(std::int64_t{player().practiceResult[index]} - hero->practiceValues[index]);
        Label& label = *mAddValue[index];
        Sprite& arrow = *mAddArrow[index];
        // A negative number brings its own sign, so just the plus is added. No change reads 0,
        // without an arrow.
        label.setText(formatText(change > 0 ? "+%d" : "%d", change));
        if (change != 0) label.setColor(change > 0 ? kGain : kLoss);
        arrow.setVisible(change != 0);
        if (change != 0) arrow.setPicture(change > 0 ? "xiulian_up.png" : "xiulian_down.png");
    }
    mSaveBtn->setVisible(true);
    mCancelBtn->setVisible(true);
    // Hidden while a roll is on show, so it must be saved or cancelled before the next one can be
    // started.
    mXiulianBtn->setVisible(false);
}

// Clears the display alone: nothing is sent, and the rolled values stay in the player's
// practiceResult until they are replaced.
void CDialog_DaoYou_Practice::discardResult() {
    for (const Ref<Label>& label : mAddValue) label->setText("");
    for (const Ref<Sprite>& arrow : mAddArrow) arrow->setVisible(false);
    mSaveBtn->setVisible(false);
    mCancelBtn->setVisible(false);
    mXiulianBtn->setVisible(true);
}

void CDialog_DaoYou_Practice::save() {
    const auto keep = [this] {
        NewbieManager::sharedManager().nextStep(GuideUiId::PracticeSave);
        // The request names neither hero nor values, which is why a roll on show must belong to
        // the hero on show.
        CMessageHandlerCollection::CG_HERO_PRACTICE_SAVE_Generator(gameChannel());
        discardResult();
    };
    // The stored values are the new ones, never below 0, so this asks only of a server that sends less.
    if (std::ranges::all_of(player().practiceResult, [](int value) { return value >= 0; })) return keep();
    // Reached when at least one rolled value is below 0; the same steps then wait for the player's
    // consent.
    confirmThen(*this, tr("PRACTICE_SAVE_AFFIRM"), keep);
}

}  // namespace qiv
