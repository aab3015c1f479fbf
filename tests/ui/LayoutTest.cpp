/*
 * Checks the way from a layout file to a tree of nodes: attributes, placement, faults, limits on
 * growth, and the binding of members and selectors to a class. Most tests write a small Probe.ccbi
 * through the fixture, load it and compare boxes in the world or the messages logged as missing.
 * Others load the layouts that come with the game, or the gallery, which is also drawn and checked
 * by the colour of a pixel. Taking a log level empties it, so each check sees just what was logged
 * since the one before.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Xml.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Markup.h"
#include "tests/support/Stage.h"
#include "tests/support/TestRun.h"
#include "ui/Skin.h"
#include "util/I18N.h"

namespace qiv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the tree last read in `root`, which box() searches. Both `root` and the name must exist,
// as box() follows the pointers unchecked.
class Layouts : public test::Stage {
protected:
    /// Reads `body` in a root of 400 by 300; the body starts on line 2.
    Ref<Node> read(const std::string& body) {
        test::writeContent("Probe.ccbi", "<Probe size='400 300'>\n" + body + "</Probe>");
        // Assigning `root` gives up the tree of the previous read, so a plain pointer taken from
        // that tree must not be used after another read.
        return root = LayoutLoader<Node>::load("Probe.ccbi");
    }
    Rect box(std::string_view name) const { return root->findByName(name)->worldBox(); }

    Ref<Node> root;
};

TEST(AttributeMap, KeepsItsNamesInOrderAndTheLastOfARepeatedName) {
    // Few attributes are walked through, many are searched: both ways must find the same.
    for (const int count : {3, 40}) {
        // The entries go in backwards and a1 comes twice, so the map has to sort them and drop
        // one: its size is `count`, not count + 1.
        std::vector<AttributeMap::Entry> entries;
        for (int i = count - 1; i >= 0; --i) entries.push_back({"a" + std::to_string(i), {std::to_string(i)}});
        entries.push_back({"a1", {"again"}});
        AttributeMap attributes(std::move(entries));
        EXPECT_EQ(attributes.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) EXPECT_NE(attributes.find("a" + std::to_string(i)), attributes.end()) << i;
        EXPECT_EQ(attributes.find("a1")->second.value, "again");
        // Near misses: "a" is the beginning of every name, and "a00" differs from "a0" by one
        // character. A search that compares only beginnings would find them.
        EXPECT_EQ(attributes.find("a"), attributes.end());
        EXPECT_EQ(attributes.find("a00"), attributes.end());

        EXPECT_FALSE(attributes.insert({"a2", {"other"}}).second) << "a name that is taken keeps its value";
        EXPECT_EQ(attributes.find("a2")->second.value, "2");
        // "0" sorts before every name that starts with "a", and "b" after them, so these insert at
        // the two ends.
        attributes["0"].value = "first";
        attributes["b"].value = "last";
        EXPECT_EQ(attributes.find("b")->second.value, "last");
        EXPECT_EQ(attributes.find("0")->second.value, "first");
        EXPECT_EQ(attributes.begin()->second.value, "first");
        EXPECT_EQ(std::prev(attributes.end())->second.value, "last");
        EXPECT_TRUE(std::ranges::is_sorted(attributes, std::less<>(), &AttributeMap::Entry::first));
    }
}

TEST_F(Layouts, PlacesNodes) {
    // Boxes count from the bottom left. In the third case the width is 50% of 400 - 20 = 180, x is
    // 400 - 180 - 10 = 210 and y is 300 - 50 - 20 = 230. In the fourth, `pos` places the centre:
    // 25% of 400 + 1 - 20 = 81. Padding goes top, right, bottom, left. In the grid of 100 by 100
    // cells, "a" is the fifth item, in the middle of the lower row: 100 + 40 = 140. In the
    // numbered case "a" has n = 2, so x is 2 * 30 + 5 = 65.
    const std::pair<const char*, Rect> cases[] = {
        {"<node member='a'/>", {0, 0, 400, 300}},
        {"<frame member='a' size='100 50'/>", {150, 125, 100, 50}},
        {"<frame member='a' size='50%-20 50' align='top right' margin='10 20'/>", {210, 230, 180, 50}},
        {"<frame member='a' size='40' pos='25% 30' offset='1 2'/>", {81, 12, 40, 40}},
        {"<node padding='1 2 3 4'><fill member='a'/></node>", {4, 3, 394, 296}},
        {"<row gap='10' align='bottom left'><frame size='20 40'/><frame member='a' size='30 20'/></row>",
         {30, 10, 30, 20}},
        {"<column height='100%' justify='between' items='left' width='100'><node size='10'/>"
         "<node member='a' size='10'/></column>",
         {150, 0, 10, 10}},
        {"<grid columns='3' size='300 200' align='bottom left'><frame each='w x y z a' member='{item}' "
         "size='20'/></grid>",
         {140, 40, 20, 20}},
        {"<node each='x a y' from='1' as='n' member='{item}' size='5' pos='{n*30+5} 0'/>", {65, 0, 5, 5}},
        {"<style name='wide' size='90 10' align='left'/><style name='frame.low' align='bottom'/>"
         "<frame member='a' style='wide low' height='30'/>",
         {155, 0, 90, 30}},
        {"<element name='pad' by='5'><node padding='{by}'><children/></node></element>"
         "<pad by='10' size='100' align='bottom left'><fill member='a'/></pad>",
         {10, 10, 80, 80}},
    };
    for (const auto& [body, expected] : cases) {
        // Stops at a layout that does not load, because box() would follow an empty `root`.
        ASSERT_TRUE(read(body)) << body;
        EXPECT_EQ(box("a"), expected) << body;
    }
}

TEST_F(Layouts, RowsFollowTheirContent) {
    read(
        "<row member='row' align='right' gap='10' collapse='true'><label member='a'/><label member='b' width='60'/>"
        "<frame member='c' size='20'/></row>");
    // The texts change after loading, and no step follows before the boxes are read, so the row
    // has to be up to date by then.
    static_cast<Label*>(root->findByName("a"))->setText("A caption");
    static_cast<Label*>(root->findByName("b"))->setText("Far too long a value");
    EXPECT_LE(box("b").size.width, 60);
    EXPECT_GE(box("b").minX(), box("a").maxX() + 9);
    EXPECT_NEAR(box("c").maxX(), 400, 1);

    const float before = box("a").minX();
    root->findByName("c")->setVisible(false);
    // The hidden node gives back its width of 20 and one gap of 10, and the row, held to the
    // right, moves by 30.
    EXPECT_EQ(box("a").minX(), before + 30);
}

TEST_F(Layouts, ThatADownloadReplacesAreReadAnewAfterTheNextPurge) {
    read("<node member='a' size='10 10'/>");
    // As a download replaces a file: a new one in its place.
    const auto path = *files().fullPath("Probe.ccbi");
    // Written by hand because writeContent purges the layouts itself, which would hide the cached
    // reading that is checked next.
    std::filesystem::remove(path);
    std::ofstream(path) << "<Probe size='400 300'><node member='a' size='100 100'/></Probe>";
    const auto widthOfA = [] { return LayoutLoader<Node>::load("Probe.ccbi")->findByName("a")->contentSize().width; };
    EXPECT_EQ(widthOfA(), 10) << "a window's cells take the layout as it was read";
    director().purgeCachedData();
    EXPECT_EQ(widthOfA(), 100);
    EXPECT_EQ(widthOfA(), 100);
}

TEST_F(Layouts, FaultsNameFileAndLineAndLoadNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"<node>\n<label></node>", ""},
        {"<node>\n<lable/></node>", "no such element"},
        {"\n<label colour='red'/>", "'colour'"},
        {"\n<label style='loud'/>", "'loud'"},
        {"\n<frame size='10 nan'/>", "a number"},
        {"\n<node repeat='2' member='a'/>", "twice"},
        {"<element name='x'><x/></element>\n<x/>", "without end"},
        {"\n<node repeat='9999'><node repeat='9999'/></node>", "without end"},
        {"\n<style name='s' style='s'/><node style='s'/>", "itself"},
    };
    for (const auto& [body, problem] : cases) {
        EXPECT_FALSE(read(body)) << body;
        EXPECT_THAT(test::takeLog(LogLevel::Missing),
                    ElementsAre(AllOf(HasSubstr("Probe.ccbi:3"), HasSubstr(problem))));
    }
    // A second argument that does not fit the layout and a file that is absent each give null and
    // one message.
    EXPECT_FALSE(LayoutLoader<Node>::load("Gallery.ccbi", "Other"));
    EXPECT_FALSE(LayoutLoader<Node>::load("Absent.ccbi"));
    EXPECT_EQ(test::takeLog(LogLevel::Missing).size(), 2u);
}

/// Composites of eight levels, each of which passes on what it is given eight times, or places its content eight times.
std::string multiplyingComposites(std::string_view passOn) {
    // `passOn` must itself close the opening tag with ">". Its {0} is filled with the literal {p},
    // which the layout replaces later. Eight levels of eight make 8^8 = 16,777,216 copies, so the
    // ten characters given to c8 would grow to about 168 million.
    std::string layout = "<element name='c0' p=''><label text='{p}'/></element>";
    for (int level = 1; level <= 8; ++level) {
        layout += fmt::format("<element name='c{}' p=''><c{} {}</c{}></element>", level, level - 1,
                              fmt::format(fmt::runtime(passOn), "{p}"), level - 1);
    }
    return layout + "\n<c8 p='0123456789'><label/></c8>";
}

TEST_F(Layouts, TextThatMultipliesIsRefusedInTimeAndMemory) {
    for (const char* passOn : {"p='{0}{0}{0}{0}{0}{0}{0}{0}'>",
                               "p='{0}'><children/><children/><children/><children/>"
                               "<children/><children/><children/><children/>"}) {
        // ru_maxrss is a peak that does not fall again, so the difference tells how far this one
        // read raised it.
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(read(multiplyingComposites(passOn))) << passOn;
        // Generous for a loaded machine under the sanitizers; building the text would take minutes.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << passOn;
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        // In kilobytes; it would be gigabytes if the text were built.
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 << 10) << passOn;
        EXPECT_THAT(test::takeLog(LogLevel::Missing), ElementsAre(HasSubstr("Probe.ccbi:"))) << passOn;
    }
}

TEST_F(Layouts, EveryLayoutOfTheGameLoadsWithItsPicturesAndTexts) {
    // The skin lies one folder below the content root, so its grandparent is the folder to walk.
    // Layouts are then loaded by names relative to that root.
    const auto content = files().fullPath("UIRES/skin.xml")->parent_path().parent_path();
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".ccbi") continue;
        const std::string file = entry.path().lexically_relative(content);
        const auto xml = loadXml(file);
        ASSERT_TRUE(xml) << file;
        // The root element's `loader` attribute, where there is one, stands in for the element's
        // own name.
        EXPECT_TRUE(LayoutLoader<Node>::load(file, xml->find("loader") ? xml->attribute("loader") : xml->name));
        EXPECT_THAT(test::takeLog(LogLevel::Missing), testing::IsEmpty()) << file;
        ++count;
    }
    // Without this the test would pass if the walk found no layout at all.
    EXPECT_GT(count, 0);
}

// bind() ties the fields to names in the layout, and onLoaded() relies on that, as it uses them
// without a check.
struct Gallery : Node, LayoutTarget {
    void bind(LayoutBinder& layout) override {
        layout.members("mTab%d", tabs);
        layout.member("mMenu", menu);
        layout.member("mPassword", password);
        layout.member("mAttack", attack);
        layout.member("mDefence", defence);
        layout.selector("OnClickStep", [this](Button& sender) { sum += sender.tag(); });
    }
    void onLoaded() override {
        tabs[0]->setSelected(true);
        password->setText("secret");
        attack->setText("1280");
        defence->setText("+96");
    }

    std::array<Ref<Button>, 2> tabs;
    Ref<Menu> menu;
    Ref<EditBox> password;
    Ref<Label> attack, defence;
    int sum = 0;
};

TEST_F(Layouts, BindsMembersAndSelectorsAndPlaysTheTimeline) {
    const auto gallery = LayoutLoader<Gallery>::load("Gallery.ccbi");
    ASSERT_TRUE(gallery);
    scene().addChild(gallery);
    EXPECT_EQ(static_cast<Button*>(gallery->findByName("mConfirm"))->title(), tr("BUTTON_CONFIRM"));

    const Node& spark = *find("mSpark");
    const float rest = spark.position().y;
    wait(2.5f);
    EXPECT_NEAR(spark.position().y, rest + 4, 0.2);

    tap("mPlus");
    // The button's tag is 1, so the first tap adds 1 and the one on the disabled menu adds
    // nothing.
    gallery->menu->setEnabled(false);
    tap("mPlus");
    EXPECT_EQ(gallery->sum, 1);
}

TEST_F(Layouts, AMemberThatIsMissingOrOfAnotherKindIsAssertedAndHarmless) {
    // In the gallery mAttack is a label, here it is asked for as a button. onLoaded() uses the
    // label although nothing was found for it, so a missing member must not break the load.
    struct Mistaken : Node, LayoutTarget {
        void bind(LayoutBinder& layout) override {
            layout.member("mAttack", button);
            layout.member("mAbsent", label);
            layout.selector("OnClickNothing", [] {});
        }
        void onLoaded() override { label->setText("goes on"); }
        Ref<Button> button;
        Ref<Label> label;
    };
    EXPECT_TRUE(LayoutLoader<Mistaken>::load("Gallery.ccbi"));
    EXPECT_THAT(test::takeLog(LogLevel::Assertion),
                ElementsAre(HasSubstr("another kind"), HasSubstr("mAbsent"), HasSubstr("OnClickNothing")));
}

// Leaves gallery-WIDTH.png beside the test program, to be looked at when the skin changes.
TEST(Skin, TheGalleryDrawsWithNothingMissing) {
    // Each size gets an engine of its own. The driver goes out of scope at the end of a round,
    // before the next restart shuts the engine down.
    for (const Size screen : {Size(1024, 768), Size(1280, 720)}) {
        test::restartProcess();
        Driver driver(screen);
        I18N::preInit();
        installSkin();
        driver.emptyScene().addChild(LayoutLoader<Gallery>::load("Gallery.ccbi"));
        driver.shot(programFolder() / fmt::format("gallery-{}.png", screen.width));

        // From a point inside the button to the world, then to the pixel on the screen. Green well
        // above red shows that the button's picture was really drawn there.
        const Vec2 face = director().worldToScreen().apply(driver.find("mConfirm")->convertToWorld({10, 26}));
        const Color jade = driver.capture().colorAt(static_cast<int>(face.x), static_cast<int>(face.y));
        EXPECT_GT(jade.g, jade.r + 40);
    }
    // A restart does not empty the log, so this covers both sizes.
    EXPECT_THAT(test::takeLog(LogLevel::Missing), testing::IsEmpty());
}

}  // namespace
}  // namespace qiv
