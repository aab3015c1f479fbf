#pragma once

namespace qiv {

/// The effect ids of "data/Sound_conf.csv".
enum class Sound {
    DialogOpen = 1,   ///< A dialog or panel opens, or a role is picked.
    DialogClose = 2,  ///< A dialog or panel closes.
    ItemAction = 3,   ///< An item is used, traded or dropped.
    ItemGained = 4,
    EquipmentGained = 6,
    Equip = 7,
    PopupNotify = 10,
    CardFlip = 11,
    CheckIn = 12,
    LevelUp = 13,
    DrawShake = 14,
    DrawUpgrade = 15,
    FightHurt = 18,
    FightAttack = 19,
    MaleDies = 22,
    FemaleDies = 23,
    Seal = 25,
    Recruit = 26,
    Strengthen = 27,
    TaskAccepted = 28,
    TaskFinished = 29,
    NpcTalk = 30,
    NavigationMenu = 31,
    ChannelUpgrade = 32,
};

}  // namespace qiv
