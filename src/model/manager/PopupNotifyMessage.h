#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qiv {

enum class PopupKind { Notice = 1, Reward = 2, Request = 4 };

/// What confirming a pop-up notice does, written as "action|argument".
struct PopupCommand {
    enum class Action {
        ClaimReward = 1,     ///< The broadcast's id.
        ClaimDayReward = 2,  ///< The reward's bit.
        FollowBack = 3,      ///< The follower's name.
        ShowFlower = 4,      ///< "sender|flower type|message".
        GuardEscort = 5,     ///< The inviter's name, in GB18030 as the answer must carry it.
        JoinGuild = 6,       ///< The guild's id.
        AdmitApplicant = 7,  ///< The applicant's user code.
        AcceptProposal = 8,  ///< The proposer's name.
    };

    Action action{};
    /// All that follows the first "|": a name may hold that byte itself.
    std::string argument;

    /// Nothing for a text without an argument.
    static std::optional<PopupCommand> parse(std::string_view command);
    static std::string write(Action action, std::string_view argument);
    static std::string write(Action action, std::int64_t argument);

    /// The argument as an id or a code.
    std::int64_t number() const;
};

/// A personal notice, shown as an icon that opens an alert.
struct PopupNotifyMessage {
    PopupKind kind = PopupKind::Notice;
    std::string tag;
    std::string text;     ///< Mark-up.
    std::string command;  ///< A written `PopupCommand`, or empty.
};

}  // namespace qiv
