#include "host/desktop/DesktopHost.h"

#include <gmock/gmock.h>

#include "engine/Settings.h"
#include "util/I18N.h"

namespace qiv {
namespace {

struct MockEvents : HostEvents {
    MOCK_METHOD(void, exitApp, (), (override));
};

TEST(DesktopHost, TheAccountIsTheGivenOneThenTheTypedOneThenTheSystemUser) {
    EXPECT_NE(DesktopHost("", {}).getLoginUIN().value_or(""), "");
    userDefaults().setString("USERNAME", "typed");
    EXPECT_EQ(DesktopHost("", {}).getLoginUIN(), "typed");
    DesktopHost desktop("given", {});
    EXPECT_EQ(desktop.getLoginUIN(), "given");
    desktop.switchAccount();
    EXPECT_EQ(desktop.getLoginUIN(), "typed");
}

TEST(DesktopHost, ExitsOnlyOnceThePlayerAgrees) {
    I18N::preInit();
    setHostEvents(std::make_unique<testing::StrictMock<MockEvents>>());
    std::function<void()> agree;
    DesktopHost("", {.ask = [&](const std::string&, std::function<void()> onYes) { agree = onYes; }, .tell = {}})
        .exitGame();
    EXPECT_CALL(static_cast<MockEvents&>(hostEvents()), exitApp);
    agree();
}

}  // namespace
}  // namespace qiv
