#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "netframework/CAuthCrypt.h"
#include "netframework/CFileLoader.h"
#include "netframework/CProperties.h"
#include "netframework/CStringTokenizer.h"
#include "netframework/CThread.h"
#include "tests/support/Loopback.h"

namespace PzNetworkFramework {
namespace {

using namespace qiv::test;
using Result = CProperties::Result;

class IniFile : public testing::Test {
protected:
    IniFile() {
        std::filesystem::create_directories(folder);
        loader->setFile(main);
        properties.addLoader(loader);
    }
    ~IniFile() override { std::filesystem::remove_all(folder); }

    Result load(const std::string& text) {
        std::ofstream(main) << text;
        return properties.loadPropertis();
    }

    const std::string folder = testing::TempDir() + "ini-" + std::to_string(getpid());
    const std::string main = folder + "/main.ini";
    std::shared_ptr<CFileLoader> loader = std::make_shared<CFileLoader>();
    CProperties properties;
};

TEST_F(IniFile, ReadsSectionsCommentsAndIncludes) {
    std::ofstream(folder + "/more.ini") << "[more]\nratio = 0.5\n";
    ASSERT_EQ(load("x=7\r\n  # note\n\n [s]\na = b c # note\ninclude " + folder + "/more.ini\nafter=1"), Result::Done);
    EXPECT_EQ(properties.getIntProperty("x"), 7);
    EXPECT_EQ(properties.getStringProperty("s", "a"), "b c");
    EXPECT_EQ(properties.getFloatProperty("more", "ratio"), 0.5F);
    EXPECT_TRUE(properties.isProperty("s", "after"));
    EXPECT_EQ(properties.getIntProperty("missing"), 0);
    EXPECT_EQ(properties.countProperty(), 4U);
}

TEST_F(IniFile, SaysWhatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {"[s", "section lost ']' in line 1"},     {"\n[]", "section is NULL in line 2"},
        {"= b", "key is NULL in line 1"},         {"a = # none", "no value in line 1"},
        {"nonsense", "invalid line at 1"},        {"include /no/such/file", "open file error:"},
        {"include " + main, "nested too deeply"},
    };
    for (const auto& [text, complaint] : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(load(text), Result::LoaderFailed) << text;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(complaint));
    }
}

TEST_F(IniFile, ItsLoaderIsAskedBeforeAChange) {
    EXPECT_EQ(properties.addLoader(loader), Result::AlreadyRegistered);
    EXPECT_EQ(properties.addPropertyEx("other", "s", "a", 1), Result::BadArgument);
    EXPECT_EQ(properties.addPropertyEx("FL", "s", "a", ""), Result::LoaderFailed);
    EXPECT_EQ(properties.addPropertyEx("FL", "s", "a", 1.5F), Result::Done);
    EXPECT_EQ(properties.getStringProperty("s", "a"), "1.500000");
    EXPECT_EQ(properties.deletePropertyEx("FL", "s", "a"), Result::Done);
    EXPECT_EQ(properties.countProperty(), 0U);
    EXPECT_EQ(properties.deleteLoader("FL"), Result::Done);
    EXPECT_EQ(loader->loadProperties(), CLoader::Result::BadArgument);
}

TEST(Tokenizer, MakesNoEmptyTokens) {
    CStringTokenizer tokens("  one , two,,", " ,");
    EXPECT_EQ(tokens.nextToken(), "one");
    EXPECT_EQ(tokens.nextToken(), "two");
    EXPECT_FALSE(tokens.hasMoreTokens());
    EXPECT_EQ(tokens.nextToken(), "");
}

TEST(Cipher, UsesTheConfiguredKeyFromItsStartForEveryPacket) {
    CProperties settings;
    settings.addProperty("test", CAuthCrypt::kKeySection, CAuthCrypt::kKeyName, "\x01\x02");
    CAuthCrypt crypt(settings);
    Bytes packet{0, 0, 0xFF};
    crypt.encryptSend(packet);
    EXPECT_EQ(packet, (Bytes{1, 2, 0xFE}));
    crypt.decryptRecv(packet);
    crypt.addKeyElement(0x0F);
    crypt.encryptSend(packet);
    EXPECT_EQ(packet, (Bytes{1, 2, 0xF0}));
}

TEST(Thread, WaitsUntilResumedOrStopped) {
    struct Counter final : CThread {
        ~Counter() override { stop(); }
        void run() override {
            while (wait() == Result::Done && getThreadFlag()) ++rounds;
        }
        std::atomic<int> rounds = 0;
    } thread;

    EXPECT_EQ(thread.resume(), CThread::Result::NotStarted);
    ASSERT_EQ(thread.start(), CThread::Result::Done);
    EXPECT_EQ(thread.start(), CThread::Result::AlreadyStarted);
    thread.resume();
    thread.resume();
    EXPECT_TRUE(eventually([&] { return thread.rounds == 2; }));
    EXPECT_EQ(thread.stop(), CThread::Result::Done);
    EXPECT_EQ(thread.rounds, 2);
}

}  // namespace
}  // namespace PzNetworkFramework
