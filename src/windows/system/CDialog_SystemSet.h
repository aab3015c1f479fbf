#pragma once

#include "ui/CDialog.h"

namespace qiv {

/// The settings, which take effect at once, and the ways out of the game.
class CDialog_SystemSet final : public CDialog {
public:
    CDialog_SystemSet() : CDialog(DialogTypeId::SystemSet) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;

    Ref<Node> mBg0;
    Ref<Node> mBg1;
};

using CDialog_SystemSet_Loader = LayoutLoader<CDialog_SystemSet>;

}  // namespace qiv
