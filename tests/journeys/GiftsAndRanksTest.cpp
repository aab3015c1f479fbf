#include "configs/ConfigCenter.h"
#include "devserver/features/Flowers.h"
#include "devserver/features/Guilds.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Items.h"
#include "devserver/features/Spirits.h"
#include "devserver/features/Users.h"
#include "engine/Notifications.h"
#include "engine/controls/Button.h"
#include "model/manager/FlowerManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/Broadcasts.h"
#include "tests/support/JourneyTest.h"
#include "ui/CPanelManager.h"
#include "ui/TabStrip.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/common/CHero_Goods_Panel.h"
#include "windows/common/CYuanYing_Panel.h"
#include "windows/guild/CDialog_FactionItemInfo.h"
#include "windows/social/CDialog_Flowers.h"
#include "windows/social/CDialog_FriendInfo.h"
#include "windows/social/CDialog_Ranking.h"

namespace qiv {
namespace {

using testing::ElementsAre;
using testing::Pair;

CPanelManager& panels() {
    return CPanelManager::getInstance();
}

struct Social : test::JourneyTest {
    devserver::Account& bot(std::string_view name) { return *server().world().findByName(I18N::Utf8ToAnsi(name)); }

    void choose(const std::string& name, FriendPropertyMode mode, std::string_view action) {
        panels().openFriendPropertyPanel(bot(name).code, name, mode, {400, 600}, 0);
        game->step();
        game->tapText(action);
    }

    /// The heroes of the tabs, from the left.
    std::vector<int> tabs() {
        std::vector<std::pair<float, int>> found;
        for (Button* button : game->findAll<Button>()) {
            if (button->parent() && button->parent()->name() == "mTitleNode")
                found.emplace_back(button->worldBox().center().x, button->tag());
        }
        std::ranges::sort(found);
        std::vector<int> heroes;
        for (const auto& [x, hero] : found) heroes.push_back(hero);
        return heroes;
    }

    void giveHeroes(devserver::Account& account, std::initializer_list<int> ids) {
        auto& party = account.state<devserver::Party>().heroes;
        party.clear();
        for (const int id : ids) party[id] = {.id = id, .recruitState = RecruitState::Recruited, .level = 25};
        account.heroId = *ids.begin();
    }

    /// Whether a shown label holds that text.
    bool showsText(std::string_view part) {
        for (const Label* label : game->findAll<Label>()) {
            if (label->isShown() && label->text().find(part) != std::string::npos) return true;
        }
        return false;
    }

    /// The page hints of a paged list: where each stands in its container, and what it says.
    static std::vector<std::pair<float, std::string>> hints(const ScrollView& list) {
        std::vector<std::pair<float, std::string>> found;
        for (const Ref<Node>& child : list.container().children()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get()))
                found.emplace_back(label->position().y, label->text());
        }
        std::ranges::sort(found, std::ranges::greater{});
        return found;
    }

    CDialog_FriendInfo* heroesWindow() { return dialogs().getDialog<CDialog_FriendInfo>(DialogTypeId::FriendInfo); }

    /// Whether an effect plays on one of the shown equipment cells.
    bool equipmentShowsAnEffect() {
        for (const BitmapAnimation* effect : game->findAll<BitmapAnimation>()) {
            if (dynamic_cast<const CHero_Goods_Panel*>(effect->parent())) return true;
        }
        return false;
    }
};

