#pragma once

#include "engine/controls/Button.h"
#include "windows/inventory/ContainerDialog.h"

namespace qiv {

/// The bag, which also leads to the warehouse and the shop.
class CDialog_Package final : public ContainerDialog {
public:
    CDialog_Package();
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    /// Lets the tutorial point at the first stack of the item that its step names.
    void updateNewbieGuild();

    Ref<Button> mCloseBtn, mOpenShop;
};

using CDialog_Package_Loader = LayoutLoader<CDialog_Package>;

}  // namespace qiv
