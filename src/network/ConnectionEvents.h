#pragma once

#include <atomic>

namespace qiv {

/// How connects and closes reach the main thread: set by the thread that sees them, taken by the next frame.
struct ConnectionEvents {
    std::atomic<bool> g_bNetworkConnecting = false;
    std::atomic<bool> g_bNetworkClosing = false;
    /// An `SCloseStatus`; written before `g_bNetworkClosing` and read after it.
    std::atomic<int> g_siLastNetworkCloseStatus = 0;
    /// While true, received messages are dispatched.
    std::atomic<bool> g_bNetworkConnected = false;
};

}  // namespace qiv
