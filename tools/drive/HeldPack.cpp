/*
 * Serves one archive over HTTP from a thread of its own and stops the transfer at two gates, one
 * before the first byte and one at the shown share. The content provider waits at them on the
 * server's threads, while the driver's thread sets the two flags under the same mutex and wakes
 * it. forTheGame points the game's settings at this server.
 */
#include "tools/drive/HeldPack.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>

#include "devserver/features/ResourcePack.h"
#include "devserver/net/Socket.h"
#include "engine/Settings.h"
#include "ui/widgets/Progress.h"

#include "tools/drive/GameDriver.h"

namespace qiv {

namespace {
constexpr int kWhole = 100;
constexpr int kShownPercent = 40;
}  // namespace

// For 1001 bytes at 40 %, (40040 + 99) / 100 gives 401 bytes, which round down to 40 %; 400 bytes
// would report 39 %.
HeldPack::HeldPack(std::string archive, int shownPercent)
    : archive_(std::move(archive)),
      shownPercent_(shownPercent),
      // Rounded up, so that the download's own rounding down reports exactly the shown part.
      shownBytes_((archive_.size() * shownPercent + kWhole - 1) / kWhole),
      http_(std::make_unique<httplib::Server>()) {
    http_->Get("/level_30.zip", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(archive_.size(), "application/zip",
                                      [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset == 0) {
                                              std::unique_lock lock(mutex_);
                                              changed_.wait(lock, [this] { return !startHeld_; });
                                          }
                                          if (offset == shownBytes_) {
                                              std::unique_lock lock(mutex_);
                                              changed_.wait(lock, [this] { return !heldBack_; });
                                          }
                                          // The server asks again from the offset reached so far:
                                          // the call at 0 sends up to shownBytes_, the next one
                                          // the rest.
                                          const std::size_t end = offset < shownBytes_ ? shownBytes_ : archive_.size();
                                          return sink.write(archive_.data() + offset, end - offset);
                                      });
    });
    port_ = http_->bind_to_any_port(devserver::kLoopback);
    if (port_ < 0) throw std::runtime_error("cannot listen for the resource pack");
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop that came before the listener runs would be lost.
    while (!http_->is_running()) std::this_thread::yield();
}

// The gates open first, since a provider still waiting at one would keep the listener from ending,
// and the join would hang.
HeldPack::~HeldPack() {
    letGo();
    http_->stop();
    listener_.join();
}

std::unique_ptr<HeldPack> HeldPack::forTheGame(GameDriver& game) {
    auto pack = std::make_unique<HeldPack>(devserver::ResourcePack().zip(), kShownPercent);
    configuration().setString("level_30", pack->url());
    // With the driver's own server, each frame would otherwise wait for the held download and end
    // in a DriveError.
    game.waitForDownloads(false);
    return pack;
}

bool HeldPack::standsHeld(GameDriver& game) const {
    return std::ranges::any_of(game.findAll<Progress>(),
                               [this](const Progress* bar) { return bar->value() == shownPercent_; });
}

std::string HeldPack::url() const {
    return fmt::format("http://{}:{}/level_30.zip", devserver::kLoopback, port_);
}

void HeldPack::holdTheStart() {
    const std::scoped_lock lock(mutex_);
    startHeld_ = true;
}

// Opens the first gate only; the download still stops at the shown part unless letGo has been
// called.
void HeldPack::start() {
    {
        const std::scoped_lock lock(mutex_);
        startHeld_ = false;
    }
    changed_.notify_all();
}

void HeldPack::letGo() {
    {
        const std::scoped_lock lock(mutex_);
        startHeld_ = false;
        heldBack_ = false;
    }
    changed_.notify_all();
}

}  // namespace qiv
