/*
 * Loads an INI file line by line and hands each property to the owner, which must be set, like the
 * file, before loadProperties. readLine sorts a line into section, property or include, and an
 * include goes back into loadFileData one level deeper. The first bad line ends the whole load,
 * included files and all, but properties added before it are not taken back.
 */
#include "netframework/CFileLoader.h"

#include <fmt/core.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "netframework/CProperties.h"

namespace PzNetworkFramework {
namespace {

constexpr std::string_view kInclude = "include";
constexpr auto kNowhere = std::string_view::npos;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == kNowhere ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Without `end` in the text, find answers npos and substr returns everything, so callers need not
// test for it first.
std::string_view before(std::string_view text, char end) {
    return text.substr(0, text.find(end));
}

bool reject(std::string_view fault, int line) {
    fmt::print(stderr, "IniConfig: detect {} {}\n", fault, line);
    return false;
}

}  // namespace

CLoader::Result CFileLoader::setFile(std::string path) {
    if (path.empty()) return Result::BadArgument;
    file_ = std::move(path);
    return Result::Done;
}

CLoader::Result CFileLoader::loadProperties() {
    if (file_.empty() || !getOwner()) return Result::BadArgument;
    return loadFileData(file_, 0) ? Result::Done : Result::Failed;
}

CLoader::Result CFileLoader::resetProperty(const std::string& section, const std::string& name) {
    return file_.empty() || section.empty() || name.empty() ? Result::BadArgument : Result::Done;
}

CLoader::Result CFileLoader::setProperty(const std::string& section, const std::string& name,
                                         const std::string& value) {
    return value.empty() ? Result::BadArgument : resetProperty(section, name);
}

bool CFileLoader::loadFileData(const std::string& path, int depth) {
    std::ifstream file(path);
    if (!file) {
        fmt::print(stderr, "open file error: {}\n", std::generic_category().message(errno));
        return false;
    }
    // Each file starts in the default section with its own line count, so a section opened in an
    // included file ends with that file.
    Place place{depth, 0, CProperties::kDefaultSection};
    for (std::string line; std::getline(file, line);) {
        ++place.line;
        if (!readLine(trimmed(before(line, '\r')), place)) return false;
    }
    return true;
}

bool CFileLoader::readLine(std::string_view line, Place& place) {
    if (line.empty() || line.front() == '#') return true;
    if (line.front() == '[') {
        if (line.find(']') == kNowhere) return reject("section lost ']' in line", place.line);
        place.section = before(line.substr(1), ']');
        return !place.section.empty() || reject("section is NULL in line", place.line);
    }

    // Cut before the search for '=', so that one in a trailing comment does not make a property.
    // It also means that a value cannot contain '#'.
    line = before(line, '#');
    if (line.find('=') != kNowhere) return readProperty(line, place);

    const std::size_t include = line.find(kInclude);
    if (include == kNowhere) return reject("invalid line at", place.line);
    // The first file has depth 0, so with a limit of 8 at most nine files are open inside one
    // another.
    if (place.depth == kMaxIncludeDepth) return reject("include nested too deeply in line", place.line);
    return loadFileData(std::string(trimmed(line.substr(include + kInclude.size()))), place.depth + 1);
}

bool CFileLoader::readProperty(std::string_view line, const Place& place) {
    const std::string name(trimmed(before(line, '=')));
    // Splits at the first '=' only: "a = b=c" gives the name "a" and the value "b=c".
    const std::string value(trimmed(line.substr(line.find('=') + 1)));
    if (name.empty()) return reject("key is NULL in line", place.line);
    if (value.empty()) return reject("no value in line", place.line);
    sections_.insert(place.section);
    getOwner()->addProperty(getName(), place.section, name, value);
    return true;
}

}  // namespace PzNetworkFramework
