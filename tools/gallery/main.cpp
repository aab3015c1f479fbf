// Plays through the game against its own development server and keeps a picture of every scene and window on the
// way, with an index page, so that the whole look can be judged at a glance.

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <tuple>

#include "app/WindowedGame.h"
#include "configs/ConfigCenter.h"
#include "devserver/features/Alchemy.h"
#include "devserver/features/Guilds.h"
#include "devserver/features/Instances.h"
#include "devserver/features/Items.h"
#include "devserver/features/Marriage.h"
#include "devserver/features/Scenes.h"
#include "devserver/features/Spirits.h"
#include "devserver/features/Teams.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "model/actors/ScenePlayer.h"
#include "model/manager/ChatManager.h"
#include "model/manager/FlowerManager.h"
#include "model/manager/GuideUiId.h"
#include "model/manager/TeamInstanceManager.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserFriendManager.h"
#include "model/user/CUserHero.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerClient.h"
#include "network/HttpManager.h"
#include "protocol/Broadcasts.h"
#include "protocol/Message.h"
#include "protocol/SpiritMessages.h"
#include "scene/CSceneManager.h"
#include "scene/LoadingScene.h"
#include "scene/escort/EscortPlayer.h"
#include "services/GameConfiguration.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/widgets/Progress.h"
#include "util/I18N.h"
#include "util/Markup.h"
#include "util/Notes.h"
#include "windows/social/CDialog_FriendInfo.h"

#include "tools/drive/GameDriver.h"
#include "tools/drive/HeldPack.h"
#include "tools/drive/Rounds.h"
#include "tools/drive/ScratchFolder.h"

namespace qiv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = R"(Usage: qiv-gallery [--size WxH] [--album NAME]... FOLDER
       qiv-gallery --list

Plays through the game, as a newcomer and as the veteran, against a development server of its own, and saves a
picture of every scene and window in FOLDER, with FOLDER/index.html to look at them all. Beside each picture
PICTURE.png, PICTURE.txt tells what it shows in words: each label's text, each picture's name and each button's
state, with their places. Ends with status 1 when a picture could not be reached, or when the game reported a fault
or a missing piece of content on the way.

  --album NAME   plays only that album (as many as are named); each album starts afresh
  --list         prints each album's name and the names of its pictures, one album a line, and plays nothing
)";

/// One picture: how to get there from the previous one, and what it shows.
struct Picture {
    // The name without an ending: `play` adds .png and .txt, --list prints it, and `veteran`
    // compares it to see where a new album starts. All albums share one folder, so two pictures of
    // one name would overwrite each other.
    std::string file;
    std::string caption;
    // Runs against whatever the previous picture left on the screen, and throws DriveError when it
    // cannot get there. The picture is taken as soon as it returns, so it has to end with the
    // waits that let the screen settle.
    std::function<void(GameDriver&)> reach;
};

/// Pictures that one game takes, from a fresh start, after `enter` (when there is one). An album of a few dozen
/// pictures takes long enough under the sanitizers that its test needs a machine to itself, so the veteran's pictures
/// are split into several albums, each of which enters the world anew.
struct Album {
    // The heading on the index page; `name` is what --album matches and --list prints.
    std::string title;
    std::string name;
    // The login that the album's game starts with, and by which some pictures look up the account
    // on the server.
    std::string account;
    // Order matters, since a picture may rely on the window, map or scene that the one before it
    // left.
    std::vector<Picture> pictures;
    // Empty for an album whose own pictures lead into the world; `play` tests it before calling.
    // If it throws, every picture of the album is marked with the reason.
    std::function<void(GameDriver&)> enter;
};

// Used both as the key to the progress kept on the server and as the number that opens the
// instance's window.
constexpr int kFirstInstance = 1;
/// The random source's seed as a newcomer enters character creation, which holds the names that it offers.
constexpr std::uint32_t kOfferedNames = 2027;
/// What the first fight gives, and the first synthesis uses.
constexpr int kMoonleaf = 401;
constexpr int kInnkeeper = 504;
/// The floor of the first instance whose keeper no newcomer beats.
constexpr int kOldGate = 4;
// Has to match the label on the map letter for letter, as `figureNamed` compares whole texts.
constexpr const char* kFloodDragon = "Flood Dragon";
// Serves twice: as the ending of the button's name on the world map, "map4", and as the map number
// that tells when the journey is over.
constexpr int kDragonMarshId = 4;
/// Flowers that every player sees.
constexpr std::uint8_t kGrandFlowers = 2;
/// The escort key's place in the guide, and the last task of the story, which is told full-screen.
constexpr int kEscortKey = 20;
constexpr int kLastStoryTask = 14;
/// Long enough for a friend to answer a private line.
constexpr float kAnswerSeconds = 3;
/// The map of the first team instance, and a place on it clear of the portal's name.
constexpr int kTeamGate = 5;
constexpr CPoint kTeamGathering{800, 570};

CDialogManager& dialogs() {
    return CDialogManager::getInstance();
}
CPanelManager& panels() {
    return CPanelManager::getInstance();
}

// Turns a condition that a picture depends on into a DriveError. `play` catches it and notes
// `what` as the picture's fault, so the words should say what did not happen. Code after a call
// may take the condition as true.
void expect(bool holds, std::string_view what) {
    if (!holds) throw DriveError(std::string(what));
}

/// A way to a picture that taps the nodes of these names in turn, letting each tap settle.
std::function<void(GameDriver&)> tapping(std::vector<std::string> names, float settle = 0.5f) {
    // The names are moved into the closure, because it runs long after the caller's list is gone.
    // The wait after the last tap also serves as the pause before the picture.
    return [names = std::move(names), settle](GameDriver& game) {
        for (const std::string& name : names) {
            game.tap(name);
            game.wait(settle);
        }
    };
}

/// Clears the screen, then opens a window by its button, as the player would.
void openByButton(GameDriver& game, std::string_view button, DialogTypeId type) {
    // Only panels are closed. An open dialog stays, because the button may be inside it: the
    // warehouse is opened from the bag that the previous picture left. A caller whose button could
    // lie under a dialog closes that dialog first.
    panels().closeAll();
    game.wait(0.3f);
    game.tap(button);
    game.wait(1);
    // The tap alone does not show that the right window came, so the window is asked for by type.
    expect(dialogs().isOpen(type), "the window does not open");
}

// Opens a window without its button, after closing what is open, so that a picture depends less on
// the one before. As it closes first, a second window beside this one has to be opened with
// `dialogs().openDialog` directly. `a` and `b` are passed on and mean what the window makes of
// them, such as 1 for energy in place of copper when buying.
void openDialog(GameDriver& game, DialogTypeId type, int a = 0, int b = 0) {
    dialogs().closeDialog();
    panels().closeAll();
    game.wait(0.5f);
    dialogs().openDialog(type, a, b);
    // Asked at once, without a wait: the dialog has to count as open when the call returns, and
    // only its slide and its data take time.
    expect(dialogs().isOpen(type), "the dialog does not open");
    game.wait(0.8f);  // It slides in, and its requests are answered.
}

/// Taps through the menu of the heads-up display, which must be unfolded first.
void tapInMenu(GameDriver& game, std::string_view button) {
    // The switch is tapped only when the button is not found, as a tap on an unfolded menu would
    // fold it. After the "menu" picture the world map's button is there already and the switch is
    // left alone.
    if (!game.find(button)) game.tap("mSwitch");
    game.wait(0.5f);
    game.tap(button);
    game.wait(0.8f);
}

void waitForPanel(GameDriver& game, PanelSlot slot, float seconds) {
    // `seconds` is a limit and not a fixed pause: a panel that opens after 0.2 of 5 seconds ends
    // the wait there. The half second that follows lets it settle before the picture or the next
    // tap.
    expect(game.waitUntil([slot] { return panels().isOpen(slot); }, seconds), "the panel does not open");
    game.wait(0.5f);
}

/// Another player on the screen, the nearest to its middle.
Node& someoneNearby(GameDriver& game) {
    const Vec2 middle = director().visibleSize().center();
    Node* nearest = nullptr;
    for (ScenePlayer* figure : game.findAll<ScenePlayer>()) {
        // The player's own figure is of the same type and must not be chosen.
        if (figure->isSelf) continue;
        if (!nearest || figure->worldPosition().distanceTo(middle) < nearest->worldPosition().distanceTo(middle)) {
            nearest = figure;
        }
    }
    // With nobody but the player on the map `nearest` is still null, and the throw keeps it from
    // being dereferenced.
    expect(nearest, "nobody else is about");
    return *nearest;
}

/// The chat window's private view talks with the first friend who is online.
void whisperToAFriend() {
    // Takes the first online entry in the container's order. Its nickname and its key both go to
    // the chat manager, which has to happen before a private line is sent.
    const auto& friends = player().friends().friends();
    const auto online = std::ranges::find_if(friends, [](const auto& entry) { return entry.second.online; });
    expect(online != friends.end(), "no friend is online");
    ChatManager::sharedManager().setPrivateTarget(online->second.nickname, online->first);
}

