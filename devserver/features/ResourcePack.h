#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace qiv::devserver {

/// The archive that the game offers from level 30: the pictures of the maps for that level and above.
/// The sample game has them already, so installing it changes nothing that can be seen.
class ResourcePack {
public:
    /// Looks the files up.
    ResourcePack();

    /// Any thread may call it. Throws `std::runtime_error`.
    std::string zip() const;

private:
    std::map<std::string, std::filesystem::path> files_;  ///< By their names in the archive.
};

}  // namespace qiv::devserver
