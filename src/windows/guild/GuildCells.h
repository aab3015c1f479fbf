#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "model/manager/GuildManager.h"
#include "model/manager/GuildRecords.h"

namespace qiv {

/// The guild lists' own cells, so that every list looks alike: a guild's or player's name, and the other values.
Ref<Label> nameCell(std::string_view text);
Ref<Label> valueCell(std::string_view text);
/// A button made in code, on the frames "`base`_btn.png" and "`base`_btndown.png", with the text of `captionKey`.
/// It fires as the finger comes down.
Ref<Button> rowButton(std::string_view base, std::string_view captionKey, std::function<void()> action);
/// Where the header's middle lies across the list that it heads.
float columnOf(const Node& header, const Node& list);
/// Adds the cell centred on (x, y).
void addCell(Node& row, Ref<Node> cell, float x, float y);
/// A line of the guild browser and the ranking, `width` wide: rank, name, leader, level and members under the first
/// five of `columns`; the sixth is left for the list's own buttons.
/// The guilds of a page as the lists show them, by rank: the page is kept by guild id, and ids need not follow ranks.
std::vector<const GuildInfo*> inRankOrder(const GuildManager::Guilds& guilds);
Ref<Node> guildLine(const GuildInfo& guild, float width, const std::array<float, 6>& columns);

}  // namespace qiv
