// How GuildManager words the events of the guild's two logs.

#include "configs/ConfigCenter.h"
#include "engine/Notifications.h"
#include "model/manager/ChatManager.h"
#include "model/manager/GuildManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/GuildMessages.h"
#include "services/TimeManager.h"
#include "util/I18N.h"
#include "util/Markup.h"
#include "util/Notes.h"
#include "util/StringUtil.h"

#include <optional>

namespace qiv {
namespace {

/// An event's text, "kind|field|field...", taken apart. The fields count from 1.
class Event {
public:
    // Converted before it is split: "|" is also the second byte of some GB18030 characters.
    explicit Event(const Protocol_GuildEvent& record)
        : time_(record.time), fields_(StringUtil::split(I18N::AnsiToUtf8(record.text), "|")) {}

    GuildEventKind kind() const { return GuildEventKind{number(0)}; }
    // Neither this nor number checks the index, so a field above 0 may be read only once
    // isComplete has accepted the event.
    const std::string& text(std::size_t field) const { return fields_[field]; }
    int number(std::size_t field) const { return StringUtil::toInt(fields_[field]); }

    /// The log line; nothing for an event that is unknown or lacks a field.
    std::optional<std::string> markup() const {
        if (!isComplete()) return std::nullopt;
        switch (kind()) {
            case GuildEventKind::Contribution:
                return line(name(1), number(2), number(3));
            case GuildEventKind::SignIn:
                // A sign-in way without a row in the table yields no line, and the event is
                // dropped.
                if (const auto* way = tables().guild.getGuildPunchInfo(number(2))) {
                    return line(name(1), way->richname(), number(3));
                }
                break;
            case GuildEventKind::Joined:
                return line(name(1));
            case GuildEventKind::Left:
                // On the wire the job precedes the name, but the text takes the name first.
                return line(name(2), job(1));
            case GuildEventKind::Appointed:
                return line(name(2), job(1), name(4), job(3));
            case GuildEventKind::Expelled:
                return line(name(2), job(1), name(3));
            case GuildEventKind::HandedOver:
                return line(name(1), name(2));
        }
        return std::nullopt;
    }

private:
    bool isComplete() const {
        static constexpr std::array<std::size_t, 7> kFieldsByKind{4, 3, 1, 2, 4, 3, 2};
        const int kind = number(0);
        // Part 0 holds the kind, so n fields need more than n parts: kind 2 needs 3 fields, so
        // "2|a|b|c" with 4 parts passes and "2|a|b" with 3 does not. The range test comes first
        // because it guards the table's index.
        return kind >= 1 && kind <= std::ssize(kFieldsByKind) && fields_.size() > kFieldsByKind[kind - 1];
    }

    // A mark-up character in a name would otherwise be read as part of the line's own tags.
    std::string name(std::size_t field) const { return escapeMarkup(text(field)); }
    std::string job(std::size_t field) const { return I18N::getGuildJobName(number(field)); }

    std::string line(const auto&... args) const {
        const std::string date = TimeManager::toDate(time_, DateStyle::DateTimeInWords);
        // The kind's number completes the key of the text, and the coloured date goes in ahead of
        // the event's own arguments.
        return tr(formatText("GANG_RECORD_DEFINE%d", kind()), formatText("<font color=#A5E7A7>%s</font> ", date),
                  args...);
    }

    Seconds time_;
    std::vector<std::string> fields_;
};

// Both numbers are totals that replace the old ones. The guild's experience changes whoever
// contributed, the member's contribution only if it was the player, which is told by the unescaped
// name.
void applyContribution(GuildManager& guilds, const Event& event) {
    guilds.myGuild.exp = event.number(4);
    if (event.text(1) != player().nickName) return;
    if (GuildMember* self = guilds.findMyMember(player().userCode)) {
        self->contribution = event.number(3);
        post(note::MYGUILD_MEMBER_UPDATE);
    }
}

}  // namespace

void GuildManager::addEventInfo(const Protocol_GuildEvent& record, bool live) {
    const Event event(record);
    const std::optional<std::string> line = event.markup();
    if (!line) return;

    // Sign-ins have their own log and end here, so they are not echoed to the chat.
    if (event.kind() == GuildEventKind::SignIn) return signInLog.push_back(*line);
    eventLog.push_back(*line);
    if (event.kind() == GuildEventKind::Contribution) {
        // Applied to live and replayed events alike.
        applyContribution(*this, event);
    } else if (live) {
        ChatManager::sharedManager().pushGangMessage(*line);
    }
}

}  // namespace qiv
