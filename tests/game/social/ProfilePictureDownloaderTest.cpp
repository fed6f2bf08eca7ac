/*
 * Runs the profile picture downloader against a local HTTPS server and checks which files and
 * requests each job leaves behind. The fixture starts one server for the whole suite, and before
 * each test it clears the recorded requests and points the downloader's settings at that server.
 * Jobs work in the background, so a test starts one, waits until completed() turns true and only
 * then looks at the pictures directory. The last test needs no server and checks the user id rule
 * alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "common/EngineTest.h"
#include "engine/SettingsStore.h"
#include "https/PictureServer.h"
#include "social/ProfilePictureDownloader.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are. A missing file reads as an empty string, so the tests
// check by name which files exist.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> entriesOf(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    // Temporary files and subdirectories are listed too, which is how leftovers show up.
    std::sort(names.begin(), names.end());
    return names;
}

class ProfilePictureDownloaderTest : public rvtest::EngineTest {
protected:
    static void SetUpTestSuite() { server_ = std::make_unique<rvtest::PictureServer>(); }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override {
        EngineTest::SetUp();
        // A failed assertion here ends SetUp(), and GoogleTest then skips the test body.
        ASSERT_TRUE(server_->ok()) << "the test server did not start";
        server_->clearRequests();
        pointAt(server_->host(), server_->caFile());
        pictures_ = fs::path(dataDir()) / "pictures";
        fs::create_directories(pictures_);
    }

    static void pointAt(const std::string& host, const std::string& caFile) {
        eng::SettingsStore::getInstance()->setStringForKey(ProfilePictureDownloader::kHostKey, host);
        eng::SettingsStore::getInstance()->setStringForKey(ProfilePictureDownloader::kCABundleKey, caFile);
    }

    // Runs one job to its end; the downloader object is let go at once, as the facade may.
    void download(const std::vector<std::string>& uids) {
        ASSERT_NE(ProfilePictureDownloader::loadFacebookPicture(pictures_.c_str(), uids.data(),
                                                                static_cast<int>(uids.size())),
                  nullptr);
        // Draining the pool drops the autoreleased downloader while its job may still be running,
        // so a job must not depend on the caller keeping the object.
        eng::AutoreleasePool::shared().drain();
        waitForCompletion();
    }

    static void waitForCompletion() {
        // The limit makes a stuck job fail the test after 60 s where it would otherwise hang. A
        // steady clock is not moved by changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!ProfilePictureDownloader::completed() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(ProfilePictureDownloader::completed());
    }

    static std::unique_ptr<rvtest::PictureServer> server_;
    fs::path pictures_;
};

std::unique_ptr<rvtest::PictureServer> ProfilePictureDownloaderTest::server_;

// The old 1001.jpg must be overwritten, and the exact listing shows that no temporary file stays.
// The ids are fetched in the order given, so 1001 is asked for first.
TEST_F(ProfilePictureDownloaderTest, RedirectToAJpgAddressReplacesThePicture) {
    std::ofstream(pictures_ / "1001.jpg") << "old";
    download({"1001", "1002"});
    EXPECT_EQ(entriesOf(pictures_), (std::vector<std::string>{"1001.jpg", "1002.jpg"}));
    EXPECT_EQ(readAll(pictures_ / "1001.jpg"), "picture 1001");
    EXPECT_EQ(readAll(pictures_ / "1002.jpg"), "picture 1002");
    EXPECT_EQ(server_->requests().front(), "/1001/picture");
}

TEST_F(ProfilePictureDownloaderTest, FailedOrUnusableTransfersLeaveNoNewPictureAndNoTemporaryFile) {
    struct Case {
        const char* uid;
        const char* why;
    };
    const Case cases[] = {
        {"2001", "redirect to an address without .jpg"},
        {"3001", "redirect to plain http"},
        {"4001", "chunked body past the size cap"},
        {"5001", "HTTP error status"},
        {"6001", "more than five redirects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string uid = c.uid;
        // Each case starts from a fresh directory with one old picture, so nothing left by an
        // earlier case can affect the listing.
        fs::remove_all(pictures_);
        fs::create_directories(pictures_);
        std::ofstream(pictures_ / (uid + ".jpg")) << "old";
        download({uid});
        EXPECT_EQ(entriesOf(pictures_), std::vector<std::string>{uid + ".jpg"});
        EXPECT_EQ(readAll(pictures_ / (uid + ".jpg")), "old");
    }
}

// The link sits at the temporary name, the uid plus ".tmp". If the download wrote through it,
// outside.txt would no longer read "kept".
TEST_F(ProfilePictureDownloaderTest, ALinkInPlaceOfTheTemporaryFileIsNotWrittenThrough) {
    const fs::path outside = fs::path(dataDir()) / "outside.txt";
    for (const char* uid : {"1001", "2002"}) { // a picture, and an address without ".jpg"
        SCOPED_TRACE(uid);
        std::ofstream(outside) << "kept";
        fs::create_symlink(outside, pictures_ / (std::string(uid) + ".tmp"));
        download({uid});
        EXPECT_EQ(readAll(outside), "kept");
        // symlink_status() looks at the link itself; a plain exists() would follow it to
        // outside.txt, which is still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(pictures_ / (std::string(uid) + ".tmp"))));
    }
    EXPECT_EQ(entriesOf(pictures_), std::vector<std::string>{"1001.jpg"});
    EXPECT_EQ(readAll(pictures_ / "1001.jpg"), "picture 1001");
}

// In one case the authority is wrong, in the other the authority is right but the certificate does
// not cover "localhost". Both must fail during the TLS handshake, so the server records no request
// at all.
TEST_F(ProfilePictureDownloaderTest, ServerNotVouchedForIsRefused) {
    struct Case {
        const char* why;
        std::string host;
        std::string caFile;
    };
    const Case cases[] = {
        {"certificate from another authority", server_->host(), server_->strangerCaFile()},
        {"certificate for another name", "localhost:" + std::to_string(server_->port()), server_->caFile()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        pointAt(c.host, c.caFile);
        download({"1003"});
        EXPECT_TRUE(entriesOf(pictures_).empty());
    }
    EXPECT_TRUE(server_->requests().empty());
}

TEST_F(ProfilePictureDownloaderTest, HostileIdsWriteNothingAnywhere) {
    // The id with a NUL is written as two literals because "\034" would be read as a single octal
    // character. The explicit length of 5 keeps the digits after the NUL.
    const std::vector<std::string> hostile = {
        "",
        ".",
        "..",
        "../x",
        "a/b",
        "1:2",
        std::string("12\0"
                    "34",
                    5),
        std::string(300, '7'),
        "\xD9\xA1\xD9\xA2", // Arabic-Indic digits
        "-1",
        " 12",
        "12.jpg",
    };
    // Deep inside the data directory, so an escape upwards would show.
    const fs::path deep = pictures_ / "a" / "b";
    fs::create_directories(deep);
    ASSERT_NE(ProfilePictureDownloader::loadFacebookPicture(deep.c_str(), hostile.data(),
                                                            static_cast<int>(hostile.size())),
              nullptr);
    waitForCompletion();
    // Each level is listed on the way down, so a file written one or two directories too high
    // would be seen. The log must hold one line for each refused id.
    EXPECT_EQ(entriesOf(pictures_), std::vector<std::string>{"a"});
    EXPECT_EQ(entriesOf(pictures_ / "a"), std::vector<std::string>{"b"});
    EXPECT_TRUE(entriesOf(deep).empty());
    EXPECT_TRUE(server_->requests().empty());
    EXPECT_EQ(log().count("skipped a user id"), static_cast<int>(hostile.size()));
}

// Of the ids 10000 to 10149, the first hundred are taken and the rest dropped. All have five
// digits, so sorting by name is also sorting by number.
TEST_F(ProfilePictureDownloaderTest, JobTakesAtMostAHundredIds) {
    std::vector<std::string> uids;
    for (int i = 0; i < 150; ++i)
        uids.push_back(std::to_string(10000 + i));
    download(uids);
    const auto names = entriesOf(pictures_);
    ASSERT_EQ(names.size(), 100u);
    EXPECT_EQ(names.front(), "10000.jpg");
    EXPECT_EQ(names.back(), "10099.jpg");
}

// An empty list still yields a downloader and a job that completes, as download() checks both.
TEST_F(ProfilePictureDownloaderTest, NoIdsFinishAtOnce) {
    download({});
    EXPECT_TRUE(entriesOf(pictures_).empty());
    EXPECT_TRUE(server_->requests().empty());
}

// An empty host, one with a path and one with a space are all refused before any request, and the
// job still completes.
TEST_F(ProfilePictureDownloaderTest, NoConfiguredHostFetchesNothing) {
    for (const std::string host : {"", "evil.example/path", "host name"}) {
        pointAt(host, server_->caFile());
        download({"1001"});
        EXPECT_TRUE(entriesOf(pictures_).empty()) << host;
        EXPECT_TRUE(log().contains("no usable picture host")) << host;
    }
    EXPECT_TRUE(server_->requests().empty());
}

TEST_F(ProfilePictureDownloaderTest, OlderJobFinishingDoesNotCompleteANewerOne) {
    const std::vector<std::string> slow = {"8001"};
    const std::vector<std::string> quick = {"1004"};
    eng::RefPtr<ProfilePictureDownloader> first =
        ProfilePictureDownloader::loadFacebookPicture(pictures_.c_str(), slow.data(), 1);
    eng::RefPtr<ProfilePictureDownloader> second =
        ProfilePictureDownloader::loadFacebookPicture(pictures_.c_str(), quick.data(), 1);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(ProfilePictureDownloader::completed());
    waitForCompletion();
    // Either worker may take its turn first; completion speaks for the newer job only.
    EXPECT_TRUE(fs::exists(pictures_ / "1004.jpg"));
    // completed() no longer tells anything about the older job, so its end is seen by its file
    // appearing.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(pictures_ / "8001.jpg") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(entriesOf(pictures_), (std::vector<std::string>{"1004.jpg", "8001.jpg"}));
    // The older job has now delivered its picture too, and that must not reset the state of the
    // newer one.
    EXPECT_TRUE(ProfilePictureDownloader::completed());
}

// 32 digits is the longest id accepted; 33 digits or a single letter make it invalid.
TEST(ProfilePictureUserId, OnlyShortDecimalIdsPass) {
    EXPECT_TRUE(ProfilePictureDownloader::isValidUserId("0"));
    EXPECT_TRUE(ProfilePictureDownloader::isValidUserId(std::string(32, '9')));
    EXPECT_FALSE(ProfilePictureDownloader::isValidUserId(std::string(33, '9')));
    EXPECT_FALSE(ProfilePictureDownloader::isValidUserId("12a"));
}

} // namespace
