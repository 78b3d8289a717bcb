// Factories of the SDL-based pieces that make up the desktop and headless backends.
#pragma once
#include <memory>
#include <string>

#include "platform/audio_output.h"
#include "platform/font_rasterizer.h"

namespace platform {

std::unique_ptr<FontRasterizer> makeSdlFontRasterizer();
// SDL_mixer output; nullptr (with the reason) when no audio device opens.
std::unique_ptr<AudioOutput> makeSdlAudioOutput(std::string& error);

}  // namespace platform
