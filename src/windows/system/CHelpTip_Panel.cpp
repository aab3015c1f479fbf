/*
 * Fills a help panel with the title and text that the describe table holds for a help id, then
 * stretches the panel to fit.
 */
#include "windows/system/CHelpTip_Panel.h"

#include "configs/ConfigCenter.h"

namespace qiv {

Ref<CPanel> CHelpTip_Panel::createPanel() {
    return LayoutLoader<CHelpTip_Panel>::load("UIRES/HelpTip_Panel.ccbi");
}

void CHelpTip_Panel::bind(LayoutBinder& layout) {
    layout.member("mName", mName);
    layout.member("mDesc", mDesc);
    layout.member("mNodePanel", mNodePanel);
    layout.member("mItemPanelBg", mItemPanelBg);
}

void CHelpTip_Panel::setHelpTipInfo(HelpTipId id) {
    const DESCRIBE_INFO* help = tables().describe.getDescribeByActiveUID(static_cast<int>(id));
    if (!help) return;
    mName->setText(help->title);
    mDesc->setText(help->text);

    // Measured only after the text is set. A text 60 high lifts both labels by 60 and turns a
    // background 100 high into one of 160.
    const float growth = mDesc->height();
    for (Label* label : {mName.get(), mDesc.get()}) label->setPositionY(label->position().y + growth);
    mItemPanelBg->setContentSize({mItemPanelBg->width(), mItemPanelBg->height() + growth});
    mNodePanel->setContentSize(mItemPanelBg->contentSize());
}

}  // namespace qiv
