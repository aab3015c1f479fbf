// The figures that the game must reach, measured on the real game against its development server. The clock is
// stepped, so every run plays the same frames; what is timed is the work of the frame, never a wait.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <thread>

#include "app/WindowedGame.h"
#include "app/Windows.h"
#include "bench/Floor.h"
#include "bench/Limits.h"
#include "bench/Programs.h"
#include "configs/ConfigCenter.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/PieceCache.h"
#include "engine/Renderer.h"
#include "model/actors/ScenePlayer.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerClient.h"
#include "protocol/SceneMessages.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"

#include "tools/drive/GameDriver.h"
#include "tools/drive/Rounds.h"
#include "tools/drive/ScratchFolder.h"

namespace qiv {
namespace {

constexpr Size kScreen{1280, 720};
/// As tall as the design, so that nothing is scaled.
constexpr Size kNativeScreen{1365, 768};
/// Pixels of the floor's frame that may differ from the game's by more than rounding, as a share.
constexpr double kFloorLikeness = 0.01;
constexpr int kRoundingPerChannel = 8;
/// Far above any code that the development server hands out.
constexpr std::int64_t kFirstStranger = 7'000'000'000;
constexpr int kWalkingSpeed = 150;
/// How often the crowd is sent somewhere new, so that nobody ever stands still.
constexpr int kFramesBetweenOrders = 60;
/// Well below the dispatch queue's length, and a few hundred kilobytes on the wire.
constexpr int kBurst = 4000;
constexpr int kMovesDispatched = 100'000;
constexpr int kOpenings = 50;
constexpr int kMeasuringRounds = 3;
/// A material that the veteran's bag holds, for the reward tip.
constexpr int kRewardTipItem = 402;
constexpr int kLaunches = 5;
constexpr int kRounds = 200;
constexpr int kRoundsBetweenLogouts = 10;

const char* const kNames[] = {"云游子", "Lin Feng", "青霞", "Mo Chou", "白石", "Yun Ge"};

/// The veteran in the starting town, with as many other players about as a benchmark asks for.
class Town {
public:
    explicit Town(Size screen) {
        options_.account = "veteran";
        options_.size = screen;
        options_.userDir = scratch_.path;
        options_.useFolders();
        useSteppedClock(kSteppedStart);
        game.emplace(options_);
        game->installResourcePack();
        game->enterWorld();
        game->wait(1);
    }

    /// Lets players walk in or out until `count` are on the map, all within the screen.
    void gather(int count) {
        WireBytes arrivals;
        for (; strangers_ < count; ++strangers_) {
            Protocol_ScenePlayerInfo record{.userCode = kFirstStranger + strangers_,
                                            .nickname = fmt::format("{}{}", kNames[strangers_ % 6], strangers_),
                                            .heroId = strangers_ % 6 + 1,
                                            .level = static_cast<std::uint8_t>(10 + strangers_ % 50),
                                            .speed = kWalkingSpeed,
                                            .position = somewhereOnScreen()};
            append(arrivals, encode(ScenePlayerEnterPush{record}));
        }
        for (; strangers_ > count; --strangers_) {
            append(arrivals, encode(ScenePlayerLeavePush{.userCode = kFirstStranger + strangers_ - 1}));
        }
        game->server().sendToConnections(arrivals);
        game->wait(0.2f);
        walk();
    }

    /// Sends everyone off to a new place on the screen.
    void walk() {
        WireBytes orders;
        for (int i = 0; i < strangers_; ++i) append(orders, move(kFirstStranger + i, kWalkingSpeed));
        game->server().sendToConnections(orders);
        game->step();
    }

    /// One frame of the game alone, without the work of the development server. The crowd is kept walking.
    void frame(benchmark::State& state, bool drawing) {
        if (++frames_ % kFramesBetweenOrders == 0) {
            state.PauseTiming();
            walk();
            state.ResumeTiming();
        }
        director().step(drawing);
    }

    WireBytes move(std::int64_t code, int speed) {
        return encode(ScenePlayerMovePush{.userCode = code, .target = somewhereOnScreen(), .speed = speed});
    }

    std::int64_t anyStranger() { return kFirstStranger + std::uniform_int_distribution(0, strangers_ - 1)(random_); }

