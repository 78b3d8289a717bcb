/*
 * Reads whole files into memory and sets damaged ones aside under a free name. Both public readers
 * share one template that checks file type and size before loading, and they report failure as
 * nullopt. An empty file is a success and gives an empty container.
 */
#include "engine/files.h"

#include <fstream>
#include <iterator>

#include "engine/input_limits.h"
#include "engine/log.h"
#include "platform/support/atomic_file.h"

namespace engine::files {
namespace {

// Only regular files are read: a directory makes the stream throw on its
// first read, and opening a named pipe blocks until a writer comes.
bool isReadableFile(const std::filesystem::path& path) {
    // With the error_code overload a missing or inaccessible path yields false instead of an
    // exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

template <class Container>
std::optional<Container> readWhole(const std::filesystem::path& path) {
    if (!isReadableFile(path)) return std::nullopt;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A file of exactly 268435456 bytes still passes; one byte more is refused. When the size
    // query failed, size holds no usable value, so the check is skipped and reading starts from an
    // empty buffer.
    if (!ec && size > static_cast<std::uintmax_t>(limits::kFileBytes.value)) {
        log::error("cannot read '{}': {}", path.string(),
                   limits::limitMessage(limits::kFileBytes, "its size", static_cast<std::int64_t>(size)));
        return std::nullopt;
    }
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        // In one read of the size the file has, then whatever it has grown by.
        Container out;
        out.resize(ec ? 0 : static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
        // If the file shrank after it was measured, say from 100 bytes to 60, this drops the 40
        // unfilled bytes, and the failed stream state then skips the loop below.
        out.resize(static_cast<std::size_t>(in.gcount()));
        char chunk[1 << 16];
        while (in && (in.read(chunk, sizeof chunk), in.gcount() > 0)) out.insert(out.end(), chunk, chunk + in.gcount());
        // Reaching the end also sets the fail bit, so only bad() tells a real read error from a
        // normal finish.
        if (in.bad()) return std::nullopt;
        return out;
    } catch (const std::exception&) {
        return std::nullopt;  // an I/O error while reading: the caller treats it as unreadable
    }
}

}  // namespace

std::optional<std::string> readText(const std::filesystem::path& path) { return readWhole<std::string>(path); }

std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path) {
    return readWhole<std::vector<std::uint8_t>>(path);
}

std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file, KeepMode mode, std::string& error) {
    std::filesystem::path aside;
    std::error_code ec;
    for (int n = 1; n <= kMaxKeptCopies; ++n) {
        std::filesystem::path candidate = file;
        candidate += n == 1 ? std::string(".damaged") : ".damaged." + std::to_string(n);
        // symlink_status does not follow links, so even a dangling link counts as a taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) {
            aside = candidate;
            break;
        }
    }
    if (aside.empty()) {
        error = "the names " + file.filename().string() + ".damaged to .damaged." + std::to_string(kMaxKeptCopies) +
                " are all taken";
        return std::nullopt;
    }
    if (mode == KeepMode::Move) {
        // The new name is in the same directory, so the entry is renamed without copying data.
        std::filesystem::rename(file, aside, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        return aside;
    }
    if (!platform::copyFileAtomically(file, aside, error)) return std::nullopt;
    return aside;
}

}  // namespace engine::files
