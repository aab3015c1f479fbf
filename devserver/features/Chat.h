#pragma once

#include "devserver/World.h"
#include "protocol/ChatMessages.h"

namespace qiv::devserver {

/// Told of each private line that has been delivered, with its speaker and its listener.
struct Whispered : Event<Account&, Account&> {};

/// Relays a line as if the player, or the bot, had sent it.
void say(Account& speaker, const ChatSendMsgRequest& line);
/// Writes a system line, given in UTF-8, into one player's chat.
void tellPlayer(const Account& account, std::string_view text);

}  // namespace qiv::devserver
