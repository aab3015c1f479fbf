#include "devserver/features/Flowers.h"

#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Users.h"
#include "protocol/ActivityMessages.h"
#include "protocol/Broadcasts.h"

namespace qiv::devserver {
namespace {

/// The message travels in a field whose terminator stands at this byte.
constexpr std::size_t kMessageBytes = 40;

void tellCount(Account& account, const ActivityGetFlowerCountRequest& request) {
    Account* subject = account.world.find(request.userCode);
    // A reply names the player it is about; there is nobody to name.
    if (!subject) return;
    const Blossoms& blossoms = subject->state<Blossoms>();
    account.send(ActivityGetFlowerCountReply{subject->name, blossoms.charm, blossoms.received});
}

/// The giver pays and gains prestige by the flowers' charm; the receiver is told with the message, and everyone is
/// told of the grandest kinds.
void giveFlowers(Account& account, const ActivitySendFlowerRequest& request) {
    enum Result : std::uint8_t { kGiven, kNoReceiver, kTooPoor };

    Account* receiver = account.world.find(request.targetCode);
    const FLOWER_INFO* kind = tables().flower.getFlowerInfo(request.flowerType);
    if (!receiver || receiver == &account || !kind) return account.send(ActivitySendFlowerReply{kNoReceiver});
    const auto money = static_cast<MoneyType>(kind->moneyType);
    if (!spend(account, money, kind->price))
        return account.send(ActivitySendFlowerReply{kTooPoor, static_cast<std::uint8_t>(kind->moneyType)});

    Blossoms& blossoms = receiver->state<Blossoms>();
    blossoms.received += kind->flowers;
    blossoms.charm += kind->charm;
    earn(account, MoneyType::Prestige, kind->charm);
    account.send(ActivitySendFlowerReply{kGiven, static_cast<std::uint8_t>(kind->moneyType), kind->charm});

    const std::string message = request.text.substr(0, kMessageBytes);
    receiver->send(FlowerBroadcast{.toMe = true,
                                   .senderName = account.name,
                                   .text = message,
                                   .flowerType = static_cast<std::uint8_t>(kind->type)});
    if (!kind->announced) return;
    for (const Account& other : account.world.accounts()) {
        if (&other != receiver)
            other.send(FlowerBroadcast{.senderName = account.name,
                                       .text = receiver->name,
                                       .flowerType = static_cast<std::uint8_t>(kind->type)});
    }
}

}  // namespace

void installFlowers(World& world) {
    world.on(tellCount);
    world.on(giveFlowers);
}

}  // namespace qiv::devserver
