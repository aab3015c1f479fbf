#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

namespace qiv {

/// The places of CPanelManager; each shows at most one panel.
enum class PanelSlot {
    Waiting = 0,
    Tooltip = 1,  ///< shared by every TooltipKind
    NPCDialog = 2,
    Worldmap = 3,
    InstanceWarLost = 4,
    BossWarLost = 5,
    InstanceBattlesWon = 6,
    LianDanType = 8,
    LianDanInfo = 9,
    FullscreenDialog = 10,
    OpenModuleTip = 11,
    LianGong = 12,
    RoleFightTip = 13,
    SkillList = 14,
    ChouQianReward = 15,
    RewardTip = 16,
    BianQiangTip = 17,
    FriendProperty = 18,
    FriendYuanYing = 19,
    Flowers = 20,
    BossReturnCD = 21,
    YaBaoInfo = 22,
    FriendList = 23,
    ChatUseYu = 24,
    AddFriendList = 25,
    HelpTip = 26,
    Password = 27,
    CreateTeam = 28,
    ChangeHero = 29,
    SouShenZhenfa = 30,
    FactionInput = 31,
    SouShenBattlesWon = 32,
};

enum class TooltipKind { Text = 0, Recruit = 1, Item = 2, HeroSeal = 3, ZhanXing = 4, YuanYing = 5 };

enum class RewardTipKind {
    Item = 0,  ///< the argument is the item's code
    Recruit = 1,
    Channel = 2,  ///< the argument is the meridian channel's id
    Formation = 3,
};

/// Where the player context menu was opened, which decides the buttons it offers.
enum class FriendPropertyMode {
    Chat = 0,
    ArenaRanking = 1,
    Map = 2,
    Friend = 3,
    Blacklist = 4,
    ArenaOpponent = 5,
    LeaderOnMember = 6,
    LeaderOnViceLeader = 7,
    ViceLeaderOnMember = 8,
    GuildPeer = 9,
    Partner = 11,
    Ranking = 12,
};

/// Keys of the description table, by the window whose help button shows the text.
enum class HelpTipId {
    Hero = 1,
    Shop = 3,
    Strengthen = 4,
    HeroPractice = 5,
    Recruit = 6,
    Zhenfa = 7,
    HeroSeal = 8,
    JingMai = 11,
    TianTi = 12,
    LianDan = 13,
    ZhanXing = 17,
    Faction = 19,
    Escort = 20,
    Team = 23,
    XiangMo = 25,
    EliteInstance = 26,
    Ranking = 28,
    ChouQian = 32,
    Marriage = 35,
};

/// The values that a slot's open operation hands to its panel, as the tuple `Values`.
template <PanelSlot>
struct PanelArguments {
    using Values = std::tuple<>;
};

template <PanelSlot Slot, PanelSlot... Choices>
concept SlotAmong = ((Slot == Choices) || ...);

template <PanelSlot Slot>
requires SlotAmong<Slot, PanelSlot::NPCDialog, PanelSlot::InstanceWarLost, PanelSlot::BossWarLost,
                   PanelSlot::LianDanType, PanelSlot::FullscreenDialog, PanelSlot::RoleFightTip,
                   PanelSlot::ChouQianReward, PanelSlot::FriendYuanYing, PanelSlot::Flowers, PanelSlot::Password,
                   PanelSlot::CreateTeam, PanelSlot::ChangeHero, PanelSlot::SouShenZhenfa, PanelSlot::FactionInput>
struct PanelArguments<Slot> {
    using Values = std::tuple<int>;
};

template <>
struct PanelArguments<PanelSlot::LianDanInfo> {
    using Values = std::tuple<int, bool>;
};

template <>
struct PanelArguments<PanelSlot::OpenModuleTip> {
    using Values = std::tuple<int, int, std::function<void()>>;
};

template <>
struct PanelArguments<PanelSlot::RewardTip> {
    using Values = std::tuple<RewardTipKind, std::int64_t>;
};

template <>
struct PanelArguments<PanelSlot::FriendProperty> {
    using Values = std::tuple<std::int64_t, std::string, FriendPropertyMode, int>;
};

template <>
struct PanelArguments<PanelSlot::HelpTip> {
    using Values = std::tuple<HelpTipId>;
};

}  // namespace qiv
