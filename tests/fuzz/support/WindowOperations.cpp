#include "tests/fuzz/support/WindowOperations.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/Director.h"
#include "model/manager/EscortManager.h"
#include "protocol/Message.h"
#include "scene/CSceneManager.h"
#include "tests/fuzz/support/Fuzzing.h"
#include "tools/drive/Rounds.h"
#include "ui/CDialogManager.h"
#include "ui/CPanel.h"
#include "ui/CPanelManager.h"

namespace qiv::fuzz {
namespace {

constexpr std::string_view kSceneMovers[] = {"MS_GC_SEND_USER_SCENE_INFO", "MS_GC_BATTLE_PREPARE"};

/// What the first byte can open, with what it is: a dialog, a town panel, a tooltip, or (none of them) the chat window.
struct Opening {
    std::function<void()> open;
    std::optional<DialogTypeId> dialog;
    std::optional<PanelSlot> slot;
    std::optional<TooltipKind> tooltip;
};

/// What a tap on a cart does on the road: the cart nearest its journey's end of those that the road's list has
/// brought is the one touched, so that a list chooses it by the time it gives.
void openCartTooltip() {
    EscortManager& escort = EscortManager::sharedManager();
    if (const EscortCart* cart = escort.foremostCart()) escort.selectedCartCode = cart->ownerCode;
    CPanelManager::getInstance().openYaBaoPanel(director().visibleSize().center());
}

const std::vector<Opening>& openings() {
    static const std::vector<Opening> all = [] {
        std::vector<Opening> found;
        for (const DialogTypeId type : CDialogManager::getInstance().builtDialogs()) {
            found.push_back({.open = [type] { CDialogManager::getInstance().openDialog(type); }, .dialog = type});
        }
        for (const PanelSlot slot : CPanelManager::getInstance().builtSlots()) {
            if (auto opening = townOpening(slot)) found.push_back({.open = std::move(opening), .slot = slot});
        }
        for (const TooltipKind kind : CPanelManager::getInstance().builtTooltips()) {
            found.push_back(
                {.open = [kind] { CPanelManager::getInstance().openTooltip(kind, director().visibleSize().center()); },
                 .tooltip = kind});
        }
        found.push_back({.open = [] { CSceneManager::getInstance().addChatChannel(); }});
        // Last, so that the choices before keep their bytes. A tap on a cart of the escort road opens its tooltip
        // there; the tooltip stands in the town as well, on the carts that the road's list has brought, and closes
        // at once while none is known.
        found.push_back({.open = openCartTooltip, .slot = PanelSlot::YaBaoInfo});
        return found;
    }();
    return all;
}

template <class Key>
std::optional<std::uint8_t> windowOf(std::optional<Key> Opening::*key, Key wanted) {
    const auto& all = openings();
    const auto found = std::ranges::find(all, std::optional{wanted}, key);
    if (found == all.end() || found - all.begin() > 0xFF) return std::nullopt;
    return static_cast<std::uint8_t>(found - all.begin());
}

}  // namespace

const std::vector<std::function<void()>>& windowOpenings() {
    static const std::vector<std::function<void()>> all = [] {
        std::vector<std::function<void()>> opens;
        std::ranges::transform(openings(), std::back_inserter(opens), &Opening::open);
        return opens;
    }();
    return all;
}

std::optional<std::uint8_t> windowOfDialog(DialogTypeId type) {
    return windowOf(&Opening::dialog, type);
}

std::optional<std::uint8_t> windowOfPanel(PanelSlot slot) {
    return windowOf(&Opening::slot, slot);
}

std::optional<std::uint8_t> windowOfTooltip(TooltipKind kind) {
    return windowOf(&Opening::tooltip, kind);
}

std::span<const HandlerRegistration> windowReplyHandlers() {
    static const std::vector<HandlerRegistration> table = [] {
        std::vector<HandlerRegistration> rows;
        std::ranges::copy_if(replyHandlerTable(), std::back_inserter(rows), [](const HandlerRegistration& row) {
            return std::ranges::find(kSceneMovers, row.name) == std::end(kSceneMovers);
        });
        return rows;
    }();
    return table;
}

void appendReply(std::string& input, WireView message) {
    if (message.size() < kWireHeaderSize) return;
    const auto table = windowReplyHandlers();
    const auto row = std::ranges::find(table, replyId(message), &HandlerRegistration::id);
    // The index is a byte.
    if (row == table.end() || row - table.begin() > 0xFF) return;
    const std::size_t length = message.size() - kWireHeaderSize;
    input += static_cast<char>(WindowOperation::Reply);
    input += static_cast<char>(row - table.begin());
    input += static_cast<char>(length & 0xFF);
    input += static_cast<char>(length >> 8 & 0xFF);
    input.append(message.begin() + kWireHeaderSize, message.end());
}

}  // namespace qiv::fuzz