    static void append(WireBytes& to, const WireBytes& message) { to.insert(to.end(), message.begin(), message.end()); }

    Size screen() const { return options_.size; }

    std::optional<GameDriver> game;

private:
    /// In map coordinates, which run down from the top.
    CPoint somewhereOnScreen() {
        const Vec2 centre = player().scenePlayer->position();
        const Size reach = director().visibleSize() * 0.45f;
        const Vec2 point{centre.x + std::uniform_real_distribution(-reach.width, reach.width)(random_),
                         centre.y + std::uniform_real_distribution(-reach.height, reach.height)(random_)};
        const Vec2 onMap = director().convertToUI(ScenePlayer::limit(point));
        return {static_cast<int>(onMap.x), static_cast<int>(onMap.y)};
    }

    ScratchFolder scratch_;
    LaunchOptions options_;
    std::mt19937 random_{1};
    int strangers_ = 0;
    int frames_ = 0;
};

std::optional<Town> town;

/// A town of another screen takes over from the one before, in a game that starts afresh.
Town& theTown(Size screen = kScreen) {
    if (town && town->screen() != screen) {
        town.reset();
        shutDownEngine();
    }
    if (!town) town.emplace(screen);
    return *town;
}

void loadTables(benchmark::State& state) {
    for (auto _ : state) {
        I18N::preInit();
        ConfigCenter::sharedConfigCenter().init();
    }
}

void openDialog(benchmark::State& state, DialogTypeId type) {
    Town& here = theTown();
    here.gather(0);
    CDialogManager& dialogs = CDialogManager::getInstance();
    for (auto _ : state) {
        dialogs.openDialog(type);
        const bool opened = dialogs.isOpen(type);
        director().step();
        // Pictures are read when first drawn, so that is part of opening; copying them to the screen is the frame's.
        director().readyFrame();
        state.PauseTiming();
        // A window may close itself in its first frame, as the download does when it is done at once.
        if (!opened) {
            state.SkipWithError("the dialog does not open");
            break;
        }
        dialogs.closeDialog();
        // Its requests are answered, and it slides away.
        here.game->wait(0.5f);
        // A download tells its outcome just after it ends, and that must fall due while no window listens.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        here.game->step();
        state.ResumeTiming();
    }
}

/// A panel, opened and drawn as a window is; `open` fills it as its feature does.
void openAPanel(benchmark::State& state, PanelSlot slot, const std::function<void()>& open) {
    Town& here = theTown();
    here.gather(0);
    CPanelManager& panels = CPanelManager::getInstance();
    for (auto _ : state) {
        open();
        const bool opened = panels.isOpen(slot);
        director().step();
        director().readyFrame();
        state.PauseTiming();
        if (!opened) {
            state.SkipWithError("the panel does not open");
            break;
        }
        panels.close(slot);
        here.game->wait(0.5f);
        state.ResumeTiming();
    }
}

void dispatch(benchmark::State& state) {
    Town& here = theTown();
    here.gather(200);
    // The last move of a burst tells by its speed that the whole burst has reached the model.
    constexpr std::int64_t kMarker = kFirstStranger;
    int marks = 0;
    const auto burst = [&] {
        WireBytes moves;
        for (int i = 1; i < kBurst; ++i) Town::append(moves, here.move(here.anyStranger(), kWalkingSpeed));
        Town::append(moves, here.move(kMarker, ++marks));
        return std::pair(moves, marks);
    };
    std::vector<std::pair<WireBytes, int>> bursts;
    for (int i = 0; i < kMovesDispatched / kBurst; ++i) bursts.push_back(burst());

    // The crowd's last orders must be in the model first, or they and a burst together overfill the queue.
    here.game->wait(0.2f);
    devserver::DevServer& server = here.game->server();
    const ScenePlayer& marker = *CUserManager::getInstance().findUser(kMarker)->scenePlayer;
    for (auto _ : state) {
        for (const auto& [moves, mark] : bursts) {
            server.sendToConnections(moves);
            // A queue that overflows closes the connection, and nothing more would come.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (marker.speed != static_cast<float>(mark)) {
                server.poll();
                GameServerClient::doNetwork();
                if (std::chrono::steady_clock::now() > deadline) {
                    state.SkipWithError("the moves do not arrive");
                    return;
                }
            }
            // In the game a frame passes between bursts; it also clears the walks that the burst replaced.
            state.PauseTiming();
            director().step();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * kMovesDispatched);
    here.walk();
}

/// The share of pixels in which two pictures of the same size differ by more than rounding.
double differingShare(const Image& one, const Image& other) {
    if (one.pixels.size() != other.pixels.size() || one.pixels.empty()) return 1;
    const auto differs = [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 24; shift += 8) {
            if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) >
                kRoundingPerChannel) {
                return true;
            }
        }
        return false;
    };
    std::size_t count = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) count += differs(one.pixels[i], other.pixels[i]);
    return static_cast<double>(count) / static_cast<double>(one.pixels.size());
}

