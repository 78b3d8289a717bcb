#include "platform/desktop/desktop_url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>

extern char** environ;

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

DesktopUrlOpener::DesktopUrlOpener(DesktopUrlOpenerOptions options) : options_(std::move(options)) {
    options_.log = orStderr(std::move(options_.log));
}

DesktopUrlOpener::~DesktopUrlOpener() { reapChildren(); }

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
    reapChildren();
    auto target = desktopUrl(url, options_.storePages);
    if (!target) {
        options_.log(LogWarning, "Refusing to open link: " + std::string(url));
        return false;
    }
    opened_.push_back(*target);
    if (!options_.spawn) {
        options_.log(LogInfo, "Open link (no display, not opened): " + *target);
        return true;
    }
    options_.log(LogInfo, "Opening link: " + *target);
    return spawn(*target);
}

bool DesktopUrlOpener::spawn(const std::string& url) {
    std::string program = options_.program;
    std::string link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        options_.log(LogWarning, "Could not start " + program + ": " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

// The opener hands the link on and exits quickly; collect it without waiting.
void DesktopUrlOpener::reapChildren() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

}  // namespace platform
