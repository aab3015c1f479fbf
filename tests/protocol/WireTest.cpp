/*
 * Feeds handwritten bytes to the decoders and compares the fields that come out; a few cases
 * encode a message and compare the bytes instead. A message opens with eight bytes of header: four
 * for the whole length, low byte first, then four that tell which message it is. In the hex
 * strings a pair of digits is one byte, `61*20` repeats a byte and `'Li` stands for letters. The
 * filler ee sits where no expectation looks, so a field read at a wrong offset shows up as a wrong
 * value. Decoding gives an empty result when the bytes do not fit the message.
 */
#include <gmock/gmock.h>

#include "protocol/ArenaMessages.h"
#include "protocol/Broadcasts.h"
#include "protocol/EscortMessages.h"
#include "protocol/HeroData.h"
#include "protocol/HeroMessages.h"
#include "protocol/InstanceMessages.h"
#include "protocol/ItemMessages.h"
#include "protocol/SceneMessages.h"
#include "protocol/TaskMessages.h"
#include "protocol/TeamMessages.h"
#include "protocol/UserMessages.h"
#include "tests/support/Hex.h"

namespace qiv {
namespace {

// Puts a one-byte type and the eight-byte id 9 between the header and the body. The length in the
// header stays zero, so these cases also show that decoding a broadcast does not depend on it.
WireBytes broadcast(const std::string& type, const std::string& body) {
    return hex("00*4 00 07 01 00 " + type + " 09 00*7 " + body);
}

TEST(Wire, RecordsAreReadAtTheirOffsets) {
    // The record takes 90 bytes, which with the header makes 98, or 62 in hex. A name fills 22
    // bytes however short it is, hence the 20 zeros after `'Li`. The user code fe ff*7 is a signed
    // eight-byte number, -2.
    const auto enter =
        decode<ScenePlayerEnterPush>(hex("62 00*3 02 02 01 00  fe ff*7 'Li 00*20 05 00*3 ee*3 3c 'Jade 00*18 ee*4 02 "
                                         "01 ee*12 90 01 00 00 e8 03 00 00 f6 ff ff ff"));
    ASSERT_TRUE(enter);
    const Protocol_ScenePlayerInfo& user = enter->record;
    EXPECT_EQ(std::tie(user.userCode, user.nickname, user.heroId, user.level, user.guildName, user.group, user.speed),
              std::tuple(-2, "Li", 5, 60, "Jade", 2, 400));
    EXPECT_EQ(user.state, ScenePlayerState::Seated);
    EXPECT_EQ(user.position, (CPoint{1000, -10}));

    // The position c8 has to come out as 200, so that byte is read unsigned. The 76 zeros are 19
    // attributes of four bytes, which puts the 09 into attribs[19].
    const auto update = decode<ItemUpdatePush>(
        hex("79 00*3 01 05 01 00 01 01  04 07 00*7 c8 22 11 00*6 65 00*3 03 0a 00*3 00*76 09 00*3 02 00*3"));
    ASSERT_TRUE(update);
    const Protocol_Item& item = update->records.at(0);
    EXPECT_EQ(std::tie(item.ownerHeroId, item.position, item.code, item.itemId, item.count, item.price,
                       item.attribs[19], item.strengthenLevel),
              std::tuple(7, 200, 0x1122, 101, 3, 10, 9, 2));

    const auto hero = decode<HeroInfoUpdatePush>(hex(
        "8e 00*3 02 03 01 00  0b 00*3 07 02 1e 64 00*3 05 00*3 ff ff 00*80 00*8 08 00*3 00*7 04 00*13 2c 01 00 00"));
    ASSERT_TRUE(hero);
    const Protocol_HeroInfo& info = hero->record;
    EXPECT_EQ(std::tie(info.companion, info.level, info.exp, info.spellId, info.extraValue, info.practiceValues[2],
                       info.sealCounts[1][0], info.fightLevel),
              std::tuple(true, 30, 100, 5, -1, 8, 4, 300));
}

TEST(Wire, ShortMessagesAndOverstatedCountsGiveNothingWhileLongOnesPass) {
    const WireBytes whole = hex("11 00*3 01 08 01 00 02 05 00*3 06 00*3");
    // The message is 17 bytes long, so this cuts it to every length from 0 to 16, through the
    // header, the count and both numbers.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(decode<TaskActivateListPush>(WireView(whole).first(size))) << size;
    }
    EXPECT_THAT(decode<TaskActivateListPush>(whole)->records, testing::ElementsAre(5, 6));
    EXPECT_FALSE(decode<TaskAcceptReply>(whole)) << "another id";
    // A count of ff claims 255 numbers where only two follow, and the whole message is refused
    // rather than read in part.
    EXPECT_FALSE(decode<TaskActivateListPush>(hex("11 00*3 01 08 01 00 ff 05 00*3 06 00*3")));
    EXPECT_TRUE(decode<TaskActivateListPush>(hex("11 00*3 01 08 01 00 01 05 00*3 ee*4")));
    EXPECT_EQ(decode<TeamUpdatePush>(hex("0d 00*3 08 12 01 00 01 07 00*3"))->team.teamId, 7) << "only the id is read";
}

TEST(Wire, TextsAreCutWhenWrittenAndEndWithTheirFieldWhenRead) {
    // Of the 30 letters, 20 stay in front of a zero byte, and the last byte of the 22-byte field
    // still carries a letter. Reading must therefore stop at the first zero.
    EXPECT_EQ(encode(CreateUserRequest{std::string(30, 'a'), 3, true}), hex("20 00*3 01 01 01 00 61*20 00 61 03 01"));
    // With no zero in the field the name ends at the field's edge, and the 03 behind it is not
    // taken for text. The same 22 letters give only 20 for the guard's name below.
    EXPECT_EQ(decode<CreateUserRequest>(hex("20 00*3 01 01 01 00 61*22 03 01"))->nickname, std::string(22, 'a'));
    EXPECT_EQ(decode<EscortInviteGuardReply>(hex("1f 00*3 05 10 01 00 00 61*22"))->guardName, std::string(20, 'a'));
}

TEST(Wire, ResultCountsAreClampedToTheirSlots) {
    // The byte c8 claims 200 heroes, yet nine come out. Unlike an overstated list count, this one
    // does not fail the message, and the items behind the hero slots are still found at their
    // place.
    const auto result = decode<InstanceFightResultPush>(hex("ab 00*3 03 06 01 00 00*9 c8 00*72 01 05 00*3 02 00*75"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->heroes.size(), 9u);
    EXPECT_THAT(result->items, testing::ElementsAre(Protocol_ItemCount{5, 2}));
}

TEST(Wire, LongListsAreSplitIntoFramesAndOnlyTheFinalOneIsLast) {
    // At 90 bytes a record, 45 records make 4050 bytes. The 256 task numbers further down need
    // only 1024, so there it is the one-byte count, not the size, that forces a second frame.
    const auto batches = encodeBatches(ScenePlayerListPush{.records = std::vector<Protocol_ScenePlayerInfo>(100)});
    std::vector<std::pair<bool, std::size_t>> seen;
    for (const WireBytes& batch : batches) {
        const auto list = decode<ScenePlayerListPush>(batch);
        seen.emplace_back(list->last, list->records.size());
    }
    EXPECT_EQ(seen, (decltype(seen){{false, 45}, {false, 45}, {true, 10}}));
    EXPECT_EQ(encodeBatches(TaskActivateListPush{std::vector<int>(256)}).size(), 2u) << "a count is one byte";
    // An empty list still yields one frame, marked as last and with a count of 0, so the receiver
    // learns that the list has ended.
    EXPECT_EQ(encodeBatches(ScenePlayerListPush{}), std::vector(1, hex("0a 00*3 01 02 01 00 01 00")));
}

TEST(Wire, TopUsersTakeTheirHeroIdsFromALongMessageOnly) {
    const auto heroIds = [](const std::string& tail) {
        // Two records take the first 80 bytes, and the hero ids start 1200 bytes after the count.
        // An id that is absent or incomplete becomes 1: the lone 06 is not enough for the second.
        const auto reply = decode<TournamentTopUserReply>(hex("00*4 05 0a 01 00 02 00*80 " + tail));
        return std::pair(reply->records.at(0).heroId, reply->records.at(1).heroId);
    };
    EXPECT_EQ(heroIds(""), std::pair(1, 1));
    EXPECT_EQ(heroIds("00*1120"), std::pair(1, 1));
    EXPECT_EQ(heroIds("00*1120 05 00*3 06"), std::pair(5, 1));
    EXPECT_EQ(heroIds("00*1120 05 00*3 06 00*3"), std::pair(5, 6));
}

TEST(Broadcasts, CountedTextsAreCutButSkippedWhole) {
    // The text announces 250 letters (fa 00) and is kept to 200, but reading goes on behind the
    // 250th, or the sender code 42 would be lost. A name length of ff ff gives an empty name.
    const WireBytes bytes = broadcast("00", "02 fa 00 61*250 2a 00*7 ff ff 03 00*3 04 05 03");
    EXPECT_EQ(broadcastTypeOf(bytes), BroadcastType::Chat);
    const auto line = decode<ChatBroadcast>(bytes);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, std::string(200, 'a'));
    EXPECT_EQ(std::tie(line->id, line->senderCode, line->senderName, line->heroId, line->kind),
              std::tuple(9, 42, "", 3, 3));
    EXPECT_FALSE(decode<ChatBroadcast>(WireView(bytes).first(bytes.size() - 1)));
    EXPECT_FALSE(decode<DayResetBroadcast>(bytes));
}

TEST(Broadcasts, TheKindDecidesWhatFollows) {
    const auto damage = decode<BossBroadcast>(broadcast("0a", "07 00 05 0f 00*3 01 00 'A 03 00*3 00*12"));
    EXPECT_EQ(std::tie(damage->bossId, damage->value, damage->ranking[0].name, damage->ranking[0].damage),
              std::tuple(7, 15, "A", 3));
    const auto raid = decode<EscortBroadcast>(broadcast("0b", "05 01 00*3 02 00*3 ee*8 01 00 'B 01"));
    EXPECT_EQ(std::tie(raid->prestige, raid->copper, raid->name, raid->lost), std::tuple(1, 2, "B", true));
    const auto levelUp = decode<MarryBroadcast>(broadcast("15", "03 01 00 'A 04 01 00 'B"));
    EXPECT_EQ(std::tie(levelUp->name, levelUp->level, levelUp->partnerName), std::tuple("A", 4, "B"));

    const std::string names = "ee 01 00 'A ee 01 00 'B ";
    // The two bodies differ by one byte. Three bytes behind the flag are too few for a rank, which
    // reads as a new top; four bytes give rank 3.
    EXPECT_EQ(decode<ArenaBroadcast>(broadcast("12", names + "01 03 00*2"))->change, ArenaBroadcast::Change::NewTop);
    EXPECT_EQ(decode<ArenaBroadcast>(broadcast("12", names + "01 03 00*3"))->rank, 3);
}

TEST(HeroData, PartsMayBeMissingButCountsMayNotLie) {
    // Three counted lists come first, the second one empty here, then two texts with four-byte
    // lengths. The partner's length ff*4 overruns the data and yields what is left, "cd".
    const auto data =
        decodeHeroData(hex("01 00*3 05 00*27 03 00*83  00*4  01 00*3 05 00*3 07 00*15  02 00*3 'ab ff*4 'cd"));
    ASSERT_TRUE(data);
    EXPECT_EQ(std::tie(data->heroes.at(0).place, data->spirits.at(0).slot, data->guildName, data->partnerName),
              std::tuple(3u, 7u, "ab", "cd"));
    // Twelve zeros are three empty lists with no texts after them, which is accepted. A list count
    // of ff*4 is refused.
    EXPECT_TRUE(decodeHeroData(hex("00*12")));
    EXPECT_FALSE(decodeHeroData(hex("ff*4 00*200")));
}

}  // namespace
}  // namespace qiv
