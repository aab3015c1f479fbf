#pragma once

#include "devserver/World.h"

namespace qiv::devserver {

class WebServer;

// Each feature installs its answers and its listeners; `installFeatures` holds their order.
void installUsers(World& world);
void installHeroes(World& world);
void installItems(World& world);
void installSeals(World& world);
void installMeridians(World& world);
void installPractice(World& world);
void installSpirits(World& world);
void installTasks(World& world);
void installInstances(World& world);
void installAlchemy(World& world);
void installActivities(World& world);
void installFlowers(World& world);
void installFriends(World& world);
void installMarriage(World& world);
void installGuilds(World& world);
void installEscorts(World& world);
void installArena(World& world);
void installRankings(World& world);
void installBosses(World& world);
void installTeams(World& world);
void installChat(World& world);
void installNotices(World& world);
void installBotTalk(World& world);
void installScenes(World& world);

void installFeatures(World& world);

/// Makes the bots and the account "veteran".
void populate(World& world);
void animateBots(World& world);
/// Lets the bots greet those who log in, and talk among themselves.
void startGossip(World& world);
/// Welcomes whoever logs in, and after a while leaves the veteran a reward to claim.
void greetPlayers(World& world);
/// Opens a few rooms of bots in the team lobby, and keeps two bots there to join a player's room.
void formBotTeams(World& world);
/// Wakes every boss now, so that there is one to meet, and each slain one again at its next hour.
void rouseBosses(World& world);

void addWebPages(WebServer& web, World& world, std::uint16_t gamePort);

}  // namespace qiv::devserver
