// One game per data directory: the lock is held once, also within one process, is given back when its
// holder goes, and never stands in the way of games on other directories one after another.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/DataDirectoryLock.h"
#include "engine/testing/Harness.h"

namespace {

namespace fs = std::filesystem;
using engine::DataDirectoryLock;
using Status = DataDirectoryLock::Status;

Status TryLock(const fs::path& dir, std::unique_ptr<DataDirectoryLock>* keep = nullptr) {
    Status status = Status::Failed;
    auto lock = DataDirectoryLock::Acquire(dir.string(), &status);
    EXPECT_EQ(lock != nullptr, status == Status::Held);
    if (keep) *keep = std::move(lock);
    return status;
}

TEST(DataDirectoryLock, HeldOnceUntilItsHolderGoes) {
    engine::testing::Harness h;
    std::unique_ptr<DataDirectoryLock> first;
    ASSERT_EQ(TryLock(h.dataDir(), &first), Status::Held);
    EXPECT_EQ(TryLock(h.dataDir()), Status::InUse) << "a second game in the same process is refused too";
    EXPECT_EQ(TryLock(h.dataDir() / "."), Status::InUse) << "another spelling of the same directory";
    EXPECT_EQ(TryLock(h.dataDir()), Status::InUse) << "a refused try does not let go of the first";
    first.reset();
    EXPECT_EQ(TryLock(h.dataDir()), Status::Held);
    EXPECT_TRUE(fs::is_regular_file(h.dataDir() / DataDirectoryLock::kFileName));
}

TEST(DataDirectoryLock, GamesOnOtherDirectoriesOneAfterAnother) {
    // As tests run world after world in one process, each on a directory of its own.
    for (int i = 0; i < 3; ++i) {
        engine::testing::Harness h;
        std::unique_ptr<DataDirectoryLock> lock, other;
        EXPECT_EQ(TryLock(h.dataDir(), &lock), Status::Held) << i;
        fs::create_directories(h.dataDir() / "other");
        EXPECT_EQ(TryLock(h.dataDir() / "other", &other), Status::Held) << i;
    }
}

TEST(DataDirectoryLock, ADirectoryThatCannotHoldTheLockFileIsAFailure) {
    engine::testing::Harness h;
    Status status = Status::Held;
    std::string error;
    auto lock = DataDirectoryLock::Acquire((h.dataDir() / "missing").string(), &status, &error);
    EXPECT_EQ(lock, nullptr);
    EXPECT_EQ(status, Status::Failed);
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace
