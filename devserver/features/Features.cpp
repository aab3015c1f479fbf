#include "devserver/features/Features.h"

namespace qiv::devserver {

void installFeatures(World& world) {
    // A login sends the features' states in this order.
    constexpr std::array kFeatures{
        installUsers,
        installHeroes,
        installItems,
        installSeals,
        installMeridians,
        installPractice,
        installSpirits,
        installTasks,
        installInstances,
        installAlchemy,
        installActivities,
        installFlowers,
        installFriends,
        installMarriage,
        installGuilds,
        installEscorts,
        installArena,
        installRankings,
        installBosses,
        installTeams,
        installChat,
        installNotices,
        installBotTalk,
        // The scene brings the main screen up, so it comes last.
        installScenes,
    };
    for (const auto install : kFeatures) install(world);
}

}  // namespace qiv::devserver
