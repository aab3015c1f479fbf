#include "devserver/features/Guilds.h"
#include "devserver/features/Rankings.h"
#include "engine/controls/ScrollView.h"
#include "protocol/GuildMessages.h"
#include "protocol/RankMessages.h"
#include "tests/support/JourneyTest.h"
#include "windows/guild/CDialog_Faction.h"
#include "windows/guild/GuildLists.h"
#include "windows/social/CDialog_Ranking.h"

namespace qiv {
namespace {

/// The pages that the server was asked for, in order.
using Asked = std::vector<int>;

struct PagedWindow {
    std::string name;
    DialogTypeId type;
    std::string account;  ///< The browser is the window of a player without a guild, the ranking of one with.
    float pagesPast;      ///< How far past its bottom the content must lie, and a little more, for the next page.
};

void PrintTo(const PagedWindow& window, std::ostream* out) {
    *out << window.name;
}

struct PullToPage : test::JourneyTest, testing::WithParamInterface<PagedWindow> {
    /// Twenty-one guilds more than the world has make at least three pages of every list; the server notes down each
    /// page that it is asked for, and answers.
    void openWithThreePages() {
        launch(GetParam().account);
        for (int i = 0; i < 21; ++i) {
            devserver::Account& leader = server().world().addAccount("", fmt::format("Founder {}", i), 1);
            devserver::foundGuild(leader, fmt::format("Hall {:02}", i));
        }
        game->enterWorld(1, GetParam().account);
        server().world().on<GuildListRequest>([](devserver::Account& sender, const GuildListRequest& request) {
            sender.state<Asked>().push_back(request.page);
            devserver::listGuilds(sender, request);
        });
        server().world().on<RankListRequest>([](devserver::Account& sender, const RankListRequest& request) {
            sender.state<Asked>().push_back(request.page);
            devserver::showBoard(sender, request);
        });
        dialogs().openDialog(GetParam().type);
        ASSERT_TRUE(game->waitUntil([&] { return !list().isPending(); }));
        game->wait(0.5f);
        ASSERT_GE(list().pageCount(), 3);
    }

    const PagedList& list() {
        switch (GetParam().type) {
            case DialogTypeId::Ranking:
                return dialogs().getDialog<CDialog_Ranking>(GetParam().type)->list();
            case DialogTypeId::Faction:
                return dialogs().getDialog<CDialog_Faction>(GetParam().type)->list();
            default:
                return dialogs().getDialog<CDialog_FactionList>(GetParam().type)->list();
        }
    }

    /// Drags the list up from near its foot as far as brings its bottom into view, and the finger `past` further; the
    /// finger rests, then lifts. Answers how far past its bottom the content lay as the finger lifted.
    float pullUp(float past) {
        const auto* view = game->find<ScrollView>("mScrollView");
        EXPECT_TRUE(view);
        if (!view) return 0;
        const Rect box = view->worldBox();
        const float scale = box.size.height / view->height();
        const Vec2 from{box.center().x, box.minY() + 20};
        const float reach = -view->contentOffset().y + past;
        float held = 0;
        game->drag(from, from + Vec2{0, reach * scale}, [&] { held = view->contentOffset().y; });
        return held;
    }

    Asked& asked() { return account().state<Asked>(); }
};

TEST_P(PullToPage, APullOf150PastTheEndPagesOnceAndOneOf50DoesNot) {
    openWithThreePages();
    EXPECT_EQ(asked(), Asked{0});

    const auto pagesAfter = [&](float fingerPast) {
        pullUp(fingerPast);
        game->wait(1.5f);
        EXPECT_FALSE(list().isPending());
        return asked();
    };
    EXPECT_EQ(pagesAfter(50), Asked{0}) << "a short pull springs back and asks for nothing";
    EXPECT_EQ(list().page(), 0);

    // The content held past the end is where the finger leaves it when the list looks: 120 past for the lists that
    // page at 100, 125 for the guild ranking, which pages only above 120.
    const float content = std::max(120.f, GetParam().pagesPast + 5);
    EXPECT_NEAR(pullUp(content / ScrollView::kOverscrollGive), content, 0.01);
    game->wait(1.5f);
    EXPECT_EQ(asked(), (Asked{0, 1})) << "once, however long the list springs back";
    EXPECT_EQ(list().page(), 1);

    EXPECT_EQ(pagesAfter(150), (Asked{0, 1, 2}));
    EXPECT_EQ(list().page(), 2);
}

INSTANTIATE_TEST_SUITE_P(Lists, PullToPage,
                         testing::Values(PagedWindow{"Leaderboards", DialogTypeId::Ranking, "veteran", 100},
                                         PagedWindow{"GuildBrowser", DialogTypeId::Faction, "anna", 100},
                                         PagedWindow{"GuildRanking", DialogTypeId::FactionList, "veteran", 120}),
                         [](const testing::TestParamInfo<PagedWindow>& info) { return info.param.name; });

}  // namespace
}  // namespace qiv
