#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"

namespace qiv {

/// The day's shortcuts: one row for each unlocked daily activity, with what is left of it today and a button that
/// leads there while there is something left to do.
class CDialog_Helper final : public CDialog {
public:
    static constexpr int kEntries = 10;

    CDialog_Helper() : CDialog(DialogTypeId::Helper) {}
    static Ref<CDialog> createDialog(int, int) { return LayoutLoader<CDialog_Helper>::load("UIRES/Helper.ccbi"); }

    /// The unlocked entries, in the order of the list.
    const std::vector<int>& shownEntries() const { return shown_; }
    /// Whether the entry's button is shown now.
    static bool setButtonHideAndShow(int entry);
    /// The entry's description, with what is left today.
    static std::string entryInfo(int entry);
    static void entryAction(int entry);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onUpdateHelperList();

    Ref<ScrollView> mScrollView;
    std::vector<int> shown_;
};

/// One row of the helper list.
class CDialog_Helper_Panel final : public Node, public LayoutTarget {
public:
    void setHelperItemInfo(std::string_view icon, std::string_view button, std::string_view buttonPressed,
                           std::string_view name, bool showButton);
    void setButtonEventCallbackFun(std::function<void()> action, const std::string& info);

private:
    void bind(LayoutBinder& layout) override;

    Ref<Sprite> mIcon;
    Ref<Button> mHelperBtn;
    Ref<Label> mName, mDesc;
    std::function<void()> action_;
};

}  // namespace qiv
