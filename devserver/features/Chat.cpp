/*
 * Carries chat lines from a speaker to the world, a guild or a single player, and tells the
 * speaker how it went. say is the entry for client requests and for bots alike: relay builds the
 * outgoing line and chooses the channel, and whisper handles private ones. Delivered private lines
 * raise Whispered, through which bot answers are triggered.
 */
#include "devserver/features/Chat.h"

#include "devserver/features/Features.h"
#include "devserver/features/Friends.h"
#include "devserver/features/Guilds.h"
#include "protocol/Broadcasts.h"
#include "util/I18N.h"

namespace qiv::devserver {
namespace {

// These values go to the client in the reply, so they are written out and the gap at 3 has to
// stay.
enum Result : std::uint8_t { kSaid = 0, kNotOnline = 1, kNoGuild = 2, kBlacklisted = 4, kNoListener = 5 };

/// A private line is not echoed: the sender's client writes it down by itself.
Result whisper(Account& speaker, std::int64_t targetCode, const ChatBroadcast& line) {
    Account* target = speaker.world.find(targetCode);
    if (!target || !target->isOnline()) return kNotOnline;
    if (target->state<Contacts>().hasBlacklisted(speaker.code)) return kBlacklisted;
    target->send(line);
    // Raised after the line has been sent, so a listener's answer cannot come before it; refused
    // lines never get this far.
    speaker.world.state<Whispered>()(speaker, *target);
    return kSaid;
}

Result relay(Account& speaker, const ChatSendMsgRequest& request) {
    // Name, code, hero, VIP level and colour come from the speaker's account; the request supplies
    // just channel, text and kind.
    const ChatBroadcast line{.channel = request.channel,
                             .text = request.text,
                             .senderCode = speaker.code,
                             .senderName = speaker.name,
                             .heroId = speaker.heroId,
                             .vipLevel = toByte(speaker.vipLevel),
                             .nameColor = toByte(speaker.group),
                             .kind = request.kind};
    switch (request.channel) {
        case ChatChannelId::World:
            speaker.world.sendToAll(line);
            return kSaid;
        case ChatChannelId::Guild:
            // A speaker without a guild has to be turned away here, because the next line uses the
            // guild directly.
            if (!guildOf(speaker)) return kNoGuild;
            guildOf(speaker)->sendToMembers(speaker.world, line);
            return kSaid;
        case ChatChannelId::Private:
            return whisper(speaker, request.targetCode, line);
        default:
            return kNoListener;
    }
}

}  // namespace

void say(Account& speaker, const ChatSendMsgRequest& line) {
    // The line is relayed first, and its result then becomes the reply.
    speaker.send(ChatSendMsgReply{relay(speaker, line)});
}

void tellPlayer(const Account& account, std::string_view text) {
    constexpr std::uint8_t kYellow = 1;
    account.send(
        NoticeBroadcast{.flags = NoticeBroadcast::kShowInChat, .color = kYellow, .text = I18N::Utf8ToAnsi(text)});
}

void installChat(World& world) {
    world.on(say);
}

}  // namespace qiv::devserver
