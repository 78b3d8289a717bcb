/*
 * Replaces files whole, whether the content comes from memory or from another file. Writes and
 * copies both hand a fill callback to replaceWith, which has replaceWithOnce create the temporary,
 * fill it, flush it, close it, rename it and sync the folder, and counts a failed attempt. The
 * names built by createTemporary are the ones temporaryOwner takes apart during cleanup, so the
 * two must change together. Calls share only two atomic counters, one numbering temporaries and
 * one counting failures.
 */
#include "platform/support/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

std::string cannotWrite(const fs::path& target, std::string_view reason) {
    return "cannot write " + target.string() + ": " + std::string(reason);
}

std::string cannotWrite(const fs::path& target, int code) { return cannotWrite(target, std::strerror(code)); }

std::string cannotRead(const fs::path& source, int code) {
    return "cannot read " + source.string() + ": " + std::strerror(code);
}

// 0 on success, else the errno of the failed write.
int writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // An interrupted write stored nothing, so the same range is tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        // A write may take only part of the range: if 4 of 10 bytes go out, the next call sends 6
        // from data + 4.
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

// A bare file name has an empty parent path, which open() would reject; "." stands in for it.
fs::path folderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

// Creates a fresh temporary beside the target and returns its descriptor, or
// -1 with errno set. The pid and a per-process counter keep the names of
// concurrent writers apart; one left by a crashed process that had the same
// pid is stepped over.
int createTemporary(const fs::path& target, fs::path& temp) {
    static std::atomic<unsigned> counter{0};
    const std::string stem = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The counter moves on with every attempt, so a retry gets a new name. Target
        // "a/save.json" with pid 41 and counter 0 gives "a/.save.json.tmp-41-0".
        temp = folderOf(target) / (stem + std::to_string(counter++));
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a taken name is worth another attempt. After 100 taken names the loop ends with
        // errno still EEXIST, which the caller reports.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Flushes the folder entry so the rename itself survives a crash. Some file
// systems cannot sync a folder; the file is in place by then either way.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// fill(fd) writes the content and returns an error text on failure.
using Fill = std::function<std::optional<std::string>(int fd)>;

std::atomic<std::size_t> failedWrites{0};

bool replaceWithOnce(const fs::path& target, const Fill& fill, std::string& error);

// Wraps replaceWithOnce so that each of its failing returns is counted in one place.
bool replaceWith(const fs::path& target, const Fill& fill, std::string& error) {
    if (replaceWithOnce(target, fill, error)) return true;
    ++failedWrites;
    return false;
}

bool replaceWithOnce(const fs::path& target, const Fill& fill, std::string& error) {
    // A path such as "saves/" ends in an empty file name; it is refused before any folder is
    // created for it.
    if (target.filename().empty()) {
        error = cannotWrite(target, "not a file name");
        return false;
    }
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    if (ec) {
        error = cannotWrite(target, ec.message());
        return false;
    }
    fs::path temp;
    int fd = createTemporary(target, temp);
    if (fd < 0) {
        error = cannotWrite(target, errno);
        return false;
    }
    std::optional<std::string> failed = fill(fd);
    // From here the first error is kept and later steps are skipped. The flush must come before
    // the rename, or a crash could leave the target's name on content that never reached the disk.
    if (!failed && ::fsync(fd) != 0) failed = cannotWrite(target, errno);
    // close() stands first in the condition so that the descriptor is released even when filling
    // failed.
    if (::close(fd) != 0 && !failed) failed = cannotWrite(target, errno);
    if (!failed && ::rename(temp.c_str(), target.c_str()) != 0) failed = cannotWrite(target, errno);
    if (failed) {
        ::unlink(temp.c_str());
        error = *failed;
        return false;
    }
    syncFolder(folderOf(target));
    return true;
}

bool writeRaw(const fs::path& target, const char* data, std::size_t size, std::string& error) {
    return replaceWith(
        target,
        [&](int fd) -> std::optional<std::string> {
            if (int code = writeAll(fd, data, size)) return cannotWrite(target, code);
            return std::nullopt;
        },
        error);
}

bool holdsExactly(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    // Comparing sizes first avoids reading a file that cannot match. Any failure here counts as
    // different, so writeFileIfChanged goes on to write.
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != bytes.size()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    return std::string(std::istreambuf_iterator<char>(in), {}) == bytes;
}

}  // namespace