/// The figure on the map that carries this name.
Node& figureNamed(GameDriver& game, std::string_view name) {
    // A name is a label inside the figure, so the search finds the text first and then climbs its
    // parents to the figure that holds it. A label with the same text elsewhere, such as in a
    // window, has no figure above it, and the search goes on.
    for (Label* label : game.findAll<Label>()) {
        if (label->text() != name) continue;
        for (Node* node = label->parent(); node; node = node->parent()) {
            if (dynamic_cast<ScenePlayer*>(node)) return *node;
        }
    }
    throw DriveError(fmt::format("{} is not about", name));
}

/// Waits out a fight until the panel that ends it shows.
void sitOutFight(GameDriver& game, PanelSlot result) {
    // The scene is awaited first, then the panel, with 120 seconds for the fight. The caller names
    // the panel of the outcome it expects, so a fight that ends the other way fails here as well,
    // once the time is up.
    game.waitForScene(SceneTypeId::Fight);
    expect(game.waitUntil([result] { return panels().isOpen(result); }, 120), "the fight does not end");
    game.wait(1);
}

/// The guild windows, each opened as the player's guild window would open it.
void addGuildWindows(std::vector<Picture>& pictures, std::string_view slug, std::string_view who) {
    // The names go into file names and captions alike: "my-guild" with the slug "leader" gives
    // guild-my-guild-leader. The slug keeps the newcomer's and the leader's pictures apart in the
    // one folder.
    const std::vector<std::pair<DialogTypeId, std::string>> windows{
        {DialogTypeId::FactionItem, "my-guild"},          {DialogTypeId::FactionQianDao, "sign-in"},
        {DialogTypeId::FactionLunDao, "gathering"},       {DialogTypeId::FactionList, "ranking"},
        {DialogTypeId::FactionApplyList, "applications"}, {DialogTypeId::FactionMemberList, "members"},
        {DialogTypeId::FactionRecord, "records"},         {DialogTypeId::FactionWar, "war"}};
    for (const auto& [type, name] : windows) {
        // `type` is captured by value, because `windows` is gone by the time the picture is
        // reached.
        pictures.push_back({fmt::format("guild-{}-{}", name, slug),
                            fmt::format("Window {}: guild {}, {}", static_cast<int>(type), name, who),
                            [type](GameDriver& g) { openDialog(g, type); }});
    }
}

// Builds the newcomer's pictures as a chain from the logo to a lost fight. Nothing is played here:
// the closures run later, in order, and many begin in the window or scene that the one before them
// left open, so moving or removing one can break those after it.
Album newcomer() {
    Album album{
        "A newcomer",
        "newcomer",
        "newcomer",
        {
            {"logo", "The logo, shown before the login screen",
             [](GameDriver& g) {
                 // The game is sent to the logo by hand. The next picture only waits, as the logo
                 // gives way to the login screen by itself.
                 CSceneManager::getInstance().switchScene(SceneTypeId::Logo);
                 g.waitForScene(SceneTypeId::Logo);
                 g.wait(0.5f);
             }},
            {"login", "The login screen, with drifting clouds and falling snow",
             [](GameDriver& g) {
                 g.waitForScene(SceneTypeId::Login);
                 g.wait(1);
             }},
            {"login-no-list", "The login screen when the server list cannot be loaded",
             [](GameDriver& g) {
                 // A port that nothing listens on stands for a web server that cannot be reached.
                 GameConfiguration::sharedConfig().overrideServerAddr("http://127.0.0.1:1/");
                 // Cleared before the request, so that no list loaded earlier is left when the
                 // request fails.
                 GameServerClient::getInstance().clearServerList();
                 HttpManager::sharedManager().requestServerlist();
                 expect(g.waitUntil([] { return GameServerClient::getInstance().serverListFailed; }, 5),
                        "the list does not fail");
                 g.wait(0.6f);
             }},
            {"servers", "Choosing a server",
             [](GameDriver& g) {
                 // Puts the right address back, which the previous picture replaced. The first tap
                 // is followed by a wait for the list to arrive; the second, with the list there,
                 // brings up the choice of servers.
                 GameConfiguration::sharedConfig().overrideServerAddr(g.server().webAddress());
                 g.tap("OnClickEGServerBtnCallBack");
                 expect(g.waitUntil([] { return !GameServerClient::getInstance().serverList().empty(); }, 5),
                        "the list does not come");
                 g.wait(0.5f);
                 g.tap("OnClickEGServerBtnCallBack");
                 g.wait(0.5f);
             }},
            {"account-login", "Logging in with an account",
             [](GameDriver& g) {
                 g.tapText("Cloudrest Peak");
                 g.wait(0.3f);
                 g.tap("OnClickEGAccountBtnCallBack");
                 g.wait(0.5f);
             }},
            {"register", "Registering an account", tapping({"OnClickLACreateAccountBtnCallBack"})},
            {"creation", "Creating a character",
             [](GameDriver& g) {
                 g.tap("OnClickCancelBtnCallBack");
                 g.wait(0.3f);
                 // The web server's answers before came in as many frames as the machine's load had it, each frame
                 // drawing on the random source for the snow; the names offered draw on it next.
                 seedRandom(kOfferedNames);
                 g.tap("OnClickEnterGameBtnCallBack");
                 g.waitForScene(SceneTypeId::CreateCharacter);
                 g.wait(1.5f);
             }},
            {"creation-another", "Another hero, another look", tapping({"mIcon1"}, 1.5f)},
            {"town-first", "The first steps in town, with the guide's arrow",
             [](GameDriver& g) {
                 // Character creation was entered only for its pictures. The game returns to the
                 // login screen, and `enterWorld` makes its own way into the world from there,
                 // with the daily windows skipped so that they do not cover the town.
                 g.tap("mLeaveBtn");
                 g.waitForScene(SceneTypeId::Login);
                 g.enterWorld(1, "Newcomer", DailyWindows::Skip);
                 g.wait(1.5f);
             }},
            {"npc", "Talking to a master",
             [](GameDriver& g) {
                 // The talk need not open at once: up to 30 seconds are given, and the wait ends
                 // as soon as the panel is there.
                 g.tap("tracked0");
                 expect(g.waitUntil([] { return panels().isOpen(PanelSlot::NPCDialog); }, 30), "no master talks");
                 g.wait(0.8f);
             }},
            {"tip-herb", "A herb gained, and the tip that offers to compose it",
             [](GameDriver& g) {
                 panels().closeAll();
                 // As the first fight gives it.
                 devserver::Account* newcomer = g.server().world().findByLogin("newcomer");
                 expect(newcomer, "the newcomer has no account");
                 // Given on the server, so that the client learns of the herb and offers it in the
                 // ordinary way. Opening the tip directly would leave the next picture without a
                 // herb to compose.
                 devserver::giveItem(*newcomer, kMoonleaf, 1);
                 waitForPanel(g, PanelSlot::RewardTip, 5);
             }},
            {"synthesis-first", "Window 17: the first synthesis, which the tip opens",
             [](GameDriver& g) {
                 g.tap("mUseBtn");
                 g.wait(0.8f);
                 expect(dialogs().isOpen(DialogTypeId::ItemSynthesis), "the synthesis does not open");
             }},
            {"npc-below-tip", "A talk opens beneath the tip of what was made, which stands above it",
             [](GameDriver& g) {
                 // Uses the synthesis window still open from the previous picture. The tip for
                 // what was made must be up before the talk is opened, or the picture would not
                 // show the two together.
                 g.tap("mSynthesisBtn");
                 g.wait(1);
                 expect(panels().isOpen(PanelSlot::RewardTip), "nothing new is offered");
                 g.tap("tracked0");
                 expect(g.waitUntil([] { return panels().isOpen(PanelSlot::NPCDialog); }, 30), "nobody talks");
                 g.wait(0.8f);
             }},
            {"fight-lost", "A fight lost: the Old Gate, tried far too early",
             [](GameDriver& g) {
                 // As if the newcomer had fought through the floors before it.
                 devserver::Account* newcomer = g.server().world().findByLogin("newcomer");
                 expect(newcomer, "the newcomer has no account");
                 // `kOldGate` is 4, so floors 0, 1, 2 and 3 are marked as cleared and floor 4 is
                 // the next to fight. The change is made on the server before the window is
                 // opened, so that the window can show the new progress.
                 auto& floors = newcomer->state<devserver::InstanceProgress>().instances[kFirstInstance].cleared;
                 for (int floor = 0; floor < kOldGate; ++floor) floors[floor] = {1};
                 panels().closeAll();
                 player().instances().openMainInstance(kFirstInstance);
                 g.wait(0.8f);
                 g.tapText("Old Gate");
                 // Leaves the world for the fight scene, which is why this picture has to stay the
                 // last of the album.
                 sitOutFight(g, PanelSlot::InstanceWarLost);
             }},
        }};
    // Before the fight, which leaves the world: a player without a guild, asked to join one.
    std::vector<Picture> guild{
        {"guild-browser", "Window 53: the guilds, for a player without one",
         [](GameDriver& g) {
             openDialog(g, DialogTypeId::Faction);
             g.wait(0.5f);
         }},
        {"guild-invitations", "The guilds that invited the player",
         [](GameDriver& g) {
             devserver::World& world = g.server().world();
             for (auto& [id, guild] : world.state<devserver::Guilds>().byId) {
                 // A guild of level 3 invites the newcomer and one of level 2 does not. The
                 // invitations are made while the window is open, and the wait gives them time to
                 // arrive before the tab that lists them is tapped.
                 if (guild.level > 2) devserver::inviteToGuild(guild, *world.findByLogin("newcomer"));
             }
             g.wait(0.5f);
             g.tap("tab1");
             g.wait(0.5f);
         }},
        {"guild-founding", "Founding a guild asks for its name, then for the price",
         [](GameDriver& g) {
             g.tap("tab0");
             g.tap("OnClickCreateBtnCallBack");
             g.wait(0.3f);
             g.fillIn("mInputNode", "Cloud Hall");
             // Confirms the name, after which the price is asked. That question is left
             // unanswered, so no guild is founded and the windows that follow still show a player
             // without one.
             g.tap("mOkBtn");
             g.wait(0.5f);
         }},
    };
    addGuildWindows(guild, "guildless", "without a guild");
    // Inserted in front of the last picture, the lost fight. With 14 pictures above and 11 for the
    // guild, the guild's take places 13 to 23, counted from 0, and the fight moves from 13 to 24,
    // which makes 25 in all.
    album.pictures.insert(album.pictures.end() - 1, guild.begin(), guild.end());
    return album;
}

