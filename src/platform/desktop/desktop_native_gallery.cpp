#include "platform/desktop/desktop_native_gallery.h"

#include <cctype>
#include <system_error>

#include "platform/atomic_file.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string cleanName(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        bool keep = c < 0x80 && (std::isalnum(c) || c == ' ' || c == '-' || c == '_' || c == '.');
        out += keep ? static_cast<char>(c) : '_';
        if (out.size() == 100) break;
    }
    // No leading dots or blanks: no hidden files, no "." or "..".
    auto first = out.find_first_not_of(". ");
    out.erase(0, first == std::string::npos ? out.size() : first);
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    return out;
}

}  // namespace

DesktopNativeGallery::DesktopNativeGallery(const fs::path& dataDir, LogSink log)
    : folder_(dataDir / "Gallery"), log_(orStderr(std::move(log))) {}

std::string DesktopNativeGallery::fileStem(std::string_view title, const fs::path& source) {
    std::string stem = cleanName(title);
    if (stem.empty()) stem = cleanName(source.stem().string());
    return stem.empty() ? "picture" : stem;
}

bool DesktopNativeGallery::saveImageToGallery(std::string_view imagePath, std::string_view imageName,
                                              std::string_view imageDescription) {
    const fs::path source(imagePath);
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) {
        log_(LogError, "Saving to the gallery failed: no picture at " + source.string());
        return false;
    }
    fs::create_directories(folder_, ec);
    if (ec) {
        log_(LogError, "Saving to the gallery failed: cannot create " + folder_.string() + ": " + ec.message());
        return false;
    }
    std::string stem = fileStem(imageName, source);
    std::string ext = cleanName(source.extension().string());
    ext = ext.empty() ? std::string() : "." + ext;
    fs::path target = folder_ / (stem + ext);
    for (int n = 2; fs::exists(target, ec); ++n) target = folder_ / (stem + "-" + std::to_string(n) + ext);

    std::string error;
    if (!copyFileAtomically(source, target, error)) {
        log_(LogError, "Saving to the gallery failed: " + error);
        return false;
    }
    log_(LogInfo, "Saved to the gallery: " + target.string() +
                      (imageDescription.empty() ? std::string() : " (" + std::string(imageDescription) + ")"));
    return true;
}

}  // namespace platform
