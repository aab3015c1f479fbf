/*
 * Prepares a team's members for display: it orders them, builds the room's title and fills the
 * widgets of one member's place, which is hidden when there is no member for it.
 */
#include "windows/teams/TeamMembers.h"

#include "engine/SpriteFrame.h"
#include "util/Format.h"
#include "util/I18N.h"

namespace qiv {
namespace {

/// What a name label holds at most.
constexpr std::size_t kTitleLength = 255;

}  // namespace

// The pointers lead into the given team, so the result must not outlive it. With members A, B, C
// and leader index 1 the result is B, A, C.
std::vector<const TeamMember*> membersInDisplayOrder(const TeamInfo& team) {
    std::vector<const TeamMember*> shown;
    const TeamMember* leader = team.leaderIndex < TeamInfo::kSize ? &team.members[team.leaderIndex] : nullptr;
    if (leader && leader->userCode > 0) shown.push_back(leader);
    // A user code of 0 or less marks an empty seat. The leader is skipped by address, and a null
    // leader matches no member, so nobody is lost.
    for (const TeamMember& member : team.members) {
        if (member.userCode > 0 && &member != leader) shown.push_back(&member);
    }
    return shown;
}

std::string roomTitle(const TeamInfo& team) {
    std::string title = formatText("%s(%d/3)", team.name, team.getMemberCount());
    if (title.size() > kTitleLength) title.resize(kTitleLength);
    return title;
}

void TeamMemberSlot::bind(LayoutBinder& layout, int index) {
    layout.member(formatText("mMemberNode%d", index), node);
    layout.member(formatText("mIcon%d", index), icon);
    layout.member(formatText("mName%d", index), name);
    layout.member(formatText("mLevel%d", index), level);
    layout.member(formatText("mVip%d", index), vip);
}

void TeamMemberSlot::show(const TeamMember* member) const {
    node->setVisible(member != nullptr);
    if (!member) return;
    frameCache().addSheet("UIRES/ccbResources/vip_level.plist");
    name->setText(member->nickName);
    icon->setPicture(formatText("images/hero/icon/%d.png", member->heroId));
    level->setText(formatText("%d%s", member->level, tr("PLAYERBASICINFO_LEVEL")));
    vip->setPicture(I18N::getVIPImageName(member->vipLevel));
}

}  // namespace qiv
