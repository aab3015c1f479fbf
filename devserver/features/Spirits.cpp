#include "devserver/features/Spirits.h"

#include "devserver/features/Features.h"

namespace qiv::devserver {
namespace {

void sendSpirits(Account& account) {
    const Spirits& spirits = account.state<Spirits>();
    if (!spirits.all.empty()) account.sendBatches(SpiritInfoUpdatePush{spirits.all});
    // Last, because every temporary spirit sets the client's station to its own.
    account.send(SpiritContainerInfoPush{spirits.tien, spirits.packageOpenCount});
}

}  // namespace

void installSpirits(World& world) {
    world.loggedIn.add(sendSpirits);
}

}  // namespace qiv::devserver