// Builds the veteran's pictures as one list and cuts it into albums at the end. A picture may
// count on the one before it only within its album, as the files named in `parts` each start a
// game of their own.
std::vector<Album> veteran() {
    // The veteran is past the download level without the resource pack, so the world offers it first of all.
    const auto pack = std::make_shared<std::unique_ptr<HeldPack>>();
    // The first three pictures share the pack through the shared pointer: the first makes it,
    // since there is no game to make it for while the list is built, the second holds and starts
    // it, and the third lets it go. A std::function has to be copyable, which a captured unique
    // pointer would prevent.
    std::vector<Picture> pictures{
        {"download-offer", "The resource pack is offered",
         [pack](GameDriver& g) {
             *pack = HeldPack::forTheGame(g);
             // The pack is made before the world is entered, because entering is what brings the
             // offer.
             g.enterWorld();
             expect(g.waitUntil([] { return dialogs().alertDialog() != nullptr; }, 5), "the pack is not offered");
             g.wait(0.5f);
         }},
        {"window-download", "Window 46: the resource pack on its way",
         [pack](GameDriver& g) {
             // The tap takes frames of its own, through which the download is held back from its first byte, so that
             // it reports nothing until the frames stand still; the frames from here on then find it where it is held
             // however fast it runs against them.
             (*pack)->holdTheStart();
             g.tap("mConfirmBtn");
             (*pack)->start();
             g.awaitDownloadReport([&pack](const ThreadMessage::Message& report) {
                 // Only a report of the percentage that the window is to show ends the wait, so
                 // that the picture has the same figure from run to run.
                 return report.kind == ThreadMessage::Message::Kind::Progress &&
                        report.value == (*pack)->shownPercent();
             });
             // The report alone is not enough: the download also has to stand where it is held, or
             // the figures could still move while the picture is taken.
             expect(g.waitUntil([&g, &pack] { return (*pack)->standsHeld(g); }, 30),
                    "the download does not get under way");
             g.wait(0.3f);
         }},
        {"town", "The starting town as the veteran, with other players about",
         [pack](GameDriver& g) {
             (*pack)->letGo();
             using Kind = ThreadMessage::Message::Kind;
             // Failure ends this wait as well as success, so a failed download is noticed further
             // on, by the missing hint, and not by running out of time here.
             g.awaitDownloadReport([](const ThreadMessage::Message& report) {
                 return report.kind == Kind::Success || report.kind == Kind::Failure;
             });
             // Three things have to pass before the town is clear: the download window, the
             // downloads themselves and the hint. Without these waits they could still cover the
             // picture or change it.
             expect(g.waitUntil([] { return !dialogs().isOpen(DialogTypeId::LevelDownload); }, 30),
                    "the download does not end");
             g.waitForDownloads(true);
             // The hint of success floats up and away.
             const std::string installed = tr("DOWNLOAD_LEVEL_SUCCESS");
             expect(g.comesToSee(installed), "the pack is not installed");
             expect(g.waitUntil([&g, &installed] { return !g.sees(installed); }, 5), "the hint stays");
             g.wait(1);
         }},
        {"energy-tooltip", "A plain tooltip: the energy",
         [](GameDriver& g) {
             // The first progress bar found is taken as the energy bar, so a new bar that is found
             // before it would change what this picture shows.
             const auto bars = g.findAll<Progress>();
             expect(!bars.empty(), "the energy is not shown");
             g.tap(*bars.front());
             waitForPanel(g, PanelSlot::Tooltip, 2);
         }},
        {"flowers", "Flowers so grand that they bloom on every screen",
         [](GameDriver& g) {
             panels().closeAll();
             // Sent by the server to its connections as if another player had given the flowers,
             // so the client handles them as it would a real broadcast and no second player is
             // needed.
             g.server().sendToConnections(encode(FlowerBroadcast{.id = 1,
                                                                 .senderName = "Nightshade",
                                                                 .text = I18N::Utf8ToAnsi(player().nickName),
                                                                 .flowerType = kGrandFlowers}));
             g.wait(1.5f);  // The bouquet grows between its turning glows.
         }},
        {"feature-unlocked", "A feature unlocks",
         [](GameDriver& g) {
             panels().openModuleDialog(kEscortKey, static_cast<int>(GuideUiType::NavigationKey), {});
             waitForPanel(g, PanelSlot::OpenModuleTip, 2);
         }},
        {"story", "A story told full-screen",
         [](GameDriver& g) {
             panels().closeAll();
             panels().openFullscreenDialog(kLastStoryTask);
             waitForPanel(g, PanelSlot::FullscreenDialog, 2);
             g.wait(3);  // The lines type themselves out.
         }},
        {"waiting", "Waiting for an answer",
         [](GameDriver& g) {
             panels().closeAll();
             panels().openWaitingPanel();
             waitForPanel(g, PanelSlot::Waiting, 2);
         }},
        {"menu", "The menu unfolded",
         [](GameDriver& g) {
             panels().closeAll();
             g.wait(0.5f);
             // Leaves the menu unfolded, and later pictures count on it: the world map finds its
             // button without the switch, and the chat picture taps the switch to fold the menu. A
             // picture in between that folded it would turn that later tap into an unfolding.
             g.tap("mSwitch");
             g.wait(1);
         }},
        {"worldmap", "The world map", [](GameDriver& g) { tapInMenu(g, "mColBtn2"); }},
        {"player-menu", "Tapping another player",
         [](GameDriver& g) {
             panels().closeAll();
             g.wait(0.5f);
             g.tap(someoneNearby(g).worldPosition() + Vec2(0, 60));
             waitForPanel(g, PanelSlot::FriendProperty, 2);
         }},
        {"npc-nothing", "An NPC with nothing to offer",
         [](GameDriver& g) {
             panels().closeAll();
             g.wait(0.3f);
             panels().openNPCDialog(kInnkeeper);
             waitForPanel(g, PanelSlot::NPCDialog, 2);
         }},
        {"chat", "The chat window",
         [](GameDriver& g) {
             panels().closeAll();
             g.tap("mSwitch");  // The chat strip comes back when the menu folds.
             g.wait(1);
             g.tap("mChatBtn");
             g.wait(1);
         }},
    };
    // A line is said in the private and guild views, so that they show an exchange and not an empty frame.
    for (const auto& [button, view, line] : {std::tuple{"mPrivateChatChannelBtn", "private", "Are you free tonight?"},
                                             {"mSystemChannelBtn", "system", ""},
                                             {"mGuildChannelBtn", "guild", "Who burns incense with me?"}}) {
        // The captured button and line are pointers to string literals, which last as long as the
        // program, so the closures may keep them after the loop. The file names come out as
        // chat-private, chat-system and chat-guild.
        pictures.push_back({fmt::format("chat-{}", view), fmt::format("The chat window's {} view", view),
                            [button, line](GameDriver& g) {
                                // The friend has to be chosen before the line is sent, or there is
                                // nobody to speak to. The button is compared as a string view,
                                // since comparing two `const char*` would compare addresses.
                                if (std::string_view(button) == "mPrivateChatChannelBtn") whisperToAFriend();
                                g.tap(button);
                                // The system view has nothing to say, so its picture is taken half
                                // a second after the tap and nothing is sent.
                                if (*line == '\0') return g.wait(0.5f);
                                g.fillIn("mInputNode", line);
                                g.tap("OnClickSendBtnCallBack");
                                g.wait(kAnswerSeconds);
                            }});
    }
    pictures.push_back({"chat-typing", "Typing a line", [](GameDriver& g) {
                            g.tap("mGeneralChannelBtn");
                            // Mixes Latin and Chinese text in one input. The line stays unsent
                            // here, and the next picture sends it.
                            g.fillIn("mInputNode", "Who rides to Old Harbour? 同去吗？");
                            g.wait(0.6f);  // The ripple of the tap fades.
                        }});
    pictures.push_back({"chat-long", "Long lines wrap at their full size", [](GameDriver& g) {
                            g.tap("OnClickSendBtnCallBack");
                            g.fillIn("mInputNode",
                                     "Three carts to Old Harbour at dusk: a silk wagon, a jade carriage and my own "
                                     "hand cart, which is slow but has never been robbed. Guards share the prestige.");
                            g.tap("OnClickSendBtnCallBack");
                            g.wait(kAnswerSeconds);
                        }});
    pictures.push_back({"chat-phrases", "Picking a phrase", [](GameDriver& g) {
                            g.tap("OnClickCyyBtnCallBack");
                            waitForPanel(g, PanelSlot::ChatUseYu, 2);
                        }});
    const std::vector<std::pair<DialogTypeId, std::string>> windows{
        {DialogTypeId::Package, "bag"},   {DialogTypeId::Storage, "warehouse"},  {DialogTypeId::Hero, "heroes"},
        {DialogTypeId::Task, "tasks"},    {DialogTypeId::SystemSet, "settings"}, {DialogTypeId::About, "about"},
        {DialogTypeId::Notice, "notices"}};
    for (const auto& [type, name] : windows) {
        // The first of these, "window-bag", starts a new album, so `parts` further down has to
        // change along with its name or with the order here.
        pictures.push_back({fmt::format("window-{}", name), fmt::format("Window {}: {}", static_cast<int>(type), name),
                            [type](GameDriver& g) {
                                // Leaves the chat window if it is open. In the album that starts
                                // with the bag there is no chat before it, so the button is looked
                                // for before it is tapped.
                                if (g.find("OnClickLeaveBtnCallBack")) g.tap("OnClickLeaveBtnCallBack");
                                openDialog(g, type);
                            }});
    }
    pictures.push_back({"guild-browser-leader", "Window 53: the guilds, seen by a leader",
                        [](GameDriver& g) { openDialog(g, DialogTypeId::Faction); }});
    pictures.push_back({"guild-other", "Window 52: another guild and its members", [](GameDriver& g) {
                            g.tapText("View");
                            g.wait(1);
                            expect(dialogs().isOpen(DialogTypeId::FactionInfo), "the guild does not open");
                        }});
    addGuildWindows(pictures, "leader", "as its leader");
    pictures.push_back({"guild-gathering-seated", "The gathering with the leader seated", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::FactionLunDao);
                            g.tap("mLunDaoBtn");
                            g.wait(4);
                        }});
    pictures.push_back({"window-other-heroes", "Window 34: another player's heroes", [](GameDriver& g) {
                            dialogs().closeDialog();
                            // Looked up by the name shown in the game, not by login. The client
                            // asks for the heroes by the account's code and they arrive later, so
                            // the wait watches the list that they fill.
                            const devserver::Account* pine = g.server().world().findByName("Old Pine");
                            expect(pine, "Old Pine is not about");
                            viewPlayerHeroes(pine->code, "Old Pine", DialogTypeId::None);
                            expect(g.waitUntil([] { return !player().viewedHeroes.empty(); }, 5),
                                   "the heroes do not come");
                            g.wait(1);
                        }});
    pictures.push_back({"other-spirits", "Panel 19: the spirits of another player's hero", [](GameDriver& g) {
                            g.tap("onClickXingBtn");
                            waitForPanel(g, PanelSlot::FriendYuanYing, 2);
                        }});
    pictures.push_back({"window-flowers", "Window 35: flowers for another player", [](GameDriver& g) {
                            const devserver::Account* willow = g.server().world().findByName("Willow");
                            expect(willow, "Willow is not about");
                            // The receiver is set before the window opens, since opening it does
                            // not say whom the flowers are for.
                            FlowerManager::sharedManager().targetCode = willow->code;
                            FlowerManager::sharedManager().targetName = "Willow";
                            openDialog(g, DialogTypeId::Flowers);
                        }});
    pictures.push_back({"flower-confirm", "Panel 20: a gift of flowers with its message", [](GameDriver& g) {
                            g.tap("OnClickGiveBtnCallBack");
                            waitForPanel(g, PanelSlot::Flowers, 2);
                        }});
    pictures.push_back({"window-leaderboards", "Window 61: the leaderboards", [](GameDriver& g) {
                            // The flowers' confirmation takes every touch while it is open.
                            panels().closeAll();
                            dialogs().closeDialog();
                            g.wait(0.5f);
                            g.tapText("Ranks");
                            g.wait(1);
                            expect(dialogs().isOpen(DialogTypeId::Ranking), "the leaderboards do not open");
                        }});
    pictures.push_back({"leaderboard-guilds", "Window 61: the guilds' leaderboard", [](GameDriver& g) {
                            g.tapText("Guilds");
                            g.wait(1);
                        }});
    pictures.push_back({"guild-member-menu", "Managing a member", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::FactionMemberList);
                            g.tapText("Manage");
                            waitForPanel(g, PanelSlot::FriendProperty, 2);
                        }});
    pictures.push_back({"help-tip", "A window's help", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::Hero);
                            g.tap("OnClickHelpTipBtnCallBack");
                            waitForPanel(g, PanelSlot::HelpTip, 2);
                        }});
    pictures.push_back({"bag-tooltip", "An item's tooltip", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::Package);
                            g.tap("mPackageCell0");
                            waitForPanel(g, PanelSlot::Tooltip, 2);
                        }});
    // Counts on the bag that the tooltip picture left open: the button for the warehouse is inside
    // it, and `openByButton` closes the tooltip but not the bag.
    pictures.push_back({"bag-and-warehouse", "Bag and warehouse side by side",
                        [](GameDriver& g) { openByButton(g, "OnClickOpenStorageCallBack", DialogTypeId::Storage); }});
    pictures.push_back({"hero-and-bag", "A hero beside the bag", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::Hero);
                            // Opened past the helper, which would close the hero window first.
                            dialogs().openDialog(DialogTypeId::Package);
                            g.wait(1);
                        }});
    pictures.push_back({"shop-and-bag", "Window 2: the shop beside the bag", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::Package);
                            g.tap("OnClickOpenShopCallBack");
                            g.wait(1);
                            expect(dialogs().isOpen(DialogTypeId::Shop), "the shop does not open");
                        }});
    pictures.push_back({"shop-buy-back", "The shop's buy-back list", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::Shop);
                            // Some of a heap, and a single fan, whose cell shows no count.
                            for (const std::string_view cell : {"mPackageCell2", "mPackageCell8"}) {
                                // Each pass sells from one cell: the first tap chooses the item,
                                // the second sells it, and the wait gives the answer time to reach
                                // the buy-back list.
                                g.tap(cell);
                                g.tap("mOperateBtn");
                                g.wait(1);
                            }
                        }});
    pictures.push_back({"window-strengthen", "Window 9: strengthening",
                        [](GameDriver& g) { openDialog(g, DialogTypeId::Strengthen); }});
    pictures.push_back({"window-synthesis", "Window 17: synthesis beside the hero and the bag", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::Hero);
                            dialogs().openDialog(DialogTypeId::Package);
                            g.wait(0.8f);
                            // Synthesis is reached through an item in the bag, so the bag has to
                            // stand open beside the hero before this tap. The button tapped next
                            // belongs to the item chosen here.
                            g.tap("mPackageCell3");
                            g.tap("mChangeBtn");
                            g.wait(1);
                            expect(dialogs().isOpen(DialogTypeId::ItemSynthesis), "synthesis does not open");
                        }});
    pictures.push_back(
        {"window-buy-copper", "Window 29: buying copper", [](GameDriver& g) { openDialog(g, DialogTypeId::BuyItem); }});
    // The 1 asks the same window for energy; the picture before leaves `a` at 0, which gives
    // copper.
    pictures.push_back({"window-buy-energy", "Window 29: buying energy",
                        [](GameDriver& g) { openDialog(g, DialogTypeId::BuyItem, 1); }});
    pictures.push_back(
        {"window-recharge", "Window 28: recharge", [](GameDriver& g) { openDialog(g, DialogTypeId::TopUp); }});
    pictures.push_back({"window-vip-privileges", "Window 28: the privileges of a VIP level", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::TopUp);
                            g.tap("OnClickVipTeQuanBtnCallBack");
                            g.wait(0.5f);
                        }});
    for (const auto& [type, name] : {std::pair{DialogTypeId::Helper, "daily helper"},
                                     {DialogTypeId::Exchange, "gift code"},
                                     {DialogTypeId::Activity, "events"},
                                     {DialogTypeId::SignIn, "monthly check-in"},
                                     {DialogTypeId::DailyLogin, "daily login"},
                                     {DialogTypeId::ChouQian, "lottery"},
                                     {DialogTypeId::FirstFlush, "first recharge"}}) {
        // The file is named by the window's number and not by `name`, which may hold spaces and
        // would then break up the line that --list prints with spaces between the files.
        pictures.push_back({fmt::format("window-{}", static_cast<int>(type)),
                            fmt::format("Window {}: {}", static_cast<int>(type), name),
                            [type](GameDriver& g) { openDialog(g, type); }});
    }
    pictures.push_back({"lottery-reward", "Panel 15: the stick that five shakes brought", [](GameDriver& g) {
                            // Begins an album, so it cannot count on an open window and opens its
                            // own. All five shakes are made before the wait, which allows the
                            // panel six seconds.
                            openDialog(g, DialogTypeId::ChouQian);
                            for (int i = 0; i < 5; ++i) g.shake();
                            waitForPanel(g, PanelSlot::ChouQianReward, 6);
                        }});
    pictures.push_back({"reward-tip", "Panel 16: the reward tip of a new material", [](GameDriver& g) {
                            dialogs().closeDialog();
                            constexpr int kFang = 402;
                            // The tip is given the code of an item that the player has, not the id
                            // of its kind, so the bag is asked for one of this id. The material
                            // therefore has to be in the veteran's bag.
                            panels().openRewardTipPanel(RewardTipKind::Item, player().items().getItemCodeById(kFang));
                            waitForPanel(g, PanelSlot::RewardTip, 2);
                        }});
    pictures.push_back({"grow-stronger-tip", "The advice after a lost fight", [](GameDriver& g) {
                            dialogs().closeDialog();
                            panels().openBianQiangTipPanel();
                            waitForPanel(g, PanelSlot::BianQiangTip, 2);
                        }});
    pictures.push_back({"sit-down", "Panel 12: meditating, an hour into a sit-down", [](GameDriver& g) {
                            dialogs().closeDialog();
                            player().startSitDown();
                            // Moves the start back by 3600 seconds, so that the panel counts an
                            // hour without the game having to run for one. This has to come after
                            // `startSitDown`, which begins the sitting, and before the panel
                            // opens.
                            player().sitStartTime -= 3600;
                            panels().openLianGongPanel();
                            waitForPanel(g, PanelSlot::LianGong, 2);
                        }});
    pictures.push_back({"window-star-reading", "Window 25: star reading",
                        [](GameDriver& g) { openDialog(g, DialogTypeId::ZhanXing); }});
    pictures.push_back({"star-station-tooltip", "A station of star reading", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::ZhanXing);
                            g.tap("mKing0");
                            waitForPanel(g, PanelSlot::Tooltip, 2);
                        }});
    pictures.push_back(
        {"star-reading-direct", "Star reading at the station that can also be read directly", [](GameDriver& g) {
             // The station comes from the tables and not from a fixed number, so the picture
             // follows a change in the content. With no such station it fails with a reason,
             // before the pointer is used.
             const TIEN_INFO* direct = tables().yuanying.getFirstDirectTien();
             expect(direct, "no station can be read directly");
             devserver::Account* veteran = g.server().world().findByLogin("veteran");
             expect(veteran, "the veteran has no account");
             auto& spirits = veteran->state<devserver::Spirits>();
             spirits.tien = static_cast<std::uint8_t>(direct->id);
             // The state was changed on the server without the client asking, so it is pushed to
             // the client as well. Without the push the window could still show the old station.
             g.server().sendToConnections(encode(SpiritContainerInfoPush{spirits.tien, spirits.packageOpenCount}));
             openDialog(g, DialogTypeId::ZhanXing);
         }});
    pictures.push_back(
        {"window-spirits", "Window 26: spirits", [](GameDriver& g) { openDialog(g, DialogTypeId::YuanYing); }});
    pictures.push_back({"spirit-tooltip", "Tooltip 5: a spirit worn by a hero", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::YuanYing);
                            g.tap(*g.find("mYYNode0"));
                            waitForPanel(g, PanelSlot::Tooltip, 2);
                        }});
    pictures.push_back({"window-furnaces", "Window 19: the furnaces, idle, brewing and ready", [](GameDriver& g) {
                            // Whose furnaces the window shows is set outside it and stays set.
                            // This picture asks for the player's own, the next for a friend's, and
                            // the one after that has to set the player's own again.
                            player().alchemy().viewedUserCode = player().userCode;
                            openDialog(g, DialogTypeId::LianDan);
                        }});
    pictures.push_back(
        {"window-furnaces-friend", "Window 19: a friend's furnaces, one ready to steal from", [](GameDriver& g) {
             for (devserver::Account& other : g.server().world().accounts()) {
                 // Skips the accounts whose first stove does not hold pill type 1. The loop does
                 // not stop at a match, so the last such account is the one viewed.
                 if (other.state<devserver::Furnaces>().stoves[0].pillType != 1) continue;
                 player().alchemy().viewedUserCode = other.code;
                 player().alchemy().viewedUserName = I18N::AnsiToUtf8(other.name);
             }
             openDialog(g, DialogTypeId::LianDan);
         }});
    pictures.push_back({"pill-kind", "Panel 8: which pill a furnace is to brew", [](GameDriver& g) {
                            player().alchemy().viewedUserCode = player().userCode;
                            openDialog(g, DialogTypeId::LianDan);
                            g.tap(*g.find("stove0"));
                            waitForPanel(g, PanelSlot::LianDanType, 2);
                        }});
    pictures.push_back({"pill-info", "Panel 9: a furnace's figures", [](GameDriver& g) {
                            dialogs().closeDialog();
                            panels().openLianDanInfo_Panel(0, false);
                            waitForPanel(g, PanelSlot::LianDanInfo, 2);
                        }});
    pictures.push_back({"window-brew", "Window 30: brewing a pill",
                        [](GameDriver& g) { openDialog(g, DialogTypeId::LianDanItem, 0, 2); }});
    // The hero's own windows: those that follow the hero window stand beside it.
    for (const auto& [type, name] : {std::pair{DialogTypeId::HeroPractice, "practice"},
                                     {DialogTypeId::HeroSeal, "seals"},
                                     {DialogTypeId::HeroProperty, "details"}}) {
        pictures.push_back({fmt::format("hero-and-{}", name),
                            fmt::format("Window {}: {}, beside the hero", static_cast<int>(type), name),
                            [type](GameDriver& g) {
                                // The hero window comes first, then the second without the helper,
                                // which would close the hero again. The order counts, as the
                                // second window places itself beside the first.
                                openDialog(g, DialogTypeId::Hero);
                                dialogs().openDialog(type);
                                g.wait(1);
                            }});
    }
    pictures.push_back({"practice-result", "A practice that gains and loses, to be kept or let go", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::Hero);
                            dialogs().openDialog(DialogTypeId::HeroPractice);
                            g.wait(1);
                            // The rolls are the seeded server's; a few show both a gain and a loss.
                            const auto mixed = [] {
                                // The hero is looked up again on each call, so no pointer is kept
                                // over the frames between two rolls.
                                const CUserHero* hero = player().getSelectedHero();
                                expect(hero, "no hero is chosen");
                                bool gains = false, loses = false;
                                // Compares each rolled value with the present one; equal values
                                // set neither flag. Against present values of 10 and 10, a roll of
                                // 12 and 8 sets both flags, while 12 and 10 sets only the first
                                // and leads to another roll.
                                for (std::size_t i = 0; i < hero->practiceValues.size(); ++i) {
                                    gains |= player().practiceResult[i] > hero->practiceValues[i];
                                    loses |= player().practiceResult[i] < hero->practiceValues[i];
                                }
                                return gains && loses;
                            };
                            // At most ten rolls. From the second on, the last result is let go
                            // before the next is rolled: a match on the third roll means three
                            // rolls and two cancels. The matching result is left unanswered, so
                            // that it is on the screen for the picture.
                            for (int roll = 0; roll < 10; ++roll) {
                                if (roll > 0) g.tap("onClickCancelBtn");
                                g.tap("onClickXiulianBtn");
                                g.wait(0.5f);
                                if (mixed()) return;
                            }
                            throw DriveError("no practice both gains and loses");
                        }});
    pictures.push_back({"seal-tooltip", "A seal point's tooltip", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::Hero);
                            dialogs().openDialog(DialogTypeId::HeroSeal);
                            g.wait(1);
                            g.tap("mSealPointBtn11");
                            waitForPanel(g, PanelSlot::Tooltip, 2);
                        }});
    pictures.push_back({"skill-list", "Every hero's skill", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::Hero);
                            dialogs().openDialog(DialogTypeId::HeroProperty);
                            g.wait(1);
                            g.tap("OnClickSkillBtnCallBack");
                            waitForPanel(g, PanelSlot::SkillList, 2);
                        }});
    for (const auto& [type, name] : {std::pair{DialogTypeId::Recruit, "recruit"},
                                     {DialogTypeId::Zhenfa, "formation"},
                                     {DialogTypeId::JingMai, "meridians"},
                                     {DialogTypeId::BianQiang, "grow-stronger"}}) {
        pictures.push_back({fmt::format("window-{}", name), fmt::format("Window {}: {}", static_cast<int>(type), name),
                            [type](GameDriver& g) { openDialog(g, type); }});
    }
    pictures.push_back({"recruit-tooltip", "A hero on offer", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::Recruit);
                            g.tapText("Brother Gourd");
                            waitForPanel(g, PanelSlot::Tooltip, 2);
                        }});
    pictures.push_back({"meridian-point", "A meridian's description", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::JingMai);
                            g.tap("mPointBtn2");
                            g.wait(0.5f);
                        }});
    pictures.push_back({"window-instances", "Window 10: the floors of an instance", [](GameDriver& g) {
                            // Begins the last album. The list of floors that it opens is the one
                            // in which the next picture taps, so the two have to stay together.
                            dialogs().closeDialog();
                            g.wait(0.5f);
                            player().instances().openMainInstance(kFirstInstance);
                            g.wait(0.8f);
                        }});
    pictures.push_back(
        {"loading", "The loading screen between scenes", [](GameDriver& g) {
             // It shows for a frame or two only, so the tap goes without the frames that follow a
             // gesture, and the frames after it are watched one by one.
             const auto labels = g.findAll<Label>();
             const auto patch =
                 std::ranges::find_if(labels, [](const Label* label) { return label->text() == "Herb Patch"; });
             expect(patch != labels.end(), "the herb patch is not shown");
             // Worked out before the first step, so that the label is not needed once frames run
             // and the scene may change.
             const Vec2 point = (*patch)->worldBox().center();
             input().touchBegan(point);
             g.step();
             input().touchEnded(point);
             const auto loading = [] { return dynamic_cast<LoadingScene*>(director().runningScene()) != nullptr; };
             // The wait ends on the frame on which the loading screen is the running scene, and no
             // settling wait follows as it does elsewhere, since that could run past the screen
             // that the picture is for.
             expect(g.waitUntil(loading, 20), "the loading screen does not show");
         }});
    pictures.push_back({"fight-start", "A fight begins", [](GameDriver& g) {
                            // Goes on from the loading screen, which leads into the fight that the
                            // previous picture chose. This picture and the two after it show one
                            // and the same fight as it goes on.
                            g.waitForScene(SceneTypeId::Fight);
                            g.wait(1.2f);
                        }});
    pictures.push_back({"fight-blows", "Blows are traded", [](GameDriver& g) { g.wait(3); }});
    pictures.push_back({"fight-result", "The result of the fight", [](GameDriver& g) {
                            // Waits for the button that leaves the fight and not for a certain
                            // panel, so a win and a loss serve alike. The escort picture then taps
                            // that button.
                            expect(g.waitUntil([&g] { return g.find("mLeave") != nullptr; }, 120),
                                   "the fight does not end");
                            g.wait(1);
                        }});
    pictures.push_back({"escort", "The escort road, with carts under way", [](GameDriver& g) {
                            g.tap("mLeave");
                            g.waitForScene(SceneTypeId::Main);
                            g.wait(1);
                            g.tap("mNGKeyBtn12");
                            g.waitForScene(SceneTypeId::Escort);
                            g.wait(2);
                        }});
    pictures.push_back({"escort-cart", "A cart's tooltip", [](GameDriver& g) {
                            g.tap(someonesCart(g).worldPosition() + Vec2(0, 40));
                            waitForPanel(g, PanelSlot::YaBaoInfo, 2);
                        }});
    // The button is on the escort road itself, so this has to follow while the road is still the
    // scene. `openByButton` closes the cart's tooltip on the way.
    pictures.push_back({"window-escort", "Window 38: making ready for a run",
                        [](GameDriver& g) { openByButton(g, "OnClickBaiXianBtnCallBack", DialogTypeId::BaiXian); }});
    pictures.push_back({"escort-guards", "Choosing a guard", [](GameDriver& g) {
                            g.tap("mYaoQingBtn");
                            waitForPanel(g, PanelSlot::FriendList, 2);
                        }});
    pictures.push_back(
        {"team-instance", "The gathering place of a team instance", [](GameDriver& g) {
             panels().closeAll();
             dialogs().closeDialog();
             g.wait(0.3f);
             // Leaves the escort road first, as the team instance's map is shown in the main
             // scene.
             g.tap("OnClickLeaveBtnCallBack");
             g.waitForScene(SceneTypeId::Main);
             devserver::Account* veteran = g.server().world().findByLogin("veteran");
             expect(veteran, "the veteran has no account");
             // Moves the account on the server, without a team or a walk through the portal. The
             // client follows in its own time, so the wait asks for both the map's number and the
             // main scene: the number alone could be right while another scene still runs.
             devserver::enterMap(*veteran, kTeamGate, kTeamGathering);
             expect(g.waitUntil([&g] { return player().mapId == kTeamGate && g.scene() == SceneTypeId::Main; }),
                    "the team instance's map does not come");
             g.wait(1.5f);
         }});
    pictures.push_back({"boss", "The Flood Dragon awake in Dragon Marsh", [](GameDriver& g) {
                            panels().closeAll();
                            tapInMenu(g, "mColBtn2");
                            // Taps "map4" on the world map. The arrival is read from the player's
                            // own map number, and the journey may take up to 60 seconds.
                            g.tap(fmt::format("map{}", kDragonMarshId));
                            expect(g.waitUntil([] { return player().mapId == kDragonMarshId; }, 60),
                                   "the journey does not end");
                            g.wait(2);
                        }});
    pictures.push_back({"boss-result", "A fight with the world boss, lost", [](GameDriver& g) {
                            // Found by name, so the picture holds wherever the dragon stands on
                            // the map. The fight is expected to be lost; without the panel of a
                            // lost boss fight it fails here when the time is up.
                            g.tap(figureNamed(g, kFloodDragon).worldPosition() + Vec2(0, 80));
                            sitOutFight(g, PanelSlot::BossWarLost);
                        }});
    pictures.push_back({"boss-wait", "The wait after losing to the world boss", [](GameDriver& g) {
                            // Follows straight on the lost fight, since the loss is what starts
                            // the wait. The panel gets three seconds, counted from when the main
                            // scene is back.
                            g.tap("mLeave");
                            g.waitForScene(SceneTypeId::Main);
                            waitForPanel(g, PanelSlot::BossReturnCD, 3);
                            g.wait(0.5f);
                        }});
    pictures.push_back({"window-bosses", "Window 36: the world bosses",
                        [](GameDriver& g) { openByButton(g, "mNGKeyBtn13", DialogTypeId::XiangMo); }});
    pictures.push_back({"window-elite", "Window 12: the elite instances",
                        [](GameDriver& g) { openByButton(g, "mNGKeyBtn10", DialogTypeId::EliteInstance); }});
    pictures.push_back({"window-elite-auto", "Window 13: automatic fighting of an elite instance", [](GameDriver& g) {
                            // The button is in the window of elite instances, which the previous
                            // picture left open.
                            g.tap("OnClickGuaJiCallBack");
                            g.wait(1);
                            expect(dialogs().isOpen(DialogTypeId::EliteOnhook), "the window does not open");
                        }});
    pictures.push_back({"window-auto", "Window 11: automatic fighting under way", [](GameDriver& g) {
                            openDialog(g, DialogTypeId::FuBenOnhook, kFirstInstance, 0);
                            g.tap("OnClickStartBtnCallBack");
                            // 21 seconds of game time pass before the picture, so that the
                            // fighting is under way and not just begun.
                            g.wait(21);
                        }});
    pictures.push_back({"window-arena", "Window 23: the arena",
                        [](GameDriver& g) { openByButton(g, "mNGKeyBtn11", DialogTypeId::TianTi); }});
    pictures.push_back({"window-arena-top", "Window 24: the arena's top players", [](GameDriver& g) {
                            g.tap("OnClickViewXianBtnCallBack");
                            g.wait(1);
                            expect(dialogs().isOpen(DialogTypeId::TianTiRank), "the list does not open");
                        }});
    pictures.push_back({"friends", "Window 33: friends, with the marks of their furnaces", [](GameDriver& g) {
                            // `tapInMenu` closes nothing, so the arena's window from the previous
                            // picture is closed here.
                            dialogs().closeDialog();
                            tapInMenu(g, "mRowBtn2");
                            expect(dialogs().isOpen(DialogTypeId::Friend), "the window does not open");
                            g.tap("mFreshDanLuBtn");
                            g.wait(0.5f);
                        }});
    pictures.push_back({"friends-blacklist", "The black list", tapping({"tab1"})});
    pictures.push_back({"friends-suggested", "Players suggested as friends", [](GameDriver& g) {
                            // Back from the black list to the first tab before the button for
                            // suggestions is tapped.
                            g.tap("tab0");
                            g.tap("OnClickAKeyAddFriendBtnCallBack");
                            waitForPanel(g, PanelSlot::AddFriendList, 2);
                        }});
    pictures.push_back({"marriage", "Window 59: a marriage and its tree",
                        [](GameDriver& g) { openDialog(g, DialogTypeId::Marriage); }});
    pictures.push_back({"marriage-divorce", "The partner asks for a divorce", [](GameDriver& g) {
                            devserver::World& world = g.server().world();
                            devserver::Account* veteran = world.findByLogin("veteran");
                            expect(veteran, "the veteran has no account");
                            // The couple is reached through the veteran's own marriage id. Its
                            // second code is set as the one who asks, so the window shows the
                            // request as the partner's and not as the veteran's.
                            const std::int64_t id = veteran->state<devserver::Wedlock>().marriageId;
                            devserver::Couple& couple = world.state<devserver::Marriages>().byId[id];
                            couple.divorceAskedBy = couple.codes[1];
                            // Opened afresh, since the window left by the previous picture was
                            // filled before the change.
                            openDialog(g, DialogTypeId::Marriage);
                        }});
    pictures.push_back({"marriage-single", "Window 59 for a single player", [](GameDriver& g) {
                            devserver::World& world = g.server().world();
                            devserver::Account* veteran = world.findByLogin("veteran");
                            expect(veteran, "the veteran has no account");
                            auto& couples = world.state<devserver::Marriages>().byId;
                            const auto couple = couples.find(veteran->state<devserver::Wedlock>().marriageId);
                            expect(couple != couples.end(), "the veteran is not married");
                            // Both partners are released before the couple is erased, because the
                            // loop reads their codes from it. A marriage id of 0 stands for a
                            // single player; clearing one side alone would leave the other
                            // pointing to a marriage that is gone.
                            for (const std::int64_t code : couple->second.codes)
                                world.find(code)->state<devserver::Wedlock>().marriageId = 0;
                            couples.erase(couple);
                            openDialog(g, DialogTypeId::Marriage);
                        }});
    // The button is in the single player's window, which stays open from the previous picture.
    pictures.push_back({"match-making", "Window 60: match-making",
                        [](GameDriver& g) { openByButton(g, "mFindMateBtn", DialogTypeId::MarriageHero); }});
    pictures.push_back({"window-teams", "Window 62: the team rooms, one of them locked", [](GameDriver& g) {
                            // `openByButton` closes panels only, and the match-making window could
                            // otherwise stay over the key.
                            dialogs().closeDialog();
                            openByButton(g, "mNGKeyBtn15", DialogTypeId::TeamList);
                        }});
    pictures.push_back({"team-password", "The password of a locked room", [](GameDriver& g) {
                            // The locked room is the last, so its join button is drawn last.
                            g.tap("mAddTeamBtn2");
                            waitForPanel(g, PanelSlot::Password, 1);
                        }});
    pictures.push_back({"team-create", "Making a room", [](GameDriver& g) {
                            // Drops the question for the password and goes on in the window of
                            // team rooms, which is still open.
                            panels().closeAll();
                            g.tap("OnClickCreateBtnCallBack");
                            waitForPanel(g, PanelSlot::CreateTeam, 1);
                        }});
    pictures.push_back({"team-lobby", "A team's lobby, with its side panel, once a bot has joined", [](GameDriver& g) {
                            g.tap("mCreateBtn");
                            // The lobby is a map of its own: once the room is made the player's
                            // map number turns to 5, and after that the main scene is awaited.
                            expect(g.waitUntil([] { return player().mapId == kTeamGate; }, 5), "no lobby");
                            g.waitForScene(SceneTypeId::Main);
                            // The two members are the leader and one bot. The team may not be
                            // known to the client yet, so a null team counts as not ready and the
                            // wait goes on.
                            expect(g.waitUntil(
                                       [] {
                                           const TeamInfo* team = TeamManager::sharedManager().getMyTeam();
                                           return team && team->getMemberCount() == 2;
                                       },
                                       10),
                                   "no bot joins");
                            g.wait(1.5f);
                        }});
    pictures.push_back({"window-team-lobby", "Window 63: the lobby window of the team's leader",
                        [](GameDriver& g) { openByButton(g, "mSouShenBtn", DialogTypeId::SouShen); }});
    pictures.push_back({"team-formation", "The team's grid with the order of attack", [](GameDriver& g) {
                            g.tap("mZhenFaBtn");
                            waitForPanel(g, PanelSlot::SouShenZhenfa, 1);
                            g.tap("OnClickShowOrderCallBack");
                        }});
    pictures.push_back({"team-companion", "Choosing the hero who comes along", [](GameDriver& g) {
                            // Closes the grid but not the lobby window, which holds the next
                            // button.
                            panels().closeAll();
                            g.tap("mChangeHeroBtn");
                            waitForPanel(g, PanelSlot::ChangeHero, 1);
                        }});
    pictures.push_back({"team-floor", "A team's floor, behind its leader", [](GameDriver& g) {
                            panels().closeAll();
                            // The first floor's walk button is the first drawn.
                            g.tap("mXunLuBtn", 1);
                            // The first floor is the map after the gathering place, so the number
                            // 5 + 1 = 6 marks the arrival.
                            expect(g.waitUntil([] { return player().mapId == kTeamGate + 1; }, 30), "no floor");
                            g.waitForScene(SceneTypeId::Main);
                            g.wait(1.5f);
                        }});
    pictures.push_back({"team-victory", "A team's won floor", [](GameDriver& g) {
                            devserver::World& world = g.server().world();
                            devserver::Account* veteran = world.findByLogin("veteran");
                            expect(veteran, "the veteran has no account");
                            devserver::Room* room = devserver::findRoom(world, devserver::roomIdOf(*veteran));
                            // The room comes from the earlier team pictures of this album. If
                            // those failed there may be none, and the check reports that before
                            // the room is used.
                            expect(room, "the veteran is in no room");
                            // Straight to the boss.
                            room->nextMonster = 2;
                            // The server's room and the client's team manager each keep the next
                            // monster, so both are set to 2, and the note tells the client's
                            // listeners. Setting one alone would have the two sides disagree about
                            // whom the team fights.
                            TeamManager::sharedManager().nextMonsterIndex = 2;
                            post(note::TEAMINSTANCE_MONSTER_UPDATE, 2);
                            g.wait(0.5f);
                            // Two touches, three seconds apart. The monster's id is asked for
                            // afresh at each, so the second touch goes to whichever monster is
                            // current by then.
                            for (int touch = 0; touch < 2; ++touch) {
                                TeamInstanceManager::sharedManager().fightMonster(
                                    TeamManager::sharedManager().getCurMonsterId());
                                g.wait(3);
                            }
                            sitOutFight(g, PanelSlot::SouShenBattlesWon);
                        }});
    pictures.push_back({"connection-lost", "The connection is lost", [](GameDriver& g) {
                            // Has to stay the last picture: the connections are gone, and a
                            // picture after it could not go on in the same game.
                            g.server().dropConnections();
                            expect(g.waitUntil([] { return dialogs().errorDialog() != nullptr; }, 5),
                                   "no error box shows");
                            g.wait(0.5f);
                        }});
    // Each part after the first starts where a veteran, the pack installed, enters the world; each picture that
    // begins a part opens what it shows itself.
    const std::vector<std::tuple<std::string, std::string, std::string>> parts{
        {"", "veteran-town", "The veteran in town, with the chat"},
        {"window-bag", "veteran-windows", "The veteran's windows"},
        {"lottery-reward", "veteran-heroes", "The veteran's rewards, spirits, furnaces and heroes"},
        {"window-instances", "veteran-abroad", "The veteran abroad: fights, the escort, bosses, friends and teams"}};
    std::vector<Album> albums;
    for (Picture& picture : pictures) {
        // Compares the picture's file with the first field of each part. For a picture that begins
        // no part the result is the end of `parts`, and the picture joins the album already open.
        const auto part = std::ranges::find(parts, picture.file, [](const auto& part) { return std::get<0>(part); });
        // The very first picture opens an album without being named in `parts`. So download-offer
        // opens veteran-town, and the pictures up to chat-phrases follow it; window-bag is found
        // in `parts` and opens veteran-windows, and so on.
        if (albums.empty() || part != parts.end()) {
            const auto& [first, name, title] = albums.empty() ? parts.front() : *part;
            albums.push_back({title, name, "veteran", {}, nullptr});
            // The first album needs no `enter`, as its own pictures go through the offer and the
            // download. A later one starts a new game, so the pack is installed before the world
            // is entered, or the offer would come up again.
            if (albums.size() > 1) {
                albums.back().enter = [](GameDriver& g) {
                    g.installResourcePack();
                    g.enterWorld();
                    g.wait(1);
                };
            }
        }
        // Moves the picture out of the list, which is why its file name is compared earlier and
        // `pictures` is not used after the loop.
        albums.back().pictures.push_back(std::move(picture));
    }
    // The four parts have to give four albums. A part whose picture was renamed would otherwise
    // run on into the album before it without a word. As the list is built for --list too, that
    // command fails as well when the count is wrong.
    expect(albums.size() == parts.size(), "a part of the veteran's album begins at no picture");
    return albums;
}

