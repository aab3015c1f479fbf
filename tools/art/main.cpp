/*
 * Runs the art build from the command line and, when given a stamp path, records the files it
 * depended on. The stamp is written only after a successful build, so a failed one leaves it
 * untouched and the build system tries again.
 */
#include <fmt/format.h>

#include <span>

#include "tools/art/Builder.h"
#include "tools/art/Source.h"

namespace {

/// Tells the build system which files the stamp depends on, then sets the stamp.
void writeStamp(const std::string& stamp, const std::vector<std::filesystem::path>& sources) {
    const auto escaped = [](const std::string& path) {
        std::string result;
        for (const char c : path) result += c == ' ' ? "\\ " : std::string(1, c);
        return result;
    };
    std::string rule = escaped(stamp) + ":";
    for (const auto& source : sources) rule += " " + escaped(source.string());
    // Made absolute first, since a bare file name has no parent path.
    std::filesystem::create_directories(std::filesystem::absolute(stamp).parent_path());
    qiv::art::writeFile(stamp + ".d", rule + "\n");
    // Last, so that a fresh stamp implies that its dependency file was written.
    qiv::art::writeFile(stamp, rule);
}

}  // namespace

// Returns 2 for wrong usage and 1 for a failed build.
int main(int argc, char** argv) {
    const std::span arguments(argv + 1, argv + argc);
    if (arguments.size() != 3 && arguments.size() != 4) {
        fmt::print(stderr, "usage: qiv-art SOURCE LIBRARY_FOLDER CONTENT_FOLDER [STAMP]\n");
        return 2;
    }
    try {
        const auto sources = qiv::art::build(arguments[0], arguments[1], arguments[2]);
        if (arguments.size() == 4) writeStamp(arguments[3], sources);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "qiv-art: error: {}\n", error.what());
        return 1;
    }
}
