/*
 * Builds the mark-up in which a chat line is shown. getRichText() joins the channel label, the
 * sender's badges and name, and the coloured body. It chooses the body by channel first, then by
 * kind, then by whether the text yields an emote.
 */
#include "model/manager/ChatMessage.h"

#include "configs/ConfigCenter.h"
#include "util/I18N.h"
#include "util/Markup.h"

#include <array>

namespace qiv {
namespace {

struct ChannelColors {
    std::string_view label;
    std::string_view body;
};

// The channel's number is the row, so the rows must keep the order of ChatChannelId. A number
// outside 0 to 4 gives white for both colours; a negative one is caught too, because the cast
// turns it into a huge index.
ChannelColors colorsOf(ChatChannelId channel) {
    static constexpr std::array<ChannelColors, 5> kColors{{
        {"#22ac38", "#ffffff"},
        {"#fcf7ab", "#f2ad95"},
        {"#fe00f5", "#ffffff"},
        {"#fff100", "#ffffff"},
        {"#33CC00", "#ffb936"},
    }};
    const auto index = static_cast<std::size_t>(channel);
    return index < kColors.size() ? kColors[index] : ChannelColors{"#FFFFFF", "#FFFFFF"};
}

std::string image(std::string_view frame) {
    return formatText("<img>%s</img>", frame);
}

/// The sender's badges and name button.
std::string senderMarkup(const ChatMessage& line) {
    std::string markup;
    const HERO_INFO* hero = tables().hero.getHeroInfo(line.heroId);
    if (hero) markup += image(I18N::getSexImageName(hero->gender));
    // A private line gets the VIP badge even when its heroId is not in the table.
    if (hero || line.channel == ChatChannelId::Private) markup += image(I18N::getVIPImageName(line.vipLevel));
    return markup + I18N::getRichNickname(line.nameColor, line.senderName, line.senderCode, 0);
}

}  // namespace

std::string ChatMessage::getRichText() const {
    // Typed text is escaped so that tags a player writes are not read as mark-up.
    const std::string body = isMarkup ? text : escapeMarkup(text);
    if (channel == ChatChannelId::Error) return formatText("<font color=#ff8560>%s</font>", body);

    const std::string label = getChannelColorName(channel);
    const std::string sender = senderMarkup(*this);
    const auto colored = [this](std::string_view markup) {
        return formatText("<font color=%s>%s</font>", colorsOf(channel).body, markup);
    };

    if (channel == ChatChannelId::Private) return label + sender + colored(tr("CHAT_QIAOQIAO_TOMESAY") + body);
    if (kind == kGatheringCall) return label + sender + colored(tr("GANG_JUYI_NOTIFY_CHAT"));
    // The lookup is handed the sender's mark-up, so a non-empty result stands in for both name and
    // body.
    const std::string emote = tables().emote.getEmoteString(text, sender);
    return emote.empty() ? label + sender + colored(": " + body) : label + colored(emote);
}

std::string ChatMessage::getChannelColorName(ChatChannelId channel) {
    return formatText("<font  color=%s>%s%s%s</font>", colorsOf(channel).label, tr("STRING_LEFTBRACKET"),
                      getChannelName(channel), tr("STRING_RIGHTBRACKET"));
}

std::string ChatMessage::getChannelName(ChatChannelId channel) {
    return I18N::getListEntry("CHAT_CHANNEL_NAME", static_cast<int>(channel));
}

std::string ChatMessage::getChatBodyColor(ChatChannelId channel) {
    return std::string(colorsOf(channel).body);
}

}  // namespace qiv
