/*
 * Pins the wire layout of the server's messages without a connection, in two complementary ways.
 * The first test encodes default-built messages and compares id and length; messages with a list
 * get two records, so that the width of a record counts too. The second test decodes records and
 * messages from bytes that hold their own offset, so the first byte of a field tells where it was
 * read. The length reveals a missing or widened field, the offsets reveal fields that traded
 * places.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "protocol/ActivityMessages.h"
#include "protocol/AlchemyMessages.h"
#include "protocol/ArenaMessages.h"
#include "protocol/BattleMessages.h"
#include "protocol/ChatMessages.h"
#include "protocol/EscortMessages.h"
#include "protocol/FriendMessages.h"
#include "protocol/GuildMessages.h"
#include "protocol/HeroMessages.h"
#include "protocol/InstanceMessages.h"
#include "protocol/ItemMessages.h"
#include "protocol/RankMessages.h"
#include "protocol/SceneMessages.h"
#include "protocol/SocialMessages.h"
#include "protocol/SpiritMessages.h"
#include "protocol/TaskMessages.h"
#include "protocol/TeamMessages.h"
#include "protocol/UserMessages.h"

namespace qiv {
namespace {

// Finds the list of a message by the name of its member, so that one expectLayout serves messages
// that name their lists differently. It returns a reference, since the caller resizes the list in
// place.
template <class Message>
auto& listOf(Message& message) {
    // The branches are tried in order at compile time and the others are discarded, so a message
    // needs only one of the three members. If it had several, records would win over rewards, and
    // rewards over floors.
    if constexpr (requires { message.records; }) {
        return message.records;
    } else if constexpr (requires { message.rewards; }) {
        return message.rewards;
    } else {
        // The last branch has no check of its own: a message with none of the three names does not
        // compile, which shows that a new name needs a branch here.
        return message.floors;
    }
}

// Both checks are EXPECT, so a wrong id does not hide a wrong size. The id is printed in hex to
// match the way it is written in the list of messages.
void expectFrame(const WireBytes& bytes, std::uint32_t id, std::size_t size) {
    EXPECT_EQ(messageIdOf(bytes), MessageId{id});
    EXPECT_EQ(bytes.size(), size) << std::hex << id;
}

// For messages of fixed size. The number of arguments picks between this overload and the next.
template <class Message>
void expectLayout(std::uint32_t id, std::size_t size) {
    expectFrame(encode(Message{}), id, size);
}

// For messages that end up longer with each record. The empty size covers the header and all that
// is sent even without records.
template <class Message>
void expectLayout(std::uint32_t id, std::size_t emptySize, std::size_t recordSize) {
    Message message;
    // Two default-built records make the width of a record part of the result: ScenePlayerListPush
    // must give 10 + 2 * 90 = 190 bytes. An empty list would say nothing about its records.
    listOf(message).resize(2);
    expectFrame(encode(message), id, emptySize + 2 * recordSize);
}

// The cast keeps the lowest byte, which is the first one on the wire because numbers are little
// endian. A 4 byte field at offset 12 holds 0c 0d 0e 0f, reads as 0x0f0e0d0c and gives 12 again.
int firstByte(WireScalar auto value) {
    return static_cast<std::uint8_t>(value);
}

// Needs a text that is not empty, since at(0) throws otherwise. A char can be signed, so this
// suits offsets below 128; the text fields listed below start at 75 or earlier.
int firstByte(const std::string& text) {
    return text.at(0);
}

/// The first byte of each field, which in `expectOffsets` is where the field lies.
std::vector<int> offsets(const auto&... fields) {
    // Keeps the order of its arguments, so each lambda must name the fields in the order of its
    // expected offsets. The overloads of firstByte let numbers and text mix.
    return {firstByte(fields)...};
}

/// Reads `Layout` from bytes that each hold their own offset: in the message if it is one, else in the record.
template <class Layout>
void expectOffsets(const std::vector<int>& expected, auto offsetsOf) {
    // The buffer has to hold the longest layout read from it; GuildInfoReply alone takes 277
    // bytes.
    WireBytes bytes(512);
    // A byte counts only to 255, so from position 256 on the values start again at 0. An expected
    // offset must therefore stay below 256; the highest one used is 94.
    std::iota(bytes.begin(), bytes.end(), 0);
    WireReader wire(bytes);
    // A type with kId is a whole message, whose own fields begin after the header. Skipping the
    // header makes its offsets count from the start of the frame, so the first field lies at 8,
    // while those of a record count from 0.
    if constexpr (requires { Layout::kId; }) wire(field::unused(kWireHeaderSize));
    Layout layout;
    wire(layout);
    // The type name tells which layout failed, as the comparison itself prints only two lists of
    // numbers.
    EXPECT_EQ(offsetsOf(layout), expected) << typeid(Layout).name();
}

// With one number it is the length of the whole frame; with two, the length without records and
// the width of one record. Both include what the header takes, 8 bytes, only in the first number.
TEST(ReplyLayout, EveryServerMessageHasItsIdAndSize) {
    expectLayout<LoginReply>(0x10100, 13);
    expectLayout<CreateUserReply>(0x10101, 9);
    expectLayout<UserBasicInfoPush>(0x10102, 266);
    expectLayout<CurrencyUpdatePush>(0x10103, 33);
    expectLayout<VipUpdateReply>(0x10104, 14);
    expectLayout<BuyCopperReply>(0x10105, 13);
    expectLayout<BuyEnergyReply>(0x10106, 13);
    expectLayout<UserSceneInfoPush>(0x10200, 24);
    expectLayout<ScenePlayerListPush>(0x10201, 10, 90);
    // Agrees with the list above it: the 8 byte header plus the 90 bytes of one player is 98. In
    // the same way the NPC push has 8 + 17 = 25.
    expectLayout<ScenePlayerEnterPush>(0x10202, 98);
    expectLayout<ScenePlayerLeavePush>(0x10203, 17);
    expectLayout<ScenePlayerMovePush>(0x10204, 29);
    expectLayout<ScenePlayerStateUpdatePush>(0x10208, 23);
    expectLayout<ScenePlayerTransportPush>(0x10209, 8);
    expectLayout<SceneNpcListPush>(0x1020A, 10, 17);
    expectLayout<SceneNpcEnterPush>(0x1020B, 25);
    expectLayout<SceneNpcStateUpdatePush>(0x1020C, 8);
    expectLayout<SceneTeamFightEndReply>(0x10215, 8);
    expectLayout<UserHeroInfoPush>(0x10300, 9, 134);
    expectLayout<HeroUpdateListPush>(0x10301, 9, 4);
    // Again the header plus one record as wide as in UserHeroInfoPush: 8 + 134 = 142.
    expectLayout<HeroInfoUpdatePush>(0x10302, 142);
    expectLayout<HeroRecruitReply>(0x10303, 13);
    expectLayout<HeroStageLocationStatePush>(0x10305, 53);
    expectLayout<HeroPracticeReply>(0x10307, 22);
    expectLayout<HeroSealReply>(0x10310, 9);
    expectLayout<BattlePreparePush>(0x10401, 913);
    expectLayout<BattleActionQueuePush>(0x10402, 9, 11);
    expectLayout<BattleResultPush>(0x10403, 9);
    expectLayout<BattleStatePush>(0x10404, 12);
    expectLayout<BattleBossFightPush>(0x10405, 17, 8);
    expectLayout<BattleBossClearCdReply>(0x10406, 9);
    expectLayout<ItemContainerExtendReply>(0x10500, 19);
    expectLayout<ItemUpdatePush>(0x10501, 10, 111);
    expectLayout<ItemActionResultPush>(0x10509, 19);
    expectLayout<ItemComposeReply>(0x10510, 9);
    expectLayout<InstanceInfoReply>(0x10600, 16);
    expectLayout<InstanceFloorInfoPush>(0x10601, 13, 3);
    expectLayout<InstanceFightReply>(0x10602, 14);
    expectLayout<InstanceFightResultPush>(0x10603, 171);
    expectLayout<InstanceAutoFlushReply>(0x10604, 14);
    expectLayout<InstanceRewardReply>(0x10605, 13);
    expectLayout<InstanceResetEliteReply>(0x10606, 13);
    expectLayout<ChatSendMsgReply>(0x10701, 9);
    expectLayout<ChatGetRewardReply>(0x10702, 8);
    expectLayout<TaskAcceptListPush>(0x10800, 9, 8);
    expectLayout<TaskActivateListPush>(0x10801, 9, 4);
    expectLayout<TaskAcceptReply>(0x10802, 13);
    expectLayout<TaskFinishReply>(0x10804, 13);
    expectLayout<FriendListPush>(0x10900, 9, 40);
    expectLayout<FriendAddReply>(0x10901, 49);
    expectLayout<FriendAlchemyStateReply>(0x10903, 9, 9);
    expectLayout<RandomUsersReply>(0x10904, 9, 36);
    expectLayout<TournamentInfoReply>(0x10A01, 20);
    expectLayout<TournamentFightReply>(0x10A02, 13);
    expectLayout<TournamentBuyFightNumReply>(0x10A03, 9);
    expectLayout<TournamentClearCdReply>(0x10A04, 9);
    // Most of this reply is there even with an empty list: 1209 bytes, to which each record adds
    // only 4.
    expectLayout<TournamentTopUserReply>(0x10A05, 1209, 4);
    expectLayout<TournamentUserListPush>(0x10A06, 9, 39);
    expectLayout<AlchemyStateReply>(0x10B00, 25);
    expectLayout<AlchemyStoveStatePush>(0x10B01, 205);
    expectLayout<AlchemyStoveUpgradeReply>(0x10B02, 10);
    expectLayout<AlchemyRefreshReply>(0x10B03, 15);
    expectLayout<AlchemyBeginReply>(0x10B04, 21);
    expectLayout<AlchemyFlushReply>(0x10B06, 10);
    expectLayout<AlchemyReapReply>(0x10B07, 19);
    expectLayout<AlchemyFireBuyReply>(0x10B08, 14);
    expectLayout<AlchemyStealReply>(0x10B09, 21);
    expectLayout<AlchemyAddWoodReply>(0x10B0A, 19);
    expectLayout<SpiritContainerInfoPush>(0x10C00, 10);
    expectLayout<SpiritInfoUpdatePush>(0x10C01, 9, 24);
    expectLayout<SpiritReadReply>(0x10C02, 9);
    expectLayout<SpiritExpansionReply>(0x10C05, 10);
    expectLayout<ActivityOnlineUpdatePush>(0x10D00, 36);
    expectLayout<ActivityGetOnlineRewardReply>(0x10D01, 9);
    expectLayout<ActivityDayRewardInfoReply>(0x10D04, 16);
    expectLayout<ActivitySendFlowerReply>(0x10D08, 14);
    expectLayout<ActivityGetFlowerCountReply>(0x10D09, 38);
    expectLayout<CardExchangeReply>(0x10D0A, 9);
    expectLayout<ActivityGetStateReply>(0x10D0B, 10, 6);
    expectLayout<ActivityGetRewardReply>(0x10D0C, 15);
    expectLayout<CheckinReply>(0x10D0D, 9);
    expectLayout<CheckinStateReply>(0x10D0E, 49);
    expectLayout<CheckinRewardReply>(0x10D0F, 9);
    expectLayout<DrawLotsReply>(0x10D11, 11);
    expectLayout<UpgradeDrawReply>(0x10D12, 9);
    expectLayout<EachDayStateReply>(0x10D13, 27);
    expectLayout<EachDayCardReply>(0x10D14, 34);
    expectLayout<EachDayRewardReply>(0x10D15, 9);
    expectLayout<GuildUserInfoPush>(0x10E00, 49);
    expectLayout<GuildCreateReply>(0x10E01, 39);
    expectLayout<GuildApplyListReply>(0x10E02, 11, 35);
    expectLayout<GuildReplyApplyReply>(0x10E03, 17);
    expectLayout<GuildInviteReply>(0x10E04, 9);
    expectLayout<GuildInviteNotifyPush>(0x10E05, 67);
    expectLayout<GuildReplyInviteReply>(0x10E06, 9);
    expectLayout<GuildMemberStateUpdatePush>(0x10E07, 39);
    expectLayout<GuildSetPostReply>(0x10E08, 9);
    expectLayout<GuildQuitReply>(0x10E09, 9);
    expectLayout<GuildDismissReply>(0x10E0A, 9);
    expectLayout<GuildSetNoticeReply>(0x10E0B, 9);
    expectLayout<GuildListReply>(0x10E0C, 14, 61);
    expectLayout<GuildApplyReply>(0x10E0D, 17);
    expectLayout<GuildInfoReply>(0x10E0E, 277);
    expectLayout<GuildMemberListReply>(0x10E0F, 18, 48);
    expectLayout<GuildEventReply>(0x10E10, 9, 106);
    // The header plus one event as wide as in GuildEventReply: 8 + 106 = 114.
    expectLayout<GuildEventNotifyPush>(0x10E11, 114);
    expectLayout<GuildPunchReply>(0x10E12, 18);
    expectLayout<GuildPartyReply>(0x10E13, 9);
    expectLayout<GuildPartyStatePush>(0x10E14, 165);
    expectLayout<EscortEnterReply>(0x11000, 50);
    expectLayout<EscortPlayerListPush>(0x11001, 10, 60);
    expectLayout<EscortRefreshReply>(0x11002, 10);
    expectLayout<EscortAddFightLevelReply>(0x11003, 13);
    expectLayout<EscortGuardListReply>(0x11004, 10, 23);
    expectLayout<EscortInviteGuardReply>(0x11005, 31);
    expectLayout<EscortInviteNotifyPush>(0x11006, 31);
    expectLayout<EscortReplyInviteReply>(0x11007, 31);
    expectLayout<EscortStartReply>(0x11008, 14);
    expectLayout<EscortSpeedUpReply>(0x11009, 10);
    expectLayout<EscortRobberyReply>(0x11010, 9);
    expectLayout<EscortRobberyClearCdReply>(0x11011, 9);
    expectLayout<EscortProcessNotifyPush>(0x11012, 21);
    expectLayout<RankListReply>(0x11100, 14, 114);
    expectLayout<TeamHeroUpdateReply>(0x11200, 9, 40);
    expectLayout<TeamSwapPosReply>(0x11201, 10);
    expectLayout<TeamInstanceCountInfoPush>(0x11203, 16);
    expectLayout<TeamInstanceStateUpdatePush>(0x11204, 17, 8);
    expectLayout<TeamInstanceResetReply>(0x11205, 9);
    expectLayout<TeamInstanceFightReply>(0x11206, 17, 30);
    expectLayout<TeamListReply>(0x11207, 10, 139);
    expectLayout<TeamUpdatePush>(0x11208, 148);
    expectLayout<CreateTeamReply>(0x11209, 9);
    expectLayout<JoinTeamReply>(0x1120A, 9);
    expectLayout<FastJoinTeamReply>(0x1120C, 9);
    expectLayout<UserSocialInfoPush>(0x11300, 20);
    expectLayout<MarryReply>(0x11301, 9);
    expectLayout<ReplyMarryReply>(0x11302, 31);
    expectLayout<GrowMarryReply>(0x11303, 11);
    expectLayout<MarriageInfoReply>(0x11304, 98);
    expectLayout<RandomUnmarriedUsersReply>(0x11305, 9, 36);
    expectLayout<DivorceReply>(0x11306, 11);
    expectLayout<FastGrowMarryReply>(0x11307, 10);
    expectLayout<ReplyDivorceReply>(0x11308, 9);
}

// Sizes cannot tell when two fields have changed places.
TEST(ReplyLayout, FieldsLieAtTheirOffsets) {
    // Neighbouring offsets show the widths: heroId runs from 1 to 4, level is the single byte 5,
    // and hp, maxHp, morale and spellId take 4 bytes each.
    expectOffsets<Protocol_BattleHero>({0, 1, 5, 6, 10, 14, 18, 22, 24}, [](auto m) {
        return offsets(m.position, m.heroId, m.level, m.hp, m.maxHp, m.morale, m.spellId, m.extraValue, m.name);
    });
    // The last value starts at 7 and is 4 bytes wide, which gives the 11 bytes that
    // BattleActionQueuePush expects for a record.
    expectOffsets<Protocol_BattleAction>(
        {0, 1, 2, 3, 7}, [](auto m) { return offsets(m.round, m.position, m.kind, m.value, m.secondValue); });
    // The list starts at 8 because the bytes before the nickname are not compared here. The same
    // holds for other gaps: only the named fields are pinned. The nickname fills 22 bytes, from 8
    // up to 30.
    expectOffsets<Protocol_FriendInfo>({8, 30, 31, 35, 36, 38}, [](auto m) {
        return offsets(m.nickname, m.relationType, m.iconHeroId, m.level, m.vipLevel, m.extraValue);
    });
    expectOffsets<Protocol_RandomUserInfo>({8, 30, 34, 35},
                                           [](auto m) { return offsets(m.nickname, m.heroId, m.level, m.vipLevel); });
    // The same offsets as the random user above, but with other fields behind them: 30 holds the
    // rank and 35 the hero, where the random user has the hero at 30 and the VIP level at 35.
    expectOffsets<Protocol_TournamentUser>({8, 30, 34, 35},
                                           [](auto m) { return offsets(m.nickname, m.rank, m.level, m.heroId); });
    expectOffsets<Protocol_TournamentTopUser>(
        {8, 30, 34, 35, 36}, [](auto m) { return offsets(m.nickname, m.rank, m.level, m.rankState, m.fightLevel); });
    // The hero's 4 bytes end at 6, and pillSeconds starts only at 8, so the byte at 7 belongs to
    // neither.
    expectOffsets<Protocol_Stove>({1, 2, 3, 8, 12, 16, 20}, [](auto m) {
        return offsets(m.pillType, m.pillQuality, m.heroId, m.pillSeconds, m.protectSeconds, m.firewoodCdSeconds,
                       m.stealCount);
    });
    expectOffsets<Protocol_SpiritInfo>({8, 12, 16, 17, 18, 22, 23}, [](auto m) {
        return offsets(m.spiritId, m.exp, m.level, m.location, m.heroId, m.position, m.tien);
    });
    // Two texts of 22 bytes in a row, from 12 and from 34. Swapping them would leave the length
    // the same, so only their offsets tell the guild's name from the leader's.
    expectOffsets<Protocol_GuildInfo>({8, 12, 34, 56, 57, 58}, [](auto m) {
        return offsets(m.rank, m.name, m.leaderName, m.level, m.memberCount, m.memberMax);
    });
    expectOffsets<Protocol_GuildMember>({30, 31, 35, 36, 40, 44}, [](auto m) {
        return offsets(m.level, m.heroId, m.job, m.contribution, m.arenaValue, m.logoutTime);
    });
    expectOffsets<Protocol_EscortPlayerInfo>({8, 30, 31, 53, 54, 58}, [](auto m) {
        return offsets(m.nickname, m.level, m.guardName, m.escortType, m.secondsLeft, m.robbedCount);
    });
    // Matches the random user field by field, yet it is a type of its own and could change alone,
    // so it is checked separately.
    expectOffsets<Protocol_TeamMember>({8, 30, 34, 35},
                                       [](auto m) { return offsets(m.nickname, m.heroId, m.level, m.vipLevel); });
    expectOffsets<Protocol_TeamHero>(
        {1, 9, 31, 35, 36}, [](auto m) { return offsets(m.ownerCode, m.ownerName, m.heroId, m.level, m.fightLevel); });
    expectOffsets<Protocol_RankInfo>({0, 4, 12}, [](auto m) { return offsets(m.rank, m.id, m.detail); });
    expectOffsets<Protocol_UserBasicInfo>(
        {8, 50, 54}, [](auto m) { return offsets(m.nickname, m.copperBoughtToday, m.energyBoughtToday); });
    // The first whole message here, hence heroId at 8, right after the header. The result at 12 is
    // its last byte, in line with the length of 13 above.
    expectOffsets<HeroRecruitReply>({8, 12}, [](auto m) { return offsets(m.heroId, m.result); });
    expectOffsets<ItemActionResultPush>({16, 17, 18}, [](auto m) { return offsets(m.action, m.result, m.moneyType); });
    expectOffsets<InstanceInfoReply>({12, 13, 14, 15}, [](auto m) {
        return offsets(m.openFloorCount, m.stars, m.ratingRewardFlag, m.eliteResetsUsed);
    });
    expectOffsets<InstanceFightReply>({13}, [](auto m) { return offsets(m.result); });
    // The defence score comes before the attack score. Each has a single byte, so nothing but this
    // check would notice a swap.
    expectOffsets<InstanceFightResultPush>({9, 13, 14, 15, 16}, [](auto m) {
        return offsets(m.instanceId, m.floor, m.defenceScore, m.attackScore, m.stars);
    });
    expectOffsets<TournamentInfoReply>({8, 10, 11, 12, 16}, [](auto m) {
        return offsets(m.winCount, m.fightsBought, m.fightsLeft, m.fightCdSeconds, m.rank);
    });
    expectOffsets<AlchemyStateReply>({10, 14, 15, 16, 17, 21}, [](auto m) {
        return offsets(m.refreshCount, m.stealsLeft, m.addWoodLeft, m.fireCount, m.fireRefillSeconds, m.fireBought);
    });
    expectOffsets<AlchemyBeginReply>({9, 10, 11, 12, 16, 20}, [](auto m) {
        return offsets(m.stove, m.pillType, m.pillQuality, m.pillSeconds, m.heroId, m.pillExtra);
    });
    // The same four offsets as AlchemyAddWoodReply below, and the same length of 19, but 10 holds
    // the pill type here and addWoodLeft there, and 11 the hero here and the cooldown there.
    expectOffsets<AlchemyReapReply>({9, 10, 11, 15},
                                    [](auto m) { return offsets(m.stove, m.pillType, m.heroId, m.amount); });
    // The widths 1, 1, 4, 1, 1 and 4 starting at 9 end at 21, the length expected for this
    // message.
    expectOffsets<AlchemyStealReply>({9, 10, 11, 15, 16, 17}, [](auto m) {
        return offsets(m.stove, m.pillType, m.amount, m.stealCount, m.stealsLeft, m.protectSeconds);
    });
    expectOffsets<AlchemyAddWoodReply>(
        {9, 10, 11, 15}, [](auto m) { return offsets(m.stove, m.addWoodLeft, m.firewoodCdSeconds, m.amount); });
    expectOffsets<ActivityOnlineUpdatePush>({12, 20, 28, 32}, [](auto m) {
        return offsets(m.onlineAwardSeconds, m.onlineAwardPending, m.drawsLeft, m.tubeLevel);
    });
    expectOffsets<EachDayStateReply>({8, 12, 23},
                                     [](auto m) { return offsets(m.cardFlipsUsed, m.loginDays, m.lastCardTime); });
    expectOffsets<GuildUserInfoPush>(
        {16, 38, 41, 45}, [](auto m) { return offsets(m.guildName, m.job, m.punchBonusFights, m.punchBonusValue); });
    // The notice starts at 75 and leaves 277 - 75 = 202 bytes to the end of the message, as many
    // as the text of a chat request takes.
    expectOffsets<GuildInfoReply>({67, 71, 75}, [](auto m) { return offsets(m.exp, m.expMax, m.notice); });
    expectOffsets<EscortEnterReply>({12, 13, 17, 21, 22, 23, 24}, [](auto m) {
        return offsets(m.escortsLeft, m.refreshCount, m.robCdSeconds, m.robberiesLeft, m.guardsLeft, m.escortType,
                       m.addedPower);
    });
    expectOffsets<EscortSpeedUpReply>({9}, [](auto m) { return offsets(m.result); });
    // Only fields in front of the list are compared. The records themselves are covered by the
    // size check.
    expectOffsets<TeamInstanceFightReply>({13, 15}, [](auto m) { return offsets(m.monsterNumber, m.flag); });
    // The state at 94 is the last field: with 4 bytes it reaches the expected length of 98.
    expectOffsets<MarriageInfoReply>({16, 20, 94}, [](auto m) { return offsets(m.level, m.exp, m.divorceState); });
}

}  // namespace
}  // namespace qiv
