#pragma once

#include "engine/controls/ScrollView.h"
#include "engine/layout/LayoutLoader.h"
#include "scene/hud/NavigationSlots.h"

namespace qiv {

/// The menu at the bottom right: a row and a column of buttons that slide out from behind a switch.
class NavigationMenu final : public Layer, public LayoutTarget {
public:
    static Ref<NavigationMenu> createPanel();

    /// With `quick` it does not slide.
    void showPanel(bool show, bool quick);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void onClickSwitch();
    void onUpdateMenu();
    void onUpdateColPanel();
    void onUpdateNavPanel();
    void PackageFullTip();

    // Where the two parts belong in the present state.
    Vec2 columnPlace() const;
    Vec2 rowPlace() const;
    void jumpIntoPlace();
    void slideIntoPlace();

    Ref<ScrollView> mColScrollView;
    Ref<ScrollView> mScrollView;
    Ref<Node> mColNode;
    Ref<Node> mNgMenuNode;
    Ref<NineSlice> mScale9Sprite;
    Ref<Sprite> mScrollSwith;
    Ref<Node> mPackageFull;
    NavigationSlots column_;
    NavigationSlots row_;
    /// The row as the layout has it, with every button shown.
    Rect fullRow_;
    bool shown_ = false;
    /// The switch has been pressed and the slide is not over.
    bool busy_ = false;
};

using CreateNavigationMenuLoader = LayoutLoader<NavigationMenu>;

}  // namespace qiv
