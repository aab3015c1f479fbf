#pragma once

namespace qiv {

/// The features that the tutorial unlocks and the controls that it points at, as its table numbers them.
enum class GuideUiId {
    None = 0,  ///< Of a navigation button that is always open.

    // Features, each with its button in the navigation menu, among the function keys or in a window.
    Hero = 1,
    Bag = 2,
    Shop = 3,
    Strengthen = 4,
    Practice = 5,
    Recruit = 6,
    Formation = 7,
    Seal = 8,
    Friends = 10,
    Meridians = 11,
    Arena = 12,
    Alchemy = 13,
    BuyCopper = 15,
    SkillList = 16,
    Spirits = 17,
    SitDown = 18,
    Guild = 19,
    Escort = 20,
    TeamInstance = 23,
    GuildWar = 24,
    Boss = 25,
    EliteInstance = 26,
    Helper = 27,
    Ranking = 28,
    Activities = 29,
    CheckIn = 30,
    FirstTopUp = 31,
    Lottery = 32,
    Synthesis = 33,
    AutoFight = 34,
    Marriage = 35,

    // Steps inside a feature's window: the feature's number in the hundreds.
    HeroClose = 101,
    BagCell = 201,
    BagClose = 202,
    ShopCell = 301,
    ShopClose = 302,
    StrengthenButton = 401,
    StrengthenClose = 402,
    PracticeButton = 501,
    PracticeSave = 502,
    PracticeClose = 503,
    RecruitCell = 601,
    RecruitButton = 602,
    RecruitClose = 603,
    FormationBench = 701,
    FormationPlace = 702,
    FormationClose = 703,
    SealPoint0 = 801,
    SealTab1 = 802,
    SealPoint1 = 803,
    SealTab2 = 804,
    SealPoint2 = 805,
    SealButton = 806,
    SealClose = 807,
    MeridianPoint = 1101,
    MeridianUpgrade = 1102,
    MeridianClose = 1103,
    AlchemyStove = 1300,
    AlchemyCopperPill = 1301,
    AlchemyExpPill = 1302,
    AlchemyBrew = 1303,
    AlchemyClose = 1304,
    BuyButton = 1501,
    BuyClose = 1502,
    PropertyButton = 1601,
    PropertySkill = 1602,
    PropertyClose = 1603,

    AlertConfirm = 10000,
    ItemOperate = 10001,  ///< The main button of the item tooltip.
};

/// Where a registered control lies.
enum class GuideUiType { NavigationKey = 1, NavigationMenu = 2, Window = 3 };

}  // namespace qiv
