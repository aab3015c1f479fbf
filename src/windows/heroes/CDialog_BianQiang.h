#pragma once

#include <array>

#include "engine/controls/Button.h"
#include "model/manager/GuideUiId.h"
#include "ui/CDialog.h"
#include "ui/CPanel.h"

namespace qiv {

/// The ways to grow stronger, each a button that leads to its window once its feature is open.
class CDialog_BianQiang final : public CDialog {
public:
    static constexpr int kEntryCount = 5;

    CDialog_BianQiang() : CDialog(DialogTypeId::BianQiang) {}
    static Ref<CDialog> createDialog(int, int);

private:
    struct Entry {
        GuideUiId feature;
        DialogTypeId window;
        bool open = false;
        Vec2 home;
        Ref<Button> button;
    };

    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    /// Packs the open ones into the first places, in their fixed order.
    void refresh();

    std::array<Entry, kEntryCount> entries_{{{GuideUiId::Practice, DialogTypeId::HeroPractice},
                                             {GuideUiId::Seal, DialogTypeId::HeroSeal},
                                             {GuideUiId::Spirits, DialogTypeId::ZhanXing},
                                             {GuideUiId::Meridians, DialogTypeId::JingMai},
                                             {GuideUiId::Strengthen, DialogTypeId::Strengthen}}};
};

using CDialog_BianQiang_Loader = LayoutLoader<CDialog_BianQiang>;

/// Offered after a lost fight: a word of advice, and the way to the window above.
class CBianQiangTip_Panel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    Ref<Label> mDesc;
    Ref<Button> mBianQiangBtn;
};

using CBianQiangTip_Panel_Loader = LayoutLoader<CBianQiangTip_Panel>;

}  // namespace qiv
