#pragma once

#include "configs/BaseAttribs.h"
#include "devserver/World.h"
#include "protocol/HeroMessages.h"

namespace qiv::devserver {

/// Indices into `BaseAttribs`.
enum Attrib {
    kMorale = 3,
    kHealth,
    kAttack,
    kDefence,
    kSkillAttack,
    kSkillDefence,
    kSpeed = 11,
    kDodge = 13,
    kCritical,
    kBlock = 16,
    kCriticalDamage = 18,
    kCounter
};

struct Hero {
    static constexpr int kNotPlaced = -1;

    int id = 0;
    RecruitState recruitState = RecruitState::Recruitable;
    int level = 1;
    int exp = 0;
    int position = kNotPlaced;
    std::array<std::int32_t, 3> practiceValues{};
    std::array<std::array<std::uint8_t, 7>, 3> sealCounts{};

    bool isRecruited() const { return recruitState == RecruitState::Recruited; }
    bool isPlaced() const { return position != kNotPlaced; }
};

/// The main hero, and every hero that can be recruited.
struct Party {
    std::map<int, Hero> heroes;
    std::array<std::uint8_t, 20> channelLevels{};
};

Hero& mainHero(Account& account);
/// Null unless the hero is recruited.
Hero* findHero(Account& account, std::int64_t heroId);
int levelOf(Account& account);

/// What a hero of that level has by nature.
BaseAttribs naturalAttribs(int heroId, int level);
/// The same, with all that the hero wears and has learnt.
BaseAttribs attribsOf(Account& account, const Hero& hero);
Protocol_HeroInfo recordOf(Account& account, const Hero& hero);
/// The player's power as the game shows it in the heads-up display.
int powerOf(Account& account);

/// Call it after any change to the hero or to what it wears.
void sendHero(Account& account, const Hero& hero);
void grantExp(Account& account, Hero& hero, int exp);

}  // namespace qiv::devserver
