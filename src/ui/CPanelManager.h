/*
 * Declares the manager that shows at most one panel in each slot, and the type-safe way to
 * register and open them. Registration stores a factory and an optional filler for a slot. Opening
 * packs the slot's values into a std::any, and the stored filler unpacks them for the concrete
 * panel class. The values' type comes from PanelArguments on both sides, which keeps packing and
 * unpacking in step. Lookup and closing work on the map of shown panels, which holds a reference
 * to each.
 */
#pragma once

#include <any>
#include <map>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scope.h"
#include "ui/PanelSlot.h"

namespace qiv {

class CPanel;

/// Builds a panel; null when its layout is unusable.
using PanelFactory = std::function<Ref<CPanel>()>;

/// Shows the pop-up panels, one a slot. How each slot opens is the table in CPanelManager.cpp.
class CPanelManager {
public:
    static CPanelManager& getInstance();
    CPanelManager();
    ~CPanelManager();

    /// Starts offering reward tips when the main hero levels up.
    void init();

    /// Fills a slot with `T::createPanel()`.
    template <PanelSlot Slot, class T>
    void registerPanel() {
        // The empty filler makes openSlot skip the filling step.
        registerPanel(Slot, &T::createPanel, {});
    }

    /// The same, and `fill` (usually a setter of T) is given the slot's PanelArguments, or none if it takes none.
    template <PanelSlot Slot, class T, class Fill>
    void registerPanel(Fill fill) {
        // The lambda keeps its own copy of `fill`, since it runs at each opening, long after
        // registration.
        registerPanel(Slot, &T::createPanel, [fill](CPanel& panel, [[maybe_unused]] const std::any& arguments) {
            // The unchecked cast relies on the factory beside it: T::createPanel must build a T.
            T& window = static_cast<T&>(panel);
            // Decided at compile time: a `fill` that can be called with the window alone gets no
            // values, even if the slot has some.
            if constexpr (std::is_invocable_v<Fill, T&>) {
                std::invoke(fill, window);
            } else {
                // Spreads the values into separate parameters: a slot opened with {stove, flag}
                // calls fill(window, stove, flag). The cast throws std::bad_any_cast if the type
                // differs from the one that open() packed.
                std::apply([&](const auto&... values) { std::invoke(fill, window, values...); },
                           std::any_cast<const typename PanelArguments<Slot>::Values&>(arguments));
            }
        });
    }

    // A later factory for the same kind replaces the earlier one.
    void registerTooltip(TooltipKind kind, PanelFactory factory);

    /// The slots and tooltips that have a window.
    std::vector<PanelSlot> builtSlots() const;
    // Both lists come from map keys, so they are in ascending order without duplicates.
    std::vector<TooltipKind> builtTooltips() const;

    /// The panel shown in a slot, or null.
    template <class T = CPanel>
    T* getPanel(PanelSlot slot) const {
        // Null also when the slot shows a panel that is not a T.
        return dynamic_cast<T*>(findPanel(slot));
    }
    bool isOpen(PanelSlot slot) const { return findPanel(slot) != nullptr; }

    void close(PanelSlot slot);
    /// Closes whichever slot shows `panel`.
    void close(const CPanel& panel);
    void closeAll();

    /// Closes every panel and shows an empty tooltip for the caller to fill; null when none can be shown.
    template <class T = CPanel>
    T* openTooltip(TooltipKind kind, Vec2 point) {
        // With the wrong T the caller gets null although the tooltip is on the screen.
        return dynamic_cast<T*>(showTooltip(kind, point));
    }

    void openWaitingPanel();
    void openNPCDialog(int npcId);
    void openWorldmap();
    void openInstance_WarLost(int result);
    void openBoss_WarLost(int result);
    void openInstance_BattlesWonPanel();
    void openLianDanType_Panel(int stove);
    void openLianDanInfo_Panel(int stove, bool flag);
    void openFullscreenDialog(int taskId);
    /// Announces an unlocked feature; `onClose` runs when the player closes the notice.
    void openModuleDialog(int moduleId, int kind, std::function<void()> onClose);
    void openLianGongPanel();
    void openRoleFightTipPanel(int id);
    void openSkillListPanel();
    void openChouQianRewardPanel(int drawId);
    // Goes through HeldOpenings, so a caller should not count on the tip being shown on return.
    void openRewardTipPanel(RewardTipKind kind, std::int64_t argument);
    void openBianQiangTipPanel();
    // The point is for the frame's top left corner; `extra` is handed to the filler with the other
    // values.
    void openFriendPropertyPanel(std::int64_t userCode, const std::string& name, FriendPropertyMode mode, Vec2 point,
                                 int extra);
    void openFriendYuanYingPanel(int heroId);
    void openFlowersPanel(int index);
    // Closes every panel instead when the hook reports no pending return.
    void openBoss_ReturnCD();
    void openYaBaoPanel(Vec2 point);
    void openFriendList_Panel();
    void openChatUseYu_Panel();
    void openAddFriendList_Panel();
    void openHelpTipPanel(HelpTipId id, Vec2 point);
    void openPasswordPanel(int teamId);
    void openCreateTeamPanel(int value = 0);
    void openChangeHeroPanel(int value = 0);
    void openSouShenZhenfaPanel(int value = 0);
    void openFactionInputPanel(int mode);
    void openSouShen_BattlesWonPanel();

