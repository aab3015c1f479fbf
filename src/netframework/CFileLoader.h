#pragma once

#include <set>
#include <string>
#include <string_view>

#include "netframework/CLoader.h"

namespace PzNetworkFramework {

/// Reads properties from an INI file: "[section]", "name = value", "# comment" and "include other-file".
/// It never writes the file. What is wrong with one goes to standard error.
class CFileLoader : public CLoader {
public:
    /// Ends a file that includes itself.
    static constexpr int kMaxIncludeDepth = 8;

    explicit CFileLoader(std::string name = "FL") : CLoader(std::move(name)) {}

    Result setFile(std::string path);
    Result loadProperties() override;
    Result resetProperty(const std::string& section, const std::string& name) override;
    Result setProperty(const std::string& section, const std::string& name, const std::string& value) override;

    /// The sections in which properties were found.
    const std::set<std::string>& getSections() const { return sections_; }
    void deleteAll() { sections_.clear(); }

private:
    struct Place {
        int depth = 0;
        int line = 0;
        std::string section;
    };

    bool loadFileData(const std::string& path, int depth);
    bool readLine(std::string_view line, Place& place);
    bool readProperty(std::string_view line, const Place& place);

    std::string file_;
    std::set<std::string> sections_;
};

}  // namespace PzNetworkFramework
