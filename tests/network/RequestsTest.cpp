/*
 * Sends requests through their builders over a loopback connection and compares the bytes that
 * arrive with the expected ones. The fixture joins the client singleton to a peer, an expectation
 * calls a builder with the game channel, and the peer reads back one whole frame by its length
 * prefix. The first test checks id and size with value-initialised arguments; the others compare
 * entire frames, where field order, byte order, padding and conversions show. The frames of a test
 * follow each other on one connection, so each must be read to its end before the next is sent.
 */
#include <gtest/gtest.h>

#include "network/GameServerClient.h"
#include "network/requests/ActivityRequests.h"
#include "network/requests/AlchemyRequests.h"
#include "network/requests/ArenaRequests.h"
#include "network/requests/BattleRequests.h"
#include "network/requests/ChatRequests.h"
#include "network/requests/EscortRequests.h"
#include "network/requests/FriendRequests.h"
#include "network/requests/GuildRequests.h"
#include "network/requests/HeroRequests.h"
#include "network/requests/InstanceRequests.h"
#include "network/requests/ItemRequests.h"
#include "network/requests/RankRequests.h"
#include "network/requests/SceneRequests.h"
#include "network/requests/SocialRequests.h"
#include "network/requests/SpiritRequests.h"
#include "network/requests/TaskRequests.h"
#include "network/requests/TeamRequests.h"
#include "network/requests/UserRequests.h"
#include "protocol/Message.h"
#include "tests/support/Hex.h"
#include "tests/support/Loopback.h"

namespace qiv::CMessageHandlerCollection {
namespace {

// GoogleTest builds a new fixture, and with it a new peer, for each test, while the client is a
// singleton that outlives them. SetUp therefore has to connect the client afresh, or it would not
// be talking to the peer that this test reads from.
class Requests : public testing::Test {
protected:
    void SetUp() override {
        GameServerClient& client = GameServerClient::getInstance();
        client.initGameServerClient();
        // The port comes from a peer that was built with the fixture, so it is known before the
        // client connects. If the start fails, ASSERT_TRUE ends SetUp and GoogleTest skips the
        // test body, so no builder runs without a connection.
        ASSERT_TRUE(client.startGameServerClient(5, test::LoopbackPeer::kHost, peer_.port()));
        // The client opens the connection and the peer takes it, hence this comes after the start
        // and before the first read.
        peer_.accept();
    }

    /// The bytes that a builder puts on the wire.
    template <class... Parameters>
    WireBytes sent(int (*builder)(GameServerChannel*, Parameters...), std::type_identity_t<Parameters>... arguments) {
        // The parameter types are deduced from the builder alone, because type_identity_t keeps
        // the arguments out of deduction. A plain 9 can therefore fill an 8 byte id, and {16.9f,
        // 700.5f} a point. A result other than 1 gives empty bytes at once, which match no
        // expected frame, instead of a read for a frame that was not sent.
        if (builder(gameChannel(), arguments...) != 1) return {};
        const WireBytes length = peer_.read(sizeof(std::uint32_t));
        // The prefix is little endian and counts its own 4 bytes, so they are subtracted: for the
        // login frame, 82 00 00 00 gives 130 + 256 * 0 - 4 = 126 bytes still to read. Only the two
        // low bytes are added up, which is enough for frames up to 65535 bytes; the longest one
        // here has 228.
        return test::joined({length, peer_.read(length.at(0) + 256 * length.at(1) - length.size())});
    }