/// The crowded town's frame as bare SDL, each picture already at its size on screen: what drawing it costs at least.
void frameFloor(benchmark::State& state) {
    Town& here = theTown();
    here.gather(200);
    director().step(true);
    Renderer& renderer = *director().renderer();
    const Image game = renderer.capture();
    const FloorFrame floor(renderer);
    floor.draw();
    // A floor that left out or misplaced pictures would measure another frame.
    const double differing = differingShare(game, renderer.capture());
    state.counters["pictures"] = static_cast<double>(floor.pictureCount());
    state.counters["differing"] = differing;
    if (differing > kFloorLikeness) {
        const std::string why =
            fmt::format("the floor's frame differs from the game's in {:.1f} % of its pixels", differing * 100);
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) floor.draw();
}

/// The game's own list of draws for the crowded town, handed to SDL again.
void frameReplay(benchmark::State& state) {
    Town& here = theTown();
    here.gather(200);
    director().step(true);
    Renderer& renderer = *director().renderer();
    for (auto _ : state) renderer.submit();
}

void frameCrowd(benchmark::State& state, Size screen) {
    Town& here = theTown(screen);
    here.gather(200);
    for (auto _ : state) here.frame(state, true);
    // What the pieces of sheets that the crowd's frames are drawn from hold.
    if (const PieceCache* pieces = director().renderer()->pieces()) {
        state.counters["pieces"] = static_cast<double>(pieces->pieceCount());
        state.counters["piece_mb"] = static_cast<double>(pieces->pixelCount()) * 4 / (1 << 20);
    }
}

void logicCrowd(benchmark::State& state) {
    Town& here = theTown();
    here.gather(static_cast<int>(state.range(0)));
    for (auto _ : state) here.frame(state, false);
}

/// Not a time: whether 200 rounds of every window, with a logout after every tenth, leave as many engine objects and
/// textures alive as there were once the first logout had filled what lasts as long as the game. It runs once, and
/// last, since it logs out.
void lifetimes(benchmark::State& state) {
    Town& here = theTown();
    here.gather(0);
    GameDriver& game = *here.game;
    LiveCounts first;
    for (auto _ : state) {
        for (int round = 1; round <= kRounds; ++round) {
            openAndCloseEveryWindow(game);
            if (round % kRoundsBetweenLogouts == 0) logOutAndIn(game);
            if (round == kRoundsBetweenLogouts) first = liveCounts();
        }
    }
    const LiveCounts last = liveCounts();
    state.counters["objects_gained"] = last.objects - first.objects;
    state.counters["textures_gained"] = last.textures - first.textures;
    if (last != first) state.SkipWithError("the rounds leave engine objects or textures behind");
}

/// SDL's own choice of renderer, which the script that makes the display sets for the other programs.
const std::vector<std::string> kRendererChoices{"SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION", "QIV_RENDERER"};

/// From the start of the game's process to the first frame of its login screen on the display, against a development
/// server in this process. Each launch is a first one, with a user folder of its own. Empty `renderer` leaves the
/// choice to the game, as a player's start does.
void launch(benchmark::State& state, const std::string& renderer) {
    devserver::DevServer server;
    for (auto _ : state) {
        const ScratchFolder userFolder;
        std::vector<std::string> arguments{"--until-drawn", "--server", server.webAddress(), "--user-dir",
                                           userFolder.path.string()};
        if (!renderer.empty()) arguments.insert(arguments.end(), {"--renderer", renderer});
        Program game("qiv", arguments, kRendererChoices);
        const auto line = game.readLine(std::chrono::seconds(30), [&] { server.poll(); });
        const auto drawn = std::chrono::steady_clock::now();
        if (line != "drawn") {
            state.SkipWithError("qiv showed no login screen; it needs a display, which scripts/bench makes");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(drawn - game.started()).count());
        if (game.wait() != 0) state.SkipWithError("qiv did not end cleanly");
    }
}

