/*
 * Picks a platform backend by name from one constant table. The lookup, the list of names and the
 * factory call all read that table, so a new row shows up in each of them.
 */
#include "platform/devices/backend.h"

#include <array>
#include <cstdlib>

#include "platform/sdl/sdl_backends.h"
#include "platform/testing/test_backend.h"

namespace platform {

Backend::~Backend() {
    // Order matters: textures and fonts go before the renderer and window.
    fonts.reset();
    audio.reset();
    render.reset();
    window.reset();
}

// A variable that is set but empty counts as no display: DISPLAY="" with
// WAYLAND_DISPLAY="wayland-0" gives true, both empty gives false.
bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

namespace {

constexpr std::array<BackendEntry, 3> kBackends = {{
    {"desktop", "a window with sound; needs a display", 540, 960, "desktop", makeDesktopBackend},
    {"headless", "offscreen video, software renderer, dummy audio; no display", 1080, 1920, "headless",
     makeHeadlessBackend},
    {"test", "no video or sound device; draws nothing, so no screenshots", 1080, 1920, "test", makeTestBackend},
}};

}  // namespace

std::span<const BackendEntry> backends() { return kBackends; }

// The pointer leads into the static table, so it stays valid for the whole run and must not be
// deleted; null means an unknown name.
const BackendEntry* findBackend(std::string_view name) {
    for (const auto& b : kBackends)
        if (b.name == name) return &b;
    return nullptr;
}

std::string backendNames() {
    std::string out;
    for (const auto& b : kBackends) {
        if (!out.empty()) out += ", ";
        out += b.name;
    }
    return out;
}

// For the name "foo" the error reads: unknown backend 'foo' (desktop, headless, test). For a known
// name, error is left to the entry's own factory.
std::unique_ptr<Backend> makeBackend(std::string_view name, const BackendOptions& options, std::string& error) {
    const BackendEntry* entry = findBackend(name);
    if (!entry) {
        error = "unknown backend '" + std::string(name) + "' (" + backendNames() + ")";
        return nullptr;
    }
    return entry->make(options, error);
}

}  // namespace platform
