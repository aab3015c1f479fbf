// The resource pack's archive, as the download brings it: whatever it holds is unpacked into its folder and nowhere
// else.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/Scheduler.h"
#include "services/ResourcePack.h"
#include "services/ThreadMessage.h"
#include "tests/fuzz/support/Fuzzing.h"

namespace {

namespace fs = std::filesystem;

/// Every file and folder beside `folder`, and their contents: what an archive that escaped its folder would change.
std::vector<fs::path> surroundings(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder.parent_path().parent_path())) {
        const auto relative = entry.path().lexically_relative(folder);
        if (relative.empty() || *relative.begin() == "..") found.push_back(entry.path());
    }
    std::ranges::sort(found);
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qiv;
    fuzz::startEngine();
    // A full disk says nothing of the unpacking, so such an input is passed over rather than taken for a finding.
    const auto scratch = fuzz::emptyFolder();
    if (!scratch) return 0;
    const fs::path folder = *scratch / "tmpdir";
    std::error_code error;
    fs::create_directories(folder, error);
    std::ofstream archive(folder / ResourcePack::kArchiveName, std::ios::binary);
    archive.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    archive.close();
    if (error || !archive) return 0;

    const auto before = surroundings(folder);
    ThreadMessage messages;
    const ResourcePack pack{.url = {}, .folder = folder, .unpackingText = "unpacking", .messages = messages};
    (void)pack.uncompress({});
    if (surroundings(folder) != before) {
        std::fputs("the archive wrote outside its folder\n", stderr);
        std::abort();
    }
    scheduler().update(0);
    return 0;
}
