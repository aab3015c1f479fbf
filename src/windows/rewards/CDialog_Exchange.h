#pragma once

#include <string>

#include "engine/controls/EditBox.h"
#include "ui/CDialog.h"

namespace qiv {

/// Sends a gift code that the player types; the server grants the gift and says so.
class CDialog_Exchange final : public CDialog {
public:
    /// Codes no longer than this, once trimmed, are refused before they are sent.
    static constexpr std::size_t kShortestRefused = 4;

    CDialog_Exchange() : CDialog(DialogTypeId::Exchange) {}
    static Ref<CDialog> createDialog(int, int) { return LayoutLoader<CDialog_Exchange>::load("UIRES/Exchange.ccbi"); }

    /// Without the spaces at either end; other blanks stay, as the server may count them.
    static std::string trimSpaces(std::string_view text);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void OnClickOkBtnCallBack();

    Ref<Node> mInputNode;
    Ref<EditBox> box_;
};

/// The rewards of the first recharge, with a button that leads to recharging.
class CDialog_FirstFlush final : public CDialog {
public:
    static constexpr int kSlots = 4;

    CDialog_FirstFlush() : CDialog(DialogTypeId::FirstFlush) {}
    static Ref<CDialog> createDialog(int, int) {
        return LayoutLoader<CDialog_FirstFlush>::load("UIRES/FirstFlush.ccbi");
    }

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    std::array<Ref<Sprite>, kSlots> mIcon;
    std::array<Ref<Label>, kSlots> mNameStr, mCountStr;
};

}  // namespace qiv
