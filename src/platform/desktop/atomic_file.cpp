/*
 * Replaces a file's contents by filling a new file in the same folder and renaming it over the old
 * one. Both public functions give replaceWith a callback that writes to an open descriptor;
 * replaceWith owns the temporary from its creation until it is renamed or removed. Errors travel
 * as optional text, with nullopt meaning success.
 */
#include "platform/desktop/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Reads errno as the failed call left it, so build the text before another system call can
// overwrite it.
std::string systemError(std::string_view what, const fs::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal arrived before anything was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take less than it was offered: if it takes 4 of 10 bytes, the next round
        // offers the remaining 6.
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A name no other writer in this or another process picks at the same time.
fs::path temporaryBeside(const fs::path& target) {
    // Shared by all threads, so two writers of one target get different names, such as
    // ".a.json.tmp-42-0" and ".a.json.tmp-42-1".
    static std::atomic<unsigned> counter{0};
    return target.parent_path() /
           ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

// Flushes the folder entry so the rename itself survives a crash.
void syncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// fill(fd) writes the content and returns the error text on failure.
std::optional<std::string> replaceWith(const fs::path& target,
                                       const std::function<std::optional<std::string>(int fd)>& fill) {
    fs::path temp = temporaryBeside(target);
    // O_EXCL makes the open fail if the name exists, rather than write into another file.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return systemError("cannot create", temp);
    std::optional<std::string> error = fill(fd);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (!error && ::fsync(fd) != 0) error = systemError("cannot flush", temp);
    // close() comes first in the condition so that it runs even after an error; the earlier error
    // text is kept.
    if (::close(fd) != 0 && !error) error = systemError("cannot close", temp);
    if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = systemError("cannot replace", target);
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    syncFolder(target.parent_path());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> writeFileAtomically(const fs::path& target, std::string_view bytes) {
    return replaceWith(target, [&](int fd) -> std::optional<std::string> {
        if (!writeAll(fd, bytes.data(), bytes.size())) return systemError("cannot write", target);
        return std::nullopt;
    });
}

std::optional<std::string> copyFileAtomically(const fs::path& source, const fs::path& target) {
    // The source is opened before replaceWith runs, so an unreadable source creates no temporary.
    int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return systemError("cannot read", source);
    auto error = replaceWith(target, [&](int out) -> std::optional<std::string> {
        char buffer[64 * 1024];
        for (;;) {
            ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return systemError("cannot read", source);
            if (n == 0) return std::nullopt;
            if (!writeAll(out, buffer, static_cast<std::size_t>(n))) return systemError("cannot write", target);
        }
    });
    ::close(in);
    return error;
}

}  // namespace platform
