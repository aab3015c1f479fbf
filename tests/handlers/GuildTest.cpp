/*
 * Checks how guild replies change the player's own guild, the guild being viewed, the
 * applications, invitations and gatherings. The fixture puts the player into guild 40 before each
 * test and discards the notes of joining, so a test sees only its own. Replies are sorted by guild
 * id: own, viewed, or neither and then ignored. Chat lines and popups are taken from the
 * ChatManager, which hands out one at a time and nothing when its queue is empty.
 */
#include <gmock/gmock.h>

#include "model/manager/ChatManager.h"
#include "model/manager/GuildManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/GuildMessages.h"
#include "tests/support/ModelTest.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using namespace testing;

constexpr std::int64_t kMyGuild = 40;

class GuildTest : public test::ModelTest {
protected:
    GuildTest() {
        receive(GuildUserInfoPush{
            .guildId = kMyGuild, .guildName = "Pine", .job = GuildJob::Member, .punchBonusFights = 1});
        notes();
    }

    static GuildManager& guilds() { return GuildManager::sharedManager(); }
    static ChatManager& chat() { return ChatManager::sharedManager(); }
};

TEST_F(GuildTest, MembersComeInBatchesChangePostsAndLeave) {
    // The false marks a batch with more to come, so it is stored without a note. The next reply is
    // a last batch, but for a guild that is neither the player's nor viewed.
    receive(GuildMemberListReply{kMyGuild, false, {{.userCode = 71, .nickname = "Lin", .job = GuildJob::Leader}}});
    receive(GuildMemberListReply{kMyGuild + 1, true, {{.userCode = 72}}});
    EXPECT_THAT(notes(), IsEmpty());

    const GuildMemberListReply promotion{
        kMyGuild, true, {{.userCode = player().userCode, .job = GuildJob::ViceLeader}}};
    receive(promotion);
    // The repeated promotion refreshes the member list but changes no post, so the job note and
    // the hint must not come again.
    receive(promotion);
    EXPECT_THAT(notes(),
                ElementsAre(note::GUILD_MYJOB_UPDATE, note::MYGUILD_MEMBER_UPDATE, note::MYGUILD_MEMBER_UPDATE));
    EXPECT_THAT(hints(), ElementsAre("Your post in Pine is now: Vice Leader"));
    EXPECT_EQ(guilds().myGuild.leaderName, "Lin");
    EXPECT_EQ(guilds().myGuild.memberCount, 2);

    // A job of None removes a member. User 73 was never listed and must not be counted off: 2
    // members less user 71 leave 1.
    receive(GuildMemberListReply{
        kMyGuild, true, {{.userCode = 71, .job = GuildJob::None}, {.userCode = 73, .job = GuildJob::None}}});
    EXPECT_EQ(guilds().myGuild.memberCount, 1);
}

TEST_F(GuildTest, ViewingAnotherGuildLeavesTheOwnAlone) {
    // This request makes 41 the viewed guild, which the replies below depend on.
    guilds().requestGuildInfo(41);
    EXPECT_THAT(sent<GuildMemberListRequest>(), ElementsAre(FieldsAre(41)));
    receive(GuildInfoReply{.guild = {.guildId = 41, .name = "Oak"}});
    receive(GuildMemberListReply{41, true, {{.userCode = 71}}});

    EXPECT_THAT(notes(), ElementsAre(note::OTHERGUILD_UPDATE, note::OTHERGUILD_MEMBER_UPDATE));
    EXPECT_EQ(guilds().viewedGuild.name, "Oak");
    EXPECT_EQ(player().guildName, "Pine");
    EXPECT_THAT(guilds().myMembers, IsEmpty());
}

TEST_F(GuildTest, EventsGoToTheirLogAndOnlyLiveOnesToTheChat) {
    // The player has to be in the member list first, as the contribution in the second event is
    // written into that record.
    receive(GuildMemberListReply{kMyGuild, true, {{.userCode = player().userCode, .job = GuildJob::Member}}});
    // Events are a type and its fields, separated by bars. The first two go to the event log and
    // the third to the sign-in log. The others are dropped whole: an unknown incense number, a
    // missing field, an unknown type, a missing name and an empty text.
    receive(GuildEventReply{{{1, "5|0|Lin|1|Wu"},
                             {1, "1|" + player().rawNickName + "|5|60|700"},
                             {1, "2|Lin|1|50"},
                             {1, "2|Lin|9|50"},
                             {1, "5|0|Lin|1"},
                             {1, "8|Lin"},
                             {1, "3"},
                             {1, ""}}});
    EXPECT_THAT(guilds().eventLog,
                ElementsAre(ContainsRegex("Lin.*Leader.*Wu.*Vice Leader"), ContainsRegex(" 5 .* 60")));
    EXPECT_THAT(guilds().signInLog, ElementsAre(HasSubstr("Sandalwood")));
    EXPECT_EQ(guilds().myGuild.exp, 700);
    EXPECT_EQ(guilds().findMyMember(player().userCode)->contribution, 60);
    EXPECT_FALSE(chat().popChatMessage());

    // The second byte of this character, 7C, is also the code of the bar. The text must therefore
    // be converted before it is split, or the name would be cut in half.
    receive(GuildEventNotifyPush{{1, "3|\x96\x7C"}});
    EXPECT_THAT(guilds().eventLog.back(), HasSubstr(">東<"));
    EXPECT_EQ(chat().popChatMessage().value().text, guilds().eventLog.back());
}

