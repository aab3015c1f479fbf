/*
 * Looks up facts about the process's surroundings from the environment and the standard library.
 */
#include "netframework/CSystem.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

namespace PzNetworkFramework {

std::optional<std::string> CSystem::getWorkHomeDirectory() {
    if (const char* home = std::getenv("GAME_HOME")) return home;
    return std::nullopt;
}

std::string CSystem::getCurrentDirectory() {
    std::error_code error;
    // The fallback is evaluated even when GAME_HOME is set; the error_code overload keeps a
    // failure from throwing.
    return getWorkHomeDirectory().value_or(std::filesystem::current_path(error).string());
}

unsigned CSystem::getProcessorCount() {
    return std::thread::hardware_concurrency();
}

}  // namespace PzNetworkFramework
