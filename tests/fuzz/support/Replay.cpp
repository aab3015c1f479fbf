// The main of a fuzz target in the checked build: it runs the target once on every file that it is given, or that
// lies in a folder that it is given, so that the committed corpus is a test. With `--part=I/N` first it runs only
// every Nth of them in their order, from the Ith: a corpus too slow for one test is several.
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    std::size_t part = 1;
    std::size_t parts = 1;
    int first = 1;
    if (argc > 1 && std::sscanf(argv[1], "--part=%zu/%zu", &part, &parts) == 2) {
        if (part < 1 || part > parts) {
            fmt::print(stderr, "no part {} of {}\n", part, parts);
            return 2;
        }
        first = 2;
    }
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
    for (std::size_t i = part - 1; i < inputs.size(); i += parts) mine.push_back(inputs[i]);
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