/// What is measured of the game standing still.
constexpr std::chrono::seconds kSettling(2);
constexpr std::chrono::seconds kStanding(8);

/// Not a time: the processor time per second of wall time that the real game takes, all its threads together, while
/// its login screen and then the town stand still, as the veteran against a development server in this process; and
/// its resident size and threads on the login screen. Empty `renderer` leaves the choice to the game.
void standing(benchmark::State& state, const std::string& renderer) {
    devserver::DevServer server;
    const auto passTime = [&](std::chrono::steady_clock::duration span) {
        for (const auto end = std::chrono::steady_clock::now() + span; std::chrono::steady_clock::now() < end;) {
            server.poll(std::chrono::milliseconds(1));
        }
    };
    const int seconds = static_cast<int>((kSettling + kStanding).count()) + 1;
    for (auto _ : state) {
        const ScratchFolder userFolder;
        std::vector<std::string> arguments{
            "--stand",    std::to_string(seconds), "--server", server.webAddress(), "--account", "veteran",
            "--user-dir", userFolder.path.string()};
        if (!renderer.empty()) arguments.insert(arguments.end(), {"--renderer", renderer});
        Program game("qiv", arguments, kRendererChoices);
        double measured = 0;
        for (const std::string phase : {"login", "town"}) {
            if (game.readLine(std::chrono::seconds(60), [&] { server.poll(); }) != phase) {
                state.SkipWithError(("qiv did not stand on its " + phase + " screen").c_str());
                return;
            }
            passTime(kSettling);
            if (phase == "login") {
                const auto kilobytes = game.status("VmRSS"), threads = game.status("Threads");
                if (!kilobytes || !threads) {
                    state.SkipWithError("the kernel does not tell the size of qiv");
                    return;
                }
                state.counters["login_mb"] = *kilobytes / 1024;
                state.counters["login_threads"] = *threads;
            }
            const double before = game.processorSeconds();
            const auto start = std::chrono::steady_clock::now();
            passTime(kStanding);
            const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
            state.counters[phase + "_cores"] = (game.processorSeconds() - before) / wall.count();
            measured += wall.count();
        }
        state.SetIterationTime(measured);
        while (game.readLine(std::chrono::seconds(1), [&] { server.poll(); })) {
        }
        if (game.wait() != 0) state.SkipWithError("qiv did not end cleanly");
    }
}

/// Not a time: the resident size of qiv-drive, at its peak and at the end, once the veteran has been a while in the
/// town among the development server's players and has opened and closed every built dialog there.
void townMemory(benchmark::State& state, const std::vector<DialogTypeId>& dialogs) {
    std::string commands = "login\nwait 10\n";
    for (const DialogTypeId type : dialogs) commands += fmt::format("open {}\nwait 1\nclose\n", static_cast<int>(type));
    commands += "memory\n";
    for (auto _ : state) {
        Program drive("qiv-drive", {"--account", "veteran"});
        drive.send(commands, true);
        const auto line = drive.readLine(std::chrono::seconds(300));
        const auto sizes = nlohmann::json::parse(line.value_or(""), nullptr, false);
        if (drive.wait() != 0 || !sizes.is_object() || !sizes.contains("peak_mb")) {
            state.SkipWithError("qiv-drive did not tell its size");
            break;
        }
        state.counters["peak_mb"] = sizes.at("peak_mb").get<double>();
        state.counters["resident_mb"] = sizes.at("resident_mb").get<double>();
    }
}

/// The dialogs that have a window, asked of the registry that the game fills at launch.
std::vector<DialogTypeId> builtDialogs() {
    registerDialogs();
    const auto types = CDialogManager::getInstance().builtDialogs();
    shutDownEngine();
    return types;
}

/// The same for the panels.
std::vector<PanelSlot> builtPanels() {
    registerPanels();
    const auto slots = CPanelManager::getInstance().builtSlots();
    shutDownEngine();
    return slots;
}

}  // namespace
}  // namespace qiv

