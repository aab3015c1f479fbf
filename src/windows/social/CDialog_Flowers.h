#pragma once

#include <array>

#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"
#include "ui/CPanel.h"

namespace qiv {

/// The recipient's flowers and the three kinds of gift, each with its give button.
class CDialog_Flowers final : public CDialog {
public:
    CDialog_Flowers() : CDialog(DialogTypeId::Flowers) {}
    /// With `a` above 0 the close button goes back to the friends window.
    static Ref<CDialog> createDialog(int a, int);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    void UpdateFriendFlowerNum();
    void InitFlowerTypeInfo();

    std::array<Ref<Node>, 4> mNode;
    bool returnToFriends_ = false;
};

using CDialog_Flowers_Loader = LayoutLoader<CDialog_Flowers>;

/// Asks before a gift: its price, and a message prefilled with a greeting. Only its buttons and the message answer.
class CFlowers_Panel final : public CPanel {
public:
    static constexpr int kGreetings = 5;

    static Ref<CPanel> createPanel();

    /// By the kind's place in the flower table.
    void setFlowersPanel(int index);
    /// -1 for a place that the table lacks.
    int flowerType() const { return flowerType_; }
    EditBox& message() { return *editBox_; }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void Flowers_Panel_Init();
    void send();

    Ref<NineSlice> mBg;
    Ref<Button> mOkBtn, mCancelBtn;
    Ref<Node> mInputNode;
    Ref<ScrollView> mInputScrollView;
    Ref<Label> mZengYuTip;
    Ref<EditBox> editBox_;
    Ref<Node> priceText_;
    int flowerType_ = -1;
};

using CFlowers_Panel_Loader = LayoutLoader<CFlowers_Panel>;

}  // namespace qiv
