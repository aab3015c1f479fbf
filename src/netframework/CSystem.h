#pragma once

#include <optional>
#include <string>

namespace PzNetworkFramework {

class CSystem {
public:
    /// The environment variable GAME_HOME, when it is set.
    static std::optional<std::string> getWorkHomeDirectory();
    /// That directory, or else the process's working directory.
    static std::string getCurrentDirectory();
    static unsigned getProcessorCount();
};

}  // namespace PzNetworkFramework
