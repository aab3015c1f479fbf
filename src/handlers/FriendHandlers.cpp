/*
 * Turns friend messages into entries of the player's friend manager and announces the changes to
 * the list. List and add messages share one conversion, and the alchemy states come separately and
 * are set on entries by user code. Random users are not stored, only passed on in a note.
 */
#include "handlers/Modules.h"
#include "model/user/CUserFriendManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/RandomUserNotify.h"
#include "protocol/FriendMessages.h"
#include "services/Hints.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr Failures kAddErrors{.numbered = "ERROR_FRIENDS_ADD", .last = 3};

FriendInfo toFriend(const Protocol_FriendInfo& record) {
    // The record has no alchemy state, so that field keeps its default here. The add handler
    // relies on this being known.
    return {
        .userCode = record.userCode,
        .relationType = FriendRelation{record.relationType},
        .nickname = I18N::AnsiToUtf8(record.nickname),
        .iconHeroId = record.iconHeroId,
        .level = record.level,
        .vipLevel = record.vipLevel,
        .extraValue = record.extraValue,
        .online = record.online,
    };
}

void GC_FRIEND_LIST_Handler(const FriendListPush& list) {
    for (const auto& record : list.records) player().friends().addFriend(toFriend(record));
    if (!list.records.empty()) post(note::FRIEND_LIST_UPDATE);
}

void GC_FRIEND_ADD_Handler(const FriendAddReply& reply) {
    if (reply.result != 0) return showFailure(kAddErrors, reply.result);
    FriendInfo added = toFriend(reply.record);
    if (FriendInfo* known = player().friends().getFriend(added.userCode)) {
        // Saved before the entry is overwritten, or the friend's alchemy state would fall back to
        // the default. Someone already listed, for example under another relation, is replaced in
        // place and not added twice.
        added.alchemyState = known->alchemyState;
        *known = added;
    } else {
        player().friends().addFriend(added);
    }
    post(note::FRIEND_LIST_UPDATE);
    // The first text is for friends, the second for any other relation.
    showHint(added.relationType == FriendRelation::Friend ? "FRIEND_ADD_RESULT1" : "FRIEND_ADD_RESULT2",
             added.nickname);
}

void GC_FRIEND_ALCHEMY_STATE_Handler(const FriendAlchemyStateReply& reply) {
    bool changed = false;
    for (const auto& [userCode, state] : reply.records) {
        // With |= the call runs for every record. A short-circuiting || would stop setting states
        // after the first change.
        changed |= player().friends().setAlchemyState(userCode, state, false);
    }
    if (changed) post(note::FRIEND_LIST_UPDATE);
}

void GC_SEND_RANDOM_USERS_Handler(const RandomUsersReply& reply) {
    // An empty reply posts nothing, so listeners can expect at least one record to have been sent.
    if (reply.records.empty()) return;
    post(note::RANDOM_USERS, Payload::of(RandomUserNotify::create(reply.records, /*skipFriends=*/true)));
}

}  // namespace

HandlerTable friendHandlers() {
    return {
        on<GC_FRIEND_LIST_Handler>("MS_GC_FRIEND_LIST"),
        on<GC_FRIEND_ADD_Handler>("MS_GC_FRIEND_ADD"),
        on<GC_FRIEND_ALCHEMY_STATE_Handler>("MS_GC_FRIEND_ALCHEMY_STATE"),
        on<GC_SEND_RANDOM_USERS_Handler>("MS_GC_SEND_RANDOM_USERS"),
    };
}

}  // namespace qiv
