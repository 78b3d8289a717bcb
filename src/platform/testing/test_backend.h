// The "test" backend: a TestWindow, a NullRenderDevice and a
// SilentAudioOutput. No SDL video or audio starts, so it runs in any CI;
// pictures and fonts are still decoded, so layout and text sizes are real.
#pragma once
#include <memory>
#include <string>

#include "platform/devices/backend.h"

namespace platform {

std::unique_ptr<Backend> makeTestBackend(const BackendOptions& options, std::string& error);

}  // namespace platform
