/*
 * Keeps the installed host and event receiver, which begin as the do-nothing base objects so that
 * both accessors have something to return; installing a replacement destroys the previous object
 * and invalidates references to it.
 */
#include "host/Host.h"

#include "engine/Singleton.h"

namespace qiv {
namespace {

struct Installed {
    std::unique_ptr<Host> host = std::make_unique<Host>();
    std::unique_ptr<HostEvents> events = std::make_unique<HostEvents>();
};

}  // namespace

Host& host() {
    return *singleton<Installed>().host;
}

// The pointer must not be null, since host() dereferences it unchecked.
void setHost(std::unique_ptr<Host> host) {
    singleton<Installed>().host = std::move(host);
}

HostEvents& hostEvents() {
    return *singleton<Installed>().events;
}

void setHostEvents(std::unique_ptr<HostEvents> events) {
    singleton<Installed>().events = std::move(events);
}

}  // namespace qiv
