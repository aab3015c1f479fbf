#include "tests/fuzz/support/WindowOperations.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/Director.h"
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

}  // namespace

const std::vector<std::function<void()>>& windowOpenings() {
    static const std::vector<std::function<void()>> all = [] {
        std::vector<std::function<void()>> found;
        for (const DialogTypeId type : CDialogManager::getInstance().builtDialogs()) {
            found.emplace_back([type] { CDialogManager::getInstance().openDialog(type); });
        }
        for (const PanelSlot slot : CPanelManager::getInstance().builtSlots()) {
            if (auto opening = townOpening(slot)) found.push_back(std::move(opening));
        }
        for (const TooltipKind kind : CPanelManager::getInstance().builtTooltips()) {
            found.emplace_back(
                [kind] { CPanelManager::getInstance().openTooltip(kind, director().visibleSize().center()); });
        }
        found.emplace_back([] { CSceneManager::getInstance().addChatChannel(); });
        return found;
    }();
    return all;
}

std::optional<std::uint8_t> windowOfDialog(DialogTypeId type) {
    // The dialogs come first among the openings, in the same order.
    const auto dialogs = CDialogManager::getInstance().builtDialogs();
    const auto found = std::ranges::find(dialogs, type);
    if (found == dialogs.end() || found - dialogs.begin() > 0xFF) return std::nullopt;
    return static_cast<std::uint8_t>(found - dialogs.begin());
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
