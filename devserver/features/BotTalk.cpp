/*
 * Makes bots talk: they gossip at random intervals, welcome players who log in and answer private
 * lines. Lines go out through say, so a bot's words take the same path as a player's. The world's
 * Turns counts which remark and which answer come next. installBotTalk enables the answers, while
 * startGossip adds the greetings and sets off the gossip, which from then on schedules itself.
 */
#include "devserver/features/Chat.h"
#include "devserver/features/Features.h"
#include "devserver/features/Guilds.h"
#include "util/Format.h"
#include "util/I18N.h"

namespace qiv::devserver {
namespace {

constexpr double kTypingSeconds = 2;
constexpr double kGreetingSeconds = 4;

struct Remark {
    ChatChannelId channel;
    std::string_view text;
};

constexpr Remark kGossip[] = {
    {ChatChannelId::World, "Has anyone seen the Flood Dragon today?"},
    {ChatChannelId::World, "今天的月亮真圆。"},
    {ChatChannelId::Guild, "Do not forget to burn your incense."},
    {ChatChannelId::World, "Robbed twice on one road. I am hiring a guard."},
    {ChatChannelId::World, "/tea"},
    {ChatChannelId::World, "The smith charges more every time I blink."},
    {ChatChannelId::Guild, "谁一起去打蛟龙?"},
    {ChatChannelId::World, "Three stars on the Bandit Chief at last!"},
    {ChatChannelId::World, "/meditate"},
    {ChatChannelId::World, "Tip: sit down when you are idle. The Qi adds up."},
};

constexpr std::string_view kAnswers[] = {
    "Well met, %s!",
    "%s道友,久仰久仰。",
    "One moment, %s, my furnace is boiling over.",
    "Ask the village elder, %s. He knows everything.",
};

/// Lines are said in turn, so that none comes twice running.
struct Turns {
    std::size_t gossip = 0;
    std::size_t answer = 0;
};

/// For the guild channel, one that has a guild. Null when there is none.
Account* pickBot(World& world, ChatChannelId channel) {
    // Bots without a guild are left out for the guild channel, since relay would refuse their
    // line.
    std::vector<Account*> bots;
    for (Account& account : world.accounts()) {
        if (account.isBot() && (channel != ChatChannelId::Guild || guildOf(account))) bots.push_back(&account);
    }
    // Both bounds of the draw count, hence the 1 taken off. The test for an empty list comes first
    // because there would be no index to draw.
    return bots.empty() ? nullptr : bots[world.random(0, static_cast<int>(bots.size()) - 1)];
}

void letBotSay(World& world, ChatChannelId channel, std::string_view text) {
    if (Account* bot = pickBot(world, channel)) say(*bot, {.channel = channel, .text = I18N::Utf8ToAnsi(text)});
}

// Waits 15 to 40 seconds, says one remark and calls itself for the next, so one call keeps the
// talk going and a second would start another chain beside it. The counter wraps by remainder:
// after the tenth remark, 10 % 10 leads back to the first. A turn is used up even when no bot can
// say the line.
void gossip(World& world) {
    world.after(world.random(15, 40), [&world] {
        const Remark& remark = kGossip[world.state<Turns>().gossip++ % std::size(kGossip)];
        letBotSay(world, remark.channel, remark.text);
        gossip(world);
    });
}

void greet(Account& player) {
    // The timer keeps a reference to the account, which therefore has to stay in place until it
    // fires.
    player.world.after(kGreetingSeconds, [&player] {
        letBotSay(player.world, ChatChannelId::World, formatText("Welcome, %s!", I18N::AnsiToUtf8(player.name)));
    });
}

// Answers people and not bots. The bot's own reply raises Whispered again, but with the roles
// exchanged, and this test ends it there.
void answer(Account& speaker, Account& listener) {
    if (!listener.isBot() || speaker.isBot()) return;
    speaker.world.after(kTypingSeconds, [&speaker, &listener] {
        const std::string_view line = kAnswers[speaker.world.state<Turns>().answer++ % std::size(kAnswers)];
        // Names are stored in the client's encoding and the templates are UTF-8, so the name is
        // converted first and the finished line is converted back.
        const std::string text = formatText(line, I18N::AnsiToUtf8(speaker.name));
        say(listener, {ChatChannelId::Private, speaker.code, I18N::Utf8ToAnsi(text)});
    });
}

}  // namespace

void installBotTalk(World& world) {
    world.state<Whispered>().add(answer);
}

void startGossip(World& world) {
    world.loggedIn.add(greet);
    gossip(world);
}

}  // namespace qiv::devserver
