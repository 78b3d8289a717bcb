/*
 * Saves pictures by copying them into one folder, and works out which folder and file name to use.
 * The folder search tries the environment, then the user-dirs.dirs file, then the home folder, and
 * takes the first usable answer. A save checks the source, creates the folder, turns the title
 * into a clean name and counts upwards until the name is free before it copies. Failures found on
 * the way are logged and answered with false.
 */
#include "platform/desktop/desktop_native_gallery.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <system_error>

#include "platform/support/atomic_file.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Works byte by byte, so a two-byte UTF-8 letter becomes two underscores. For example "../My:Pic."
// first becomes ".._My_Pic." and, once its ends are trimmed, "_My_Pic".
std::string cleanName(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        bool keep = c < 0x80 && (std::isalnum(c) || c == ' ' || c == '-' || c == '_' || c == '.');
        out += keep ? static_cast<char>(c) : '_';
        // The cut comes before the trimming, so the result can be shorter than 100 but not longer.
        if (out.size() == 100) break;
    }
    // No leading dots or blanks: no hidden files, no "." or "..".
    auto first = out.find_first_not_of(". ");
    out.erase(0, first == std::string::npos ? out.size() : first);
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    return out;
}

std::string envText(const DesktopNativeGallery::Environment& env, const char* name) {
    const char* value = env ? env(name) : nullptr;
    return value ? std::string(value) : std::string();
}

// A folder named in user-dirs.dirs or the environment: "$HOME" at the start
// is the home folder; anything else must be absolute.
std::optional<fs::path> userFolder(std::string value, const std::string& home) {
    if (value.rfind("$HOME", 0) == 0) {
        if (home.empty()) return std::nullopt;
        // 5 is the length of "$HOME": with home "/home/a", "$HOME/Art" becomes "/home/a/Art".
        value = home + value.substr(5);
    }
    fs::path folder(value);
    if (value.empty() || !folder.is_absolute()) return std::nullopt;
    return folder.lexically_normal();
}

// The XDG_PICTURES_DIR line of a user-dirs.dirs file: XDG_PICTURES_DIR="value".
std::optional<std::string> picturesEntry(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    std::optional<std::string> found;
    while (std::getline(in, line)) {
        auto start = line.find_first_not_of(" \t");
        // The key must be the first text on the line after blanks, so a line commented out with
        // '#' is skipped.
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t'))
            value.pop_back();
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        found = value;  // the last line wins, as when the file is sourced
    }
    return found;
}

}  // namespace

DesktopNativeGallery::DesktopNativeGallery(fs::path folder, LogSink log)
    : folder_(std::move(folder)), log_(orStderr(std::move(log))) {}

fs::path DesktopNativeGallery::userPicturesFolder(const Environment& env) {
    const std::string home = envText(env, "HOME");
    if (auto folder = userFolder(envText(env, "XDG_PICTURES_DIR"), home)) return *folder;
    std::string config = envText(env, "XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME counts as unset. Without a home either, the path stays empty and
    // no file is read.
    fs::path configDir = !config.empty() && fs::path(config).is_absolute() ? fs::path(config)
                         : home.empty()                                    ? fs::path()
                                                                           : fs::path(home) / ".config";
    if (!configDir.empty()) {
        if (auto entry = picturesEntry(configDir / "user-dirs.dirs"))
            if (auto folder = userFolder(*entry, home)) return *folder;
    }
    if (home.empty() || !fs::path(home).is_absolute()) return {};
    return fs::path(home) / "Pictures";
}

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
    // cleanName strips the leading dot from ".png", so it is put back here.
    ext = ext.empty() ? std::string() : "." + ext;
    fs::path target = folder_ / (stem + ext);
    // With "Cat.png" taken, the names tried are "Cat-2.png", "Cat-3.png" and so on.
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
