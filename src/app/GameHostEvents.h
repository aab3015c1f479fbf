#pragma once

#include "host/Host.h"

namespace qiv {

/// What the game does about its host's reports, whichever host that is.
class GameHostEvents final : public HostEvents {
public:
    void exitApp() override;
    void leavePlatform() override;
    void finishInitSdk() override;
    void getToken(std::string_view parameters) override;
    void getUid(std::string_view sid) override;
    void videoStopped() override;
};

}  // namespace qiv
