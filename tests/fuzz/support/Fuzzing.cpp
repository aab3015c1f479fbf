#include "tests/fuzz/support/Fuzzing.h"

#include <unistd.h>

#include <fstream>
#include <memory>

#include "app/Handlers.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "engine/layout/LayoutLoader.h"
#include "network/GameServerChannel.h"
#include "tools/drive/Driver.h"
#include "ui/Skin.h"
#include "ui/richtext/HtmlParser.h"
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

void drawFrameWith(Node& node) {
    director().runningScene()->addChild(&node);
    director().step(/*drawing=*/true);
    node.removeFromParent();
}

void drawLayout(std::string_view text) {
    // The loader's name is the code's to give; here it is whatever the file's root says, so that the file is read.
    const auto xml = parseXml(text, "fuzzed layout");
    if (!xml) return;
    const std::string* loader = xml->find("loader");
    const std::string loaderName = loader ? *loader : xml->name;
    if (loaderName.empty()) return;

    replaceContent("UIRES/Fuzzed.ccbi", text);
    const Ref<Node> root = LayoutLoader<Node>::load("UIRES/Fuzzed.ccbi", loaderName);
    if (root) drawFrameWith(*root);
}

void drawRichText(FuzzInput& input) {
    const int width = 20 + static_cast<int>(input.choose(700));
    const int fontSize = 8 + static_cast<int>(input.choose(40));
    const bool tightLines = input.byte() % 2 == 1;
    const std::string_view text = input.rest();

    const Ref<HtmlParser> parser = HtmlParser::createParserHtml(text, width, fontSize, {255, 255, 255}, tightLines);
    if (!parser) return;
    // As the marquee does: the old pieces go, and the same node lays out the next text.
    parser->removeAllChildren();
    parser->setHtmlText(text);
    (void)parser->getHtmlParserHeight();
    (void)parser->getHtmlParserRealWidth();
    // On the scene for a frame, so that its name buttons take their part in the touch dispatch, and its pieces are
    // drawn.
    drawFrameWith(*parser);
}

std::span<const HandlerRegistration> replyHandlerTable() {
    static const std::vector<HandlerRegistration> table = replyHandlers();
    return table;
}

std::uint32_t replyId(WireView message) {
    return static_cast<std::uint32_t>(message[4] | message[5] << 8 | message[6] << 16 | message[7] << 24);
}

void handleReply(WireView message) {
    const auto row = std::ranges::find(replyHandlerTable(), replyId(message), &HandlerRegistration::id);
    if (row != replyHandlerTable().end()) row->handler(gameChannel(), message);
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
