/*
 * Holds settings as text under flat keys, reads them from a property list and writes them back as
 * one. The typed getters and setters all pass through the text form, and `setString` is the one
 * place that notes a change. `UserDefaults` uses that note to write its file only when something
 * differs.
 */
#include "engine/Settings.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Xml.h"

namespace qiv {
namespace {

void collect(const XmlElement& parent, PropertyList& list) {
    std::string_view key;
    for (const XmlElement& element : parent.children) {
        if (element.name == "key") {
            key = element.text;
        } else if (element.name == "dict") {
            // Nested values land in the same flat list, without the key of their dictionary; where
            // a key occurs twice, the later value wins.
            collect(element, list);
        } else {
            // A boolean is an element without text, `<true/>`, so its name serves as the value.
            list.setString(key, element.name == "true" || element.name == "false" ? element.name : element.text);
        }
    }
}

template <class Number>
Number parse(std::string_view text, Number fallback) {
    Number value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` leaves `value` alone when no number can be read, as for an absent key, and
    // stops at the first character that doesn't fit: "7.5" read as an int gives 7. It does accept
    // "inf" and "nan", which are turned away here.
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

bool PropertyList::load(std::string_view file) {
    const auto root = loadXml(file);
    if (root) collect(*root, *this);
    return root.has_value();
}

std::string PropertyList::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : std::string(fallback);
}

int PropertyList::getInt(std::string_view key, int fallback) const {
    return parse(getString(key), fallback);
}

float PropertyList::getFloat(std::string_view key, float fallback) const {
    return parse(getString(key), fallback);
}

bool PropertyList::getBool(std::string_view key, bool fallback) const {
    const std::string value = getString(key);
    return value == "true" || (value != "false" && fallback);
}

void PropertyList::setString(std::string_view key, std::string_view value) {
    const auto [entry, added] = values_.try_emplace(std::string(key));
    // `added` matters for a new key set to an empty text, which equals the value just made for it.
    changed_ |= added || entry->second != value;
    entry->second = value;
}

void PropertyList::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void PropertyList::setFloat(std::string_view key, float value) {
    setString(key, fmt::format("{}", value));
}

void PropertyList::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

std::string PropertyList::serialize() const {
    pugi::xml_document document;
    auto dictionary = document.append_child("plist").append_child("dict");
    for (const auto& [key, value] : values_) {
        dictionary.append_child("key").text() = key.c_str();
        // Numbers and booleans are written as strings too; `collect` reads them back to the same
        // text.
        dictionary.append_child("string").text() = value.c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

UserDefaults::UserDefaults() {
    // `file_` then stays empty, and `flush` writes nothing.
    if (files().writablePath().empty()) return;
    file_ = std::filesystem::absolute(files().writablePath() / "settings.plist");
    if (files().exists(file_)) load(file_);
    // Loading goes through `setString` and so counts as a change, though the file already holds
    // these values.
    changed_ = false;
}

void UserDefaults::flush() {
    if (std::exchange(changed_, false) && !file_.empty()) writeFileAtomically(file_, serialize());
}

UserDefaults& userDefaults() {
    return singleton<UserDefaults>();
}

// Separate from `userDefaults`, since `singleton` keeps one object for each type.
PropertyList& configuration() {
    return singleton<PropertyList>();
}

}  // namespace qiv