    // Closing a slot that shows nothing has no effect, so callers of these methods need not ask
    // isOpen first.
    void closeWaitingPanel() { close(PanelSlot::Waiting); }
    void closeTooltip() { close(PanelSlot::Tooltip); }
    void closeNPCDialog() { close(PanelSlot::NPCDialog); }
    void closeWorldmap() { close(PanelSlot::Worldmap); }
    void closeInstance_WarLost() { close(PanelSlot::InstanceWarLost); }
    void closeBoss_WarLost() { close(PanelSlot::BossWarLost); }
    void closeInstance_BattlesWonPanel() { close(PanelSlot::InstanceBattlesWon); }
    void closeLianDanType_Panel() { close(PanelSlot::LianDanType); }
    void closeLianDanInfo_Panel() { close(PanelSlot::LianDanInfo); }
    void closeFullscreenDialog() { close(PanelSlot::FullscreenDialog); }
    void closeModuleDialog() { close(PanelSlot::OpenModuleTip); }
    void closeLianGongPanel() { close(PanelSlot::LianGong); }
    void closeRoleFightTipPanel() { close(PanelSlot::RoleFightTip); }
    void closeSkillListPanel() { close(PanelSlot::SkillList); }
    void closeChouQianRewardPanel() { close(PanelSlot::ChouQianReward); }
    void closeRewardTipPanel() { close(PanelSlot::RewardTip); }
    void closeBianQiangTipPanel() { close(PanelSlot::BianQiangTip); }
    void closeFriendPropertyPanel() { close(PanelSlot::FriendProperty); }
    void closeFriendYuanYingPanel() { close(PanelSlot::FriendYuanYing); }
    void closeFlowersPanel() { close(PanelSlot::Flowers); }
    void closeBoss_ReturnCD() { close(PanelSlot::BossReturnCD); }
    void closeYaBaoPanel() { close(PanelSlot::YaBaoInfo); }
    void closeFriendList_Panel() { close(PanelSlot::FriendList); }
    void closeChatUseYu_Panel() { close(PanelSlot::ChatUseYu); }
    void closeAddFriendList_Panel() { close(PanelSlot::AddFriendList); }
    void closeHelpTipPanel() { close(PanelSlot::HelpTip); }
    void closePasswordPanel() { close(PanelSlot::Password); }
    void closeCreateTeamPanel() { close(PanelSlot::CreateTeam); }
    void closeChangeHeroPanel() { close(PanelSlot::ChangeHero); }
    void closeSouShenZhenfaPanel() { close(PanelSlot::SouShenZhenfa); }
    void closeFactionInputPanel() { close(PanelSlot::FactionInput); }
    void closeSouShen_BattlesWonPanel() { close(PanelSlot::SouShenBattlesWon); }

private:
    using Filler = std::function<void(CPanel&, const std::any& arguments)>;
    // What is needed to open a slot: `create` runs for a new panel, `fill` for new and refilled
    // ones alike, and `fill` may be empty.
    struct Registration {
        PanelFactory create;
        Filler fill;
    };

    // Defined in CPanelManager.cpp, so it can be instantiated only there; other code uses the
    // named openers.
    template <PanelSlot Slot>
    void open(typename PanelArguments<Slot>::Values values = {}, std::optional<Vec2> point = {});
    void openSlot(PanelSlot slot, const std::any& arguments, std::optional<Vec2> point);
    void registerPanel(PanelSlot slot, PanelFactory create, Filler fill);
    // Lends a plain pointer; the reference stays in the map, so closing the slot may end the
    // panel's life.
    CPanel* findPanel(PanelSlot slot) const;
    CPanel* showTooltip(TooltipKind kind, Vec2 point);
    void onLevelup(int previousLevel);

    std::map<PanelSlot, Registration> registrations_;
    // However many kinds are registered, they share the single Tooltip slot, so one tooltip is
    // shown at a time.
    std::map<TooltipKind, PanelFactory> tooltips_;
    // Never holds a null panel: a failed factory returns before the entry is made. isOpen relies
    // on this.
    std::map<PanelSlot, Ref<CPanel>> shown_;
    // Holds the level-up observation that init() makes.
    Scope scope_;
};

}  // namespace qiv
