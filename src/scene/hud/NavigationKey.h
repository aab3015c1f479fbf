#pragma once

#include <map>

#include "engine/layout/LayoutLoader.h"
#include "scene/hud/NavigationSlots.h"

namespace qiv {

/// The function keys at the top of the world. A key with something waiting behind it sparks.
class NavigationKey final : public Layer, public LayoutTarget {
public:
    static Ref<NavigationKey> createPanel();

    bool hasSpark(std::size_t slot) const { return sparks_.contains(slot); }

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    void onUpdateMenu();
    void updateSpark(std::size_t slot);
    void showSpark(std::size_t slot, bool on);

    NavigationSlots keys_;
    std::map<std::size_t, Ref<Node>> sparks_;
};

using CreateNavigationKeyLoader = LayoutLoader<NavigationKey>;

}  // namespace qiv
