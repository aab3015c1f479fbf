/*
 * Lists the bosses of the table below a tip, each with a button that leads the player to it while
 * it is up. The whole list is built anew on entry and on BOSS_UPDATE, because a row takes its
 * boss's state from BossManager once, when it is filled. Tip and bosses share one panel class:
 * setXiangMoItemInfo fills the parts for a boss, and setXiangMoItemInfo1 hides them and puts the
 * text in their place.
 */
#include "windows/instances/CDialog_XiangMo.h"

#include "configs/ConfigCenter.h"
#include "model/manager/BossManager.h"
#include "ui/CDialogManager.h"
#include "ui/HelpButton.h"
#include "ui/RowList.h"
#include "ui/richtext/HtmlParser.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr float kRowX = 15;
constexpr float kRowGap = 10;
/// The last boss stands this far above the bottom of the list.
constexpr float kListBottom = 10;
constexpr int kTipWidth = 690;
constexpr int kTipFontSize = 30;
constexpr Vec2 kTipPlace{30, 160};
/// The times of a row's first line; the rest go on a second.
constexpr std::size_t kTimesOnFirstLine = 3;

}  // namespace

Ref<CDialog> CDialog_XiangMo::createDialog(int, int) {
    return CDialog_XiangMo_Loader::load("UIRES/XiangMo.ccbi");
}

// Counts the bosses in the table, whether up or not; the tip row is not among them.
int CDialog_XiangMo::getXiangMoItemCurrent() {
    return static_cast<int>(tables().boss.rows().size());
}

void CDialog_XiangMo::bind(LayoutBinder& layout) {
    layout.member("mScrollView", mScrollView);
    layout.selector("OnClickCloseBtn", [] { CDialogManager::getInstance().closeDialog(DialogTypeId::XiangMo); });
    bindHelpButton(layout, HelpTipId::XiangMo);
}

void CDialog_XiangMo::onEnter() {
    CDialog::onEnter();
    onUpdateXiangMoList();
    observe(note::BOSS_UPDATE, &CDialog_XiangMo::onUpdateXiangMoList);
}

void CDialog_XiangMo::onUpdateXiangMoList() {
    std::vector<Ref<Node>> rows;
    if (auto tip = CDialog_XiangMo_Panel::create()) {
        tip->setXiangMoItemInfo1();
        rows.push_back(tip);
    }
    for (const auto& [id, info] : tables().boss.rows()) {
        auto row = CDialog_XiangMo_Panel::create();
        // A row whose layout does not load is left out, and the others still appear.
        if (!row) continue;
        row->setXiangMoItemInfo(id, info.name, info.flushTimes, info.heroId);
        rows.push_back(row);
    }
    fillRows(*mScrollView, std::move(rows), kRowX, kRowGap, kListBottom);
}

Ref<CDialog_XiangMo_Panel> CDialog_XiangMo_Panel::create() {
    return CDialog_XiangMo_Panel_Loader::load("UIRES/XiangMo_Panel.ccbi");
}

void CDialog_XiangMo_Panel::bind(LayoutBinder& layout) {
    layout.member("mNode", mNode);
    layout.member("mKillBossBtn", mKillBossBtn);
    layout.member("mBg", mBg);
    layout.member("mIcon", mIcon);
    layout.member("mName", mName);
    layout.member("mFlushTime", mFlushTime);
    layout.member("mTimeStr", mTimeStr);
    layout.selector("OnClickKillBossBtnCallBack", [this] { OnClickKillBossBtnCallBack(); });
}

std::string CDialog_XiangMo_Panel::joinFlushTimes(const std::vector<std::string>& flushTimes) {
    std::string joined;
    for (std::size_t i = 0; i < flushTimes.size(); ++i) {
        if (flushTimes[i].empty()) continue;
        joined += flushTimes[i] + "    ";
        // The break goes by position in the list, with empty entries counted: of four times the
        // fourth moves to the second line, and if the second of them is empty the first line holds
        // two.
        if (i + 1 == kTimesOnFirstLine) joined += '\n';
    }
    return joined;
}

void CDialog_XiangMo_Panel::setXiangMoItemInfo(int bossId, const std::string& name,
                                               const std::vector<std::string>& flushTimes, int heroId) {
    // A map id of 0 means that the boss stands on no map now, which the row shows as not alive.
    const bool alive = BossManager::sharedManager().getBossMapId(bossId) != 0;
    bossId_ = bossId;
    mName->setText(name);
    mFlushTime->setText(joinFlushTimes(flushTimes));
    // The click handler does not check the boss again, so hiding the button is what keeps a player
    // from setting out for one that is not there.
    mKillBossBtn->setVisible(alive);
    mBg->setPicture(alive ? "fuben_enterbtndown.png" : "fuben_enterbtnnamal.png");
    // Hero 7 shows 7.png while the boss is up and gray7.png otherwise.
    mIcon->setPicture(formatText(alive ? "%d.png" : "gray%d.png", heroId));
}

void CDialog_XiangMo_Panel::setXiangMoItemInfo1() {
    for (Node* part : std::initializer_list<Node*>{mKillBossBtn.get(), mBg.get(), mIcon.get(), mName.get(),
                                                   mFlushTime.get(), mTimeStr.get()}) {
        // The parts are hidden one by one because mNode has to stay visible: it carries the tip.
        part->setVisible(false);
    }
    // The height is known once the text is parsed, and the position depends on it: a text 100 high
    // starts at 160 + 50 = 210 and ends at 110, with its middle at 160.
    auto tip = HtmlParser::createParserHtml(tr("XIANGMO_CONTEXTTIPINFO"), kTipWidth, kTipFontSize, colors::white);
    // The text runs down from the parser's origin: this centres it on the tip's place.
    tip->setPosition(kTipPlace + Vec2(0, tip->getHtmlParserHeight() / 2));
    mNode->addChild(tip);
}

void CDialog_XiangMo_Panel::OnClickKillBossBtnCallBack() const {
    CDialogManager::getInstance().closeDialog(DialogTypeId::XiangMo);
    BossManager::sharedManager().findPathToBoss(bossId_);
}

}  // namespace qiv
