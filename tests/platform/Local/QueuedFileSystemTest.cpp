#include "platform/Local/QueuedFileSystem.h"

#include "platform/Local/LocalFileSystem.h"
#include "platform/Local/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <future>
#include <semaphore>

namespace Platform {
namespace {

using namespace Engine;
using namespace testing;

/// The disk beneath, where each change waits for the test to let it through, and the write of one file fails.
class GatedFiles : public LocalFileSystem {
public:
    GatedFiles() : LocalFileSystem(Flush::Never) {}

    void Write(const std::string& path, std::string_view content) override {
        Pass("write " + path);
        if (path == failing) throw FileError("Cannot write " + path + ": No space left on device");
        LocalFileSystem::Write(path, content);
    }
    void Append(const std::string& path, std::string_view content) override {
        Pass("append " + path);
        LocalFileSystem::Append(path, content);
    }
    void Rename(const std::string& from, const std::string& to) override {
        Pass("rename " + from);
        LocalFileSystem::Rename(from, to);
    }
    void Delete(const std::string& path) override {
        Pass("delete " + path);
        LocalFileSystem::Delete(path);
    }
    void CreateFolder(const std::string& path) override {
        Pass("create " + path);
        LocalFileSystem::CreateFolder(path);
    }

    void Let(int changes) { m_Gate.release(changes); }

    /// What was made, in order. Read it only once the changes have settled.
    std::vector<std::string> made;
    std::string failing;

private:
    void Pass(std::string change) {
        m_Gate.acquire();
        made.push_back(std::move(change));
    }

    std::counting_semaphore<> m_Gate{0};
};

struct QueuedFileSystemTest : Test {
    void SetUp() override { disk.CreateFolder(path("stage")); }

    std::string path(const std::string& name) const { return folder.path() + "/" + name; }
    void Settle() { ASSERT_TRUE(queued.AwaitFence(queued.Fence())); }

