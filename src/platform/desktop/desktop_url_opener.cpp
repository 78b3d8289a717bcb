/*
 * Filters links before they reach the opener program. desktopUrl() checks the characters, the
 * scheme and the part after it, and rewrites store links; open() then records the result and
 * starts the program only if spawning is on. A refused link is logged, but neither recorded nor
 * started.
 */
#include "platform/desktop/desktop_url_opener.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {

constexpr std::array kAllowedSchemes = {std::string_view("http"), std::string_view("https"), std::string_view("market"),
                                        std::string_view("mailto")};

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The scheme (lower case) when the link starts with a well-formed one.
std::optional<std::string> schemeOf(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    std::string_view scheme = url.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return std::nullopt;
    for (unsigned char c : scheme) {
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
    }
    return lower(scheme);
}

bool hasBlankOrControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

}  // namespace

DesktopUrlOpener::DesktopUrlOpener(DesktopUrlOpenerOptions options)
    : options_(std::move(options)), launcher_(options_.log) {
    options_.log = orStderr(std::move(options_.log));
}

std::optional<std::string> DesktopUrlOpener::desktopUrl(std::string_view url, const StoreWebPages& storePages) {
    // Blanks and control characters never belong in a link; refusing them
    // keeps the opener from seeing anything but one plain link.
    if (hasBlankOrControl(url)) return std::nullopt;
    auto scheme = schemeOf(url);
    if (!scheme || std::find(kAllowedSchemes.begin(), kAllowedSchemes.end(), *scheme) == kAllowedSchemes.end()) {
        return std::nullopt;
    }
    std::string_view rest = url.substr(scheme->size() + 1);
    if (rest.empty()) return std::nullopt;
    if (*scheme == "http" || *scheme == "https") {
        if (rest.size() <= 2 || rest.substr(0, 2) != "//") return std::nullopt;
    }
    if (*scheme == "market") {
        std::string link = "market:" + std::string(rest);
        for (const auto& [prefix, page] : storePages) {
            if (link.starts_with(prefix)) return page + link.substr(prefix.size());
        }
        return std::nullopt;
    }
    return std::string(url);
}

bool DesktopUrlOpener::open(std::string_view url) {
    auto target = desktopUrl(url, options_.storePages);
    if (!target) {
        options_.log(LogWarning, "Refusing to open link: " + std::string(url));
        return false;
    }
    // Recorded before the start, so opened() also holds a link whose program then failed to start.
    opened_.push_back(*target);
    if (!options_.spawn) {
        options_.log(LogInfo, "Open link (no display, not opened): " + *target);
        return true;
    }
    options_.log(LogInfo, "Opening link: " + *target);
    return launcher_.start(options_.program, *target);
}

}  // namespace platform
