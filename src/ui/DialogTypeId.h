#pragma once

namespace qiv {

/// The registered dialog windows. Data tables refer to them by these numbers.
enum class DialogTypeId {
    None = 0,  ///< a dialog outside the registry, or "no dialog"
    Hero = 1,
    Shop = 2,
    Storage = 3,  ///< warehouse
    Package = 6,  ///< bag
    Recruit = 7,
    Zhenfa = 8,  ///< battle formation
    Strengthen = 9,
    Instance = 10,
    FuBenOnhook = 11,  ///< automatic fighting of an instance
    EliteInstance = 12,
    EliteOnhook = 13,  ///< automatic fighting of an elite instance
    Task = 16,
    ItemSynthesis = 17,
    HeroPractice = 18,
    LianDan = 19,  ///< alchemy furnaces
    JingMai = 20,  ///< meridians
    HeroSeal = 21,
    HeroProperty = 22,
    TianTi = 23,  ///< arena
    TianTiRank = 24,
    ZhanXing = 25,  ///< star reading
    YuanYing = 26,  ///< spirits
    Helper = 27,
    TopUp = 28,
    BuyItem = 29,      ///< copper or energy
    LianDanItem = 30,  ///< pill choice
    Notice = 31,
    BianQiang = 32,  ///< guide to becoming stronger
    Friend = 33,
    FriendInfo = 34,
    Flowers = 35,
    XiangMo = 36,   ///< world bosses
    Exchange = 37,  ///< gift codes
    BaiXian = 38,   ///< escort start
    Activity = 41,
    SignIn = 42,
    DailyLogin = 43,
    ChouQian = 44,    ///< lottery draw
    FirstFlush = 45,  ///< first top-up reward
    LevelDownload = 46,
    About = 47,
    FactionWar = 49,
    FactionLunDao = 50,   ///< guild gathering
    FactionQianDao = 51,  ///< guild sign-in
    FactionInfo = 52,
    Faction = 53,      ///< guild list of a player without a guild
    FactionItem = 54,  ///< the player's own guild
    FactionList = 55,
    FactionApplyList = 56,
    FactionMemberList = 57,
    FactionRecord = 58,
    Marriage = 59,
    MarriageHero = 60,  ///< match-making
    Ranking = 61,
    TeamList = 62,
    SouShen = 63,     ///< team room
    SystemSet = 100,  ///< settings
};

}  // namespace qiv
