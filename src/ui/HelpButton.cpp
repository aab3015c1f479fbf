/*
 * Ties a layout's help callback to the panel manager, handing over the tip's id and the pressed
 * button's world position.
 */
#include "ui/HelpButton.h"

#include "engine/controls/Button.h"
#include "engine/layout/LayoutBinder.h"
#include "ui/CPanelManager.h"

namespace qiv {

void bindHelpButton(LayoutBinder& layout, HelpTipId id) {
    layout.selector("OnClickHelpTipBtnCallBack", [id](Button& sender) {
        CPanelManager::getInstance().openHelpTipPanel(id, sender.worldPosition());
    });
}

}  // namespace qiv
