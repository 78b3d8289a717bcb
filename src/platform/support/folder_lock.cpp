#include "platform/support/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

FolderLock::Outcome FolderLock::acquire(const std::filesystem::path& folder, std::string& error) {
    release();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder.string() + ": " + ec.message();
        return Outcome::Unavailable;
    }
    const std::filesystem::path file = folder / kFileName;
    // Close-on-exec: a program started from here (a file chooser) must not keep the lock alive.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Outcome::Unavailable;
    }
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    if (rc != 0) {
        const int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK) return Outcome::InUse;
        error = "cannot lock " + file.string() + ": " + std::strerror(code);
        return Outcome::Unavailable;
    }
    fd_ = fd;
    return Outcome::Held;
}

void FolderLock::release() {
    if (fd_ < 0) return;
    // Closing is enough: the lock goes with the last descriptor of the open file.
    ::close(fd_);
    fd_ = -1;
}

}  // namespace platform
