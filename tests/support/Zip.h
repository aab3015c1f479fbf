#pragma once

#include <minizip/zip.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Files.h"
#include "tests/support/TestRun.h"

namespace qiv::test {

/// A zip archive of these entries, in this order; a name that ends in "/" is a folder. Stored without compression, so
/// that a test can find and damage the contents.
inline std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    const std::string path = (tempFolder() / "made.zip").string();
    const zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, contents] : entries) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(zip, contents.data(), static_cast<unsigned>(contents.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return *files().read(path);
}

}  // namespace qiv::test
