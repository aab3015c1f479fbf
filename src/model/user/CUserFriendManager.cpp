/*
 * Stores the listed users in a map by user code. Calls that take a name search the records for an
 * exact match, and changes then go to the record found. Pointers handed out by getFriend stay
 * valid until that entry is removed or the list is cleared.
 */
#include "model/user/CUserFriendManager.h"

#include "engine/Notifications.h"
#include "util/LookUp.h"
#include "util/Notes.h"

namespace qiv {

bool CUserFriendManager::addFriend(FriendInfo info) {
    // The key is copied out before the record is moved from.
    const std::int64_t userCode = info.userCode;
    return friends_.try_emplace(userCode, std::move(info)).second;
}

FriendInfo* CUserFriendManager::getFriend(std::int64_t userCode) {
    return lookUp(friends_, userCode);
}

FriendInfo* CUserFriendManager::getFriend(std::string_view name) {
    // The map runs in ascending order of code, so the first match has the smallest one.
    for (auto& [userCode, info] : friends_) {
        if (info.nickname == name) return &info;
    }
    return nullptr;
}

FriendRelation CUserFriendManager::getTypeByName(std::string_view name) {
    const FriendInfo* info = getFriend(name);
    // None is also the answer for a name that is not listed.
    return info ? info->relationType : FriendRelation::None;
}

bool CUserFriendManager::removeFriendByName(std::string_view name, bool notify) {
    const FriendInfo* info = getFriend(name);
    if (!info) return false;
    // info points into the erased entry and must not be used after this.
    friends_.erase(friends_.find(info->userCode));
    if (notify) post(note::FRIEND_LIST_UPDATE);
    return true;
}

bool CUserFriendManager::setAlchemyState(std::string_view name, std::uint8_t state, bool notify) {
    const FriendInfo* info = getFriend(name);
    return info && setAlchemyState(info->userCode, state, notify);
}

bool CUserFriendManager::setAlchemyState(std::int64_t userCode, std::uint8_t state, bool notify) {
    FriendInfo* info = getFriend(userCode);
    if (!info) return false;
    info->alchemyState = state;
    if (notify) post(note::FRIEND_LIST_UPDATE);
    return true;
}

void CUserFriendManager::setOnlineState(std::string_view name, bool online) {
    FriendInfo* info = getFriend(name);
    if (!info) return;
    info->online = online;
    // Posted for a listed friend even if the state was the same before.
    post(note::FRIEND_LIST_UPDATE);
}

void CUserFriendManager::clear() {
    friends_.clear();
}

}  // namespace qiv
