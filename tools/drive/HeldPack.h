#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace qiv {

class GameDriver;

/// Serves an archive on the loopback interface in two parts: the first at once, the rest only once let go. A download
/// of it stands still part of the way through for as long as that takes, however fast the machine.
class HeldPack {
public:
    /// Holds back all but `shownPercent` of the archive. Throws `std::runtime_error` when it cannot listen.
    HeldPack(std::string archive, int shownPercent);
    ~HeldPack();

    /// The development server's resource pack, held at 40 %, in place of the pack that the game downloads next; the
    /// driver stops waiting for downloads, so that the held one can be seen.
    static std::unique_ptr<HeldPack> forTheGame(GameDriver& game);

    std::string url() const;
    /// The progress that a download reports while it is held.
    int shownPercent() const { return shownPercent_; }
    /// Whether a progress bar of the game stands where the download is held.
    bool standsHeld(GameDriver& game) const;
    /// Sends nothing at all until `start`, so that a download asked for over several frames reports its progress
    /// only once the frames stand still.
    void holdTheStart();
    void start();
    /// Sends the rest.
    void letGo();

private:
    std::string archive_;
    int shownPercent_;
    std::size_t shownBytes_;
    std::unique_ptr<httplib::Server> http_;
    int port_ = -1;
    std::thread listener_;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool startHeld_ = false;
    bool heldBack_ = true;
};

}  // namespace qiv
