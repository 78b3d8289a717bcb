// How every AudioOutput times a voice: by the engine clock it is given in
// advance(), never by the sound card, so runs with a fixed time step see the
// same answers everywhere. A voice that reaches its clip's end wraps when it
// loops and is over when it does not.
#pragma once
#include <cmath>

namespace platform {

enum class VoiceStep { Running, Wrapped, Ended };

// Moves a voice's position on by `seconds` through a clip of `length` seconds.
inline VoiceStep stepVoice(double& position, double length, bool loop, double seconds) {
    position += seconds;
    if (position < length) return VoiceStep::Running;
    if (!loop || length <= 0) return VoiceStep::Ended;
    position = std::fmod(position, length);
    return VoiceStep::Wrapped;
}

}  // namespace platform
