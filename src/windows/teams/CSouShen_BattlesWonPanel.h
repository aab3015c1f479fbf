#pragma once

#include <array>

#include "engine/Label.h"
#include "model/manager/TeamManager.h"
#include "windows/common/BattleResultPanel.h"

namespace qiv {

/// A team has won a floor: what each member received.
class CSouShen_BattlesWonPanel final : public BattleResultPanel {
public:
    static Ref<CPanel> createPanel();

    void updateResult();

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    /// The leader ends the fight for all; the others go back on their own.
    void leave() override;

    std::array<Ref<Label>, TeamInfo::kSize> mNames;
    std::array<Ref<Node>, TeamInfo::kSize> mItemLists;
};

using CSouShen_BattlesWonPanel_Loader = LayoutLoader<CSouShen_BattlesWonPanel>;

}  // namespace qiv
