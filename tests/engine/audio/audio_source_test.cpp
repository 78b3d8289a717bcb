/*
 * Checks AudioSource against a silent mixer whose voices can be looked into, so playback is
 * measured by the engine clock and not by real sound. The fixture fixes the frame step at 0.1 s,
 * writes two tone files and loads a stage with two objects. Tests add sources, step frames and
 * compare what the component reports with the voices the mixer holds. A second fixture swaps in a
 * mixer that decodes on the jobs pool, where playback can begin before there is anything to sound.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>

#include "audio_wav.h"
#include "engine/audio/audio_module.h"
#include "engine/log.h"
#include "engine/log_capture.h"
#include "engine/runtime_fixture.h"
#include "platform/testing/silent_audio_output.h"

using engine::AudioSource;
using engine::Object;

namespace {

class AudioSourceTest : public enginetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        engine::installAudioModule(rt());
        rt().time().targetFrameRate = 10;  // fixed steps of 0.1 s
        // At 0.1 s a frame these two clips last five and ten steps, the numbers the frame counts
        // below are built on.
        writeResource("Sounds/half.wav", enginetest::wavText(0.5));
        writeResource("Sounds/second.wav", enginetest::wavText(1.0));
        writeResource("scenes/Stage.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow("Stage", error)) << error;
        // The cast gives null if the runtime came with another kind of output, and the check below
        // then stops the test before any voice is read.
        silent = dynamic_cast<platform::SilentAudioOutput*>(rt().backend().audio.get());
        ASSERT_TRUE(silent);
    }
    // Adds a further component on each call, so one object can carry several sources. Clip paths
    // are given without the file extension.
    AudioSource* source(const std::string& object, const std::string& clip) {
        auto* s = rt().find(object)->addComponent<AudioSource>();
        s->setClipPath(clip);
        return s;
    }
    // The one voice the mixer has (or nullptr).
    const platform::SilentAudioOutput::Voice* onlyVoice() const {
        // Null for no voice and also for two or more, so a non-null result also says that no
        // second voice exists. Tests ask again each time rather than keep the pointer, as voices
        // come and go.
        return silent->voices().size() == 1 ? &silent->voices().begin()->second : nullptr;
    }
    // Borrowed: the runtime's backend owns the output.
    platform::SilentAudioOutput* silent = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, PlaysForTheClipLengthOnTheEngineClock) {
    auto* s = source("A", "Sounds/half");
    EXPECT_NEAR(s->clipLength(), 0.5, 1e-6);
    s->play();
    EXPECT_TRUE(s->isPlaying());
    frames(4);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.4, 1e-6);
    // The fifth step brings the position to the clip's full 0.5 s. The voice is gone from the
    // mixer as well, and the time reads 0 again.
    frames(1);
    EXPECT_FALSE(s->isPlaying()) << "over in the first frame that starts at its end";
    EXPECT_EQ(s->time(), 0);
    EXPECT_EQ(silent->activeVoices(), 0u);
}

TEST_F(AudioSourceTest, PlayWhilePlayingRestartsFromTheBeginning) {
    auto* s = source("A", "Sounds/half");
    s->play();
    frames(3);
    s->play();
    EXPECT_EQ(s->time(), 0);
    EXPECT_EQ(silent->playCount, 2);
    EXPECT_EQ(silent->activeVoices(), 1u) << "the first playback stopped";
    // Seven frames, 0.7 s, have passed since the first play. Without the restart the clip would
    // have ended two frames ago.
    frames(4);
    EXPECT_TRUE(s->isPlaying()) << "a whole clip length again from the restart";
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, LoopWrapsUntilLoopIsSwitchedOff) {
    auto* s = source("A", "Sounds/half");
    s->setLoop(true);
    s->play();
    // 1.2 s is two passes of 0.5 s and 0.2 s into the third.
    frames(12);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.2, 1e-5);
    s->setLoop(false);
    // Goes from 0.2 to 0.4 s in the pass that was running when the loop was switched off; one more
    // frame reaches the end at 0.5 s.
    frames(2);
    EXPECT_TRUE(s->isPlaying()) << "the current pass finishes";
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionStopRewinds) {
    auto* s = source("A", "Sounds/second");
    s->play();
    frames(3);
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    // Twenty frames would be twice the clip's length if the clock still counted for this source.
    frames(20);
    EXPECT_NEAR(s->time(), 0.3, 1e-5);
    s->unPause();
    frames(2);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5, 1e-5);

    // An app pause holds every voice too (from the frame after the one it arrives in).
    rt().injectEvent({platform::WindowEvent::Type::Pause});
    frames(1);
    // Read after the frame that takes in the event, because the clock still moves in that frame.
    double paused = s->time();
    frames(10);
    EXPECT_NEAR(s->time(), paused, 1e-9);
    // An app pause leaves isPlaying true, unlike the source's own pause() above, which turns it
    // false.
    EXPECT_TRUE(s->isPlaying());
    rt().injectEvent({platform::WindowEvent::Type::Resume});
    // Two frames but one step of progress: the resume, too, takes effect in the frame after the
    // one it arrives in.
    frames(2);
    EXPECT_NEAR(s->time(), paused + 0.1, 1e-5);

    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(s->isPaused());
    EXPECT_EQ(s->time(), 0);
    EXPECT_EQ(silent->activeVoices(), 0u);
}

TEST_F(AudioSourceTest, SetTimeStartsOrJumpsThere) {
    auto* s = source("A", "Sounds/second");
    // There is no voice yet, so the time is kept for the next play.
    s->setTime(0.75);
    s->play();
    EXPECT_NEAR(onlyVoice()->position, 0.75, 1e-9);
    // 0.75 + 0.2 = 0.95 s is still inside the clip; the third frame passes 1.0 s.
    frames(2);
    EXPECT_TRUE(s->isPlaying());
    frames(1);
    EXPECT_FALSE(s->isPlaying());

    s->play();
    EXPECT_EQ(s->time(), 0) << "a set time is used by one play only";
    // With a voice sounding, the jump happens at once and moves that voice, so the mixer still
    // holds one.
    s->setTime(0.25);
    EXPECT_NEAR(s->time(), 0.25, 1e-9);
    EXPECT_EQ(silent->activeVoices(), 1u);
}

TEST_F(AudioSourceTest, PlayDelayedCountsAsPlayingAndStartsAfterTheDelay) {
    auto* s = source("A", "Sounds/half");
    s->playDelayed(0.3);
    EXPECT_TRUE(s->isPlaying()) << "a pending start counts as playing";
    // 0.2 of the 0.3 s delay is over and the mixer has no voice yet. The third frame starts it at
    // position 0, so the clip's five frames count from there.
    frames(2);
    EXPECT_EQ(silent->activeVoices(), 0u);
    frames(1);
    EXPECT_EQ(silent->activeVoices(), 1u);
    EXPECT_NEAR(onlyVoice()->position, 0, 1e-6);
    frames(4);
    EXPECT_TRUE(s->isPlaying());
    frames(1);
    EXPECT_FALSE(s->isPlaying());

    // Paused, the countdown waits.
    s->playDelayed(0.2);
    s->pause();
    // Five frames are more than the whole 0.2 s delay, so a countdown that ignored the pause would
    // have started the voice.
    frames(5);
    EXPECT_EQ(silent->activeVoices(), 0u);
    EXPECT_FALSE(s->isPlaying());
    s->unPause();
    frames(1);
    EXPECT_EQ(silent->activeVoices(), 0u);
    frames(1);
    EXPECT_EQ(silent->activeVoices(), 1u);
}

TEST_F(AudioSourceTest, TwoSourcesSoundAtOnceAndEndOnTheirOwn) {
    auto* shortOne = source("A", "Sounds/half");
    auto* longOne = source("A", "Sounds/second");
    shortOne->play();
    longOne->play();
    EXPECT_EQ(silent->activeVoices(), 2u);
    frames(6);
    EXPECT_FALSE(shortOne->isPlaying());
    EXPECT_TRUE(longOne->isPlaying());
    nlohmann::json entry;
    // Both components write into the same entry, each adding to its list, so the indices below
    // follow the order in which the sources were added.
    for (auto& c : rt().find("A")->components()) c->describe(entry);
    ASSERT_EQ(entry["audioSources"].size(), 2u);
    EXPECT_EQ(entry["audioSources"][0]["playing"], false);
    EXPECT_EQ(entry["audioSources"][1]["playing"], true);
    EXPECT_EQ(entry["audioSources"][1]["clip"], "Sounds/second");
}

TEST_F(AudioSourceTest, SwitchingOffDisablingOrDestroyingStopsTheVoice) {
    auto* a = source("A", "Sounds/second");
    auto* b = source("B", "Sounds/second");
    a->play();
    b->play();
    frames(1);
    // Takes effect at once: the voice is gone without stepping a frame.
    rt().find("A")->setActive(false);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(silent->activeVoices(), 1u);
    rt().destroy(*rt().find("B"));
    // The destroyed object is checked after a frame has run. The pointer b is not used again from
    // here on, since its component goes with the object.
    frames(1);
    EXPECT_EQ(silent->activeVoices(), 0u);

    // Looked up with the call that includes inactive objects, as A was switched off above. Its
    // component was kept, so the pointer a still holds.
    rt().findIncludingInactive("A")->setActive(true);
    a->play();
    a->setEnabled(false);
    EXPECT_EQ(silent->activeVoices(), 0u);
    a->play();
    EXPECT_EQ(silent->activeVoices(), 0u) << "a disabled source does not play";
}

TEST_F(AudioSourceTest, VolumeAndMuteReachTheVoice) {
    auto* s = source("A", "Sounds/second");
    s->setVolume(0.5f);
    s->play();
    EXPECT_FLOAT_EQ(onlyVoice()->volume, 0.5f);
    s->setMute(true);
    EXPECT_FLOAT_EQ(onlyVoice()->volume, 0);
    // Muting leaves the set volume alone, so unmuting brings back 0.5 without setting it again.
    s->setMute(false);
    EXPECT_FLOAT_EQ(onlyVoice()->volume, 0.5f);
    s->setVolume(3);
    EXPECT_FLOAT_EQ(onlyVoice()->volume, 1) << "clamped to 0..1";
}

TEST_F(AudioSourceTest, SceneSourceWithPlayOnAwakeStartsWhenTheSceneLoads) {
    writeResource("scenes/Music.json", R"({"objects": [{"name": "Music", "components": [
        {"type": "AudioSource", "clip": "Sounds/half", "loop": true, "playOnAwake": true, "volume": 0.25},
        {"type": "AudioSource", "clip": "Sounds/second"}]}]})");
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Music", error)) << error;
    auto sources = rt().find("Music")->getComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    // No frame has run since the load, so the start belongs to loading the scene.
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_FALSE(sources[1]->isPlaying()) << "playOnAwake is off unless the scene sets it";
    // The voice being the only one also shows that the second source made none.
    EXPECT_FLOAT_EQ(onlyVoice()->volume, 0.25f);
    EXPECT_TRUE(onlyVoice()->loop);
}

TEST_F(AudioSourceTest, MissingClipIsReportedOnceAndPlaysNothing) {
    std::vector<std::string> errors;
    int id = engine::log::addListener([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    auto* s = source("A", "Sounds/none");
    s->play();
    s->play();
    // The listener holds a reference to the local vector, so it is removed before that goes away,
    // and ahead of the ASSERT that could leave the test early.
    engine::log::removeListener(id);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(silent->activeVoices(), 0u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Sounds/none"), std::string::npos);
}

TEST_F(AudioSourceTest, OggClipIsTimedByItsLengthToo) {
    std::ifstream in(std::string(SC_RESOURCES_DIR) + "/Sounds/Chime.ogg", std::ios::binary);
    writeResource("Sounds/chime.ogg", std::string((std::istreambuf_iterator<char>(in)), {}));
    auto* s = source("A", "Sounds/chime");
    EXPECT_NEAR(s->clipLength(), 0.5, 1e-6);
    s->play();
    frames(4);
    EXPECT_TRUE(s->isPlaying());
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ScenesCanCallItsOperations) {
    auto* s = source("A", "Sounds/second");
    // ASSERT returns from the lambda alone: a missing method is not called, but the test goes on
    // with the next check.
    auto call = [&](const char* name) {
        const auto* op = rt().registry().findMethod("AudioSource", name);
        ASSERT_TRUE(op) << name;
        (*op)(*s);
    };
    call("Play");
    EXPECT_TRUE(s->isPlaying());
    call("Pause");
    EXPECT_TRUE(s->isPaused());
    call("UnPause");
    EXPECT_TRUE(s->isPlaying());
    call("Stop");
    EXPECT_FALSE(s->isPlaying());
}

namespace {

// A mixer whose decoding runs where the engine puts it (on the jobs pool).
class PoolDecodingOutput : public platform::SilentAudioOutput {
public:
    // Carries the file's bytes unchanged from the pool to addClip, where the base class does the
    // actual loading.
    struct Samples : platform::DecodedClip {
        std::vector<std::uint8_t> bytes;
    };
    // Tells the engine to load in two steps: decodeClip off the main thread, then addClip with the
    // result.
    bool decodesOffThread() const override { return true; }
    // Accepts anything that begins with the four letters RIFF; the size is tested first so that a
    // shorter input is not read past its end. On failure it returns null and fills in the error.
    std::unique_ptr<platform::DecodedClip> decodeClip(const std::vector<std::uint8_t>& bytes,
                                                      std::string& error) override {
        offMainThread = std::this_thread::get_id() != mainThread_;
        std::unique_ptr<Samples> samples;
        if (bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF")) {
            samples = std::make_unique<Samples>();
            samples->bytes = bytes;
        } else {
            error = "cannot decode audio clip: broken";
        }
        // Counts failed attempts too. The counter is atomic because it is raised on a worker and
        // read by the test.
        ++decodes;
        return samples;
    }
    // The unchecked cast holds because decodeClip above produces nothing but Samples. The pointer
    // must not be null, so a failed decode has to be dropped before it gets here.
    platform::ClipId addClip(std::unique_ptr<platform::DecodedClip> decoded) override {
        std::string error;
        return loadClip(static_cast<Samples&>(*decoded).bytes, error);
    }
    std::atomic<int> decodes{0};
    std::atomic<bool> offMainThread{false};

private:
    // Taken when the object is made, so the output has to be constructed on the main thread for
    // the comparison in decodeClip to mean anything.
    std::thread::id mainThread_ = std::this_thread::get_id();
};

class BackgroundClipTest : public AudioSourceTest {
protected:
    void SetUp() override {
        AudioSourceTest::SetUp();
        auto out = std::make_unique<PoolDecodingOutput>();
        pool = out.get();
        // Destroys the output the base set-up found, which leaves silent pointing at nothing until
        // the next line. The raw pointer was taken beforehand, since out is empty after the move.
        // No source exists yet that could hold a voice of the old output.
        rt().backend().audio = std::move(out);
        silent = pool;
    }
    PoolDecodingOutput* pool = nullptr;
};

}  // namespace

TEST_F(BackgroundClipTest, ALongClipDecodesOnThePoolAndSoundsAsFarInAsTheClockHasMoved) {
    auto* s = source("A", "Sounds/second");  // one second: long enough to decode on the pool
    s->play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(pool->activeVoices(), 0u) << "nothing to sound yet";
    // The fixed-step clock hands the decoding over in the next frame, which
    // waits for it; the clip then sounds from where the clock has got to.
    frames(1);
    EXPECT_EQ(pool->decodes, 1);
    EXPECT_TRUE(pool->offMainThread);
    ASSERT_TRUE(onlyVoice());
    EXPECT_NEAR(s->time(), 0.1, 1e-6) << "the position ran on while it decoded";
    // Ends in the same frame as a clip that sounded from the first frame
    // (the eleventh, for one second at ten frames a second).
    frames(9);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 1.0, 1e-6);
    frames(1);
    EXPECT_FALSE(s->isPlaying());
    s->play();
    EXPECT_TRUE(onlyVoice()) << "decoded once: the next play starts at once";
    EXPECT_EQ(pool->decodes, 1);
}

TEST_F(BackgroundClipTest, AShortClipIsDecodedAtOnceSoItStartsOnTime) {
    auto* s = source("A", "Sounds/half");
    s->play();
    ASSERT_TRUE(onlyVoice());
    // Zero because decodeClip was not used: the clip was loaded within play() itself, and its
    // voice is there without a frame.
    EXPECT_EQ(pool->decodes, 0);
}

TEST_F(BackgroundClipTest, AClipThatFailsOnThePoolIsReportedOnceAndStopsPlaying) {
    // 102,400 bytes, more than the one-second tone's 44 + 88,200, and without the RIFF mark. The
    // word "broken" in the expected message comes from decodeClip, which proves the file went that
    // way.
    writeResource("Sounds/noise.wav", std::string(100 * 1024, 'x'));
    enginetest::ErrorLog log;
    auto* s = source("A", "Sounds/noise");
    s->play();
    frames(2);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(pool->activeVoices(), 0u);
    s->play();
    // One line after two plays: the second play neither sounds nor reports the clip again.
    EXPECT_EQ(log.lines, std::vector<std::string>{"audio clip 'Sounds/noise': cannot decode audio clip: broken"});
}
