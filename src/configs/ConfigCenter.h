#pragma once

#include <vector>

#include "configs/ClientTables.h"
#include "configs/CultivationTables.h"
#include "configs/GlobalConfig.h"
#include "configs/HeroTables.h"
#include "configs/ItemTables.h"
#include "configs/QuestTables.h"
#include "configs/RewardTables.h"
#include "configs/SocialTables.h"
#include "configs/WorldTables.h"

namespace qiv {

/// Owns one of every data table. They are loaded once, after the texts, and outlast a logout.
class ConfigCenter {
public:
    static ConfigCenter& sharedConfigCenter();

    /// Loads every table afresh. One whose file cannot be read stays empty.
    void init();
    void close();

    /// Every table, in the order of loading.
    std::vector<ConfigTable*> all();

    OnlineGiftConfig onlineGift;
    RoleNameConfig roleName;
    HeroConfig hero;
    HeroParamConfig heroParam;
    LevelExpConfig levelExp;
    MapConfig map;
    NPCConfig npc;
    MapNPCConfig mapNpc;
    HotspotConfig hotspot;
    ZhenfaConfig zhenfa;
    SpellConfig spell;
    InstanceConfig instance;
    InstanceFloorConfig instanceFloor;
    MonsterConfig monster;
    ItemConfig item;
    NPCShopConfig npcShop;
    TaskConfig task;
    ComposeConfig compose;
    PracticeConfig practice;
    ChannelConfig channel;
    SealConfig seal;
    AlchemyConfig alchemy;
    SpiritConfig spirit;
    YuanyingConfig yuanying;
    GlobalConfig global;
    VIPConfig vip;
    BuyCurrencyConfig buyCurrency;
    NewbieConfig newbie;
    TournamentConfig tournament;
    ActivityConfig activity;
    LoginConfig login;
    OnlinedrawConfig onlinedraw;
    CheckinConfig checkin;
    SoundConfig sound;
    FlowerConfig flower;
    BossConfig boss;
    EscortConfig escort;
    GuildConfig guild;
    EmoteConfig emote;
    DescribeConfig describe;
    MarryConfig marry;
    TeamInstanceConfig teamInstance;
};

/// The shared tables, for reading.
inline const ConfigCenter& tables() {
    return ConfigCenter::sharedConfigCenter();
}

}  // namespace qiv