TEST_F(Social, ViewedHeroesStandByIdAndLeaveThePlayersOwnSelection) {
    logIn();
    devserver::Account& willow = bot("Willow");
    giveHeroes(willow, {12, 5, 30});
    // Hero 12 wears a sword and a spirit in their first places, and has the level for that spirit.
    willow.state<devserver::Party>().heroes[12].level = 40;
    const ItemLocation sword{ItemContainerType::Equipment, 12, 0};
    willow.state<devserver::Inventory>().items[willow.world.newCode()] = {.itemId = 101, .location = sword};
    willow.state<devserver::Spirits>().all.push_back(
        {.code = willow.world.newCode(), .spiritId = 31, .level = 3, .location = SpiritLocation::Hero, .heroId = 12});
    // The sword's made-up code is that of an item of the player's own being strengthened, which plays an effect.
    player().equippingItemCode = 12 * 10 + 0;
    const int ownSelection = player().selectedHeroId;

    choose("Willow", FriendPropertyMode::Ranking, "View Heroes");
    ASSERT_TRUE(game->waitUntil([] { return player().viewedHeroes.size() == 3; }, 5));
    game->wait(0.5f);
    EXPECT_THAT(tabs(), ElementsAre(5, 12, 30));
    EXPECT_EQ(heroesWindow()->currentHeroId(), 5);

    // The strip holds two tabs at a time: the third is reached by sliding it.
    const Rect strip = game->find("mTableScrollView")->worldBox();
    for (const int hero : {30, 5, 12}) {
        if (hero == 30) game->drag({strip.maxX() - 10, strip.center().y}, {strip.minX() + 10, strip.center().y});
        if (hero == 5) game->drag({strip.minX() + 10, strip.center().y}, {strip.maxX() - 10, strip.center().y});
        game->wait(0.5f);
        for (Button* button : game->findAll<Button>()) {
            if (button->parent() && button->parent()->name() == "mTitleNode" && button->tag() == hero)
                game->tap(*button);
        }
        EXPECT_EQ(heroesWindow()->currentHeroId(), hero);
    }
    EXPECT_EQ(player().selectedHeroId, ownSelection);
    EXPECT_FALSE(equipmentShowsAnEffect());

    // The spirits only show: a tap on one opens nothing and leaves the view open.
    game->tap("onClickXingBtn");
    ASSERT_TRUE(panels().isOpen(PanelSlot::FriendYuanYing));
    EXPECT_EQ(panels().getPanel<CFriendYuanYing_Panel>(PanelSlot::FriendYuanYing)->heroId(), 12);
    const CYuanYing_Panel* spirit = nullptr;
    for (const CYuanYing_Panel* cell : game->findAll<CYuanYing_Panel>()) {
        if (cell->code() != 0) spirit = cell;
    }
    ASSERT_TRUE(spirit && spirit->isUsable());
    game->tap(spirit->worldBox().center());
    EXPECT_TRUE(panels().isOpen(PanelSlot::FriendYuanYing));
    EXPECT_FALSE(panels().isOpen(PanelSlot::Tooltip));
    game->tap(Vec2{5, 5});
    EXPECT_FALSE(panels().isOpen(PanelSlot::FriendYuanYing));

    // Opened from the leaderboards, it goes back there.
    game->tap("onClickCloseBtn");
    game->wait(0.5f);
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::Ranking));

    // The next player's heroes are asked for with none of the last one's left to show meanwhile.
    giveHeroes(bot("小狐狸"), {3});
    viewPlayerHeroes(bot("小狐狸").code, "小狐狸", DialogTypeId::None);
    EXPECT_TRUE(player().viewedHeroes.empty());
    game->step();
    EXPECT_THAT(tabs(), testing::Each(3));
    ASSERT_TRUE(game->waitUntil([] { return !player().viewedHeroes.empty(); }, 5));
    game->step();
    EXPECT_THAT(tabs(), ElementsAre(3));

    // Viewing another while the window is open gives it the other's name and way back.
    viewPlayerHeroes(willow.code, "Willow", DialogTypeId::Ranking);
    game->step();
    EXPECT_EQ(game->find<Label>("mTitle")->text(), "Willow");
    ASSERT_TRUE(game->waitUntil([] { return player().viewedHeroes.size() == 3; }, 5));
    game->step();
    EXPECT_THAT(tabs(), ElementsAre(5, 12, 30));
    game->tap("onClickCloseBtn");
    game->wait(0.5f);
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::Ranking));
}