    // Takes no arguments for the builder, since the builder's own type says which ones to make up.
    template <class... Parameters>
    void expectFrame(int (*builder)(GameServerChannel*, Parameters...), std::uint32_t id, std::size_t size) {
        // Value-initialised arguments are 0 for numbers and false for flags. They are enough here
        // because the expected size does not depend on the values: login has 130 bytes with these
        // and also with "abc" and 5 further down.
        const WireBytes bytes = sent(builder, Parameters{}...);
        EXPECT_EQ(std::pair(messageIdOf(bytes), bytes.size()), std::pair(std::optional(MessageId{id}), size))
            << std::hex << id;
        // Without a channel a builder must still answer 1. Nothing is read after this call, so any
        // bytes that did reach the peer would be taken for the start of the next frame and upset
        // the next expectation.
        EXPECT_EQ(builder(nullptr, Parameters{}...), 1);
    }

private:
    test::LoopbackPeer peer_;
};

// The sizes include the 8 byte header, made of a 4 byte length and a 4 byte id. A size of 8 thus
// means a request without fields, and 12 one with 4 bytes of them.
TEST_F(Requests, EveryBuilderSendsItsIdAndSize) {
    expectFrame(CG_LOGIN_CLIENT_Generator, 0x10100, 130);
    expectFrame(CG_CREATE_USER_Generator, 0x10101, 32);
    expectFrame(CG_GET_PAY_Generator, 0x10104, 8);
    expectFrame(CG_BUY_COPPER_Generator, 0x10105, 12);
    expectFrame(CG_BUY_ENERGY_Generator, 0x10106, 12);
    expectFrame(CG_SCENE_PLAYER_MOVE_Generator, 0x10204, 16);
    expectFrame(CG_SCENE_PLAYER_ARRIVE_Generator, 0x10205, 16);
    expectFrame(CG_SCENE_PLAYER_CLICK_Generator, 0x10206, 12);
    expectFrame(CG_SCENE_PLAYER_REST_Generator, 0x10207, 9);
    expectFrame(CG_SCENE_PLAYER_CLICK_NPC_Generator, 0x1020D, 16);
    expectFrame(CG_HERO_RECRUIT_Generator, 0x10303, 12);
    expectFrame(CG_HERO_DISMISS_Generator, 0x10304, 12);
    expectFrame(CG_HERO_SET_STAGE_LOCATION_Generator, 0x10306, 13);
    expectFrame(CG_HERO_PRACTICE_Generator, 0x10307, 13);
    expectFrame(CG_HERO_PRACTICE_SAVE_Generator, 0x10308, 8);
    expectFrame(CG_HERO_CHANNEL_UPGRADE_Generator, 0x10309, 9);
    expectFrame(CG_HERO_SEAL_Generator, 0x10310, 24);
    expectFrame(CG_BATTLE_BOSS_CLEAR_CD_Generator, 0x10406, 8);
    expectFrame(CG_ITEM_CONTAINER_EXTEND_Generator, 0x10500, 18);
    expectFrame(CG_ITEM_MOVE_Generator, 0x10501, 26);
    expectFrame(CG_ITEM_SELL_Generator, 0x10502, 17);
    expectFrame(CG_ITEM_RECOVER_Generator, 0x10503, 16);
    expectFrame(CG_ITEM_DROP_Generator, 0x10504, 17);
    expectFrame(CG_ITEM_USE_Generator, 0x10505, 21);
    expectFrame(CG_ITEM_EQUIP_Generator, 0x10506, 26);
    expectFrame(CG_ITEM_STRENGTHEN_Generator, 0x10507, 16);
    expectFrame(CG_ITEM_BUY_Generator, 0x10508, 17);
    expectFrame(CG_ITEM_COMPOSE_Generator, 0x10510, 18);
    expectFrame(CG_INSTANCE_INFO_Generator, 0x10600, 12);
    expectFrame(CG_INSTANCE_FIGHT_Generator, 0x10602, 15);
    expectFrame(CG_INSTANCE_AUTO_FLUSH_Generator, 0x10604, 18);
    expectFrame(CG_INSTANCE_REWARD_Generator, 0x10605, 12);
    expectFrame(CG_INSTANCE_RESET_ELITE_Generator, 0x10606, 12);
    expectFrame(CG_CHAT_SEND_MSG_Generator, 0x10701, 228);
    expectFrame(CG_CHAT_GET_REWARD_Generator, 0x10702, 17);
    expectFrame(CG_TASK_ACCEPT_Generator, 0x10802, 12);
    expectFrame(CG_TASK_CANCEL_Generator, 0x10803, 12);
    expectFrame(CG_TASK_FINISH_Generator, 0x10804, 13);
    expectFrame(CG_FRIEND_ADD_Generator, 0x10901, 31);
    expectFrame(CG_FRIEND_CANCEL_Generator, 0x10902, 16);
    expectFrame(CG_FRIEND_ALCHEMY_STATE_Generator, 0x10903, 8);
    expectFrame(CG_REQUEST_RANDOM_USERS_Generator, 0x10904, 8);
    expectFrame(CG_TOURNAMENT_INFO_Generator, 0x10A01, 8);
    expectFrame(CG_TOURNAMENT_FIGHT_Generator, 0x10A02, 16);
    expectFrame(CG_TOURNAMENT_BUY_FIGHT_NUM_Generator, 0x10A03, 8);
    expectFrame(CG_TOURNAMENT_CLEAR_CD_Generator, 0x10A04, 8);
    expectFrame(CG_TOURNAMENT_TOP_USER_Generator, 0x10A05, 8);
    expectFrame(CG_REQUEST_RANK_LIST_Generator, 0x11100, 10);
    expectFrame(CG_ALCHEMY_STATE_Generator, 0x10B00, 16);
    expectFrame(CG_ALCHEMY_STOVE_UPGRADE_Generator, 0x10B02, 8);
    expectFrame(CG_ALCHEMY_REFRESH_Generator, 0x10B03, 10);
    expectFrame(CG_ALCHEMY_BEGIN_Generator, 0x10B04, 14);
    expectFrame(CG_ALCHEMY_FLUSH_Generator, 0x10B06, 9);
    expectFrame(CG_ALCHEMY_REAP_Generator, 0x10B07, 9);
    expectFrame(CG_ALCHEMY_FIRE_BUY_Generator, 0x10B08, 8);
    expectFrame(CG_ALCHEMY_STEAL_Generator, 0x10B09, 17);
    expectFrame(CG_ALCHEMY_ADD_WOOD_Generator, 0x10B0A, 17);
    expectFrame(CG_SPIRIT_READ_Generator, 0x10C02, 11);
    expectFrame(CG_SPIRIT_OPERATE_Generator, 0x10C03, 9);
    expectFrame(CG_SPIRIT_MOVE_Generator, 0x10C04, 22);
    expectFrame(CG_SPIRIT_EXPANSION_Generator, 0x10C05, 9);
    expectFrame(CG_ACTIVITY_GET_ONLINE_REWARD_Generator, 0x10D01, 8);
    expectFrame(CG_ACTIVITY_DAY_REWARD_INFO_Generator, 0x10D04, 8);
    expectFrame(CG_ACTIVITY_GET_DAY_REWARD_Generator, 0x10D05, 12);
    expectFrame(CG_ACTIVITY_SEND_FLOWER_Generator, 0x10D08, 59);
    expectFrame(CG_ACTIVITY_GET_FLOWER_COUNT_Generator, 0x10D09, 16);
    expectFrame(CG_CARD_EXCHANGE_Generator, 0x10D0A, 23);
    expectFrame(CG_ACTIVITY_GET_STATE_Generator, 0x10D0B, 9);
    expectFrame(CG_ACTIVITY_GET_REWARD_Generator, 0x10D0C, 10);
    expectFrame(CG_REQUEST_CHECKIN_Generator, 0x10D0D, 8);
    expectFrame(CG_REQUEST_CHECKIN_STATE_Generator, 0x10D0E, 8);
    expectFrame(CG_REQUEST_CHECKIN_REWARD_Generator, 0x10D0F, 10);
    expectFrame(CG_REQUEST_DRAWLOTS_Generator, 0x10D11, 8);
    expectFrame(CG_REQUEST_UPGRADE_DRAW_Generator, 0x10D12, 8);
    expectFrame(CG_REQUEST_EACHDAY_STATE_Generator, 0x10D13, 8);
    expectFrame(CG_REQUEST_EACHDAY_CARD_Generator, 0x10D14, 9);
    expectFrame(CG_REQUEST_EACHDAY_REWARD_Generator, 0x10D15, 10);
    expectFrame(CG_GUILD_CREATE_Generator, 0x10E01, 30);
    expectFrame(CG_GUILD_APPLY_LIST_Generator, 0x10E02, 8);
    expectFrame(CG_GUILD_REPLY_APPLY_Generator, 0x10E03, 17);
    expectFrame(CG_GUILD_INVITE_Generator, 0x10E04, 30);
    expectFrame(CG_GUILD_REPLY_INVITE_Generator, 0x10E06, 17);
    expectFrame(CG_GUILD_SET_POST_Generator, 0x10E08, 17);
    expectFrame(CG_GUILD_QUIT_Generator, 0x10E09, 8);
    expectFrame(CG_GUILD_DISMISS_Generator, 0x10E0A, 8);
    expectFrame(CG_GUILD_SET_NOTICE_Generator, 0x10E0B, 210);
    expectFrame(CG_GUILD_LIST_Generator, 0x10E0C, 35);
    expectFrame(CG_GUILD_APPLY_Generator, 0x10E0D, 16);
    expectFrame(CG_GUILD_INFO_Generator, 0x10E0E, 16);
    expectFrame(CG_GUILD_MEMBER_LIST_Generator, 0x10E0F, 16);
    expectFrame(CG_GUILD_EVENT_Generator, 0x10E10, 8);
    expectFrame(CG_GUILD_PUNCH_Generator, 0x10E12, 9);
    expectFrame(CG_GUILD_PARTY_Generator, 0x10E13, 9);
    expectFrame(CG_ESCORT_ENTER_Generator, 0x11000, 9);
    expectFrame(CG_ESCORT_REFRESH_Generator, 0x11002, 9);
    expectFrame(CG_ESCORT_ADD_FIGHTLEVEL_Generator, 0x11003, 8);
    expectFrame(CG_ESCORT_GUARD_LIST_Generator, 0x11004, 8);
    expectFrame(CG_ESCORT_INVITE_GUARD_Generator, 0x11005, 31);
    expectFrame(CG_ESCORT_REPLY_INVITE_Generator, 0x11007, 31);
    expectFrame(CG_ESCORT_START_Generator, 0x11008, 8);
    expectFrame(CG_ESCORT_SPEEDUP_Generator, 0x11009, 9);
    expectFrame(CG_ESCORT_ROBBERY_Generator, 0x11010, 16);
    expectFrame(CG_ESCORT_ROBBERY_CLEAR_CD_Generator, 0x11011, 8);
    expectFrame(CG_SCENE_TEAM_LEAVE_Generator, 0x10213, 16);
    expectFrame(CG_SCENE_TEAM_CHANGE_LEADER_Generator, 0x10214, 16);
    expectFrame(CG_SCENE_TEAM_FIGHT_END_Generator, 0x10215, 8);
    expectFrame(CG_TEAM_CHANGE_HERO_Generator, 0x11200, 12);
    expectFrame(CG_TEAM_SWAP_POS_Generator, 0x11201, 10);
    expectFrame(CG_TEAM_INSTANCE_RESET_Generator, 0x11205, 13);
    expectFrame(CG_TEAM_INSTANCE_FIGHT_Generator, 0x11206, 8);
    expectFrame(CG_REQUEST_TEAM_LIST_Generator, 0x11207, 8);
    expectFrame(CG_REQUEST_CREATE_TEAM_Generator, 0x11209, 52);
    expectFrame(CG_REQUEST_JOIN_TEAM_Generator, 0x1120A, 34);
    expectFrame(CG_REQUEST_FASTJOIN_TEAM_Generator, 0x1120C, 8);
    expectFrame(CG_REQUEST_MARRY_Generator, 0x11301, 30);
    expectFrame(CG_REPLY_MARRY_Generator, 0x11302, 31);
    expectFrame(CG_REQUEST_GROW_MARRY_Generator, 0x11303, 9);
    expectFrame(CG_REQUEST_MARRIAGE_INFO_Generator, 0x11304, 8);
    expectFrame(CG_REQUEST_RANDOM_UNMARRIED_USERS_Generator, 0x11305, 8);
    expectFrame(CG_REQUEST_DIVORCE_Generator, 0x11306, 9);
    expectFrame(CG_REQUEST_FAST_GROW_MARRY_Generator, 0x11307, 8);
    expectFrame(CG_REPLY_DIVORCE_Generator, 0x11308, 9);
}

// In the expected text, 00*3 is three zero bytes and 'abc the letters themselves. Every frame
// opens with length and id, both little endian: 82 00*3 is 130, and 00 01 01 00 is 0x10100.
TEST_F(Requests, FieldsLieAtTheirOffsets) {
    // The caller supplies only the text and the 5. The two ones and the zeros after them come from
    // the builder. The parts add up to the size: 8 + (3 + 69) + 4 + 4 + 1 + 41 = 130.
    EXPECT_EQ(sent(CG_LOGIN_CLIENT_Generator, "abc", 5),
              hex("82 00*3 00 01 01 00 'abc 00*69 05 00*3 01 00*3 01 00*41"));
    // With false the container byte is 04 and the 7 follows it as an 8 byte value.
    EXPECT_EQ(sent(CG_ITEM_EQUIP_Generator, 0x1122, false, 7, 2), hex("1a 00*3 06 05 01 00 22 11 00*6 04 07 00*7 02"));
    // With true the container byte is 02, the same that ItemContainerType::Package gives in the
    // move request, and the 7 is not sent: its 8 bytes are zero. The position -1 becomes the
    // single byte ff.
    EXPECT_EQ(sent(CG_ITEM_EQUIP_Generator, 0x1122, true, 7, -1), hex("1a 00*3 06 05 01 00 22 11 00*6 02 00*8 ff"));
    // The wire order differs from the argument order: the 8 byte 0x1122 comes first, then the 3,
    // and the 7 that was passed first goes last.
    EXPECT_EQ(sent(CG_HERO_SEAL_Generator, 7, 0x1122, 3), hex("18 00*3 10 03 01 00 22 11 00*6 03 00*3 07 00*3"));
    EXPECT_EQ(sent(CG_SPIRIT_MOVE_Generator, 9, SpiritLocation::Hero, 2, 7),
              hex("16 00*3 04 0c 01 00 09 00*7 03 02 07 00*3"));
    EXPECT_EQ(sent(CG_INSTANCE_AUTO_FLUSH_Generator, 1, 2, 3, false), hex("12 00*3 04 06 01 00 01 00*3 02 03 00*4"));
    // The text takes 202 bytes whatever its length, here 2 letters and 200 zeros, so the 3 behind
    // it stays in place. In all 8 + 1 + 8 + 202 + 1 + 8 = 228, which is e4.
    EXPECT_EQ(sent(CG_CHAT_SEND_MSG_Generator, ChatChannelId::Private, 9, "hi", 3, 0),
              hex("e4 00*3 01 07 01 00 02 09 00*7 'hi 00*200 03 00*8"));
    // An overlong code is cut to 15 bytes. The first 13 letters arrive, a zero stands where the N
    // would be, the O follows it and the P is dropped, giving 8 + 15 = 23 bytes.
    EXPECT_EQ(sent(CG_CARD_EXCHANGE_Generator, "ABCDEFGHIJKLMNOP"), hex("17 00*3 0a 0d 01 00 'ABCDEFGHIJKLM 00 'O"));
}

// A size alone lets two fields of one width trade places; these bytes do not.
TEST_F(Requests, FieldsOfOneWidthKeepTheirOrder) {
    // Names here fill 22 bytes, 2 letters and 20 zeros. The 2 and the true have one byte each, so
    // their different values are what shows their order.
    EXPECT_EQ(sent(CG_CREATE_USER_Generator, "Li", 2, true), hex("20 00*3 01 01 01 00 'Li 00*20 02 01"));
    EXPECT_EQ(sent(CG_HERO_SET_STAGE_LOCATION_Generator, 7, -1), hex("0d 00*3 06 03 01 00 07 00*3 ff"));
    EXPECT_EQ(sent(CG_HERO_PRACTICE_Generator, 7, 2), hex("0d 00*3 07 03 01 00 07 00*3 02"));
    // The 8 zero bytes between the container and the 26 (1a) match no argument; the builder puts
    // them there.
    EXPECT_EQ(sent(CG_ITEM_CONTAINER_EXTEND_Generator, ItemContainerType::Warehouse, 26),
              hex("12 00*3 00 05 01 00 03 00*8 1a"));
    EXPECT_EQ(sent(CG_ITEM_MOVE_Generator, 0x1122, ItemContainerType::Package, -1),
              hex("1a 00*3 01 05 01 00 22 11 00*6 02 00*8 ff"));
    EXPECT_EQ(sent(CG_ITEM_SELL_Generator, 0x1122, 5), hex("11 00*3 02 05 01 00 22 11 00*6 05"));
    EXPECT_EQ(sent(CG_ITEM_DROP_Generator, 0x1122, 5), hex("11 00*3 04 05 01 00 22 11 00*6 05"));
    // The 1 takes one byte and the 0x33 four, so swapping them would move the zeros as well.
    EXPECT_EQ(sent(CG_ITEM_USE_Generator, 0x1122, 1, 0x33), hex("15 00*3 05 05 01 00 22 11 00*6 01 33 00*3"));
    EXPECT_EQ(sent(CG_ITEM_BUY_Generator, 9, 101, 1), hex("11 00*3 08 05 01 00 09 00*3 65 00*3 01"));
    EXPECT_EQ(sent(CG_ITEM_COMPOSE_Generator, 0x1122, true, false), hex("12 00*3 10 05 01 00 22 11 00*6 01 00"));
    EXPECT_EQ(sent(CG_INSTANCE_FIGHT_Generator, 3, 4, true, false), hex("0f 00*3 02 06 01 00 03 00*3 04 01 00"));
    EXPECT_EQ(sent(CG_CHAT_GET_REWARD_Generator, 9, true), hex("11 00*3 02 07 01 00 09 00*7 01"));
    // 0x802 has two different bytes, so 02 08 00 00 also proves that the low byte goes first.
    EXPECT_EQ(sent(CG_TASK_FINISH_Generator, 0x802, 1), hex("0d 00*3 04 08 01 00 02 08 00 00 01"));
    EXPECT_EQ(sent(CG_FRIEND_ADD_Generator, "ab", false), hex("1f 00*3 01 09 01 00 'ab 00*20 00"));
    EXPECT_EQ(sent(CG_REQUEST_RANK_LIST_Generator, RankListType{5}, 2), hex("0a 00*3 00 11 01 00 05 02"));
    EXPECT_EQ(sent(CG_ALCHEMY_REFRESH_Generator, 2, true), hex("0a 00*3 03 0b 01 00 02 01"));
    EXPECT_EQ(sent(CG_ALCHEMY_BEGIN_Generator, 1, 2, 7), hex("0e 00*3 04 0b 01 00 01 02 07 00*3"));
    EXPECT_EQ(sent(CG_ALCHEMY_STEAL_Generator, 9, 3), hex("11 00*3 09 0b 01 00 09 00*7 03"));
    EXPECT_EQ(sent(CG_ALCHEMY_ADD_WOOD_Generator, 9, 3), hex("11 00*3 0a 0b 01 00 09 00*7 03"));
    // This call and the next set one flag each, so between them they show which byte belongs to
    // which flag.
    EXPECT_EQ(sent(CG_SPIRIT_READ_Generator, 3, true, false), hex("0b 00*3 02 0c 01 00 03 01 00"));
    EXPECT_EQ(sent(CG_SPIRIT_READ_Generator, 0, false, true), hex("0b 00*3 02 0c 01 00 00 00 01"));
    EXPECT_EQ(sent(CG_ACTIVITY_SEND_FLOWER_Generator, 9, 2, "hi"), hex("3b 00*3 08 0d 01 00 09 00*7 02 'hi 00*40"));
    // One 2 byte number, not two fields: 0x0203 is sent low byte first as 03 02.
    EXPECT_EQ(sent(CG_ACTIVITY_GET_REWARD_Generator, 0x0203), hex("0a 00*3 0c 0d 01 00 03 02"));
    EXPECT_EQ(sent(CG_GUILD_REPLY_APPLY_Generator, 9, true), hex("11 00*3 03 0e 01 00 09 00*7 01"));
    EXPECT_EQ(sent(CG_GUILD_REPLY_INVITE_Generator, 9, false), hex("11 00*3 06 0e 01 00 09 00*7 00"));
    // GuildJob::None is sent as ff, so a member without a job is not mistaken for a job numbered
    // 0.
    EXPECT_EQ(sent(CG_GUILD_SET_POST_Generator, 9, GuildJob::None), hex("11 00*3 08 0e 01 00 09 00*7 ff"));
    EXPECT_EQ(sent(CG_GUILD_LIST_Generator, 2, true, "ab"), hex("23 00*3 0c 0e 01 00 02 00*3 01 'ab 00*20"));
    // The flag comes before the name here and after it in the reply below. Both frames have 31
    // bytes, so the size cannot tell the two orders apart.
    EXPECT_EQ(sent(CG_ESCORT_INVITE_GUARD_Generator, false, "ab"), hex("1f 00*3 05 10 01 00 00 'ab 00*20"));
    EXPECT_EQ(sent(CG_ESCORT_REPLY_INVITE_Generator, "ab", true), hex("1f 00*3 07 10 01 00 'ab 00*20 01"));
    EXPECT_EQ(sent(CG_TEAM_SWAP_POS_Generator, 1, 4), hex("0a 00*3 01 12 01 00 01 04"));
    EXPECT_EQ(sent(CG_TEAM_INSTANCE_RESET_Generator, 3, 2), hex("0d 00*3 05 12 01 00 03 00*3 02"));
    // Two text fields of 22 bytes each: 8 + 22 + 22 = 52. Different texts show which one goes
    // first.
    EXPECT_EQ(sent(CG_REQUEST_CREATE_TEAM_Generator, "ab", "pw"), hex("34 00*3 09 12 01 00 'ab 00*20 'pw 00*20"));
    EXPECT_EQ(sent(CG_REQUEST_CREATE_TEAM_Generator, "ab", ""), hex("34 00*3 09 12 01 00 'ab 00*42"));
    EXPECT_EQ(sent(CG_REQUEST_JOIN_TEAM_Generator, 3, "pw"), hex("22 00*3 0a 12 01 00 03 00*3 'pw 00*20"));
}

// Covers the values that do not go out as they were passed: names that change their encoding, and
// points that change their origin and lose their fraction.
TEST_F(Requests, ThreeBuildersConvertTheirNameAndTwoTheirPoint) {
    // The character is turned into the two bytes 96 7c, and the padding still fills the field to
    // 22 bytes.
    EXPECT_EQ(sent(CG_FRIEND_ADD_Generator, "東", true), hex("1f 00*3 01 09 01 00 96 7c 00*20 01"));
    EXPECT_EQ(sent(CG_REQUEST_MARRY_Generator, "東"), hex("1e 00*3 01 13 01 00 96 7c 00*20"));
    EXPECT_EQ(sent(CG_REPLY_MARRY_Generator, "東", true), hex("1f 00*3 02 13 01 00 96 7c 00*20 01"));
    // This builder sends its bytes unchanged, so its caller has to pass a name that is converted
    // already. Converting inside it as well would encode the name twice.
    EXPECT_EQ(sent(CG_GUILD_INVITE_Generator, "\x96\x7c"), hex("1e 00*3 04 0e 01 00 96 7c 00*20"));

    // The vertical axis is flipped against a height of 768, and the subtraction comes before the
    // fraction is dropped: 768 - 700.5 = 67.5 becomes 67, or 43 in hex. Dropping the fraction
    // first would give 68. The 16.9 becomes 16.
    EXPECT_EQ(sent(CG_SCENE_PLAYER_MOVE_Generator, {16.9f, 700.5f}), hex("10 00*3 04 02 01 00 10 00*3 43 00*3"));
    // Fractions are cut towards zero, so -1.9 becomes -1, sent as four ff bytes, and not -2. A
    // point at 768 lands on 0.
    EXPECT_EQ(sent(CG_SCENE_PLAYER_ARRIVE_Generator, {-1.9f, 768.f}), hex("10 00*3 05 02 01 00 ff*4 00*4"));
}

}  // namespace
}  // namespace qiv::CMessageHandlerCollection
