// Flushes onto a filesystem that really refuses the write: a read-only directory and a full disk.
// Root ignores permission bits, so as root both are made with mounts in a private mount
// namespace of this test process (nothing leaks to the machine); without root the read-only
// directory is a plain chmod and the full disk is skipped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "common/EngineTest.h"
#include "engine/SettingsStore.h"

namespace {

using eng::SettingsStore;

// Empty when this process now has mounts of its own, else why not.
std::string enterPrivateMounts() {
    if (unshare(CLONE_NEWNS) != 0) return std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("making mounts private: ") + std::strerror(errno);
    return {};
}

std::string failure(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Makes writes into a directory fail for real (`block`) and work again (`unblock`).
struct Barrier {
    const char* name;
    // Called on the empty data directory before the store is used; empty or the reason to skip.
    std::function<std::string(const std::string& dir)> prepare;
    std::function<void(const std::string& dir)> block;
    std::function<void(const std::string& dir)> unblock;
    const char* reason; // what the failed flush's log line must say
};

void PrintTo(const Barrier& barrier, std::ostream* out) {
    *out << barrier.name;
}

const Barrier kReadOnlyDirectory{
    "ReadOnlyDirectory",
    [](const std::string&) { return geteuid() == 0 ? enterPrivateMounts() : std::string(); },
    [](const std::string& dir) {
        if (geteuid() != 0) {
            ASSERT_EQ(chmod(dir.c_str(), 0555), 0) << failure("chmod");
            return;
        }
        ASSERT_EQ(mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr), 0) << failure("bind mount");
        ASSERT_EQ(mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0)
            << failure("read-only remount");
    },
    [](const std::string& dir) {
        if (geteuid() != 0)
            ASSERT_EQ(chmod(dir.c_str(), 0755), 0) << failure("chmod");
        else
            ASSERT_EQ(umount2(dir.c_str(), MNT_DETACH), 0) << failure("umount");
    },
    "readonly"};

const Barrier kFullDisk{
    "FullDisk",
    [](const std::string& dir) -> std::string {
        if (geteuid() != 0) return "a full disk is a small tmpfs, and mounting one needs root";
        if (std::string why = enterPrivateMounts(); !why.empty()) return why;
        if (mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=512k,mode=0755") != 0)
            return failure("tmpfs mount");
        return {};
    },
    [](const std::string& dir) {
        int filler = open((dir + "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(filler, 0) << failure("filler");
        const std::string block(4096, 'f');
        while (write(filler, block.data(), block.size()) > 0) {
        }
        int error = errno;
        close(filler);
        ASSERT_EQ(error, ENOSPC);
    },
    [](const std::string& dir) { ASSERT_EQ(unlink((dir + "filler").c_str()), 0) << failure("unlink"); },
    "database or disk is full"};

class FailedFlushTest : public rvtest::EngineTest, public ::testing::WithParamInterface<Barrier> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (std::string why = GetParam().prepare(dataDir()); !why.empty())
            GTEST_SKIP() << "cannot make a " << GetParam().name << " here: " << why;
        prepared_ = true;
    }
    void TearDown() override {
        SettingsStore::destroyInstance();
        if (blocked_) unblock();
        if (prepared_ && GetParam().name == std::string("FullDisk")) umount2(dataDir().c_str(), MNT_DETACH);
        EngineTest::TearDown();
    }

    SettingsStore* reopen() {
        SettingsStore::destroyInstance();
        return SettingsStore::getInstance();
    }

    // The old record on file, then writes blocked and a flush of new values that fails.
    void failAFlush() {
        SettingsStore* store = SettingsStore::getInstance();
        store->setIntegerForKey("level", 3);
        store->setStringForKey("name", "old");
        ASSERT_TRUE(store->flush());
        SettingsStore::destroyInstance();

        GetParam().block(dataDir());
        if (::testing::Test::HasFatalFailure()) return;
        blocked_ = true;
        store = SettingsStore::getInstance();
        EXPECT_EQ(store->getIntegerForKey("level"), 3);
        store->setIntegerForKey("level", 4);
        store->setStringForKey("name", std::string(3000, 'n'));
        log().clear();
        EXPECT_FALSE(store->flush());
        EXPECT_TRUE(log().contains("SettingsStore: flush of 2 changed keys failed (")) << lines();
        EXPECT_TRUE(log().contains(GetParam().reason)) << lines();
    }

    void unblock() {
        GetParam().unblock(dataDir());
        blocked_ = false;
    }

    std::string lines() { return ::testing::PrintToString(log().lines()); }

    bool prepared_ = false;
    bool blocked_ = false;
};

TEST_P(FailedFlushTest, ReportsItKeepsTheOldRecordOnFileAndTheChangesInMemory) {
    ASSERT_NO_FATAL_FAILURE(failAFlush());
    SettingsStore* store = SettingsStore::getInstance();
    EXPECT_EQ(store->getIntegerForKey("level"), 4);
    EXPECT_EQ(store->getStringForKey("name"), std::string(3000, 'n'));

    store = reopen();
    EXPECT_EQ(store->getIntegerForKey("level"), 3);
    EXPECT_EQ(store->getStringForKey("name"), "old");
    EXPECT_FALSE(log().contains("cannot be read")) << lines();
}

TEST_P(FailedFlushTest, TheNextFlushWritesTheChangesOnceWritesWorkAgain) {
    ASSERT_NO_FATAL_FAILURE(failAFlush());
    EXPECT_TRUE(SettingsStore::getInstance()->lastFlushFailed());
    unblock();
    EXPECT_TRUE(SettingsStore::getInstance()->flush()) << lines();
    EXPECT_FALSE(SettingsStore::getInstance()->lastFlushFailed());

    SettingsStore* store = reopen();
    EXPECT_EQ(store->getIntegerForKey("level"), 4);
    EXPECT_EQ(store->getStringForKey("name"), std::string(3000, 'n'));
}

TEST_P(FailedFlushTest, WithNoFileYetTheStoreLivesInMemoryUntilAFlushCanWrite) {
    GetParam().block(dataDir());
    ASSERT_FALSE(HasFatalFailure());
    blocked_ = true;
    SettingsStore* store = SettingsStore::getInstance();
    store->setIntegerForKey("level", 5);
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(log().contains("SettingsStore: flush of 1 changed keys failed (")) << lines();
    EXPECT_EQ(store->getIntegerForKey("level"), 5);

    unblock();
    EXPECT_TRUE(store->flush()) << lines();
    EXPECT_EQ(reopen()->getIntegerForKey("level"), 5);
}

INSTANTIATE_TEST_SUITE_P(Filesystems, FailedFlushTest, ::testing::Values(kReadOnlyDirectory, kFullDisk),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
