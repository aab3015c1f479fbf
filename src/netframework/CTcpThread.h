#pragma once

#include "netframework/CThread.h"

namespace PzNetworkFramework {

class CChannel;

/// The network thread: hands a channel its socket's events, until the channel closes or the thread is stopped.
class CTcpThread final : public CThread {
public:
    explicit CTcpThread(CChannel& channel) : channel_(channel) {}
    ~CTcpThread() override { stop(); }

private:
    void run() override;
    void interrupt() override;

    CChannel& channel_;
};

}  // namespace PzNetworkFramework
