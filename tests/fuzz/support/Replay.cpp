// The main of a fuzz target in the checked build: it runs the target once on every file that it is given, or that
// lies in a folder that it is given, so that the committed corpus is a test.
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!fs::is_directory(argv[i])) {
            inputs.emplace_back(argv[i]);
            continue;
        }
        for (const auto& entry : fs::directory_iterator(argv[i])) {
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        }
    }
    std::ranges::sort(inputs);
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
