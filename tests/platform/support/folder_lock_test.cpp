// One holder per folder: a second taker is refused while the first holds the
// lock, and the lock is free again once the holder lets go or its process
// ends, even by a kill.
#include "platform/support/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/temp_dir.h"

namespace {

using platform::FolderLock;
using Outcome = FolderLock::Outcome;

TEST(FolderLock, ASecondTakerIsRefusedUntilTheHolderLetsGo) {
    platform_test::TempDir dir;
    std::string error;
    FolderLock first, second, elsewhere;
    ASSERT_EQ(first.acquire(dir / "data", error), Outcome::Held) << error;
    EXPECT_EQ(second.acquire(dir / "data", error), Outcome::InUse);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(elsewhere.acquire(dir / "other", error), Outcome::Held) << "folders are locked one by one";
    first.release();
    EXPECT_EQ(second.acquire(dir / "data", error), Outcome::Held) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data")) << "a missing folder is created";
}

TEST(FolderLock, AKilledHolderLeavesTheLockFree) {
    platform_test::TempDir dir;
    std::string error;
    FolderLock lock;
    ASSERT_EQ(lock.acquire(dir.path(), error), Outcome::Held) << error;
    // The child shares the locked file; once this process lets go, the child alone holds the lock.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    lock.release();
    EXPECT_EQ(lock.acquire(dir.path(), error), Outcome::InUse) << "the child holds it";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(lock.acquire(dir.path(), error), Outcome::Held) << error;
}

TEST(FolderLock, AFolderThatCannotBeMadeIsUnavailableWithTheReason) {
    platform_test::TempDir dir;
    platform_test::writeFile(dir / "file", "a file where the folder should be");
    std::string error;
    FolderLock lock;
    EXPECT_EQ(lock.acquire(dir / "file" / "data", error), Outcome::Unavailable);
    EXPECT_NE(error.find("file"), std::string::npos) << error;
    EXPECT_FALSE(lock.held());
}

}  // namespace
