#include "devserver/DevServer.h"

#include <fmt/format.h>
#include <poll.h>

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "util/I18N.h"

namespace qiv::devserver {
namespace {

/// In one process with the game, the two share the tables. The game may load them again, so rules keep no rows.
void loadTables() {
    const auto loaded = [] { return tables().hero.getHeroInfo(1) != nullptr; };
    if (loaded()) return;
    I18N::preInit();
    ConfigCenter::sharedConfigCenter().init();
    if (!loaded()) throw std::runtime_error("cannot find the game's tables");
}

}  // namespace

DevServer::DevServer(const Options& options)
    : world_(options.seed), listener_(Socket::listenOn(options.gamePort)), web_(options.webPort) {
    loadTables();
    installFeatures(world_);
    populate(world_);
    formBotTeams(world_);
    if (options.livelyBots) {
        animateBots(world_);
        greetPlayers(world_);
        rouseBosses(world_);
    }
    addWebPages(web_, world_, gamePort());
    web_.start();
}

std::string DevServer::webAddress() const {
    return fmt::format("http://{}:{}/", kLoopback, web_.port());
}

std::size_t DevServer::poll(std::chrono::milliseconds patience) {
    if (patience.count() > 0) wait(patience);
    accept();

    std::size_t requests = 0;
    for (Session& session : sessions_) requests += session.poll();
    sessions_.remove_if([](const Session& session) { return session.isOver(); });
    world_.runDueTimers();
    web_.poll();
    for (Session& session : sessions_) session.connection().flush();
    return requests;
}

void DevServer::wait(std::chrono::milliseconds patience) {
    std::vector<pollfd> sockets{{listener_.descriptor(), POLLIN}};
    for (Session& session : sessions_) {
        const Connection& connection = session.connection();
        sockets.push_back(
            {connection.descriptor(), static_cast<short>(POLLIN | (connection.hasOutput() ? POLLOUT : 0))});
    }
    ::poll(sockets.data(), sockets.size(), static_cast<int>(patience.count()));
}

bool DevServer::hasOutput() const {
    return std::ranges::any_of(sessions_, [](const Session& session) { return session.connection().hasOutput(); });
}

void DevServer::accept() {
    while (Socket socket = listener_.accept()) sessions_.emplace_back(world_, std::move(socket));
}

void DevServer::dropConnections() {
    // What has arrived goes unanswered, a login too, as when the network fails.
    accept();
    for (Session& session : sessions_) session.connection().close();
    poll();
}

void DevServer::sendToConnections(WireView bytes) {
    // A request that waits stays unanswered, so that the bytes may come before its answer.
    accept();
    for (Session& session : sessions_) {
        session.connection().send(bytes);
        session.connection().flush();
    }
}

}  // namespace qiv::devserver
