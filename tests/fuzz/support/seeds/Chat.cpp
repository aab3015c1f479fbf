#include <fmt/core.h>

#include "protocol/Broadcasts.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {
namespace {

/// A line of the chat from another player, long enough to wrap, from a sender with a short name or a long one.
std::string chatLine(ChatChannelId channel, int number) {
    return reply(encode(ChatBroadcast{
        .id = 9000 + number,
        .channel = channel,
        .text = fmt::format("line {} of the evening, which runs on long enough to wrap onto a second row of the view",
                            number),
        .senderCode = 7000 + number,
        .senderName = number % 2 == 0 ? fmt::format("Lin {}", number) : fmt::format("Lin {} Far-Wanderer", number),
        .heroId = 1 + number % 6,
        .vipLevel = static_cast<std::uint8_t>(number % 4),
        .nameColor = static_cast<std::uint8_t>(number % 3),
    }));
}

/// The chat window is the last of the openings, the one that is neither a dialog, a panel nor a tooltip.
std::optional<std::uint8_t> chatWindow() {
    const std::size_t count = windowOpenings().size();
    if (count == 0 || count > 0x100) return std::nullopt;
    return static_cast<std::uint8_t>(count - 1);
}

}  // namespace

std::vector<WindowSeed> chatSeeds() {
    std::vector<WindowSeed> seeds;
    const auto chat = chatWindow();
    // The chat window's touch targets: the window, its four channel buttons, "friends", the shown channel's view, the
    // box's scroll view and the box, "phrases", "send" and "close".
    constexpr std::uint8_t kGeneral = 1;
    constexpr std::uint8_t kPrivate = 2;
    constexpr std::uint8_t kSystem = 3;
    constexpr std::uint8_t kGuild = 4;
    constexpr std::uint8_t kPhrases = fromTheBack(2);
    constexpr std::uint8_t kSend = fromTheBack(1);
    constexpr std::uint8_t kBox = 0;

    // The chat window with more lines than a view keeps, in every channel and as errors, each channel shown in turn
    // and a line sent from each: the system channel sends to the general one, and the private one without a partner
    // says so in red. "Send" with an empty box sends an empty line, the enter key in one does nothing.
    if (chat) {
        constexpr int kLines = 24;
        constexpr ChatChannelId kChannels[] = {ChatChannelId::World,  ChatChannelId::Guild,   ChatChannelId::Private,
                                               ChatChannelId::System, ChatChannelId::Special, ChatChannelId::Error};
        std::string input;
        for (int i = 0; i < kLines; ++i) input += chatLine(kChannels[i % std::size(kChannels)], i);
        input += frames(2);
        for (const std::uint8_t channel : {kGuild, kSystem, kPrivate, kGeneral}) {
            input += tapOn(WindowOperation::Tap, channel);
            input += type(kBox, "evening 林", true);
            input += tapOn(WindowOperation::Tap, kSend);
        }
        input += tapOn(WindowOperation::Tap, kSystem);
        input += type(kBox, "", true);
        input += type(kBox, "to the general", false);
        input += tapOn(WindowOperation::Tap, kSend);
        seeds.push_back({"chat-every-channel-full", *chat, input});
    }

    // Phrases picked from the picker and sent at once, in the general and the guild channels; the picker's list is
    // dragged to its end for the last of them. The picker's targets: the panel, its list and a row a phrase.
    if (chat) {
        constexpr std::uint8_t kFirstPhrase = 2;
        // A row of the picker's list, counted from the back: a drag on it scrolls the list.
        constexpr std::uint8_t kPickerRow = fromTheBack(3);
        constexpr int kShownPhrases = 6;
        std::string input;
        for (int phrase = 0; phrase < kShownPhrases; ++phrase) {
            input += tapOn(WindowOperation::Tap, phrase % 2 == 0 ? kGeneral : kGuild);
            input += tapOn(WindowOperation::Tap, kPhrases);
            input += tapOn(WindowOperation::TapBrought, static_cast<std::uint8_t>(kFirstPhrase + phrase));
        }
        input += tapOn(WindowOperation::Tap, kPhrases);
        input += operation(WindowOperation::Drag, {kPickerRow, kMiddle, 0x10, kPickerRow, kMiddle, 0xF0});
        input += frames(30);
        input += tapOn(WindowOperation::Tap, fromTheBack(0));
        seeds.push_back({"chat-phrases-sent", *chat, input});
    }

    // A whisper to the sender of a line: the sender's name in the line is tapped, "whisper" chosen among what that
    // offers, and the private channel, now with a partner, sends a line of its own that the window writes itself.
    if (chat) {
        constexpr std::uint8_t kWhisper = 2;
        // The one line's sender, the last target before the box's scroll view.
        constexpr std::uint8_t kSenderName = fromTheBack(5);
        std::string input = chatLine(ChatChannelId::World, 1);
        input += frames(2);
        input += tapOn(WindowOperation::Tap, kSenderName);
        input += tapOn(WindowOperation::TapBrought, kWhisper);
        input += type(kBox, "a word between us", true);
        input += tapOn(WindowOperation::Tap, kSend);
        seeds.push_back({"chat-whisper-sender", *chat, input});
    }

    // A whisper to a friend, chosen in the friends' window that "friends" opens in place of the chat: the chat comes
    // back in its private channel with the friend's picture beside the box.
    if (chat) {
        // The friends' window: the window, two tabs, the list and its rows, then the box and buttons below it. What
        // a row offers: the panel, "view heroes", "whisper" and more.
        constexpr std::uint8_t kFriends = 5;
        constexpr std::uint8_t kSecondFriend = 5;
        constexpr std::uint8_t kWhisper = 2;
        std::string input;
        input += tapOn(WindowOperation::Tap, kFriends);
        input += tapOn(WindowOperation::TapBrought, kSecondFriend);
        input += tapOn(WindowOperation::TapBrought, kWhisper);
        input += type(kBox, "tea at the pavilion?", true);
        input += tapOn(WindowOperation::Tap, kSend);
        seeds.push_back({"chat-whisper-friend", *chat, input});
    }
    return seeds;
}

}  // namespace qiv::fuzz::seeds
