// FolderLock: one running program per folder. The lock is an advisory lock
// (flock) on a small file in the folder; the operating system drops it when
// the holder ends, however it ends, so a killed or crashed program never
// blocks the next start, and a program that ends normally leaves it free for
// the next run at once.
//
//   platform::FolderLock lock;
//   std::string error;
//   switch (lock.acquire(dataDir, error)) {
//       case platform::FolderLock::Outcome::Held: break;          // ours until `lock` goes
//       case platform::FolderLock::Outcome::InUse: return exit(); // another program holds it
//       case platform::FolderLock::Outcome::Unavailable: log(error); break;
//   }
//
// Only programs that take the lock are kept apart; it does not stop anyone
// else from writing in the folder.
#pragma once
#include <filesystem>
#include <string>

namespace platform {

class FolderLock {
public:
    static constexpr const char* kFileName = ".instance.lock";

    enum class Outcome {
        Held,        // this object holds the lock
        InUse,       // another holder has it; nothing was changed
        Unavailable  // the folder or its lock file cannot be made, or the file system has no locks (`error` says why)
    };

    FolderLock() = default;
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Creates the folder when missing and takes its lock without waiting.
    Outcome acquire(const std::filesystem::path& folder, std::string& error);
    // Closes the lock file, which frees the lock (the file itself stays).
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace platform
