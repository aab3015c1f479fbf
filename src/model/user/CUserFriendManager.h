#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "protocol/Types.h"

namespace qiv {

struct FriendInfo {
    /// Bits of `alchemyState`: a furnace takes firewood, a furnace can be stolen from.
    static constexpr std::uint8_t kFirewoodMark = 1;
    static constexpr std::uint8_t kHandMark = 2;

    std::int64_t userCode = 0;
    FriendRelation relationType = FriendRelation::None;
    std::string nickname;
    int iconHeroId = 0;
    int level = 0;
    int vipLevel = 0;
    int extraValue = 0;
    bool online = false;
    std::uint8_t alchemyState = 0;
};

/// The friend list and the black list. Where two share a name, the smaller code is meant.
class CUserFriendManager {
public:
    /// By user code.
    const std::map<std::int64_t, FriendInfo>& friends() const { return friends_; }

    /// Answers false, and keeps the stored record, when the code is already listed.
    bool addFriend(FriendInfo info);
    FriendInfo* getFriend(std::int64_t userCode);
    FriendInfo* getFriend(std::string_view name);
    FriendRelation getTypeByName(std::string_view name);

    /// These answer whether the friend was listed. `notify` posts "FRIEND_LIST_UPDATE".
    bool removeFriendByName(std::string_view name, bool notify);
    bool setAlchemyState(std::string_view name, std::uint8_t state, bool notify);
    bool setAlchemyState(std::int64_t userCode, std::uint8_t state, bool notify);

    void setOnlineState(std::string_view name, bool online);
    void clear();

private:
    std::map<std::int64_t, FriendInfo> friends_;
};

}  // namespace qiv
