#pragma once

#include <jni.h>

#include "host/Host.h"

namespace qiv {

/// The channel's Java activity. Each method is looked up when it is called, and skipped when the activity lacks it.
class JavaHost final : public Host {
public:
    /// The game's frames run on a Java thread of this virtual machine.
    explicit JavaHost(JavaVM& machine) : machine_(machine) {}

    bool isLogined() override;
    std::optional<std::string> getLoginUIN() override;
    void login() override;
    void switchAccount() override;
    void responseToken(std::string_view parameters) override;
    void responseUID(std::string_view userId) override;
    void showPause() override;
    void exitGame() override;
    void playVideo(std::string_view file) override;
    void pay(int serverId, int amount) override;

private:
    void call(const char* name);
    void call(const char* name, std::string_view argument);

    JavaVM& machine_;
};

}  // namespace qiv
