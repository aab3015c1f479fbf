// Writes the seeds of the fuzz targets' corpus: files of the sample content, and what the development server sends
// and serves. `scripts/fuzz seeds` runs it into tests/fuzz/corpus/.
#include <fmt/core.h>
#include <minizip/zip.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>

#include "app/Handlers.h"
#include "configs/ConfigCenter.h"
#include "configs/ConfigTable.h"
#include "devserver/DevServer.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/HttpTransfer.h"
#include "protocol/Message.h"
#include "protocol/UserMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"
#include "tests/support/LyingPictures.h"
#include "util/I18N.h"
#include "util/StringUtil.h"

namespace qiv {
namespace {

namespace fs = std::filesystem;

using fuzz::seeds::kLongestSeed;

class Corpus {
public:
    explicit Corpus(fs::path folder) : folder_(std::move(folder)) {}

    /// One seed of the target, with `choices` as its first bytes.
    void add(const std::string& target, const std::string& name, std::string_view contents,
             std::initializer_list<std::uint8_t> choices = {}, std::size_t longest = kLongestSeed) {
        std::string bytes(choices.begin(), choices.end());
        bytes.append(contents.substr(0, longest - bytes.size()));
        fs::create_directories(folder_ / target);
        std::ofstream(folder_ / target / name, std::ios::binary) << bytes;
    }

private:
    fs::path folder_;
};

std::string contentFile(std::string_view name) {
    auto text = files().read(name);
    if (!text) throw std::runtime_error(fmt::format("no content file {}", name));
    return *text;
}

void addLayouts(Corpus& corpus) {
    const fs::path root = programFolder() / "content";
    for (const auto& entry : fs::directory_iterator(root / "UIRES")) {
        if (entry.path().extension() == ".ccbi")
            corpus.add("layouts", entry.path().stem(), contentFile(entry.path().string()));
    }
    corpus.add("layouts", "Gallery", contentFile((programFolder() / "fixtures/Gallery.ccbi").string()));
}

/// Cuts a property file into seeds of whole lines.
void addTexts(Corpus& corpus, std::uint8_t choice) {
    constexpr const char* kFiles[] = {"label", "enum", "error", "scripts"};
    for (std::uint8_t file = 0; file < std::size(kFiles); ++file) {
        const std::string text = contentFile(fmt::format("I18N/{}.property", kFiles[file]));
        for (std::size_t start = 0, part = 0; start < text.size(); ++part) {
            std::size_t end = text.rfind('\n', start + 3000);
            end = end == std::string::npos || end <= start ? text.size() : end + 1;
            corpus.add("tables", fmt::format("{}-{}", kFiles[file], part), text.substr(start, end - start),
                       {choice, file});
            start = end;
        }
    }
}

/// The tables, the texts and the formats and mark-up that the texts hold.
void addDataFiles(Corpus& corpus) {
    const std::vector<ConfigTable*> tables = ConfigCenter::sharedConfigCenter().all();
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const std::string_view file = tables[i]->format().file;
        if (file.empty()) continue;
        corpus.add("tables", fs::path(file).stem(), contentFile(file), {static_cast<std::uint8_t>(i)});
    }
    const auto formats = static_cast<std::uint8_t>(tables.size() + 1);
    addTexts(corpus, static_cast<std::uint8_t>(tables.size()));

