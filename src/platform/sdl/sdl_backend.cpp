#include <SDL.h>

#include <cstdlib>

#include "platform/platform.h"
#include "platform/sdl/sdl_backends.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/sdl/sdl_window.h"
#include "platform/testing/null_render_device.h"
#include "platform/testing/silent_audio_output.h"
#include "platform/testing/test_window.h"

namespace platform {

Backend::~Backend() {
    // Order matters: textures and fonts go before the renderer and window.
    fonts.reset();
    audio.reset();
    render.reset();
    window.reset();
}

bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

namespace {

std::unique_ptr<Backend> makeSdlBackend(bool headless, const BackendOptions& options, std::string& error) {
    // The offscreen driver and the software renderer need no display or GPU;
    // the dummy audio driver needs no sound card.
    if (headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    // Pictures are drawn scaled (a 1080-wide canvas in a smaller window): smooth them.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 flags = headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!w) {
        error = std::string("cannot open window: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 rflags = headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, rflags);
    if (!r && !headless) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error = std::string("cannot create renderer: ") + SDL_GetError();
        SDL_DestroyWindow(w);
        return nullptr;
    }
    auto b = std::make_unique<Backend>();
    b->name = headless ? "headless" : "desktop";
    b->window = std::make_unique<SdlWindow>(w, headless);
    b->render = std::make_unique<SdlRenderDevice>(r);
    b->images = makeSdlImageCodec();
    b->fonts = makeSdlFontRasterizer();
    std::string audioError;
    b->audio = makeSdlAudioOutput(audioError);
    if (!b->audio) {
        // No usable sound device: the app still runs, silently but in time.
        b->audio = std::make_unique<SilentAudioOutput>(audioError);
    }
    return b;
}

}  // namespace

std::unique_ptr<Backend> makeBackend(std::string_view name, const BackendOptions& options, std::string& error) {
    if (name == "desktop") {
        if (!displayAvailable()) {
            error = "no display to open a window on";
            return nullptr;
        }
        return makeSdlBackend(false, options, error);
    }
    if (name == "headless") return makeSdlBackend(true, options, error);
    if (name == "test") {
        auto b = std::make_unique<Backend>();
        b->name = "test";
        b->window = std::make_unique<TestWindow>(options.width, options.height);
        b->render = std::make_unique<NullRenderDevice>();
        b->images = makeSdlImageCodec();
        b->fonts = makeSdlFontRasterizer();
        b->audio = std::make_unique<SilentAudioOutput>();
        return b;
    }
    error = "unknown backend '" + std::string(name) + "' (desktop, headless, test)";
    return nullptr;
}

}  // namespace platform
