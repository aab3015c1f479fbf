/*
 * Holds the one set of tables and loads or empties them through a single list. `init` first closes
 * them all, so a reload starts from fresh counts and invalidates pointers handed out before.
 */
#include "configs/ConfigCenter.h"

#include "engine/Singleton.h"

namespace qiv {

ConfigCenter& ConfigCenter::sharedConfigCenter() {
    return singleton<ConfigCenter>();
}

void ConfigCenter::init() {
    close();
    for (ConfigTable* table : all()) {
        if (const std::string_view file = table->format().file; !file.empty()) table->loadFile(file);
    }
}

void ConfigCenter::close() {
    for (ConfigTable* table : all()) table->close();
}

// A table left out here is neither loaded nor closed, so each new member needs its entry.
std::vector<ConfigTable*> ConfigCenter::all() {
    return {&onlineGift, &roleName, &hero,     &heroParam,  &levelExp, &map,           &npc,
            &mapNpc,     &hotspot,  &zhenfa,   &spell,      &instance, &instanceFloor, &monster,
            &item,       &npcShop,  &task,     &compose,    &practice, &channel,       &seal,
            &alchemy,    &spirit,   &yuanying, &global,     &vip,      &buyCurrency,   &newbie,
            &tournament, &activity, &login,    &onlinedraw, &checkin,  &sound,         &flower,
            &boss,       &escort,   &guild,    &emote,      &describe, &marry,         &teamInstance};
}

}  // namespace qiv