    TemporaryFolder folder;
    LocalFileSystem disk{LocalFileSystem::Flush::Never};
    GatedFiles gated;
    QueuedFileSystem queued{gated};
};

TEST_F(QueuedFileSystemTest, ReadsFindTheChangesOnTheirWayWhichReachTheDiskInOrder) {
    disk.Write(path("save.dat"), "old");
    disk.Write(path("old.log"), "a");
    disk.Write(path("gone.txt"), "");

    queued.Write(path("save.tmp"), "new");
    queued.Rename(path("save.dat"), path("save.bak"));
    queued.Rename(path("save.tmp"), path("save.dat"));
    queued.Append(path("old.log"), "b");
    queued.Append(path("new.log"), "1");
    queued.Append(path("new.log"), "2");
    queued.Delete(path("gone.txt"));
    queued.CreateFolder(path("a/b"));
    queued.Write(path("a/b/c.txt"), "deep");

    // Nothing has reached the disk yet.
    EXPECT_EQ(disk.Read(path("save.dat")), "old");
    EXPECT_FALSE(disk.Exists(path("a")));
    EXPECT_EQ(queued.Read(path("save.dat")), "new");
    EXPECT_FALSE(queued.Exists(path("save.tmp")));
    EXPECT_THROW(queued.Read(path("save.tmp")), FileError);
    EXPECT_TRUE(queued.Exists(path("save.bak")));
    EXPECT_EQ(queued.Read(path("new.log")), "12");
    EXPECT_FALSE(queued.Exists(path("gone.txt")));
    EXPECT_TRUE(queued.Exists(path("a")));
    EXPECT_EQ(queued.Read(path("a/b/c.txt")), "deep");
    EXPECT_THAT(queued.List(folder.path(), ".dat"), ElementsAre(path("save.dat")));
    EXPECT_THAT(queued.List(folder.path(), ""),
                ElementsAre(path("new.log"), path("old.log"), path("save.bak"), path("save.dat")));
    // What only the disk can tell is waited for: the backup that the rename moves, the log that is added to.
    std::thread let([this] { gated.Let(9); });
    EXPECT_EQ(queued.Read(path("save.bak")), "old");
    EXPECT_EQ(queued.Read(path("old.log")), "ab");
    let.join();

    Settle();
    EXPECT_THAT(gated.made,
                ElementsAre("write " + path("save.tmp"), "rename " + path("save.dat"), "rename " + path("save.tmp"),
                            "append " + path("old.log"), "append " + path("new.log"), "append " + path("new.log"),
                            "delete " + path("gone.txt"), "create " + path("a/b"), "write " + path("a/b/c.txt")));
    EXPECT_EQ(disk.Read(path("save.dat")), "new");
    EXPECT_EQ(disk.Read(path("save.bak")), "old");
    EXPECT_EQ(disk.Read(path("new.log")), "12");
    EXPECT_FALSE(disk.Exists(path("gone.txt")));
    EXPECT_EQ(disk.Read(path("a/b/c.txt")), "deep");
}

TEST_F(QueuedFileSystemTest, WhatCanFailAtOnceThrowsAndIsNeverAsked) {
    disk.CreateFolder(path("folder"));
    EXPECT_THROW(queued.Write(path("folder"), "x"), FileError);
    EXPECT_THROW(queued.Rename(path("missing"), path("file")), FileError);
    queued.Write(path("file"), "x");
    EXPECT_THROW(queued.Rename(path("file"), path("folder")), FileError);
    EXPECT_THROW(queued.Delete(path("folder")), FileError);
    // A save that has become a folder cannot be moved over its backup.
    disk.Write(path("backup"), "old");
    EXPECT_THROW(queued.Rename(path("folder"), path("backup")), FileError);
    EXPECT_EQ(queued.Fence(), 1U);
    gated.Let(1);
    Settle();
}

// The save's new content is never renamed over it when its write failed, and the failure is handed over once.
TEST_F(QueuedFileSystemTest, AFailedChangeGivesUpTheChangesAfterItUntilItIsTaken) {
    disk.Write(path("save.dat"), "old");
    disk.Write(path("stage.dat"), "board");
    gated.failing = path("save.tmp");
    queued.Write(path("save.tmp"), "new");
    const IFileSystem::Ticket failed = queued.Fence();
    queued.Rename(path("save.tmp"), path("save.dat"));
    queued.Delete(path("stage.dat"));
    EXPECT_FALSE(queued.IsLost(failed));
    EXPECT_EQ(queued.Read(path("save.dat")), "new");
    gated.Let(1);
    EXPECT_FALSE(queued.AwaitFence(failed));
    EXPECT_TRUE(queued.IsLost(failed));
    // From the failure on, reads find the disk, before the game has heard of it too: nothing is built on what was
    // lost. A change asked for meanwhile is still taken, and given up with the rest.
    queued.WriteAtomically(path("late.txt"), "late");
    for (const std::string& lost : {"save.dat", "save.tmp", "stage.dat", "late.txt", "late.txt.tmp"})
        EXPECT_EQ(queued.Exists(path(lost)), disk.Exists(path(lost))) << lost;
    EXPECT_EQ(queued.Read(path("save.dat")), "old");
    EXPECT_EQ(queued.Read(path("stage.dat")), "board");
    EXPECT_THROW(queued.Read(path("late.txt")), FileError);
    EXPECT_THAT(queued.List(folder.path(), ".dat"), ElementsAre(path("save.dat"), path("stage.dat")));
    EXPECT_FALSE(queued.AwaitFence(queued.Fence()));

    const std::optional<FileError> failure = queued.TakeFailure();
    ASSERT_TRUE(failure);
    EXPECT_THAT(failure->what(), HasSubstr("save.tmp: No space left"));
    EXPECT_FALSE(queued.TakeFailure());
    EXPECT_THAT(gated.made, ElementsAre("write " + path("save.tmp")));
    EXPECT_EQ(queued.Read(path("save.dat")), "old");
    EXPECT_FALSE(queued.Exists(path("late.txt")));
    EXPECT_TRUE(queued.Exists(path("stage.dat")));

    // Then the writer goes on, and a fence taken before the failure still holds.
    gated.failing.clear();
    queued.WriteAtomically(path("save.dat"), "again");
    gated.Let(2);
    Settle();
    EXPECT_EQ(disk.Read(path("save.dat")), "again");
    EXPECT_FALSE(queued.AwaitFence(failed));
    EXPECT_TRUE(queued.IsLost(failed));
    EXPECT_FALSE(queued.IsLost(queued.Fence()));
}

// A quit, or another thread that answers for what was saved, waits for what was asked before it.
TEST_F(QueuedFileSystemTest, AFenceAndTheEndWaitForEveryChangeAskedBefore) {
    auto files = std::make_unique<QueuedFileSystem>(gated);
    for (int count = 0; count < 50; ++count) files->Append(path("log"), std::to_string(count % 10));
    const IFileSystem::Ticket half = 25;
    std::future<bool> waited = std::async(std::launch::async, [&] { return files->AwaitFence(half); });
    EXPECT_EQ(waited.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    gated.Let(25);
    EXPECT_TRUE(waited.get());
    gated.Let(25);
    files.reset();
    EXPECT_EQ(disk.Read(path("log")), "01234567890123456789012345678901234567890123456789");
}

} // namespace
} // namespace Platform
