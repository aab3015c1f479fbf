/*
 * Applies the server's hero messages to the player's hero list, then posts notes so that the
 * windows can refresh. The first info list and later single updates share one path: both copy a
 * record through store, which also mirrors the main hero into the player. Replies to recruiting,
 * practice and sealing check the result first and change nothing when it is not zero. Handlers are
 * reached through the table at the end, whose rows decode the whole message before the call.
 */
#include "engine/Notifications.h"
#include "handlers/Modules.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTaskManager.h"
#include "protocol/HeroMessages.h"
#include "services/Hints.h"
#include "services/SoundManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// Each of these codes has its own text: result 2, for instance, shows STRING_RECRUIT_COPPER.
constexpr Failures kRecruitErrors{
    .named = {{1, "STRING_RECRUIT_PRESTIGE"}, {2, "STRING_RECRUIT_COPPER"}, {3, "STRING_RECRUIT_COUNT"}}};
constexpr Failures kSealErrors{.numbered = "ERROR_HERO_SEAL", .last = 1};
// Tested apart from the other failures because its text needs the name of the money.
constexpr int kPracticeLacksMoney = 1;

// Overwrites the hero's fields with the record but leaves heroId alone, so the hero must already
// carry its id. The main hero goes on to update the player's own id and level; a companion stops
// before that.
void store(const Protocol_HeroInfo& record, CUserHero& hero) {
    hero.isMain = !record.companion;
    hero.recruitState = record.recruitState;
    hero.level = record.level;
    hero.exp = record.exp;
    hero.spellId = record.spellId;
    hero.extraValue = record.extraValue;
    std::ranges::copy(record.attribs, hero.attribs.begin());
    hero.practiceValues = record.practiceValues;
    hero.sealCounts = record.sealCounts;
    hero.setFightLevel(record.fightLevel);
    if (!hero.isMain) return;
    player().setHeroId(hero.heroId);
    player().level = hero.level;
}

// A main hero's record also makes that hero the selected one. The list note waits until the
// records are all stored, so a push of five heroes posts it once and an empty push not at all.
void GC_SEND_USER_HERO_INFO_Handler(const UserHeroInfoPush& push) {
    for (const Protocol_HeroInfo& record : push.records) {
        store(record, player().addHero(record.heroId));
        if (record.companion) continue;
        player().selectedHeroId = record.heroId;
        post(note::SELF_MAIN_HERO_CHANGE);
        NewbieManager::sharedManager().onSelfHeroData();
    }
    if (!push.records.empty()) post(note::SELF_HERO_LIST_CHANGE);
    player().updateHeroCount();
}

// Ids alone arrive here, so the heroes' other fields wait for a message that carries full records.
void GC_HERO_UPDATE_LIST_Handler(const HeroUpdateListPush& push) {
    for (const int heroId : push.records) player().addHero(heroId);
    if (!push.records.empty()) post(note::SELF_HERO_LIST_CHANGE);
}

// Unlike the info list, this adds no hero: an id that is not in the list is ignored.
void GC_HERO_INFO_UPDATE_Handler(const HeroInfoUpdatePush& push) {
    CUserHero* hero = player().getHero(push.record.heroId);
    if (!hero) return;
    // Must be read before store overwrites the level, or no rise could be seen.
    const int oldLevel = hero->level;
    store(push.record, *hero);
    if (hero->isMain) {
        post(note::SELF_MAIN_HERO_CHANGE);
        // An old level of 0 counts as not yet known: 0 to 12 is a first fill, while 11 to 12
        // dispatches a level-up.
        if (oldLevel != 0 && oldLevel < hero->level) player().dispatchLevelup(oldLevel, hero->level);
    }
    post(note::SELF_HERO_LIST_CHANGE);
    player().updateHeroCount();
    player().recaculateTotalFightLevel();
}

void GC_HERO_RECRUIT_Handler(const HeroRecruitReply& reply) {
    if (reply.result != 0) return showFailure(kRecruitErrors, reply.result);
    // The success text needs the hero's name, so an unknown hero ends the handler without sound or
    // note.
    CUserHero* hero = player().getHero(reply.heroId);
    if (!hero) return;
    SoundManager::sharedManager().playEffect(Sound::Recruit);
    hero->recruitState = RecruitState::Recruited;
    TextHintManager::sharedManager().pushText(tr("STRING_RECRUIT_SUCCESS") + hero->getName_UTF8());
    post(note::SELF_HERO_LIST_CHANGE);
    player().tasks().onRecruitHero(reply.heroId);
}

// A slot's index is the position: the hero in the third slot gets 2. Slots whose id finds no hero
// are skipped. Positions are written before the total fight level is worked out again.
void GC_HERO_STAGE_LOCATION_STATE_Handler(const HeroStageLocationStatePush& push) {
    for (int position = 0; position < std::ssize(push.slots); ++position) {
        if (CUserHero* hero = player().getHero(push.slots[position].heroId)) hero->position = position;
    }
    player().recaculateTotalFightLevel();
    post(note::ZHENFA_LOCATION_UPDATE);
}

// The values are held as the player's practice result; the hero itself is not touched here.
void GC_HERO_PRACTICE_Handler(const HeroPracticeReply& reply) {
    if (reply.result == kPracticeLacksMoney) return showHint("ERROR_PRACTICE", I18N::getMoneyName(reply.moneyType));
    if (reply.result != 0) return showHint(kUnknownError);
    player().practiceResult = reply.values;
    post(note::HERO_PRACTICE_RESULT);
}

void GC_HERO_SEAL_Handler(const HeroSealReply& reply) {
    if (reply.result != 0) return showFailure(kSealErrors, reply.result);
    SoundManager::sharedManager().playEffect(Sound::Seal);
    showHint("ERROR_HERO_COMPLETE");
}

}  // namespace

// The handlers are private to this source file, so a new one is called only once it has a row
// here.
HandlerTable heroHandlers() {
    return {
        on<GC_SEND_USER_HERO_INFO_Handler>("MS_GC_SEND_USER_HERO_INFO"),
        on<GC_HERO_UPDATE_LIST_Handler>("MS_GC_HERO_UPDATE_LIST"),
        on<GC_HERO_INFO_UPDATE_Handler>("MS_GC_HERO_INFO_UPDATE"),
        on<GC_HERO_RECRUIT_Handler>("MS_GC_HERO_RECRUIT"),
        on<GC_HERO_STAGE_LOCATION_STATE_Handler>("MS_GC_HERO_STAGE_LOCATION_STATE"),
        on<GC_HERO_PRACTICE_Handler>("MS_GC_HERO_PRACTICE"),
        on<GC_HERO_SEAL_Handler>("MS_GC_HERO_SEAL"),
    };
}

}  // namespace qiv
