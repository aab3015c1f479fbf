/*
 * Downloads the level 30 pack from a local web server through GameConfiguration and checks what is
 * left on disk, in the search paths and in the reported error. The fixture is itself the delegate:
 * download() starts a run and updates the scheduler until onSuccess or onError sets finished_,
 * then hands back what onError stored. Archives are built in memory by zipOf and end up unpacked
 * in tmpdir below the writable folder.
 */
#include "services/ResourcePack.h"

#include <gmock/gmock.h>

#include "engine/Files.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "services/GameConfiguration.h"
#include "tests/support/FakeWebServer.h"
#include "tests/support/Loopback.h"
#include "tests/support/TestRun.h"
#include "tests/support/Zip.h"
#include "util/I18N.h"

namespace qiv::test {
namespace {
namespace fs = std::filesystem;

GameConfiguration& config() {
    return GameConfiguration::sharedConfig();
}

class PackDownload : public testing::Test, private MessageDelegateProtocol {
protected:
    PackDownload() {
        I18N::preInit();
        config().overrideServerAddr(web.url());
        config().threadMessage().setDelegate(this);
    }

    /// Answers the error that the download ended with, if any.
    std::optional<PackError> download() {
        // Both are reset because one test may download several times, and the result of the run
        // before would end the wait at once.
        finished_ = false;
        error_.reset();
        config().startDownloadLevel30();
        EXPECT_TRUE(eventually([this] {
            scheduler().update(0);
            return finished_;
        }));
        EXPECT_FALSE(config().isDownloading());
        return error_;
    }

    FakeWebServer web;
    const fs::path folder = files().writablePath() / "tmpdir";
    std::vector<std::pair<int, std::string>> progress;

private:
    void onProgress(int percent, const std::string& text) override { progress.emplace_back(percent, text); }
    void onSuccess() override { finished_ = true; }
    void onError(int code) override {
        error_ = static_cast<PackError>(code);
        finished_ = true;
    }

    bool finished_ = false;
    std::optional<PackError> error_;
};

TEST_F(PackDownload, ARetryAfterA404InstallsThePackForGood) {
    EXPECT_EQ(download(), PackError::DownloadFailed);

    const std::string big(20000, 'x');
    // No entry names the folders above big.txt, so unpacking has to create them; empty/ has to
    // appear although no file is in it.
    const std::string archive = zipOf({{"empty/", ""}, {"no/entry/for/these/big.txt", big}});
    web.serve("level_30.zip", archive);
    ASSERT_EQ(download(), std::nullopt);
    // Received and total are the same number at the end: an archive of 20480 bytes would give
    // 20.00KB / 20.00KB.
    EXPECT_THAT(progress, testing::Contains(std::pair(
                              100, fmt::format("{0:.2f}KB / {0:.2f}KB", static_cast<double>(archive.size()) / 1024))));
    EXPECT_EQ(progress.back(), std::pair(100, tr("DOWNLOAD_LEVEL_UNCOMPRESS")));
    EXPECT_FALSE(config().downloadedLevel30());

    config().setSearchPath();
    EXPECT_EQ(files().searchPaths().front(), folder);
    EXPECT_FALSE(fs::exists(folder / ResourcePack::kArchiveName));
    EXPECT_TRUE(fs::is_directory(folder / "empty"));

    restartProcess();
    config().init();
    EXPECT_TRUE(config().downloadedLevel30());
    EXPECT_EQ(std::ranges::count(files().searchPaths(), folder), 1);
    EXPECT_EQ(files().read("no/entry/for/these/big.txt"), big);
}

TEST_F(PackDownload, AFileThatIsMappedKeepsItsBytesWhenThePackReplacesIt) {
    fs::create_directories(folder);
    ASSERT_TRUE(writeFileAtomically(folder / "typeface.ttc", "the old typeface"));
    // The mapping is taken before the download, so it keeps its text only if the new file takes
    // over the name and leaves the old bytes alone.
    const MappedFile mapped = files().map((folder / "typeface.ttc").string());
    ASSERT_EQ(mapped.bytes(), "the old typeface");

    web.serve("level_30.zip", zipOf({{"typeface.ttc", "new"}}));
    ASSERT_EQ(download(), std::nullopt);
    EXPECT_EQ(files().read((folder / "typeface.ttc").string()), "new");
    EXPECT_EQ(mapped.bytes(), "the old typeface");
    EXPECT_TRUE(files().map((folder / "nothing.ttc").string()).empty());
}

TEST_F(PackDownload, ADamagedOrHostileArchiveFailsAndWritesNothingOutside) {
    // Lies next to tmpdir, so ../x reaches it, and so does a/../../x/: into a, back to tmpdir, up
    // to the writable folder, then x.
    const fs::path outside = files().writablePath() / "x";
    std::string wrongChecksum = zipOf({{"a.txt", "contents"}});
    // The entry is stored uncompressed, so its text can be found in the archive; changing one
    // letter leaves the recorded checksum as it was.
    wrongChecksum[wrongChecksum.find("contents")] = 'C';
    const std::pair<const char*, std::string> archives[] = {
        {"no archive", "<html>"},
        {"cut short", zipOf({{"a.txt", "contents"}}).substr(0, 60)},
        {"wrong checksum", wrongChecksum},
        {"parent", zipOf({{"../x", "!"}})},
        {"parent by a detour", zipOf({{"a/../../x/", ""}})},
        {"absolute", zipOf({{outside.string(), "!"}})},
        {"its own name", zipOf({{"./level_30_tmp.zip", "!"}})},
        {"a file over a folder", zipOf({{"d/", ""}, {"d", "!"}})},
    };
    for (const auto& [fault, archive] : archives) {
        web.serve("level_30.zip", archive);
        EXPECT_EQ(download(), PackError::UnpackFailed) << fault;
        EXPECT_FALSE(fs::exists(outside)) << fault;
    }
}

TEST_F(PackDownload, AnArchiveThatCannotBeStoredIsAFailure) {
    web.serve("level_30.zip", zipOf({{"a.txt", "contents"}}));
    const fs::path archive = folder / ResourcePack::kArchiveName;
    fs::create_directory(archive);
    EXPECT_EQ(download(), PackError::CannotCreateFile);
    fs::remove(archive);
    // /dev/full can be opened, but writing to it fails for want of space, so the error comes later
    // than in the case above.
    fs::create_symlink("/dev/full", archive);
    EXPECT_EQ(download(), PackError::DownloadFailed);
}

TEST_F(PackDownload, AStalledOneIsNotStartedTwiceAndDoesNotHoldUpTheExit) {
    LoopbackPeer silent;
    configuration().setString("level_30", fmt::format("http://127.0.0.1:{}/pack.zip", silent.port()));
    config().startDownloadLevel30();
    silent.accept();
    config().startDownloadLevel30();
    scheduler().update(0);
    EXPECT_TRUE(config().isDownloading());

    const auto start = std::chrono::steady_clock::now();
    // The download still has no answer here, so a restart that waited for one would overrun the
    // five seconds.
    restartProcess();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace qiv::test
