/*
 * Checks how guild records are laid out in a scroll view and how a page of guilds is ordered by
 * rank. The record tests pass lines to GuildRecordList and then read the positions of the nodes it
 * placed in the view's container. Heights count upwards from the bottom of the container, so older
 * records have larger values.
 */
#include <gmock/gmock.h>

#include "engine/controls/ScrollView.h"
#include "tests/support/ModelTest.h"
#include "windows/guild/GuildCells.h"
#include "windows/guild/GuildRecordList.h"

namespace qiv::test {
namespace {

class GuildWindows : public ModelTest {
protected:
    GuildWindows() { view->setViewSize({600, 150}); }

    /// The tops of the laid-out records, oldest first.
    std::vector<float> tops() const {
        std::vector<float> found;
        for (const Ref<Node>& record : view->container().children()) found.push_back(record->position().y);
        return found;
    }
    static std::vector<std::string> lines(int count) {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) texts.push_back("record " + std::to_string(i));
        return texts;
    }

    // Members are initialized before the constructor body runs, so the view exists when its size
    // is set there.
    Ref<ScrollView> view = make<ScrollView>();
};

TEST_F(GuildWindows, RecordsRunFromTheTopWhileTheyFitAndKeepTheNewestInViewOnceTheyDoNot) {
    GuildRecordList records(*view, 10);
    records.show(lines(3));
    const auto few = tops();
    ASSERT_EQ(few.size(), 3u);
    // The view is 150 high and the first record starts 10 below its top.
    EXPECT_EQ(few[0], 140);
    EXPECT_GT(few[0], few[1]);
    EXPECT_GT(few[1], few[2]);
    // While the records fit, the container stays as high as the view.
    EXPECT_EQ(view->containerSize().height, 150);

    // Past the limit the oldest go, and the rest are laid out again in one step, without a gap.
    records.show(lines(40));
    EXPECT_EQ(records.shown(), 10u);
    const auto many = tops();
    ASSERT_EQ(many.size(), 10u);
    const float pitch = many[8] - many[9];
    EXPECT_GT(pitch, 0);
    // The newest record's top is one pitch above zero, so it ends exactly at the container's
    // bottom edge.
    EXPECT_EQ(many[9], pitch);
    for (std::size_t i = 1; i < many.size(); ++i) EXPECT_EQ(many[i - 1] - many[i], pitch);
    // The height is the top margin of 10 plus one pitch for each of the ten records kept.
    EXPECT_EQ(view->containerSize().height, 10 + 10 * pitch);
    // Offset zero shows the bottom of the container, where the newest record stands.
    EXPECT_EQ(view->contentOffset().y, 0);

    records.show({});
    EXPECT_TRUE(tops().empty());
}

TEST_F(GuildWindows, AListedPageStandsInTheOrderOfItsRanks) {
    GuildManager::Guilds page;
    // The ranks disagree with both the order of insertion and the order of ids, so neither could
    // pass for the expected 3, 7, 9, 5.
    for (const auto& [id, rank] : {std::pair{7, 2}, {3, 1}, {9, 3}, {5, 4}})
        page[id] = GuildInfo{.guildId = id, .rank = rank};
    std::vector<std::int64_t> shown;
    for (const GuildInfo* guild : inRankOrder(page)) shown.push_back(guild->guildId);
    EXPECT_THAT(shown, testing::ElementsAre(3, 7, 9, 5));
}

}  // namespace
}  // namespace qiv::test
