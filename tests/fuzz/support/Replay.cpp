// The main of a fuzz target in the checked build: it runs the target once on every file that it is given, or that
// lies in a folder that it is given, so that the committed corpus is a test. With --share K/N first, it runs only the
// K-th of every N files, so that N tests can share a corpus that takes long to replay.
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::size_t share = 0, shares = 1;
    int first = 1;
    if (argc > 2 && std::string_view(argv[1]) == "--share") {
        if (std::sscanf(argv[2], "%zu/%zu", &share, &shares) != 2 || share >= shares) {
            fmt::print(stderr, "--share takes K/N with K below N, not \"{}\"\n", argv[2]);
            return 1;
        }
        first = 3;
    }
    std::vector<fs::path> inputs;
    for (int i = first; i < argc; ++i) {
        if (!fs::is_directory(argv[i])) {
            inputs.emplace_back(argv[i]);
            continue;
        }
        for (const auto& entry : fs::directory_iterator(argv[i])) {
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        }
    }
    std::ranges::sort(inputs);
    std::vector<fs::path> mine;
    for (std::size_t i = share; i < inputs.size(); i += shares) mine.push_back(inputs[i]);
    inputs = std::move(mine);
    for (const fs::path& input : inputs) {
        // Of its exact size, so that a read past the end is caught.
        const std::size_t size = fs::file_size(input);
        const auto bytes = std::make_unique<std::uint8_t[]>(size);
        std::ifstream file(input, std::ios::binary);
        if (!file.read(reinterpret_cast<char*>(bytes.get()), static_cast<std::streamsize>(size))) {
            fmt::print(stderr, "cannot read {}\n", input.string());
            return 1;
        }
        LLVMFuzzerTestOneInput(bytes.get(), size);
    }
    fmt::print("replayed {} inputs\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}
