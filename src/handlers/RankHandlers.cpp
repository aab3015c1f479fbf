/*
 * Wraps the rank list reply in a RankInfoNotify and posts it as the note's payload, so listeners
 * take the records from there.
 */
#include "engine/Notifications.h"
#include "handlers/Modules.h"
#include "model/manager/RankInfoNotify.h"
#include "protocol/RankMessages.h"
#include "util/Notes.h"

namespace qiv {
namespace {

void GC_SEND_RANK_LIST_Handler(const RankListReply& reply) {
    post(note::RANK_LIST_UPDATE, Payload::of(RankInfoNotify::create(reply.type, reply.total, reply.records)));
}

}  // namespace

HandlerTable rankHandlers() {
    return {
        on<GC_SEND_RANK_LIST_Handler>("MS_GC_RANK_LIST"),
    };
}

}  // namespace qiv
