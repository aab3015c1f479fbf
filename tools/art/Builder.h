#pragma once

#include <filesystem>
#include <vector>

namespace qiv::art {

/// Writes everything that `source` describes below the folder `content`, and answers the files it read.
/// Throws `Error`, naming file and line, for a mistake in a source.
std::vector<std::filesystem::path> build(const std::filesystem::path& source, const std::filesystem::path& library,
                                         const std::filesystem::path& content);

}  // namespace qiv::art
