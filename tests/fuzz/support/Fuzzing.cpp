#include "tests/fuzz/support/Fuzzing.h"

#include <unistd.h>

#include <fstream>
#include <memory>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "tools/drive/Driver.h"
#include "ui/Skin.h"
#include "util/I18N.h"

namespace qiv::fuzz {
namespace fs = std::filesystem;
namespace {

/// Noon on 1 June 2027, UTC, as in the tests.
constexpr double kStartTime = 1811851200;

fs::path processFolder() {
    static const fs::path folder = fs::temp_directory_path() / ("qiv-fuzz-" + std::to_string(getpid()));
    return folder;
}

void removeProcessFolder() {
    std::error_code ignored;
    fs::remove_all(processFolder(), ignored);
}

}  // namespace

void startEngine() {
    static const bool started = [] {
        setLogSink([](LogLevel, std::string_view) {});
        removeProcessFolder();
        std::atexit(removeProcessFolder);
        files().setSearchPaths({processFolder() / "content", programFolder() / "content"});
        files().setWritablePath(processFolder() / "user");
        useSteppedClock(kStartTime);
        seedRandom(1);
        return true;
    }();
    (void)started;
}

void startStage() {
    static const std::unique_ptr<Driver> stage = [] {
        startEngine();
        auto driver = std::make_unique<Driver>(Size{1024, 768});
        I18N::preInit();
        installSkin();
        driver->emptyScene();
        return driver;
    }();
    (void)stage;
}

void replaceContent(const std::string& name, std::string_view contents) {
    // On a full disk the file comes out short or missing, which the reader meets as it would any other.
    const fs::path path = processFolder() / "content" / name;
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(contents.data(), std::ssize(contents));
    purgeLayouts();
}

void restoreContent() {
    std::error_code ignored;
    fs::remove_all(processFolder() / "content", ignored);
    purgeLayouts();
}

std::optional<fs::path> emptyFolder() {
    const fs::path folder = processFolder() / "scratch";
    std::error_code error;
    fs::remove_all(folder, error);
    if (!error) fs::create_directories(folder, error);
    return error ? std::nullopt : std::optional(folder);
}

std::uint8_t FuzzInput::byte() {
    if (bytes_.empty()) return 0;
    const std::uint8_t first = bytes_.front();
    bytes_ = bytes_.subspan(1);
    return first;
}

}  // namespace qiv::fuzz