TEST_F(Social, FlowersGoWithAMessageCutToWhatTheFieldHolds) {
    logIn();
    auto peer = otherPlayer("peer");
    const std::string peerName = I18N::AnsiToUtf8(peer.account().name);
    panels().openFriendPropertyPanel(peer.account().code, peerName, FriendPropertyMode::Chat, {400, 600}, 0);
    game->step();
    game->tapText("Give Flowers");
    game->wait(1);
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::Flowers));
    EXPECT_EQ(FlowerManager::sharedManager().targetName, peerName);

    // The last kind of the three, which is not the first.
    std::vector<Button*> gives;
    for (Button* button : game->findAll<Button>()) {
        if (button->hasName("OnClickGiveBtnCallBack")) gives.push_back(button);
    }
    ASSERT_EQ(gives.size(), 3u);
    Button& give = **std::ranges::max_element(gives, {}, &Button::tag);
    const FLOWER_INFO* kind = tables().flower.getFlowerInfoByIndex(give.tag());
    ASSERT_TRUE(kind);
    ASSERT_NE(kind->type, tables().flower.getFlowerInfoByIndex(0)->type);
    game->tap(give);
    auto* confirmation = panels().getPanel<CFlowers_Panel>(PanelSlot::Flowers);
    ASSERT_TRUE(confirmation);
    const std::string greeting = confirmation->message().text();
    EXPECT_THAT((std::vector<std::string>{tr("FLOWERS_ZENGYU_0"), tr("FLOWERS_ZENGYU_1"), tr("FLOWERS_ZENGYU_2"),
                                          tr("FLOWERS_ZENGYU_3"), tr("FLOWERS_ZENGYU_4")}),
                testing::Contains(greeting));

    // Nothing behind the confirmation answers while it is open.
    game->tap("OnClickCloseBtn");
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::Flowers));

    const int prestige = account().state<devserver::Wallet>()[MoneyType::Prestige];
    game->fillIn("mInputNode", std::string(20, 'a') + std::string(40, 'b'));
    game->tap("onClickOkBtnCallBack");
    EXPECT_FALSE(panels().isOpen(PanelSlot::Flowers));
    ASSERT_TRUE(game->waitUntil([&] { return peer.account().state<devserver::Blossoms>().received > 0; }, 5));
    const auto gifts = peer.all<FlowerBroadcast>();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_TRUE(gifts[0].toMe);
    EXPECT_EQ(gifts[0].text, std::string(20, 'a') + std::string(20, 'b'));
    EXPECT_EQ(gifts[0].flowerType, kind->type) << "the kind chosen";
    EXPECT_TRUE(game->waitUntil([&] { return account().state<devserver::Wallet>()[MoneyType::Prestige] > prestige; }));
}

TEST_F(Social, ThePowerBoardShowsThePowerOfTheHeadsUpDisplay) {
    logIn();
    const auto* shown = dynamic_cast<const GlyphLabel*>(game->find("mFightlevelNode")->children().front().get());
    ASSERT_TRUE(shown);
    const std::string power = shown->text();
    ASSERT_EQ(power, std::to_string(player().totalFightLevel));
    // Iron Ox is recruited but stands in no place of the formation: he adds nothing.
    ASSERT_FALSE(player().getHero(11)->isPlaced());

    std::vector<RankInfo> rows;
    const Subscription watching = watchNotifications([&rows](std::string_view name, const Payload& payload) {
        const auto* page = payload.record<RankInfoNotify>();
        if (name == note::RANK_LIST_UPDATE && page && page->boardType == RankListType{2}) rows = page->rows;
    });
    game->tapText("Ranks");
    game->wait(1);
    game->tapText(tr("RANKING_TAB_POWER"));
    game->wait(1);
    const auto mine = std::ranges::find(rows, player().userCode, &RankInfo::id);
    ASSERT_NE(mine, rows.end());
    EXPECT_EQ(std::to_string(mine->value), power);
    EXPECT_TRUE(game->sees(power));
}

