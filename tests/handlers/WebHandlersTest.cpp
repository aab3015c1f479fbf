/*
 * Packs a HeroData into wire bytes, hands them to the web handlers and checks what lands in the
 * player's model: the viewed heroes with their items and spirits, and the guild name. An observer
 * counts the announcements, so the tests can tell that listeners hear of a failed answer as well
 * as of a good one. The last test feeds in an arena history and reads the model from inside the
 * observer.
 */
#include "handlers/WebHandlers.h"

#include <gtest/gtest.h>

#include "configs/ConfigCenter.h"
#include "engine/Notifications.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSpiritManager.h"
#include "model/user/CUserTournamentManager.h"
#include "network/WebAnswers.h"
#include "protocol/HeroData.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

class ViewedPlayer : public testing::Test {
protected:
    ViewedPlayer() {
        I18N::preInit();
        ConfigCenter::sharedConfigCenter().init();
    }

    HeroData data{.heroes = {{.heroId = 2, .level = 40, .fightLevel = 900, .place = 5, .attribs = {7}},
                             {.heroId = 11, .kind = 1}},
                  .items = {{.heroId = 2, .slot = 6, .itemId = 101, .price = 80, .strengthenLevel = 3}},
                  .spirits = {{.heroId = 11, .slot = 7, .spiritId = 1, .level = 4}},
                  .guildName = "\xC7\xE0\xD4\xC6"};
    int announced = 0;
    // Members are destroyed in reverse order, so the subscription goes before the counter that its
    // callback writes to.
    Subscription observer = addObserver(note::OTHER_HERO_LIST_CHANGE, [this](const Payload&) { ++announced; });
};

TEST_F(ViewedPlayer, AnAnswerFillsItAndTheNextReplacesIt) {
    EXPECT_TRUE(webHandlers().onHeroInfo(pack(data)));
    ASSERT_EQ(announced, 1);
    const CUserHero& main = player().viewedHeroes.at(2);
    const CUserHero& companion = player().viewedHeroes.at(11);
    EXPECT_TRUE(main.isMain && main.isRecruited() && !companion.isMain && !companion.isPlaced());
    // The place on the wire counts from one and the position from zero, so place 5 is read back as
    // position 4.
    EXPECT_EQ(std::tie(main.level, main.fightLevel, main.position, main.attribs[0]), std::tuple(40, 900, 4, 7));
    // The key of a worn thing is ten times the hero's id plus the slot: 2 * 10 + 6 = 26 for the
    // item, 11 * 10 + 7 = 117 for the spirit.
    EXPECT_EQ(main.getEquipment(6), 26);
    const CUserItem* item = player().items().getOtherItem(26);
    ASSERT_TRUE(item);
    EXPECT_EQ(std::tie(item->itemId, item->price, item->strengthenLevel), std::tuple(101, 80, 3));
    EXPECT_EQ(companion.getSpirit(7), 117);
    EXPECT_TRUE(player().spirits().getOtherSpirit(117));
    EXPECT_EQ(player().viewedGuildName, "青云");

    // An answer without heroes must still clear the heroes, items, spirits and guild name of the
    // one before.
    webHandlers().onHeroInfo(WireBytes(12));
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(player().viewedHeroes.empty() && player().viewedGuildName.empty());
    EXPECT_FALSE(player().items().getOtherItem(26) || player().spirits().getOtherSpirit(117));
}

TEST_F(ViewedPlayer, AnAnswerThatDoesNotHoldTogetherFailsButIsShownUpToItsFault) {
    WireBytes cut = pack(data);
    cut.resize(150);
    for (const WireBytes& body : {cut, WireBytes(8, 0xFF)}) {
        EXPECT_FALSE(webHandlers().onHeroInfo(body));
        EXPECT_TRUE(player().viewedHeroes.empty());
    }
    // A record of a hero that the answer lacks, or of a slot beyond a hero's, ends the reading there.
    const HeroDataItem& worn = data.items[0];
    // The good item comes first, so its key 26 shows that records before the fault are kept. Slot
    // 6 holds an item but 7 is too high; for a spirit 7 still fits and 8 does not.
    for (const HeroData& faulty :
         {HeroData{.heroes = data.heroes, .items = {worn, {.heroId = 3}}},
          HeroData{.heroes = data.heroes, .items = {worn, {.heroId = 2, .slot = 7}}},
          HeroData{.heroes = data.heroes, .items = {worn}, .spirits = {{.heroId = 2, .slot = 8}}}}) {
        EXPECT_FALSE(webHandlers().onHeroInfo(pack(faulty)));
        EXPECT_EQ(player().viewedHeroes.size(), 2u);
        EXPECT_EQ(player().viewedHeroes.at(2).getEquipment(6), 26);
    }
    // Each time the window hears of it, so that it never goes on showing the heroes of an earlier answer.
    EXPECT_EQ(announced, 5);
}

TEST(WebArenaHistory, ReplacesTheOldOneBeforeItIsAnnounced) {
    const auto& history = player().tournament().history;
    player().tournament().addHistory({});
    std::vector<std::int64_t> seen;
    const auto observer = addObserver(note::TOURNAMENT_HISTORY_CHANGE, [&](const Payload&) {
        for (const TournamentHistory& fight : history) seen.push_back(fight.getBattleId());
    });
    // The date fills the upper 32 bits of the battle id and the index the lower 32. The index must
    // be widened without its sign: -1 becomes 0xFFFFFFFF, where a sign-extended -1 would overwrite
    // the date.
    webHandlers().onArenaHistory(*readArenaHistory(R"([{"Date":2,"Index":-1}])"));
    EXPECT_EQ(seen, std::vector<std::int64_t>{0x2'FFFFFFFF});
}

}  // namespace
}  // namespace qiv
