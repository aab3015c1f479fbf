#include "tests/fuzz/support/seeds/WindowSeeds.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Windows.h"
#include "protocol/Message.h"
#include "protocol/UserMessages.h"

namespace qiv::fuzz::seeds {
namespace {

/// Each window with a share of the kinds of reply in turn, each reply changed and cut as well, and the server's
/// answers in between.
void addReplySeeds(std::vector<WindowSeed>& seeds, std::span<const WireBytes> replies, std::size_t windows) {
    for (std::size_t window = 0; window < windows; ++window) {
        std::string input = operation(WindowOperation::Answers);
        for (std::size_t next = window * 5; input.size() < kLongestSeed - 1 && next < window * 5 + replies.size();
             ++next) {
            const WireBytes& message = replies[next % replies.size()];
            input += reply(message);
            // A count of -1 at the start of its payload, and the message cut in half.
            input += operation(WindowOperation::Poke, {0, 0});
            input +=
                operation(WindowOperation::Cut, {static_cast<std::uint8_t>((message.size() - kWireHeaderSize) / 2)});
            if (next % 4 == 3) input += operation(WindowOperation::Answers);
        }
        input += operation(WindowOperation::Frames, {3});
        seeds.push_back({fmt::format("window-{}", window), static_cast<std::uint8_t>(window), input});
    }
}

/// Each window with its controls pressed one after the other, each followed by the first control of what the press
/// opened in front of it (a box, a tip) and the last of what that opened in turn (a question); again with the second
/// control of what each press opened (a tip's second action); then the last controls pressed, counted from the back,
/// which a long list puts beyond the first ones; then text typed into its edit boxes, and drags across it that scroll
/// its lists and move its pieces. A byte that counts past the touch targets makes no gesture, and costs next to
/// nothing.
void addPressSeeds(std::vector<WindowSeed>& seeds, std::size_t windows) {
    constexpr std::size_t kMostTargets = 24;
    // Across the window itself, the first of the touch targets.
    const auto across = [](std::uint8_t fromX, std::uint8_t fromY, std::uint8_t toX, std::uint8_t toY) {
        const std::uint8_t window = fromTheFront(0);
        return operation(WindowOperation::Drag, {window, fromX, fromY, window, toX, toY});
    };
    for (std::size_t window = 0; window < windows; ++window) {
        std::string input;
        const auto press = [&input](std::uint8_t target, std::uint8_t thenBrought) {
            input += tapOn(WindowOperation::Tap, target);
            input += tapOn(WindowOperation::TapBrought, thenBrought);
            input += tapOn(WindowOperation::TapBrought, fromTheBack(0));
            input += operation(WindowOperation::Return);
        };
        for (std::size_t target = 1; target < kMostTargets; ++target) press(fromTheFront(target), fromTheFront(1));
        for (std::size_t target = 1; target < kMostTargets; ++target) press(fromTheFront(target), fromTheFront(2));
        for (std::size_t target = 0; target <= kMostTargets; ++target) press(fromTheBack(target), fromTheFront(1));
        input += operation(WindowOperation::Reopen);
        input += type(0, "99999999999");
        input += type(1, "é林 Mei 1");
        input += across(kMiddle, 0x40, kMiddle, 0xC0);
        input += across(0x40, kMiddle, 0xC0, kMiddle);
        seeds.push_back({fmt::format("press-{}", window), static_cast<std::uint8_t>(window), input});
    }
}

void append(std::vector<WindowSeed>& seeds, std::vector<WindowSeed> more) {
    std::ranges::move(more, std::back_inserter(seeds));
}

}  // namespace

std::string operation(WindowOperation which, std::initializer_list<std::uint8_t> arguments) {
    std::string bytes{static_cast<char>(which)};
    for (const std::uint8_t argument : arguments) bytes += static_cast<char>(argument);
    return bytes;
}

std::string tapOn(WindowOperation among, std::uint8_t target) {
    return tapAt(among, target, kMiddle, kMiddle);
}

std::string tapAt(WindowOperation among, std::uint8_t target, std::uint8_t across, std::uint8_t up) {
    return operation(among, {target, across, up});
}

std::string type(std::uint8_t box, std::string_view text, bool confirm) {
    // The target reads a byte from 128 on as one of its characters of several bytes; these are its first ones.
    constexpr std::string_view kSeveralBytes[] = {"é", "林", "梅", "仙"};
    std::string bytes;
    for (std::size_t at = 0; at < text.size();) {
        const auto found =
            std::ranges::find_if(kSeveralBytes, [&](std::string_view c) { return text.substr(at).starts_with(c); });
        if (found != std::end(kSeveralBytes)) {
            bytes += static_cast<char>(0x80 + (found - std::begin(kSeveralBytes)));
            at += found->size();
        } else {
            bytes += text[at++];
        }
    }
    const auto length = static_cast<std::uint8_t>((confirm ? 0x80 : 0) | std::min<std::size_t>(bytes.size(), 0x7F));
    return operation(WindowOperation::Type, {box, length}).append(bytes.substr(0, length & 0x7F));
}

std::string drag(std::uint8_t from, std::uint8_t to) {
    return operation(WindowOperation::Drag, {from, kMiddle, kMiddle, to, kMiddle, kMiddle});
}

std::string frames(int count) {
    constexpr int kMostAtOnce = 8;
    std::string bytes;
    for (; count > 0; count -= kMostAtOnce) {
        bytes += operation(WindowOperation::Frames, {static_cast<std::uint8_t>(std::min(count, kMostAtOnce) - 1)});
    }
    return bytes;
}

std::string tapSpot(Spot spot) {
    return tapAt(WindowOperation::Tap, fromTheFront(0), spot.across, spot.up);
}

std::string dragSpots(Spot from, Spot to) {
    return operation(WindowOperation::Drag, {fromTheFront(0), from.across, from.up, fromTheFront(0), to.across, to.up});
}

std::string veteransVip() {
    return reply(encode(VipUpdateReply{.vipLevel = kVeteransVip, .vipPoints = kVeteransVipPoints}));
}

std::string veteransWallet() {
    return reply(encode(CurrencyUpdatePush{.currencies = kVeteransWallet}));
}

std::string reply(WireView message) {
    std::string bytes;
    appendReply(bytes, message);
    return bytes;
}

std::vector<WindowSeed> genericSeeds(std::span<const WireBytes> replies) {
    registerDialogs();
    registerPanels();
    const std::size_t windows = windowOpenings().size();
    std::vector<WindowSeed> seeds;
    addReplySeeds(seeds, replies, windows);
    addPressSeeds(seeds, windows);
    return seeds;
}

std::vector<WindowSeed> windowSeeds(std::span<const WireBytes> replies) {
    std::vector<WindowSeed> seeds = genericSeeds(replies);
    for (const auto written :
         {alchemySeeds, arenaSeeds, chatSeeds, commonSeeds, escortSeeds, guildSeeds, heroSeeds, instanceSeeds,
          inventorySeeds, questSeeds, rewardSeeds, socialSeeds, spiritSeeds, systemSeeds, teamSeeds})
        append(seeds, written());
    return seeds;
}

}  // namespace qiv::fuzz::seeds
