/*
 * Builds the cells, buttons and lines from which the guild lists are put together. A list measures
 * its columns with columnOf, sorts its page with inRankOrder and gets a line for each guild from
 * guildLine, which places its labels through addCell; the list can then add its own button to the
 * line.
 */
#include "windows/guild/GuildCells.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/layout/LayoutLoader.h"
#include "ui/PagedList.h"
#include "util/Format.h"
#include "util/I18N.h"

namespace qiv {
namespace {

constexpr float kCellFont = 24;
/// Wider names shrink to fit their column.
constexpr float kNameWidth = 170;
// Has to do for a pair such as "45/50" and, in guildLine, for the leader's name as well.
constexpr float kValueWidth = 110;
constexpr Size kButtonSize{84, 37};
constexpr float kButtonFont = 18;

Ref<Label> cell(std::string_view text, Color color, float width) {
    const auto label = make<Label>(text, Font{kCellFont});
    label->setColor(color);
    label->setMaxWidth(width);
    return label;
}

}  // namespace

Ref<Label> nameCell(std::string_view text) {
    return cell(text, Color{255, 0, 255}, kNameWidth);
}

Ref<Label> valueCell(std::string_view text) {
    return cell(text, Color{255, 255, 0}, kValueWidth);
}

Ref<Button> rowButton(std::string_view base, std::string_view captionKey, std::function<void()> action) {
    const auto button = make<Button>(fmt::format("{}_btn.png", base), fmt::format("{}_btndown.png", base));
    button->setContentSize(kButtonSize);
    button->setZoomOnPress(false);
    button->setTrigger(ButtonTrigger::TouchDown);
    button->titleLabel().setFont(Font{kButtonFont});
    button->setTitle(tr(captionKey));
    // The caller's action takes no argument, so this wrapper drops the Button and owns the moved
    // action.
    button->setAction([action = std::move(action)](Button&) { action(); });
    return button;
}

float columnOf(const Node& header, const Node& list) {
    // Both boxes are in world coordinates, so the nodes may have different parents: a header
    // centred at 300 over a list that starts at 40 gives 260.
    return header.worldBox().center().x - list.worldBox().minX();
}

void addCell(Node& row, Ref<Node> cell, float x, float y) {
    cell->place(anchor::center, {x, y});
    row.addChild(std::move(cell));
}

std::vector<const GuildInfo*> inRankOrder(const GuildManager::Guilds& guilds) {
    // Points into guilds instead of copying, so the result must not be kept past a change of the
    // page.
    std::vector<const GuildInfo*> ranked;
    for (const auto& [id, guild] : guilds) ranked.push_back(&guild);
    // Sorts by ascending rank; guilds of equal rank keep their order in the page.
    std::ranges::stable_sort(ranked, {}, &GuildInfo::rank);
    return ranked;
}

Ref<Node> guildLine(const GuildInfo& guild, float width, const std::array<float, 6>& columns) {
    const auto line = make<Node>();
    line->setContentSize({width, PagedList::kPitch});
    const float y = PagedList::kPitch / 2;
    addCell(*line, valueCell(std::to_string(guild.rank)), columns[0], y);
    addCell(*line, nameCell(guild.name), columns[1], y);
    addCell(*line, valueCell(guild.leaderName), columns[2], y);
    addCell(*line, valueCell(std::to_string(guild.level)), columns[3], y);
    addCell(*line, valueCell(formatText("%d/%d", guild.memberCount, guild.memberMax)), columns[4], y);
    return line;
}

}  // namespace qiv
