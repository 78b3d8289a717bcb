// Factories of the SDL-based backends and of the SDL pieces they are made of.
#pragma once
#include <memory>
#include <string>

#include "platform/devices/audio_output.h"
#include "platform/devices/backend.h"
#include "platform/devices/font_rasterizer.h"

namespace platform {

// A visible, resizable window with hardware rendering (software if none) and
// sound; fails when there is no display.
std::unique_ptr<Backend> makeDesktopBackend(const BackendOptions& options, std::string& error);
// A hidden window on the offscreen driver, software renderer, dummy audio.
std::unique_ptr<Backend> makeHeadlessBackend(const BackendOptions& options, std::string& error);

std::unique_ptr<FontRasterizer> makeSdlFontRasterizer();
// SDL_mixer output; nullptr (with the reason) when no audio device opens.
std::unique_ptr<AudioOutput> makeSdlAudioOutput(std::string& error);

}  // namespace platform
