/*
 * Puts a Backend together from a test window, a null renderer and silent audio, but with SDL's
 * image codec and font rasterizer. Only the width and height of the options are read, and the
 * error string is left untouched.
 */
#include "platform/testing/test_backend.h"

#include "platform/sdl/sdl_backends.h"
#include "platform/testing/null_render_device.h"
#include "platform/testing/silent_audio_output.h"
#include "platform/testing/test_window.h"

namespace platform {

std::unique_ptr<Backend> makeTestBackend(const BackendOptions& options, std::string&) {
    auto b = std::make_unique<Backend>();
    b->name = "test";
    b->window = std::make_unique<TestWindow>(options.width, options.height);
    b->render = std::make_unique<NullRenderDevice>();
    b->images = makeSdlImageCodec();
    b->fonts = makeSdlFontRasterizer();
    b->audio = std::make_unique<SilentAudioOutput>();
    return b;
}

}  // namespace platform
