#include <SDL.h>

#include "platform/devices/backend.h"
#include "platform/sdl/sdl_backends.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/sdl/sdl_window.h"
#include "platform/support/retained_render_device.h"
#include "platform/testing/silent_audio_output.h"

namespace platform {
namespace {

// What differs between the two SDL backends; everything else is shared.
struct SdlSetup {
    const char* name;
    bool needsDisplay;
    // Driver hints; nullptr leaves SDL's own choice.
    const char* videoDriver;
    const char* audioDriver;
    const char* renderDriver;
    Uint32 windowFlags;
    Uint32 rendererFlags;
    bool softwareFallback;  // try the software renderer when the first choice fails
    // "0": the window shows frames from a plain surface. Without it the offscreen driver
    // presents each software-rendered frame through a software OpenGL context, which
    // costs more than drawing the frame; nullptr leaves SDL's own choice.
    const char* framebufferAcceleration;
    // The screen is a plain surface that keeps its pixels between frames, so a
    // frame can be drawn as its differences from the last one.
    bool screenKeepsPixels;
};

constexpr SdlSetup kDesktop = {
    "desktop", true,    nullptr, nullptr, nullptr, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN, SDL_RENDERER_ACCELERATED,
    true,      nullptr, false};
// The offscreen driver and the software renderer need no display or GPU;
// the dummy audio driver needs no sound card.
constexpr SdlSetup kHeadless = {
    "headless", false, "offscreen", "dummy", "software", SDL_WINDOW_HIDDEN, SDL_RENDERER_SOFTWARE, false, "0", true};

std::unique_ptr<Backend> makeSdlBackend(const SdlSetup& setup, const BackendOptions& options, std::string& error) {
    if (setup.needsDisplay && !displayAvailable()) {
        error = "no display to open a window on";
        return nullptr;
    }
    if (setup.videoDriver) SDL_SetHint(SDL_HINT_VIDEODRIVER, setup.videoDriver);
    if (setup.audioDriver) SDL_SetHint(SDL_HINT_AUDIODRIVER, setup.audioDriver);
    if (setup.renderDriver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, setup.renderDriver);
    if (setup.framebufferAcceleration) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, setup.framebufferAcceleration);
    // Pictures are drawn scaled (a 1080-wide canvas in a smaller window): smooth them.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, setup.windowFlags);
    if (!w) {
        error = std::string("cannot open window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, setup.rendererFlags);
    if (!r && setup.softwareFallback) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error = std::string("cannot create renderer: ") + SDL_GetError();
        SDL_DestroyWindow(w);
        return nullptr;
    }
    auto b = std::make_unique<Backend>();
    b->name = setup.name;
    b->window = std::make_unique<SdlWindow>(w, !setup.needsDisplay);
    auto device = std::make_unique<SdlRenderDevice>(r);
    if (setup.screenKeepsPixels && options.retainFrames && device->software())
        b->render = std::make_unique<RetainedRenderDevice>(std::move(device));
    else b->render = std::move(device);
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

std::unique_ptr<Backend> makeDesktopBackend(const BackendOptions& options, std::string& error) {
    return makeSdlBackend(kDesktop, options, error);
}

std::unique_ptr<Backend> makeHeadlessBackend(const BackendOptions& options, std::string& error) {
    return makeSdlBackend(kHeadless, options, error);
}

}  // namespace platform
