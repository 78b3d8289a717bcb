// Backend: the table of everything a device gives the engine, chosen by name
// at start-up: "desktop" (SDL window, sound), "headless" (SDL offscreen video,
// software renderer, dummy audio: runs anywhere) and "test" (no SDL video at
// all; draws nothing and plays silently but keeps time, for unit tests).
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio_output.h"
#include "platform/font_rasterizer.h"
#include "platform/image_codec.h"
#include "platform/render_device.h"
#include "platform/window.h"

namespace platform {

struct BackendOptions {
    int width = 540;
    int height = 960;
    std::string title = "Sing & Color";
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

// nullptr with an error text when the backend cannot start (for "desktop":
// no display).
std::unique_ptr<Backend> makeBackend(std::string_view name, const BackendOptions& options, std::string& error);

// Whether a display is there to open a window on.
bool displayAvailable();

}  // namespace platform
