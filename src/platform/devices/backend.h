// Backend: the table of everything a device gives the engine. Backends are
// entries of one table, chosen by name at start-up:
//
//   const platform::BackendEntry* entry = platform::findBackend(name);
//   if (!entry) fail("unknown backend '" + name + "' (" + platform::backendNames() + ")");
//   auto backend = entry->make({entry->defaultWidth, entry->defaultHeight, "Sing & Color"}, error);
//
// "desktop"  SDL window and sound; needs a display.
// "headless" SDL offscreen video, software renderer, dummy audio: runs anywhere
//            and draws real pixels (screenshots work).
// "test"     no SDL video or audio at all: a test window, a render device that
//            draws nothing (so no screenshots) and silent audio that keeps time.
#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/devices/audio_output.h"
#include "platform/devices/font_rasterizer.h"
#include "platform/devices/image_codec.h"
#include "platform/devices/render_device.h"
#include "platform/devices/window.h"

namespace platform {

struct BackendOptions {
    int width = 540;
    int height = 960;
    std::string title = "Sing & Color";
    // Where the screen keeps its pixels between frames (headless), draw only what
    // changed from one frame to the next; false draws every frame whole.
    bool retainFrames = true;
};

struct Backend {
    std::string name;
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderDevice> render;
    std::unique_ptr<ImageCodec> images;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<FontRasterizer> fonts;
    ~Backend();
};

using BackendFactory = std::unique_ptr<Backend> (*)(const BackendOptions& options, std::string& error);

struct BackendEntry {
    std::string_view name;
    std::string_view summary;         // one line for --help
    int defaultWidth, defaultHeight;  // screen size when none is asked for
    std::string_view services;        // the device services backend that goes with it (device_services.h)
    BackendFactory make;              // nullptr with an error text when it cannot start
};

// Every backend, in the order --help lists them.
std::span<const BackendEntry> backends();
// The entry of that name, or nullptr.
const BackendEntry* findBackend(std::string_view name);
// "desktop, headless, test": the choices, for error messages.
std::string backendNames();

// nullptr with an error text when the backend cannot start (for "desktop":
// no display) or the name is unknown.
std::unique_ptr<Backend> makeBackend(std::string_view name, const BackendOptions& options, std::string& error);

// Whether a display is there to open a window on.
bool displayAvailable();

}  // namespace platform
