/*
 * Turns the rows that `ConfigTable` passes on into records and files them through `store`, where
 * the first row with a key wins. A sound row goes into one of two indexes, by number or by skill
 * text. A lesson is kept in file order and copied into up to three more indexes, so a change to
 * one copy would not reach the others.
 */
#include "configs/ClientTables.h"

#include "configs/TableRow.h"

namespace qiv {
namespace {

/// Reads "uiId_direction_text_parameter".
NewbieGuideStep parseGuideStep(std::string_view element) {
    std::vector<std::string> parts = StringUtil::split(element, "_");
    // Padding to four parts keeps the indexing below valid for a short element. With direction 4
    // no text is written, so "12_4_7" gives control 12 and parameter 7.
    parts.resize(4);
    const int direction = StringUtil::toInt(parts[1]);
    const bool hasText = direction != NewbieGuideStep::kDirectionWithoutText;
    return {.uiId = StringUtil::toInt(parts[0]),
            .direction = direction,
            .text = hasText ? parts[2] : std::string(),
            .parameter = parts[hasText ? 3 : 2]};
}

std::vector<NewbieGuideStep> parseGuide(const std::vector<std::string>& elements) {
    std::vector<NewbieGuideStep> steps;
    for (const std::string& element : elements) {
        // The first empty element ends the guide; later ones are ignored.
        if (element.empty()) break;
        steps.push_back(parseGuideStep(element));
    }
    return steps;
}

}  // namespace

void DescribeConfig::parseRow(const TableRow& row) {
    const int uiId = row.integer(0);
    store(rows_, uiId, {.uiId = uiId, .title = row.text(1), .text = row.text(2)});
}

bool DescribeConfig::isExist(int uiId) const {
    const DESCRIBE_INFO* description = find(uiId);
    return description && !description->text.empty();
}

void SoundConfig::parseRow(const TableRow& row) {
    const std::string file = row.text(3);
    if (file.empty()) return;
    if (row.beginsWithDigit()) {
        store(rows_, row.integer(0), file);
    } else if (!row.text(2).empty()) {
        store(bySkill_, row.text(2), file);
    }
}

void NewbieConfig::parseRow(const TableRow& row) {
    const NEWBIE_INFO lesson{.name = row.text(0),
                             .taskId = row.integer(1),
                             .taskState = row.integer(2),
                             .level = row.integer(3),
                             .uiId = row.integer(4),
                             .showModuleTip = row.flag(5),
                             .steps = parseGuide(row.texts(6)),
                             .bubbleUiId = row.integer(7),
                             .bubbleText = row.text(8)};
    rows_.push_back(lesson);
    // A 0 means that the lesson has no such key. Only the level index keeps several lessons under
    // one key.
    if (lesson.uiId > 0) store(byUiId_, lesson.uiId, lesson);
    if (lesson.taskId > 0) store(byTask_, lesson.taskId, lesson);
    if (lesson.level > 0) byLevel_[lesson.level].push_back(lesson);
}

}  // namespace qiv