// The order here is the order of play, of the index page and of --list: the newcomer, then the
// veteran's four albums. No game is needed to build them, so --list can answer without starting
// one.
std::vector<Album> allAlbums() {
    std::vector<Album> albums{newcomer()};
    std::ranges::move(veteran(), std::back_inserter(albums));
    return albums;
}

// Prints the album's name and then its files on one line, such as "newcomer logo login" and so on.
// A reader can split the line at the spaces as long as no name holds one.
void list() {
    for (const Album& album : allAlbums()) {
        fmt::print("{}", album.name);
        for (const Picture& picture : album.pictures) fmt::print(" {}", picture.file);
        fmt::print("\n");
    }
}

// One entry of the index page. The pointers refer into the albums that `gallery` holds, so an
// entry is valid only while that vector lives unchanged.
struct Shown {
    const Album* album;
    const Picture* picture;
    std::string fault;  ///< Empty when the picture was taken and nothing went wrong on the way.
};

// Called once, after the last album, with the pictures in the order they were played. Those of one
// album stand together, so a change of the album's pointer is enough to start a new section.
void writeIndex(const fs::path& folder, const std::vector<Shown>& shown) {
    std::ofstream page(folder / "index.html");
    page << R"(<!doctype html>
<meta charset="utf-8">
<title>qiv gallery</title>
<style>
body { font-family: sans-serif; background: #221a17; color: #f0e6d2; margin: 2em; }
section { display: flex; flex-wrap: wrap; gap: 1.5em; }
figure { margin: 0; width: 640px; }
img { width: 640px; border: 1px solid #6b5233; }
.fault { color: #ff8a7a; }
</style>
<h1>qiv gallery</h1>
)";
    const Album* album = nullptr;
    for (const Shown& entry : shown) {
        if (entry.album != album) {
            // The open section is closed before the next begins. The first album has none to
            // close, and the last one's is closed after the loop.
            if (album) page << "</section>\n";
            album = entry.album;
            page << "<h2>" << escapeMarkup(album->title) << "</h2>\n<section>\n";
        }
        page << "<figure>";
        // A picture that was not reached may have no file, and then its caption and fault stand
        // alone. One whose fault was only logged on the way still has its image, with the fault
        // beside the caption.
        if (fs::exists(folder / (entry.picture->file + ".png"))) {
            // The names are the gallery's own, so none holds a quotation mark.
            page << "<img src=\"" << escapeMarkup(entry.picture->file) << ".png\" alt=\"\">";
        }
        page << "<figcaption>" << escapeMarkup(entry.picture->caption);
        if (!entry.fault.empty()) page << " <span class=\"fault\">(" << escapeMarkup(entry.fault) << ")</span>";
        page << "</figcaption></figure>\n";
    }
    if (album) page << "</section>\n";
}

/// What moves by itself however the clock is held, and is left out of the words with all inside it: the other
/// players' figures on a map, who stroll where the server's bots please, their steps landing a frame sooner or later
/// as the machine's load has it, and the carts on the escort road.
bool isRestless(const Node& node) {
    // This settles it for every ScenePlayer: the player's own figure is kept and the others are
    // left out, without a look at the test for carts. Nodes of other types go on to that test.
    if (const auto* figure = nodeCast<ScenePlayer>(&node)) return !figure->isSelf;
    return nodeCast<EscortPlayer>(&node) != nullptr;
}

void writeWords(const GameDriver& game, const fs::path& file) {
    std::ofstream words(file);
    for (const std::string& line : game.words(isRestless)) words << line << '\n';
    // Writing to a stream reports no error by itself. A file that could not be opened or a full
    // disk shows as a failed state after the flush, and the throw makes it the picture's fault.
    if (!words.flush()) throw DriveError(fmt::format("cannot write {}", file.string()));
}

/// Keeps the pictures of one album, each after the one before it. A picture that cannot be reached is noted, and
/// the album goes on from wherever the game then stands.
void play(const Album& album, Size screen, const fs::path& folder, std::vector<Shown>& shown,
          std::vector<std::string>& faults) {
    // Declared before the game, so that the folder is removed after the game is gone. It is new
    // for each album, so what one album saves is not seen by the next.
    const ScratchFolder userFolder;
    LaunchOptions options{.account = album.account, .userDir = userFolder.path, .size = screen};
    options.useFolders();
    // Set back to the same moment for each album, before the game is made, so that an album played
    // alone starts at the same time as one played after others.
    useSteppedClock(kSteppedStart);
    GameDriver game(options);
    std::string entering;
    try {
        // Only a DriveError is held here. Another exception leaves `play`, and with it the rest of
        // the albums.
        if (album.enter) album.enter(game);
    } catch (const DriveError& error) {
        entering = fmt::format("the album could not begin: {}", error.what());
    }
    for (const Picture& picture : album.pictures) {
        // Without the album's beginning, none of its pictures can be reached.
        std::string fault = entering;
        try {
            // A picture is saved only when it was reached. The words are written right after the
            // shot, with no wait between, so that both tell of the same moment.
            if (fault.empty()) {
                picture.reach(game);
                game.shot((folder / (picture.file + ".png")).string());
                writeWords(game, folder / (picture.file + ".txt"));
            }
        } catch (const DriveError& error) {
            fault = error.what();
        }
        // Not being reached outweighs what was logged: the logged faults are used only when the
        // picture has none of its own, joined as "a; b". What was logged while the game started or
        // the album entered the world falls to the first picture.
        if (fault.empty() && !faults.empty()) fault = fmt::format("{}", fmt::join(faults, "; "));
        // Emptied even when they were not used, so that a message is not held against a later
        // picture too.
        faults.clear();
        if (!fault.empty()) fmt::print(stderr, "qiv-gallery: {}: {}\n", picture.file, fault);
        shown.push_back({&album, &picture, fault});
    }
}

// Plays the chosen albums in turn, writes the index and returns the exit status: 1 when a picture
// has a fault, otherwise 0. `faults` links the log to the pictures: the sink adds to it, and
// `play` empties it after each picture.
int gallery(Size screen, const std::vector<std::string>& only, const fs::path& folder) {
    std::vector<std::string> faults;
    setLogSink([&faults](LogLevel level, std::string_view text) {
        // Two separate tests: this one decides what counts against a picture, the next what is
        // printed.
        if (level == LogLevel::Missing || level == LogLevel::Assertion) faults.emplace_back(text);
        if (level > LogLevel::Info) fmt::print(stderr, "{}\n", text);
    });
    fs::create_directories(folder);
    const std::vector albums = allAlbums();
    // Names are checked before the first album is played, so that a misspelt one fails at once and
    // not after other albums have run.
    for (const std::string& name : only) {
        if (std::ranges::find(albums, name, &Album::name) == albums.end())
            throw LaunchError(fmt::format("there is no album \"{}\"; --list names them", name));
    }
    std::vector<Shown> shown;
    for (const Album& album : albums) {
        // Without names the whole set is played. The loop goes over the albums and not over the
        // names, so they play in their own order, and an album named twice plays once.
        if (!only.empty() && std::ranges::find(only, album.name) == only.end()) continue;
        // Inside the loop, so that the engine ends with each album and the next starts with a new
        // one. It is made before `play` makes the game, and so outlives it.
        const EngineLifetime engine;
        play(album, screen, folder, shown, faults);
    }
    writeIndex(folder, shown);
    // Counts the entries with a fault, whether not reached or only logged. With 25 shown and 2 of
    // them failed, the line reads 23 pictures, 2 with faults.
    const auto failed = std::ranges::count_if(shown, [](const Shown& entry) { return !entry.fault.empty(); });
    fmt::print("{} pictures in {}, {} with faults\n", shown.size() - failed, (folder / "index.html").string(), failed);
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace qiv

// Reads the arguments from left to right, then hands the size, the album names and the folder to
// `gallery`. As --help and --list return as soon as they are met, an unknown option before them is
// reported first and one after them is not looked at.
int main(int argc, char** argv) {
    using namespace qiv;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        std::vector<std::string> launchArguments;
        std::vector<std::string> albums;
        std::string folder;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            if (arguments[i] == "--help") return fmt::print("{}", kUsage), 0;
            if (arguments[i] == "--list") return list(), 0;
            // Takes its value along by moving `i` on: with "--album newcomer out", `i` goes from 0
            // to 1 here and the loop goes on at 2 with the folder. As the last argument, without a
            // value, it falls through and is reported as unknown.
            if (arguments[i] == "--album" && i + 1 < arguments.size()) {
                albums.push_back(arguments[++i]);
                continue;
            }
            if (arguments[i] == "--size" && i + 1 < arguments.size()) {
                // The option is kept together with its value for `LaunchOptions::parse`, so the
                // size is read by the game's own rules. Given twice, the last size holds.
                launchArguments = {arguments[i], arguments[i + 1]};
                ++i;
            } else if (folder.empty() && !arguments[i].starts_with("-")) {
                // The first plain argument is the folder. A second one finds `folder` filled and
                // is refused, so a forgotten option name is noticed.
                folder = arguments[i];
            } else {
                throw LaunchError(fmt::format("unknown option \"{}\"; --help lists them", arguments[i]));
            }
        }
        if (folder.empty()) throw LaunchError("name the folder for the pictures; --help tells more");
        // Without --size the parser gets an empty list, and its own default size holds.
        return gallery(LaunchOptions::parse(launchArguments).size, albums, folder);
    } catch (const std::runtime_error& error) {
        // Bad arguments and runtime errors that `play` did not hold end here, with the same status
        // 1 as a run with faults.
        fmt::print(stderr, "qiv-gallery: {}\n", error.what());
        return 1;
    }
}