bool writeFileAtomically(const fs::path& target, std::span<const std::uint8_t> bytes, std::string& error) {
    return writeRaw(target, reinterpret_cast<const char*>(bytes.data()), bytes.size(), error);
}

bool writeFileAtomically(const fs::path& target, std::string_view text, std::string& error) {
    return writeRaw(target, text.data(), text.size(), error);
}

bool copyFileAtomically(const fs::path& source, const fs::path& target, std::string& error) {
    // Opened before replaceWith runs, so a missing source creates neither folders nor a temporary
    // at the target. The open descriptor also keeps the old content readable when source and
    // target are the same file.
    int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error = cannotRead(source, errno);
        return false;
    }
    bool copied = replaceWith(
        target,
        [&](int out) -> std::optional<std::string> {
            char buffer[64 * 1024];
            for (;;) {
                ssize_t n = ::read(in, buffer, sizeof buffer);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) return cannotRead(source, errno);
                if (n == 0) return std::nullopt;
                if (int code = writeAll(out, buffer, static_cast<std::size_t>(n))) return cannotWrite(target, code);
            }
        },
        error);
    ::close(in);
    return copied;
}

WriteOutcome writeFileIfChanged(const fs::path& target, std::string_view bytes, std::string& error) {
    if (holdsExactly(target, bytes)) return WriteOutcome::Unchanged;
    return writeFileAtomically(target, bytes, error) ? WriteOutcome::Written : WriteOutcome::Failed;
}

namespace {

// The pid in ".<name>.tmp-<pid>-<n>", or 0 when the name is not one of ours.
pid_t temporaryOwner(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return 0;
    // The last mark counts, since the target's own name may contain ".tmp-". For
    // ".save.json.tmp-41-0" the rest is "41-0", giving pid 41 and n 0.
    const auto mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark < 2) return 0;
    const std::string rest = name.substr(mark + 5);
    const auto dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) return 0;
    const std::string pid = rest.substr(0, dash), n = rest.substr(dash + 1);
    auto digits = [](const std::string& t) { return t.find_first_not_of("0123456789") == std::string::npos; };
    // At most nine digits keep the value below one billion, so neither stol nor the cast can
    // overflow.
    if (!digits(pid) || !digits(n) || pid.size() > 9) return 0;
    return static_cast<pid_t>(std::stol(pid));
}

// Signal 0 delivers nothing and only tests for the process. EPERM means it exists under another
// user, so ESRCH alone counts as gone.
bool processGone(pid_t pid) { return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::size_t removeStaleTemporaries(const fs::path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t owner = temporaryOwner(it->path().filename().string());
        // Zero must not reach processGone, because kill() takes pid 0 as the caller's process
        // group.
        if (owner <= 0 || !it->is_regular_file(ec) || !processGone(owner)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

std::string checkWritableFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return "cannot create it: " + ec.message();
    if (!fs::is_directory(folder, ec)) return "not a directory";
    // A real file, as a save would make one: permission bits alone do not tell
    // (a read-only mount, another owner, a full quota of inodes).
    fs::path probe;
    // The probe is named after ".write-check" but that file itself is never made. If the process
    // dies before the unlink, removeStaleTemporaries recognises the leftover.
    int fd = createTemporary(folder / ".write-check", probe);
    if (fd < 0) return std::string("cannot create a file in it: ") + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

std::size_t failedWriteCount() { return failedWrites.load(); }

}  // namespace platform
