#pragma once

#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/layout/LayoutBinder.h"
#include "model/manager/TeamManager.h"

namespace qiv {

/// The members of a room as a row or the lobby shows them: the leader first, then the others in their order. A
/// leader index that names nobody puts nobody first, so that three members still fit.
std::vector<const TeamMember*> membersInDisplayOrder(const TeamInfo& team);

/// "Name(2/3)".
std::string roomTitle(const TeamInfo& team);

/// One member's place in a row or in the lobby: hero icon, nickname, level and VIP mark.
struct TeamMemberSlot {
    Ref<Node> node;
    Ref<Sprite> icon;
    Ref<Label> name;
    Ref<Label> level;
    Ref<Sprite> vip;

    /// Binds "mMemberNode%d", "mIcon%d", "mName%d", "mLevel%d" and "mVip%d" of that index.
    void bind(LayoutBinder& layout, int index);
    /// Shows the member, or hides the place for none.
    void show(const TeamMember* member) const;
};

}  // namespace qiv