TEST_F(GuildTest, OneNewApplicationPopsUpAndRefusingAllEmptiesTheListOnScreen) {
    receive(GuildApplyListReply{true, true, {{.userCode = 71}, {.userCode = 72}}});
    EXPECT_FALSE(chat().popPopupNotify());
    // A single application pops up, while a list of two does not. It is added to those already
    // known, so three are waiting now.
    receive(GuildApplyListReply{true, true, {{.userCode = 73}}});
    EXPECT_EQ(chat().popPopupNotify().value().command, "7|73");

    // Result 1 leaves the application of 71 in the list, result 2 takes that of 72 out.
    receive(GuildReplyApplyReply{1, 71});
    receive(GuildReplyApplyReply{2, 72});
    EXPECT_THAT(guilds().applications, ElementsAre(Pair(71, _), Pair(73, _)));

    notes();
    // The list is emptied right away, without waiting for a reply. One request with code 0 stands
    // for all applicants.
    guilds().requestRefuseAllApplies();
    EXPECT_THAT(notes(), ElementsAre(note::GUILD_APPLY_UPDATE));
    EXPECT_THAT(guilds().applications, IsEmpty());
    EXPECT_THAT(sent<GuildReplyApplyRequest>(), ElementsAre(FieldsAre(0, false)));
}

TEST_F(GuildTest, AnInvitationPopsUpOnceAndGoesWhenRefused) {
    const GuildInviteNotifyPush invitation{{.guildId = 41, .name = "Oak", .leaderName = "Lin"}};
    receive(invitation);
    receive(invitation);
    EXPECT_THAT(chat().popPopupNotify().value(),
                FieldsAre(PopupKind::Request, "gang_invite_41", ContainsRegex("Lin.*Oak"), "6|41"));
    EXPECT_FALSE(chat().popPopupNotify());

    // Accepting keeps the inviter on record; refusing removes it at once.
    guilds().requestReplyInvites(41, true);
    EXPECT_TRUE(guilds().findInviter(41));
    guilds().requestReplyInvites(41, false);
    EXPECT_FALSE(guilds().findInviter(41));
}

TEST_F(GuildTest, AFruitlessSearchKeepsTheListAndLeavingKeepsItToo) {
    receive(GuildListReply{.total = 12, .records = {{.guild = {.guildId = 41}}}});
    receive(GuildListReply{.search = true});
    receive(GuildApplyReply{1, 41});
    receive(GuildMemberStateUpdatePush{.change = 3});

    EXPECT_TRUE(guilds().guildList.at(41).applied);
    EXPECT_EQ(guilds().guildTotal, 12);
    EXPECT_EQ(guilds().myJob, GuildJob::Left);
    EXPECT_EQ(guilds().myGuild.guildId, 0);
    EXPECT_EQ(player().guildName, "");

    // Nor does the browser go on counting as searching after one that found something.
    receive(GuildListReply{.search = true, .total = 1, .records = {{.guild = {.guildId = 42}}}});
    // Without this check the last expectation would also pass if the search had never been marked
    // as running.
    ASSERT_TRUE(guilds().searching);
    receive(GuildListReply{.search = true});
    EXPECT_FALSE(guilds().searching);
}

TEST_F(GuildTest, AFinishedGatheringIsShownFullAndThenEmpty) {
    // A seat without a name but with an id belongs to a companion. A seat with id 0 is empty, and
    // the name left in it is cleared.
    GuildPartyStatePush party{false, {{{player().rawNickName, 1}, {"", 5}, {"Gone", 0}}}};
    receive(party);
    EXPECT_TRUE(guilds().partySeated);
    EXPECT_EQ(guilds().partySeats[1].id, GuildParty::kCompanion);
    EXPECT_THAT(guilds().partySeats[2], FieldsAre("", GuildParty::kEmpty));

    std::vector<std::pair<bool, int>> seen;
    Scope scope;
    // One push posts the note twice, first with the full table and then with the cleared one. The
    // states are collected as the notes arrive, since afterwards only the empty table is left to
    // see.
    scope.observe(note::GUILD_PARTY_UPDATE,
                  [&] { seen.emplace_back(guilds().partyFinished, guilds().partySeats[0].id); });
    party.finished = true;
    receive(party);
    EXPECT_THAT(seen, ElementsAre(Pair(true, 1), Pair(false, GuildParty::kEmpty)));
    EXPECT_TRUE(guilds().partyDoneToday);
    EXPECT_FALSE(guilds().partySeated);
}

TEST_F(GuildTest, TheSignInBonusRunsOutQuietly) {
    // The fixture grants one bonus fight. The first call uses it up and posts a note; the second
    // finds none and must neither go below 0 nor post again.
    guilds().onInstanceFight();
    guilds().onInstanceFight();
    EXPECT_EQ(guilds().punchBonusFights, 0);
    EXPECT_THAT(notes(), ElementsAre(note::GUILD_PUNCH_UPDATE));
}

}  // namespace
}  // namespace qiv
