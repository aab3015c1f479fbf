#include "configs/ConfigCenter.h"
#include "configs/GlobalConfig.h"
#include "devserver/features/Features.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Users.h"

namespace qiv::devserver {
namespace {

/// Whether the channel may grow a level, which is then paid for.
bool tryUpgrade(Account& account, int channelId) {
    auto& levels = account.state<Party>().channelLevels;
    const CHANNEL_INFO* channel = tables().channel.getChannelInfo(channelId);
    if (!channel || channelId < 0 || channelId >= std::ssize(levels)) return false;
    const int heroLevel = levelOf(account);
    std::uint8_t& level = levels[channelId];
    if (!tables().channel.isOpen(channelId, heroLevel) || level >= heroLevel) return false;
    if (!spend(account, MoneyType::Channel, GlobalConfig::getChannelPrice(level + 1, channel->priceFactor)))
        return false;
    ++level;
    return true;
}

/// The client raises the level before it hears back, so a refusal sends the levels that stand.
void upgrade(Account& account, const HeroChannelUpgradeRequest& request) {
    if (!tryUpgrade(account, request.channelId)) {
        sendBasicInfo(account);
        sendWallet(account);
    }
    for (const auto& [id, hero] : account.state<Party>().heroes) {
        if (hero.isRecruited()) sendHero(account, hero);
    }
}

}  // namespace

void installMeridians(World& world) {
    world.on(upgrade);
}

}  // namespace qiv::devserver
