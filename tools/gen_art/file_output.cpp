/*
 * Compares the target with the new bytes first and touches the disk only when they differ. New
 * bytes go to a temp name in the target's own folder, because a rename replaces a file in one step
 * only within one file system. Until that rename the old file stays whole, and a failed step
 * removes the temp file before it throws.
 */
#include "file_output.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace gen_art {

namespace fs = std::filesystem;

namespace {

bool same_bytes(const fs::path& path, std::string_view bytes) {
  std::error_code ec;
  // A missing file sets ec and so counts as different; a length mismatch settles the answer
  // without reading the contents.
  const auto size = fs::file_size(path, ec);
  if (ec || size != bytes.size()) return false;
  std::ifstream in(path, std::ios::binary);
  const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return old == bytes;
}

// Unique per process and call, so parallel writers never share a temp file.
fs::path temp_path_for(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  return path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

WriteResult write_if_changed(const fs::path& path, std::string_view bytes) {
  if (same_bytes(path, bytes)) return WriteResult::Unchanged;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) throw std::runtime_error("cannot create folder " + path.parent_path().string() + ": " + ec.message());
  const fs::path temp = temp_path_for(path);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, since buffered bytes may fail to reach the disk only at this point.
    out.close();
    if (!out) {
      fs::remove(temp, ec);
      throw std::runtime_error("cannot write " + temp.string());
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    // A second error code keeps the rename's reason in ec for the message below.
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw std::runtime_error("cannot rename " + temp.string() + " to " + path.string() + ": " + ec.message());
  }
  return WriteResult::Written;
}

}  // namespace gen_art
