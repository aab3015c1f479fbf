/*
 * Shows the picture that belongs to a module id and keeps a callback until the close button is
 * clicked.
 */
#include "windows/system/COpenModuleTip_Panel.h"

#include <fmt/core.h>

namespace qiv {

Ref<CPanel> COpenModuleTip_Panel::createPanel() {
    return LayoutLoader<COpenModuleTip_Panel>::load("UIRES/OpenModuleTip_Panel.ccbi");
}

void COpenModuleTip_Panel::bind(LayoutBinder& layout) {
    layout.member("mModuleIcon", mModuleIcon);
    layout.selector("onClickCloseBtn", this, &COpenModuleTip_Panel::onClickCloseBtn);
}

void COpenModuleTip_Panel::setOpenModuleInfo(int moduleId, int /*kind*/, std::function<void()> onClose) {
    mModuleIcon->setPicture(fmt::format("UIRES/ccbResources/m_{}.jpg", moduleId));
    onClose_ = std::move(onClose);
}

void COpenModuleTip_Panel::onClickCloseBtn() {
    // The member is emptied before the callback runs, so one callback runs once at most. An empty
    // one is skipped.
    if (const auto onClose = std::exchange(onClose_, nullptr)) onClose();
    close();
}

}  // namespace qiv
