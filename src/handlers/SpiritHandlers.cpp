/*
 * Applies the spirit messages to the player's spirit manager: the current tien, the open package
 * cells and the spirits themselves. Cell counts from the server pass through one limit before they
 * are stored. Failures are shown as named texts, and lack of copper also posts a note.
 */
#include <algorithm>

#include "engine/Notifications.h"
#include "handlers/Modules.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSpiritManager.h"
#include "protocol/SpiritMessages.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// Named because the read handler tests for it as well as the table below.
constexpr int kReadLacksCopper = 2;
constexpr Failures kReadErrors{.named = {{1, "YUANYING_GOLD_LESS"},
                                         {kReadLacksCopper, "YUANYING_COPPER_LESS"},
                                         {3, "YUANYING_PACKAGE_FULL"},
                                         {4, "YUANYING_MAXTIEN_STOP"}}};
constexpr Failures kExpansionErrors{.named = {{1, "YUANYING_GOLD_LESS"}}};

/// The package has no more cells than these, whatever the server says.
int openCells(int count) {
    // With a limit of 20, for example, a count of 25 gives 20 and one of 12 stays 12.
    return std::min(count, CUserSpiritManager::kPackageCells);
}

void GC_SPIRIT_CONTAINER_INFO_Handler(const SpiritContainerInfoPush& push) {
    CUserSpiritManager& spirits = player().spirits();
    // Sets both values alike; a later spirit update moves currentTien and leaves shownTien as it
    // was.
    spirits.currentTien = spirits.shownTien = push.tien;
    spirits.packageOpenCount = openCells(push.packageOpenCount);
}

void GC_SPIRIT_INFO_UPDATE_Handler(const SpiritInfoUpdatePush& push) {
    for (const Protocol_SpiritInfo& record : push.records) {
        // Records in other places do not touch the current tien, though they are stored just the
        // same.
        if (record.location == SpiritLocation::Temporary) player().spirits().currentTien = record.tien;
        player().spirits().pushSpirit(record);
    }
}

// Passes on result 0 too, with no branch for success.
void GC_SPIRIT_READ_Handler(const SpiritReadReply& reply) {
    if (reply.result == kReadLacksCopper) post(note::CURRENCY_NO);
    showFailure(kReadErrors, reply.result);
}

void GC_SPIRIT_EXPANSION_Handler(const SpiritExpansionReply& reply) {
    if (reply.result != 0) return showFailure(kExpansionErrors, reply.result);
    // The reply gives the new total, not the number of cells added.
    player().spirits().packageOpenCount = openCells(reply.packageOpenCount);
    post(note::YUANYING_COUNT_CHANGE);
}

}  // namespace

HandlerTable spiritHandlers() {
    return {
        on<GC_SPIRIT_CONTAINER_INFO_Handler>("MS_GC_SPIRIT_CONTAINER_INFO"),
        on<GC_SPIRIT_INFO_UPDATE_Handler>("MS_GC_SPIRIT_INFO_UPDATE"),
        on<GC_SPIRIT_READ_Handler>("MS_GC_SPIRIT_READ"),
        on<GC_SPIRIT_EXPANSION_Handler>("MS_GC_SPIRIT_EXPANSION"),
    };
}

}  // namespace qiv