TEST_F(Social, LeaderboardsPageByPullingAndOpenWhatTheyList) {
    logIn();
    game->tapText("Ranks");
    game->wait(1);
    auto* ranking = dialogs().getDialog<CDialog_Ranking>(DialogTypeId::Ranking);
    ASSERT_TRUE(ranking);
    const auto players = static_cast<int>(server().world().accounts().size());
    EXPECT_GE(players, 25);
    EXPECT_EQ(ranking->list().pageCount(), (players + 9) / 10);

    // Those who fill the boards are players of the world like any other: their heroes can be looked at.
    game->tapText("Abbot Kong");
    game->tapText("View Heroes");
    ASSERT_TRUE(game->waitUntil([] { return !player().viewedHeroes.empty(); }, 5));
    game->wait(0.5f);
    game->tap("onClickCloseBtn");
    game->wait(1);
    // The heroes' window took the leaderboards' place, and opened them anew on closing.
    ranking = dialogs().getDialog<CDialog_Ranking>(DialogTypeId::Ranking);
    ASSERT_TRUE(ranking);

    auto* list = game->find<ScrollView>("mScrollView");
    ASSERT_TRUE(list);
    // The first page has only the hint below its last entry, which a pull brings into view.
    EXPECT_THAT(hints(*list), ElementsAre(Pair(-18, tr("FACTIONITEM_INFO_LOADINGTIP", 2))));

    // Each press of another tab asks once for its board's first page; the tab on show asks for nothing.
    std::vector<RankListType> boards;
    const Subscription watching = watchNotifications([&boards](std::string_view name, const Payload& payload) {
        if (name != note::RANK_LIST_UPDATE) return;
        if (const auto* page = payload.record<RankInfoNotify>()) boards.push_back(page->boardType);
    });
    game->tapText("All Prestige");
    EXPECT_EQ(ranking->boardType(), RankListType{5});
    game->wait(0.5f);
    game->tapText("All Prestige");
    game->wait(0.5f);
    EXPECT_THAT(boards, ElementsAre(RankListType{5}));
    EXPECT_TRUE(game->find("mWWZRNode")->isShown());
    EXPECT_FALSE(game->find("mDJRNode"));

    // Pulled up past its bottom, the list brings the next page, with a hint above and below it.
    const Rect box = list->worldBox();
    game->drag({box.center().x, box.minY() + 40}, {box.center().x, box.maxY() + 200});
    game->wait(1);
    EXPECT_EQ(ranking->list().page(), 1);
    EXPECT_THAT(boards, ElementsAre(RankListType{5}, RankListType{5}));
    EXPECT_THAT(hints(*list), ElementsAre(Pair(605, tr("FACTIONITEM_INFO_LOADINGTIP", 1)),
                                          Pair(-18, tr("FACTIONITEM_INFO_LOADINGTIP", 3))));

    game->tapText("Guilds");
    game->wait(1);
    // The player's own guild opens nothing; another opens its window, which leads back here.
    game->tapText("Jade Pavilion");
    game->wait(0.5f);
    EXPECT_THAT(dialogs().openDialogs(), ElementsAre(DialogTypeId::Ranking));
    devserver::Guild* ironGate = nullptr;
    for (auto& [id, guild] : server().world().state<devserver::Guilds>().byId) {
        if (guild.name == "Iron Gate") ironGate = &guild;
    }
    ASSERT_TRUE(ironGate);
    ironGate->notice = "Hammer and tongs.";
    game->tapText("Iron Gate");
    game->wait(1);
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::FactionInfo));
    EXPECT_TRUE(game->comesToSee("Hammer and tongs."));
    std::vector<std::int64_t> memberRows;
    for (const CDialog_FactionItemInfo* row : game->findAll<CDialog_FactionItemInfo>())
        memberRows.push_back(row->code());
    std::vector<std::int64_t> members;
    for (const auto& [code, member] : ironGate->members) members.push_back(code);
    EXPECT_THAT(memberRows, testing::UnorderedElementsAreArray(members)) << "a row for each member";
    game->tap("OnClickCloseBtn");
    game->wait(1);
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::Ranking));
}

