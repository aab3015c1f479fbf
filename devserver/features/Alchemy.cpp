#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "protocol/AlchemyMessages.h"

namespace qiv::devserver {
namespace {

/// The client asks for its own stoves as soon as it has logged in.
void sendState(Account& account, const AlchemyStateRequest& request) {
    const AlchemySettings& settings = tables().alchemy.settings();
    account.send(AlchemyStateReply{.stealsLeft = toByte(settings.stealLimit),
                                   .addWoodLeft = toByte(settings.addWoodLimit),
                                   .fireCount = toByte(settings.maxFire)});
    AlchemyStoveStatePush stoves{request.ownerCode};
    stoves.stoves[0].level = 1;
    account.send(stoves);
}

}  // namespace

void installAlchemy(World& world) {
    world.on(sendState);
}

}  // namespace qiv::devserver
