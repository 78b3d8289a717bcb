/*
 * Compares the new bytes with the file on disk and, if they differ, writes a sibling temporary
 * file and renames it into place, trying to delete it again if the write or rename fails.
 */
#include "file_output.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace gen_audio {
namespace fs = std::filesystem;

namespace {

bool sameBytes(const fs::path& path, const std::string& bytes) {
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  // A missing file sets `ec` and counts as different; a size mismatch saves reading the contents.
  if (ec || size != bytes.size()) return false;
  std::ifstream in(path, std::ios::binary);
  std::string existing((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return existing == bytes;
}

}  // namespace

WriteResult writeIfChanged(const fs::path& path, const std::string& bytes, std::string& error) {
  if (sameBytes(path, bytes)) return WriteResult::Unchanged;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) {
    error = "cannot create " + path.parent_path().string() + ": " + ec.message();
    return WriteResult::Failed;
  }
  // Each output path is written by one job only, so its temporary name is its own.
  fs::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last buffered bytes, so the check below also catches errors that show up
    // only then.
    out.close();
    if (!out) {
      error = "cannot write " + temp.string();
      fs::remove(temp, ec);
      return WriteResult::Failed;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    // The message is built before the cleanup, because remove reuses `ec` and would overwrite the
    // reason.
    error = "cannot rename " + temp.string() + " to " + path.string() + ": " + ec.message();
    fs::remove(temp, ec);
    return WriteResult::Failed;
  }
  return WriteResult::Written;
}

}  // namespace gen_audio