    I18N::preInit();
    int formatCount = 0;
    int markupCount = 0;
    for (const char* file : {"label", "enum", "error", "scripts"}) {
        std::istringstream lines(contentFile(fmt::format("I18N/{}.property", file)));
        for (std::string line; std::getline(lines, line);) {
            const std::string value = line.substr(line.find('=') + 1);
            if (value.find('%') != std::string::npos && formatCount < 40) {
                corpus.add("tables", fmt::format("format-{}", formatCount++), value, {formats});
            }
            if (value.find('<') != std::string::npos && markupCount < 40) {
                corpus.add("richtext", fmt::format("text-{}", markupCount++), value, {150, 16, 0});
            }
        }
    }
    corpus.add("richtext", "nickname", I18N::getRichNickname(1, "林 Mei", 0x1'0000'0001, 2), {250, 20, 1});
    corpus.add("richtext", "colours",
               "Say " + StringUtil::addColor("hi", 0xff000) +
                   "<br><p size=30 color=#00ff00>p</p><img>V1.png</img>"
                   "<h color=#ABCDEF>head</h><font size=12>x</font>",
               {200, 12, 0});
}

/// An archive made with the same library that unpacks it.
std::string zipOf(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    const zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, contents] : entries) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(zip, contents.data(), static_cast<unsigned>(contents.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return contentFile(path.string());
}

/// The pictures of the content, the small ones whole and the large ones cut, their headers and the start of their
/// pixels, and some of the layouts and texts.
void addDrawings(Corpus& corpus) {
    constexpr std::size_t kOfEachKind = 12;
    const fs::path root = programFolder() / "content";
    std::map<std::string, std::vector<std::pair<std::uintmax_t, fs::path>>> pictures;
    for (const auto& entry : fs::recursive_directory_iterator(root / "images")) {
        if (entry.is_regular_file()) pictures[entry.path().extension()].emplace_back(entry.file_size(), entry.path());
    }
    for (const auto& [extension, kind] : {std::pair{".png", 0}, std::pair{".jpg", 1}}) {
        auto& files = pictures[extension];
        std::ranges::sort(files);
        for (std::size_t i = 0; i < files.size(); i += std::max<std::size_t>(1, files.size() / kOfEachKind)) {
            const fs::path& file = files[i].second;
            corpus.add("draw", fmt::format("{}-{}", file.parent_path().filename().string(), file.filename().string()),
                       contentFile(file.string()), {static_cast<std::uint8_t>(kind)});
        }
    }
    int layouts = 0;
    for (const auto& entry : fs::directory_iterator(root / "UIRES")) {
        if (entry.path().extension() == ".ccbi" && layouts++ % 10 == 0)
            corpus.add("draw", entry.path().stem().string(), contentFile(entry.path().string()), {2});
    }
    // Files that open as a JPEG and go on as something else, which a decoder that guessed the format would draw at a
    // size that no header weighed.
    for (const int side : {6000, 20000, 30000}) {
        corpus.add("draw", fmt::format("svg-{0}x{0}-behind-a-jpeg-header", side), test::svgBehindAJpegHeader(side),
                   {1});
    }
    corpus.add("draw", "jpeg-larger-than-its-header", test::jpegLargerThanItsHeader(), {1});
    corpus.add("draw", "rich-text",
               "<p color=#FFCC00 size=24>Mei</p> says <img>V1.png</img><br><h color=#ABCDEF>head</h>", {3, 200, 12, 0});
}

/// Fetches a page while the server is polled, since pages that read the world are answered by `poll`.
std::string fetch(devserver::DevServer& server, const std::string& page) {
    std::string body;
    auto done = std::async(std::launch::async, [&] {
        return perform({.url = server.webAddress() + page,
                        .onData = [&body](std::string_view data) { return body.append(data), true; }},
                       {});
    });
    while (done.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) server.poll();
    if (!done.get().succeeded) throw std::runtime_error("the development server did not serve " + page);
    return body;
}

/// The web answers, the resource pack and the replies, from a development server on loopback.
void addServerAnswers(Corpus& corpus, const fs::path& scratch) {
    devserver::DevServer server({.livelyBots = true});
    devserver::Connection veteran(devserver::Socket::connectTo(server.gamePort()));
    veteran.send(encode(LoginRequest{"veteran", 1}));
    veteran.flush();
    devserver::Connection newcomer(devserver::Socket::connectTo(server.gamePort()));
    newcomer.send(encode(LoginRequest{"newcomer", 1}));
    newcomer.send(encode(CreateUserRequest{"newcomer", 1, true}));
    newcomer.flush();

    // One seed of each kind of reply, and runs of them as they came.
    std::vector<WireBytes> replies;
    for (int turn = 0; turn < 400; ++turn) {
        server.poll(std::chrono::milliseconds(5));
        advanceSteppedClock(0.25);
        for (devserver::Connection* connection : {&veteran, &newcomer}) {
            for (WireBytes& message : connection->receive()) replies.push_back(std::move(message));
        }
    }
    // A start for the replies that the server did not send: a header and a payload of zeros.
    for (const HandlerRegistration& handler : replyHandlers()) {
        WireBytes message(64);
        message[0] = static_cast<std::uint8_t>(message.size());
        for (int i = 0; i < 4; ++i) message[4 + i] = static_cast<std::uint8_t>(handler.id >> 8 * i);
        replies.push_back(std::move(message));
    }
    std::set<std::string> kinds;
    std::vector<WireBytes> distinct;
    std::string run;
    int runs = 0;
    for (const WireBytes& message : replies) {
        const std::string bytes(message.begin(), message.end());
        const auto id = messageIdOf(message);
        std::string kind = fmt::format("{:x}", id ? static_cast<unsigned>(*id) : 0u);
        // Each type of broadcast has a layout of its own.
        if (id == MessageId::ChatBroadcast && message.size() > kWireHeaderSize) kind += fmt::format("-{}", message[8]);
        if (kinds.insert(kind).second) {
            corpus.add("replies", kind, bytes);
            distinct.push_back(message);
        }
        if (run.size() + bytes.size() > kLongestSeed) corpus.add("replies", fmt::format("run-{}", runs++), run);
        run = run.size() + bytes.size() > kLongestSeed ? bytes : run + bytes;
    }
    for (const fuzz::seeds::WindowSeed& seed : fuzz::seeds::windowSeeds(distinct)) {
        corpus.add("windows", seed.name, seed.operations, {seed.window});
    }

    const std::int64_t code = server.world().findByLogin("veteran")->code;
    const std::string query = fmt::format("?high={}&low={}&serverId=1", static_cast<std::int32_t>(code),
                                          static_cast<std::uint32_t>(code >> 32));
    const std::pair<std::uint8_t, std::string> pages[] = {
        {0, "serverlist.php"}, {1, "war.php"},    {2, "arenadb.php" + query}, {3, "heroinfo.php" + query},
        {4, "notice.php"},     {5, "getuid.php"}, {6, "get_token.php"},
    };
    for (const auto& [choice, page] : pages) {
        corpus.add("web", page.substr(0, page.find('.')), fetch(server, page), {choice});
    }
    corpus.add("web", "failure", "Couldn't connect to server", {0xC1});

    // The development server's pack is too large to fuzz well; this one holds a few files of the same kinds. Cut
    // short, an archive would lack its directory, which stands at the end.
    const std::string pack =
        zipOf(scratch / "pack.zip", {{"UIRES/", ""},
                                     {"UIRES/AlertDialog.ccbi", contentFile("UIRES/AlertDialog.ccbi")},
                                     {"data/Map_conf.csv", contentFile("data/Map_conf.csv")}});
    corpus.add("pack", "pack", pack, {}, pack.size());
    corpus.add("pack", "hostile",
               zipOf(scratch / "hostile.zip", {{"../x", "!"}, {"a/../../y/", ""}, {"d/", ""}, {"d", "!"}}));
}

}  // namespace
}  // namespace qiv

int main(int argc, char** argv) {
    using namespace qiv;
    if (argc != 2) {
        fmt::print(stderr, "usage: qiv-fuzz-seeds FOLDER\n");
        return 2;
    }
    const fs::path scratch = fs::temp_directory_path() / fmt::format("qiv-fuzz-seeds-{}", getpid());
    fs::create_directories(scratch);
    files().setSearchPaths({programFolder() / "content"});
    files().setWritablePath(scratch / "user");
    useSteppedClock(1811851200);
    try {
        Corpus corpus(argv[1]);
        I18N::preInit();
        ConfigCenter::sharedConfigCenter().init();
        addLayouts(corpus);
        addDrawings(corpus);
        addDataFiles(corpus);
        addServerAnswers(corpus, scratch);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        fs::remove_all(scratch);
        return 1;
    }
    fs::remove_all(scratch);
    return 0;
}
