#include "engine/files.h"

#include <fstream>
#include <iterator>

namespace engine::files {
namespace {

// Only regular files are read: a directory makes the stream throw on its
// first read, and opening a named pipe blocks until a writer comes.
bool isReadableFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

template <class Container>
std::optional<Container> readWhole(const std::filesystem::path& path) {
    if (!isReadableFile(path)) return std::nullopt;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        Container out{std::istreambuf_iterator<char>(in), {}};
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

}  // namespace engine::files
