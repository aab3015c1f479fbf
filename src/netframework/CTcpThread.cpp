#include "netframework/CTcpThread.h"

#include <poll.h>

#include "netframework/CChannel.h"

namespace PzNetworkFramework {
namespace {

constexpr std::chrono::milliseconds kPollTimeout{3000};

}  // namespace

void CTcpThread::run() {
    while (getThreadFlag()) {
        const auto ready = channel_.waitUntilReady(kPollTimeout);
        if (!ready) return;
        if (ready->events == 0) continue;

        const bool usable = (ready->events & POLLERR) == 0 && (ready->events & (POLLIN | POLLOUT)) != 0;
        if (!usable) return channel_.onClose(ready->error);

        // A connect that was under way comes first, even if the peer has already spoken.
        if (channel_.isConnectUnderWay()) {
            channel_.onConnect(0);
        } else if ((ready->events & POLLIN) != 0) {
            channel_.onRecv(0);
        } else {
            channel_.onSend(0);
        }
    }
}

void CTcpThread::interrupt() {
    channel_.wakeUp();
}

}  // namespace PzNetworkFramework