int main(int argc, char** argv) {
    using namespace qiv;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    setLogSink([](LogLevel level, std::string_view text) {
        if (level > LogLevel::Info) fmt::print(stderr, "{}\n", text);
    });

    constexpr auto kMs = benchmark::kMillisecond;
    std::size_t nameWidth = 0;
    std::vector<std::string> names;
    const auto add = [&](const std::string& name, auto&&... arguments) {
        nameWidth = std::max(nameWidth, name.size());
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
        return benchmark::RegisterBenchmark(name.c_str(), arguments...);
    };
    const std::vector<DialogTypeId> dialogs = builtDialogs();
    // These start programs of their own, so they come before this one has anything in memory or on the clock.
    add("launch", launch, "")->UseManualTime()->Iterations(kLaunches)->Unit(kMs);
    add("launch/software", launch, "software")->UseManualTime()->Iterations(kLaunches)->Unit(kMs);
    add("town_memory", townMemory, dialogs)->Iterations(1)->Unit(benchmark::kSecond);
    // The game's own choice is held against the software renderer, so they are measured by turns, as the frames are.
    for (int round = 0; round < kMeasuringRounds; ++round) {
        add("stand/default", standing, "")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
        add("stand/software", standing, "software")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
    }
    // Only beside them: where OpenGL rasterises on the processor, it takes several cores.
    add("stand/accelerated", standing, "accelerated")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
    add("load_tables", loadTables)->Unit(kMs);
    for (const DialogTypeId type : dialogs) {
        // Each opening waits half a second of game time for the window to go, so a count is set rather than a time.
        add(fmt::format("open_dialog/{}", static_cast<int>(type)), openDialog, type)->Iterations(kOpenings)->Unit(kMs);
    }
    // Every panel that opens in the town, as the lifetime rounds open it; the reward tip offers a material of the
    // sample bag, whose tip has the most to show.
    for (const PanelSlot slot : builtPanels()) {
        std::function<void()> open = townOpening(slot);
        if (slot == PanelSlot::RewardTip) {
            open = [] {
                CPanelManager::getInstance().openRewardTipPanel(RewardTipKind::Item,
                                                                player().items().getItemCodeById(kRewardTipItem));
            };
        }
        if (!open) continue;
        add(fmt::format("open_panel/{}", static_cast<int>(slot)), openAPanel, slot, open)
            ->Iterations(kOpenings)
            ->Unit(kMs);
    }
    // Moves come in at the pace of the socket, which the processor's time would not see.
    add("dispatch", dispatch)->UseRealTime()->Unit(kMs);
    // The frames and the two crowds are held against each other, so they are measured by turns, and each figure is
    // the median of its rounds: on a machine shared with others a burst of their work slows one round of one of them,
    // not a ratio.
    for (int round = 0; round < kMeasuringRounds; ++round) {
        add("frame_floor", frameFloor)->Unit(kMs);
        add("frame_replay", frameReplay)->Unit(kMs);
        add("frame_crowd", frameCrowd, kScreen)->Unit(kMs);
        add("frame_crowd_native", frameCrowd, kNativeScreen)->Unit(kMs);
    }
    for (int round = 0; round < kMeasuringRounds; ++round)
        add("logic_crowd", logicCrowd)->Arg(200)->Arg(2000)->Unit(kMs);
    std::erase(names, "logic_crowd");
    names.push_back("logic_crowd/200");
    names.push_back("logic_crowd/2000");
    nameWidth = std::max(nameWidth, names.back().size());
    add("lifetimes", lifetimes)->Iterations(1)->Unit(benchmark::kSecond);
    // Without a filter every benchmark runs, and one that gives no figure falls short.
    const std::string filter = benchmark::GetBenchmarkFilter();
    LimitReporter reporter(nameWidth, names, !filter.empty() && filter != "." && filter != "all");

    try {
        // The tables are read before the game starts, as at launch.
        const ScratchFolder userFolder;
        const EngineLifetime engine;
        LaunchOptions{.userDir = userFolder.path}.useFolders();
        benchmark::RunSpecifiedBenchmarks(&reporter);
        town.reset();
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "qiv-bench: {}\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
    return reporter.judge(stdout) ? 0 : 1;
}
