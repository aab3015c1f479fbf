/*
 * Splits a text into lines, drops header, short and title rows, and hands the rest to the table's
 * `parseRow`.
 */
#include "configs/ConfigTable.h"

#include "configs/TableRow.h"
#include "engine/Files.h"

namespace qiv {

bool ConfigTable::loadFile(std::string_view path) {
    const auto contents = files().read(path);
    if (!contents) return false;
    loadText(*contents);
    return true;
}

void ConfigTable::loadText(std::string_view text) {
    for (const std::string& line : StringUtil::lines(text)) {
        if (rowCount_ >= format().headerLines) parseLine(line);
        // Counted after parsing, so `parseRow` sees `rowCount()` as the line's index from 0.
        ++rowCount_;
    }
    parseFinish();
}

void ConfigTable::parseLine(std::string_view line) {
    const TableRow row(line);
    if (row.size() >= leastFields() && !followSections(row)) parseRow(row);
}

bool ConfigTable::followSections(const TableRow& row) {
    const Sections rule = format().sections;
    if (rule == Sections::None) return false;

    const bool isTitle = rule == Sections::AfterBrackets ? row.text(0).starts_with('[') : !row.beginsWithDigit();
    // In `DigitRuns` the rows title, 1, 2, title, 3 put 1 and 2 in section 1, and 3 in section 2.
    const bool opensSection = rule == Sections::DigitRuns ? !isTitle && !inDigitRun_ : isTitle;
    if (opensSection) ++section_;
    inDigitRun_ = !isTitle;
    return isTitle;
}

}  // namespace qiv
