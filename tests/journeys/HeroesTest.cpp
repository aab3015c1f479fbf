#include "devserver/features/Heroes.h"
#include "devserver/features/Tasks.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTaskManager.h"
#include "tests/support/JourneyTest.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/TabStrip.h"

namespace qiv::test {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kLastTask = 15;
constexpr int kIronOx = 11;

class Heroes : public JourneyTest {
protected:
    static CDialogManager& dialogs() { return CDialogManager::getInstance(); }
    static bool tooltipIsOpen() { return CPanelManager::getInstance().isOpen(PanelSlot::Tooltip); }

    void open(DialogTypeId type) {
        dialogs().openDialog(type);
        game->wait(0.5f);
    }
    void tapAndWait(std::string_view name) {
        game->tap(name);
        game->wait(0.5f);
    }
    std::string text(std::string_view name) { return game->find<Label>(name)->text(); }
    devserver::Party& party() { return account().state<devserver::Party>(); }

    /// The names on the recruit window's cards.
    std::vector<std::string> cardNames() {
        std::vector<std::string> names;
        for (const Label* label : game->findAll<Label>()) {
            if (label->name().starts_with("mHeroName")) names.push_back(label->text());
        }
        return names;
    }
    /// The shown tab of the hero window for that hero, or null.
    const Button* tabOf(int heroId) {
        for (const TabStrip* strip : game->findAll<TabStrip>()) {
            if (const Button* tab = strip->tab(heroId)) return tab;
        }
        return nullptr;
    }
};

TEST_F(Heroes, RecruitingThroughTheTooltipFinishesTheLastTask) {
    launch();
    devserver::TaskLog& log = account().state<devserver::TaskLog>();
    for (int id = 1; id < kLastTask; ++id) log.finished.insert(id);
    log.accepted = {{kLastTask, 0}};
    party().heroes[kIronOx].recruitState = RecruitState::Recruitable;
    game->enterWorld();

    open(DialogTypeId::Hero);
    tapAndWait("mRecruitBtn");
    EXPECT_EQ(dialogs().openDialogs(), std::vector{DialogTypeId::Recruit});
    EXPECT_TRUE(game->sees("Heroes: 4/10"));
    ASSERT_THAT(cardNames(), Contains("Iron Ox"));
    game->tapText("Iron Ox");
    ASSERT_TRUE(tooltipIsOpen());
    EXPECT_TRUE(game->sees("[Iron Ox]"));
    EXPECT_EQ(game->find("mGetBackBtn"), nullptr);
    tapAndWait("mRecruitBtn");

    EXPECT_FALSE(tooltipIsOpen());
    EXPECT_TRUE(shows("STRING_RECRUIT_SUCCESS"));
    EXPECT_THAT(cardNames(), Not(Contains("Iron Ox"))) << "a recruited hero leaves the list";
    EXPECT_TRUE(game->sees("Heroes: 5/10"));
    EXPECT_TRUE(player().tasks().getTask(kLastTask)->isCanFinish());

    tapAndWait("onClickCloseBtn");
    open(DialogTypeId::Hero);
    ASSERT_NE(tabOf(kIronOx), nullptr);
    EXPECT_EQ(tabOf(kIronOx)->title(), "Iron Ox");
}

}  // namespace
}  // namespace qiv::test