TEST_F(Social, APhraseIsSentAsItsCodeAndReadExpanded) {
    logIn();
    game->tap("mChatBtn");
    game->tap("OnClickCyyBtnCallBack");
    ASSERT_TRUE(panels().isOpen(PanelSlot::ChatUseYu));

    // A touch inside the picker reaches only its list; one outside closes it and sends nothing.
    game->tapText(tr("CHAT_PHRASES_TITLE"));
    EXPECT_TRUE(panels().isOpen(PanelSlot::ChatUseYu));
    game->tap(Vec2{5, 5});
    EXPECT_FALSE(panels().isOpen(PanelSlot::ChatUseYu));

    game->tap("OnClickCyyBtnCallBack");
    const Label* tea = nullptr;
    for (const Label* label : game->findAll<Label>()) {
        if (label->text() == "/tea") tea = label;
    }
    ASSERT_TRUE(tea);
    // The lower edge of the label still takes the tap.
    game->tap(Vec2{tea->worldBox().center().x, tea->worldBox().minY() + 2});
    EXPECT_FALSE(panels().isOpen(PanelSlot::ChatUseYu));
    game->wait(1);
    EXPECT_TRUE(showsText("sips some tea"));
}

TEST_F(Social, TwoPlayersTradePhrasesViewEachOthersHeroesAndGiveFlowers) {
    logIn();
    devserver::Account& bob = server().world().addAccount("bob", "Bob", 3);
    giveHeroes(bob, {3, 12, 30});
    auto peer = secondPlayer("bob");
    peer.run("login");

    // A phrase goes as its code and is read expanded, with the sender's name, by everyone in the world channel.
    game->tap("mChatBtn");
    game->wait(0.5f);
    peer.run("tap mChatBtn\nuntil shown " + tr("CHAT_PHRASES") +
             "\ntap OnClickCyyBtnCallBack\nuntil shown /tea\n"
             "press /tea\nuntil shown sips some tea");
    EXPECT_TRUE(game->comesToSee("sips some tea"));
    game->tap("OnClickCyyBtnCallBack");
    game->tapText("/bow");
    peer.run("until shown bows to all under heaven\ntap OnClickLeaveBtnCallBack");
    game->tap("OnClickLeaveBtnCallBack");
    game->wait(0.5f);

    // The other's heroes come from the server, by id, under the other's name.
    choose("Bob", FriendPropertyMode::Chat, "View Heroes");
    ASSERT_TRUE(game->waitUntil([] { return player().viewedHeroes.size() == 3; }, 5));
    game->wait(0.5f);
    EXPECT_THAT(tabs(), ElementsAre(3, 12, 30));
    EXPECT_TRUE(showsText("Bob"));
    EXPECT_TRUE(showsText("Little Sparrow"));
    game->tap("onClickCloseBtn");
    game->wait(0.5f);

    // Flowers with a message: the other is told who sent them.
    choose("Bob", FriendPropertyMode::Chat, "Give Flowers");
    game->wait(1);
    ASSERT_TRUE(dialogs().isOpen(DialogTypeId::Flowers));
    game->tap("OnClickGiveBtnCallBack");
    game->fillIn("mInputNode", "Tea again tomorrow?");
    game->tap("onClickOkBtnCallBack");
    ASSERT_TRUE(game->waitUntil([&] { return bob.state<devserver::Blossoms>().received > 0; }, 5));
    peer.run("wait 1\ntap mPopupIcon\nuntil shown Master Yun sent you a");
}

}  // namespace
}  // namespace qiv
