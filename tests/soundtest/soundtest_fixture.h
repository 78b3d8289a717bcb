// The app-core test runtime with the sound test's and the popups' behaviours
// registered, at the app's 20 frames per second (so a 4-second voice clip
// lasts 80 frames), and helpers to reach objects, components and the silent
// audio output.
#pragma once
#include <stdexcept>
#include <string>

#include "core/core_fixture.h"
#include "engine/object.h"
#include "platform/testing/silent_audio_output.h"
#include "popups/popup_components.h"
#include "soundtest/soundtest_components.h"

namespace soundtesttest {

inline constexpr int kFramesPerSecond = 20;

class SoundTestRuntime : public coretest::CoreTest {
protected:
    void startApp(const std::string& now = coretest::kDefaultNow) {
        start(now);
        soundtest::registerSoundtestComponents(rt());
        popups::registerPopupComponents(rt());
        rt().time().targetFrameRate = kFramesPerSecond;
    }

    engine::Object& object(const std::string& path) {
        engine::Object* o = rt().findIncludingInactive(path);
        EXPECT_TRUE(o) << path;
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    T& component(const std::string& path) {
        T* c = object(path).getComponent<T>();
        EXPECT_TRUE(c) << path;
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }
    bool shown(const std::string& path) { return object(path).activeSelf(); }
    platform::SilentAudioOutput& audio() { return dynamic_cast<platform::SilentAudioOutput&>(*rt().backend().audio); }
};

}  // namespace soundtesttest
