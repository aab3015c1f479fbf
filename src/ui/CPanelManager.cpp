/*
 * Opens, refills, stacks and closes the pop-up panels. The public openers pack their values and
 * pass them to openSlot, which looks up the slot's registration and its row in kSlotRules, closes
 * what the policy demands, then builds or reuses the panel, fills it and adds it to the running
 * scene. The map of shown panels is the shared state: a slot counts as open exactly while it has
 * an entry there. Tooltips take a shorter path with their own factories. A slot must be registered
 * before it is opened, otherwise the call is only logged.
 */
#include "ui/CPanelManager.h"

#include <algorithm>
#include <ranges>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "ui/CDialogManager.h"
#include "ui/CPanel.h"
#include "ui/CTooltipPanel.h"
#include "ui/CWaitingPanel.h"
#include "ui/HeldOpenings.h"
#include "ui/UiHooks.h"
#include "util/Notes.h"

namespace qiv {
namespace {

/// What opening does about the panels already shown.
enum class Policy {
    Refill,             ///< a shown panel is filled again in place
    Once,               ///< a shown panel is left as it is
    New,                ///< a shown panel is replaced
    Exclusive,          ///< every panel closes first
    RefillOrExclusive,  ///< Refill when shown, else Exclusive
};

// How a newly added panel appears; a panel that is refilled in place does not repeat its entrance.
enum class Entrance { AsLaidOut, Centered, Drop };

struct SlotRule {
    PanelSlot slot;
    Policy policy;
    Entrance entrance = Entrance::AsLaidOut;
};

/// In the order in which closeAll closes them.
constexpr SlotRule kSlotRules[] = {
    {PanelSlot::Waiting, Policy::Exclusive},
    {PanelSlot::Tooltip, Policy::Exclusive},
    {PanelSlot::NPCDialog, Policy::RefillOrExclusive},
    {PanelSlot::Worldmap, Policy::Exclusive, Entrance::Centered},
    {PanelSlot::InstanceWarLost, Policy::Exclusive, Entrance::Drop},
    {PanelSlot::InstanceBattlesWon, Policy::Exclusive, Entrance::Drop},
    {PanelSlot::LianDanType, Policy::Refill},
    {PanelSlot::LianDanInfo, Policy::Refill},
    {PanelSlot::FullscreenDialog, Policy::RefillOrExclusive},
    {PanelSlot::OpenModuleTip, Policy::RefillOrExclusive},
    {PanelSlot::LianGong, Policy::Exclusive},
    {PanelSlot::RoleFightTip, Policy::Refill},
    {PanelSlot::SkillList, Policy::Once},
    {PanelSlot::ChouQianReward, Policy::Refill},
    {PanelSlot::RewardTip, Policy::Refill},
    {PanelSlot::BianQiangTip, Policy::Once},
    {PanelSlot::FriendProperty, Policy::Refill},
    {PanelSlot::FriendYuanYing, Policy::Refill},
    {PanelSlot::Flowers, Policy::Refill},
    {PanelSlot::BossWarLost, Policy::Exclusive, Entrance::Drop},
    {PanelSlot::BossReturnCD, Policy::Exclusive, Entrance::Drop},
    {PanelSlot::YaBaoInfo, Policy::Refill},
    {PanelSlot::FriendList, Policy::Once},
    {PanelSlot::ChatUseYu, Policy::New},
    {PanelSlot::AddFriendList, Policy::New},
    {PanelSlot::HelpTip, Policy::Refill},
    {PanelSlot::Password, Policy::Refill},
    {PanelSlot::CreateTeam, Policy::Refill},
    {PanelSlot::ChangeHero, Policy::Refill},
    {PanelSlot::SouShenZhenfa, Policy::Refill},
    {PanelSlot::FactionInput, Policy::Refill},
    {PanelSlot::SouShenBattlesWon, Policy::New},
};

constexpr float kDropSeconds = 0.3f;

// Reads the resting place before moving the frame, because the slide ends there. On a screen 640
// high, a frame 200 high starts at y 640 + 100 = 740.
void dropIn(Node& frame) {
    const Vec2 home = frame.position();
    frame.setPosition({home.x, director().visibleSize().height + frame.contentSize().height / 2});
    frame.runAction(action::moveTo(kDropSeconds, home));
}

/// Adding a panel again makes it the last drawn and the first asked about touches.
void bringToFront(const CPanelManager& panels, PanelSlot slot) {
    // This reference keeps the panel alive between leaving the scene and being added again.
    const Ref<CPanel> panel = panels.getPanel(slot);
    if (!panel) return;
    panel->removeFromParent();
    // Leaving the scene may have closed it.
    if (panels.getPanel(slot) == panel) director().runningScene()->addChild(panel);
}

}  // namespace

CPanelManager& CPanelManager::getInstance() {
    return singleton<CPanelManager>();
}

CPanelManager::CPanelManager() {
    // These two windows are registered here, without a filler; the others come through the public
    // register methods.
    registerPanel(PanelSlot::Waiting, &CWaitingPanel::create, {});
    registerTooltip(TooltipKind::Text, &CTooltipPanel::createPanel);
}

CPanelManager::~CPanelManager() = default;

void CPanelManager::init() {
    scope_.observe(note::SELF_MAIN_HERO_LEVELUP, [this](const Payload& level) { onLevelup(level.integer()); });
}

void CPanelManager::registerPanel(PanelSlot slot, PanelFactory create, Filler fill) {
    // Registering a slot again replaces its earlier factory and filler.
    registrations_[slot] = {std::move(create), std::move(fill)};
}

void CPanelManager::registerTooltip(TooltipKind kind, PanelFactory factory) {
    tooltips_[kind] = std::move(factory);
}

std::vector<PanelSlot> CPanelManager::builtSlots() const {
    const auto slots = std::views::keys(registrations_);
    return {slots.begin(), slots.end()};
}

std::vector<TooltipKind> CPanelManager::builtTooltips() const {
    const auto kinds = std::views::keys(tooltips_);
    return {kinds.begin(), kinds.end()};
}

CPanel* CPanelManager::findPanel(PanelSlot slot) const {
    const auto found = shown_.find(slot);
    return found == shown_.end() ? nullptr : found->second.get();
}

void CPanelManager::close(PanelSlot slot) {
    // The entry leaves the map before the panel leaves the scene, so code that runs on exit
    // already finds the slot empty. The extracted handle keeps the panel alive until the removal
    // is done. An empty slot gives an empty handle and nothing happens.
    if (const auto closed = shown_.extract(slot)) closed.mapped()->removeFromParent();
}

void CPanelManager::close(const CPanel& panel) {
    // Compares addresses, so a panel that is not shown in a slot matches nothing and the call has
    // no effect.
    const auto found = std::ranges::find(shown_, &panel, [](const auto& entry) { return entry.second.get(); });
    if (found != shown_.end()) close(found->first);
}

void CPanelManager::closeAll() {
    // Walks the fixed table and not the map, because each close takes an entry out of the map.
    for (const SlotRule& rule : kSlotRules) close(rule.slot);
}

// The slot is a template argument so that the compiler checks the values against that slot's
// PanelArguments. They travel on in a std::any, which the filler casts back to the same type.
template <PanelSlot Slot>
void CPanelManager::open(typename PanelArguments<Slot>::Values values, std::optional<Vec2> point) {
    openSlot(Slot, std::move(values), point);
}

// The order of the steps matters: the policy is applied first, then the panel is entered in the
// map, filled, and only then added to the scene.
void CPanelManager::openSlot(PanelSlot slot, const std::any& arguments, std::optional<Vec2> point) {
    const auto registered = registrations_.find(slot);
    if (registered == registrations_.end()) return logInfo("panel slot {} has no window", static_cast<int>(slot));
    const auto& [create, fill] = registered->second;
    // Every registered slot needs a row in kSlotRules, since the search result is dereferenced at
    // once.
    const SlotRule& rule = *std::ranges::find(kSlotRules, slot, &SlotRule::slot);

    // This also closes the slot's own panel, so an Exclusive panel is built anew each time it is
    // opened.
    if (rule.policy == Policy::Exclusive) closeAll();
    // Without a running scene nothing is shown, though the panels closed for an Exclusive slot
    // stay closed.
    if (!director().runningScene() || (rule.policy == Policy::Once && isOpen(slot))) return;
    // Only this slot is emptied; panels in other slots stay.
    if (rule.policy == Policy::New) close(slot);
    // A talk that is already shown is refilled and leaves its neighbours alone; one that is not
    // shown first clears every slot.
    if (rule.policy == Policy::RefillOrExclusive && !isOpen(slot)) closeAll();

    // Asked after the policies have done their closing, so it holds for a panel that is to be
    // filled again where it stands.
    const bool refilling = isOpen(slot);
    const Ref<CPanel> panel = refilling ? shown_.at(slot) : create();
    if (!panel) return;
    // Entered before filling, so that a panel that closes itself in its filler is found and taken
    // out again.
    shown_[slot] = panel;
    // Filling may read the location, and may change the size that has to fit on the screen.
    if (point) panel->setPanelLocation(*point);
    if (fill) fill(*panel, arguments);
    // On a screen 960 wide, a frame 300 wide fits at x 600. If filling widens it to 500, this
    // second call moves it to 960 - 500 = 460. The location still holds the 600 that was asked
    // for.
    if (point) panel->setPanelLocation(panel->location());
    // A panel with nothing to show closes itself while it is filled.
    if (refilling || findPanel(slot) != panel.get()) return;

    // Centring comes after filling, when the frame has its final size, and overrides a given
    // point.
    if (rule.entrance == Entrance::Centered) panel->centerFrame();
    director().runningScene()->addChild(panel);
    if (rule.entrance == Entrance::Drop && panel->frame()) dropIn(*panel->frame());
}

// The other panels close even when no tooltip follows, because the scene and the factory are
// checked afterwards. The tooltip is returned unfilled.
CPanel* CPanelManager::showTooltip(TooltipKind kind, Vec2 point) {
    closeAll();
    const auto factory = tooltips_.find(kind);
    if (!director().runningScene() || factory == tooltips_.end()) return nullptr;
    const Ref<CPanel> panel = factory->second();
    if (!panel) return nullptr;
    shown_[PanelSlot::Tooltip] = panel;
    panel->setPanelLocation(point);
    director().runningScene()->addChild(panel);
    // Looked up again because entering the scene may have closed the panel; the caller then gets
    // null and not a pointer to a closed panel.
    return findPanel(PanelSlot::Tooltip);
}

void CPanelManager::openNPCDialog(int npcId) {
    logDebug("openNPCDialog({})", npcId);
    if (!director().runningScene()) return;

    // Remembered before anything changes: windows and chat are cleared only when a talk begins,
    // not when a shown one moves on to other content.
    const bool wasOpen = isOpen(PanelSlot::NPCDialog);
    if (!wasOpen) {
        CDialogManager::getInstance().closeDialog();
        uiHooks().detachChatWindow();
    }
    // The tip for something new has no way to close but acting on it. Were the talk to wait for it, every NPC would
    // stay silent until the player had equipped, used or composed what they were given; were the talk to clear it,
    // the offer would be lost. So the talk opens beneath a tip that stands.
    auto tip = shown_.extract(PanelSlot::RewardTip);
    // While the tip is out of the map, the closing done in openSlot cannot reach it. It stays in
    // the scene, held by the extracted handle.
    open<PanelSlot::NPCDialog>({npcId});
    // Refilling does not change the drawing order, so a talk that was already shown is raised
    // here.
    if (wasOpen) bringToFront(*this, PanelSlot::NPCDialog);
    if (!tip) return;
    // If opening the talk has put another tip in the slot, that one wins and the old one leaves
    // the scene; the map has room for one entry a slot.
    if (isOpen(PanelSlot::RewardTip)) return tip.mapped()->removeFromParent();
    shown_.insert(std::move(tip));
    // The tip must be back in its slot first, because bringToFront looks the panel up there.
    // Raising it last puts it above the talk.
    bringToFront(*this, PanelSlot::RewardTip);
}

void CPanelManager::openModuleDialog(int moduleId, int kind, std::function<void()> onClose) {
    if (!director().runningScene()) return;
    // The hook is told before the slot is tried. Without a running scene neither happens, and
    // onClose is dropped without being run.
    uiHooks().moduleAnnounced(moduleId);
    open<PanelSlot::OpenModuleTip>({moduleId, kind, std::move(onClose)});
}

void CPanelManager::openBoss_ReturnCD() {
    // When no return is pending, the call serves to clear the screen of panels.
    if (uiHooks().isBossReturnPending())
        open<PanelSlot::BossReturnCD>();
    else
        closeAll();
}

void CPanelManager::openWaitingPanel() {
    open<PanelSlot::Waiting>();
}

void CPanelManager::openWorldmap() {
    open<PanelSlot::Worldmap>();
}

void CPanelManager::openInstance_WarLost(int result) {
    open<PanelSlot::InstanceWarLost>({result});
}

void CPanelManager::openBoss_WarLost(int result) {
    open<PanelSlot::BossWarLost>({result});
}

void CPanelManager::openInstance_BattlesWonPanel() {
    open<PanelSlot::InstanceBattlesWon>();
}

void CPanelManager::openLianDanType_Panel(int stove) {
    open<PanelSlot::LianDanType>({stove});
}

void CPanelManager::openLianDanInfo_Panel(int stove, bool flag) {
    open<PanelSlot::LianDanInfo>({stove, flag});
}

void CPanelManager::openFullscreenDialog(int taskId) {
    // A notice that is already shown takes the new task in place.
    open<PanelSlot::FullscreenDialog>({taskId});
}

void CPanelManager::openLianGongPanel() {
    open<PanelSlot::LianGong>();
}

void CPanelManager::openRoleFightTipPanel(int id) {
    open<PanelSlot::RoleFightTip>({id});
}

void CPanelManager::openSkillListPanel() {
    // A second call while the list is shown changes nothing.
    open<PanelSlot::SkillList>();
}

void CPanelManager::openChouQianRewardPanel(int drawId) {
    open<PanelSlot::ChouQianReward>({drawId});
}

// Every tip comes of a reply (an item gained, a level reached), often in a fight or during an automatic run.
void CPanelManager::openRewardTipPanel(RewardTipKind kind, std::int64_t argument) {
    // The closure holds its own copies of kind and argument, so it does not depend on this call
    // still running when it is invoked.
    HeldOpenings::getInstance().open("reward tip", [this, kind, argument] {
        open<PanelSlot::RewardTip>({kind, argument});
    });
}

void CPanelManager::openBianQiangTipPanel() {
    open<PanelSlot::BianQiangTip>();
}

void CPanelManager::openFriendPropertyPanel(std::int64_t userCode, const std::string& name, FriendPropertyMode mode,
                                            Vec2 point, int extra) {
    open<PanelSlot::FriendProperty>({userCode, name, mode, extra}, point);
}

void CPanelManager::openFriendYuanYingPanel(int heroId) {
    open<PanelSlot::FriendYuanYing>({heroId});
}

void CPanelManager::openFlowersPanel(int index) {
    open<PanelSlot::Flowers>({index});
}

void CPanelManager::openYaBaoPanel(Vec2 point) {
    open<PanelSlot::YaBaoInfo>({}, point);
}

void CPanelManager::openFriendList_Panel() {
    open<PanelSlot::FriendList>();
}

void CPanelManager::openChatUseYu_Panel() {
    // A panel that is already shown is replaced by a fresh one, so nothing entered in the old one
    // carries over.
    open<PanelSlot::ChatUseYu>();
}

void CPanelManager::openAddFriendList_Panel() {
    open<PanelSlot::AddFriendList>();
}

void CPanelManager::openHelpTipPanel(HelpTipId id, Vec2 point) {
    open<PanelSlot::HelpTip>({id}, point);
}

void CPanelManager::openPasswordPanel(int teamId) {
    open<PanelSlot::Password>({teamId});
}

void CPanelManager::openCreateTeamPanel(int value) {
    open<PanelSlot::CreateTeam>({value});
}

void CPanelManager::openChangeHeroPanel(int value) {
    open<PanelSlot::ChangeHero>({value});
}

void CPanelManager::openSouShenZhenfaPanel(int value) {
    open<PanelSlot::SouShenZhenfa>({value});
}

void CPanelManager::openFactionInputPanel(int mode) {
    open<PanelSlot::FactionInput>({mode});
}

void CPanelManager::openSouShen_BattlesWonPanel() {
    open<PanelSlot::SouShenBattlesWon>();
}

void CPanelManager::onLevelup(int previousLevel) {
    // The hook decides whether the level deserves a tip; an empty result shows nothing. A tip
    // takes the same held route as those for items.
    if (const auto tip = uiHooks().levelUpTip(previousLevel)) openRewardTipPanel(tip->kind, tip->argument);
}

}  // namespace qiv
