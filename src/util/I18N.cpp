/*
 * Loads the texts into one shared map and serves them by key, as entries of lists or wrapped in
 * coloured mark-up. preInit has to run before the lookups, since they read that map and do not
 * load anything themselves. List names go through findListEntry and from there through
 * getStringForKey, so a missing key is reported in one place. The rich-text functions pick a
 * colour from a fixed table and escape the name before formatting it. Conversion between encodings
 * stands apart and uses no shared state.
 */
#include "util/I18N.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "util/Markup.h"
#include "util/StringUtil.h"

namespace qiv {
namespace {

// The order is the precedence: a key defined in two of these files keeps the text from the earlier
// one.
constexpr std::array kPropertyFiles{"I18N/label.property", "I18N/enum.property", "I18N/error.property",
                                    "I18N/scripts.property"};

constexpr std::array nickNameColor{"#73e5ff", "#ff00ff", "#ffff00"};
constexpr std::array itemLevelNameColor{"#ffffff", "#22ac38", "#00aeef", "#fe00f5",
                                        "#fff100", "#fff000", "#03e5ff", "#fff0ff"};
constexpr std::array YuanyingQualityColor{"#ffffff", "#22ac38", "#00aeef", "#ff00ff", "#ffff00", "#ff0000"};
constexpr std::array BaiXianZengLiItemNameColor{"#73e5ff", "#ffffff", "#00ff00", "#00ffff", "#ff00ff", "#ffff00"};

// The transparent comparison lets a string_view be looked up without building a string. The empty
// text lives here so that getStringForKey can return a reference to it.
struct LanguageStrings {
    std::map<std::string, std::string, std::less<>> byKey;
    const std::string none;
};

// With 8 colours, index 12 takes entry 7 and index -1 takes entry 0. The list must not be empty.
const char* pickColor(std::span<const char* const> colors, int index) {
    return colors[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(colors.size()) - 1))];
}

// Only the name is escaped. The colour goes into the tag as it is, so it has to come from the
// tables or a literal.
std::string coloredName(const char* color, std::string_view name) {
    return formatText("<font color=%s>%s</font>", color, escapeMarkup(name));
}

/// Tells an entry that is empty from one that the list lacks.
std::optional<std::string> findListEntry(std::string_view key, int index) {
    // A missing key arrives here as the STRING_UNKNOWN text, and that is what gets split, so index
    // 0 then gives a placeholder and not an absent entry.
    const std::vector<std::string> entries = StringUtil::split(I18N::getStringForKey(key), "|");
    if (index < 0 || index >= std::ssize(entries)) return std::nullopt;
    return entries[static_cast<std::size_t>(index)];
}

std::string convert(std::string_view text, const char* from, const char* to) {
    const iconv_t converter = iconv_open(to, from);
    // iconv_open reports an unsupported pair of encodings with -1, not with null. The result is
    // then an empty text.
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return {};

    // iconv takes a pointer to writable characters, hence the copy. Without a zero byte, find
    // gives npos and the whole text is taken.
    std::string input(text.substr(0, text.find('\0')));
    std::string output(2 * input.size(), '\0');  // In either direction a character at most doubles.
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    // The result is not needed: if iconv stops at an invalid character, outLeft still tells how
    // much was written before it. Five ASCII bytes get a buffer of 10 and leave 5 over, so the
    // text is cut to 5.
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    output.resize(output.size() - outLeft);
    return output;
}

}  // namespace

void I18N::preInit() {
    singleton<LanguageStrings>().byKey.clear();
    for (const char* path : kPropertyFiles) loadLanguageFile(path);
}

void I18N::loadLanguageFile(std::string_view path) {
    const auto contents = files().read(path);
    if (!contents) return;
    auto& byKey = singleton<LanguageStrings>().byKey;
    for (const std::string& line : StringUtil::lines(*contents)) {
        const std::size_t equals = line.find('=');
        // Splitting at the first equals sign lets a text contain more of them: "a=b=c" stores
        // "b=c" under "a". try_emplace leaves an existing entry untouched, so references already
        // handed out stay valid while further files load.
        if (equals != std::string::npos) byKey.try_emplace(line.substr(0, equals), line.substr(equals + 1));
    }
}

const std::string& I18N::getStringForKey(std::string_view key) {
    const auto& strings = singleton<LanguageStrings>();
    if (const auto text = strings.byKey.find(key); text != strings.byKey.end()) return text->second;
    reportMissing("text", key);
    // Searched directly in the map, because calling this function again would never end if
    // STRING_UNKNOWN were missing too.
    const auto unknown = strings.byKey.find("STRING_UNKNOWN");
    return unknown != strings.byKey.end() ? unknown->second : strings.none;
}

std::string I18N::getListEntry(std::string_view key, int index) {
    return findListEntry(key, index).value_or("");
}

std::string I18N::getGroupShortName(int group) {
    if (group == 0) return {};
    const auto name = findListEntry("GROUP_SHORT_NAME_ENUM", group);
    // A faction beyond the list gives no brackets at all, while one with an empty entry still gets
    // them.
    return name ? tr("STRING_LEFTBRACKET") + *name + tr("STRING_RIGHTBRACKET") : std::string();
}

std::string I18N::getQianghuaName(int level) {
    constexpr int kLevelsPerGrade = 10;
    if (level <= 0) return getListEntry("QIANGHU_NAME", 0);
    // Entry 0 is kept for levels of 0 or less, which show no number. Levels 1 to 10 give entry 1,
    // level 11 gives entry 2 and level 25 entry 3; a level past the last grade gives an empty
    // text.
    const auto grade = findListEntry("QIANGHU_NAME", (level - 1) / kLevelsPerGrade + 1);
    return grade ? *grade + tr("QIANGHUA_LEVELCOUNT", level) : std::string();
}

std::string I18N::AnsiToUtf8(std::string_view text) {
    return convert(text, "GB18030//TRANSLIT", "UTF-8");
}

std::string I18N::Utf8ToAnsi(std::string_view text) {
    return convert(text, "UTF-8", "GB18030//TRANSLIT");
}

int I18N::getUtf8Length(std::string_view text) {
    return static_cast<int>(StringUtil::parseUTF8(text).size());
}

std::string I18N::getRichNickname(int color, std::string_view name) {
    return coloredName(pickColor(nickNameColor, color), name);
}

std::string I18N::getRichNickname(int color, std::string_view name, std::int64_t id, int type) {
    // The escaped name is used twice, as the attribute that a tap reports and as the text on show,
    // so neither place can break the tag.
    const std::string literal = escapeMarkup(name);
    return formatText("<btn id=%lld  name=%s type=%d color=%s>%s</btn>", id, literal, type,
                      pickColor(nickNameColor, color), literal);
}

std::string I18N::getYuanYingNickname(int quality, std::string_view name) {
    return coloredName(pickColor(YuanyingQualityColor, quality), name);
}

std::string I18N::getBaiXianZengLiItemName(int index, std::string_view name) {
    return coloredName(pickColor(BaiXianZengLiItemNameColor, index), name);
}

std::string I18N::getItemName(int quality, std::string_view name) {
    return coloredName(pickColor(itemLevelNameColor, quality), name);
}

std::string I18N::getInstanceName(std::string_view name) {
    return formatText("<font  color=%s>%s</font>", "#00cc4e", escapeMarkup(name));
}

std::string I18N::getFloorName(std::string_view name) {
    return coloredName("#00ffff", name);
}

}  // namespace qiv
