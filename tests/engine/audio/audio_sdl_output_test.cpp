// The SDL_mixer output on SDL's dummy driver (no sound card needed): clips
// keep their length through the mixer's format conversion, and voices are
// timed by the engine clock while the mixer really plays them.
#include "platform/sdl/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>

#include "audio_wav.h"

using platform::SdlAudioOutput;

namespace {

// Each test gets its own freshly opened output, so no clip or voice carries over from one test to
// the next.
class SdlAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        // Has to follow the setting of the driver variable, since SDL picks its audio driver when
        // audio is opened.
        out = SdlAudioOutput::open(error);
        // A skip in SetUp keeps the test body from running, so the tests use the output without a
        // null check.
        if (!out) GTEST_SKIP() << "no SDL_mixer device: " << error;
    }
    platform::ClipId load(double seconds, int rate = 44100, int channels = 1) {
        std::string error;
        platform::ClipId c = out->loadClip(enginetest::makeWav(seconds, rate, channels), error);
        // Id 0 marks a failed load. This is EXPECT and not ASSERT because a fatal check cannot be
        // used in a function that returns a value.
        EXPECT_NE(c, 0) << error;
        return c;
    }
    std::unique_ptr<SdlAudioOutput> out;
};

}  // namespace

TEST_F(SdlAudioOutputTest, OpensStereoAt44kAndKeepsClipLengthsThroughConversion) {
    EXPECT_EQ(out->spec().frequency, 44100);
    EXPECT_EQ(out->spec().channels, 2);
    EXPECT_GE(out->spec().mixingChannels, 32);
    EXPECT_EQ(out->spec().driver, "dummy");
    EXPECT_NE(out->description().find("44100 Hz, 2 channels"), std::string::npos) << out->description();

    struct Case {
        double seconds;
        int rate, channels;
    };
    for (Case c : {Case{0.25, 44100, 1}, Case{0.5, 22050, 1}, Case{1.0, 48000, 2}}) {
        platform::ClipId clip = load(c.seconds, c.rate, c.channels);
        // Resampling may round by a few frames, never more.
        EXPECT_NEAR(out->clipLength(clip), c.seconds, 5.0 / 44100) << c.rate << " Hz, " << c.channels << " channels";
        // Frames are counted at the output rate, not the file's: 0.5 s at 22050 Hz goes in as
        // 11025 frames and comes out as about 22050.
        EXPECT_NEAR(static_cast<double>(out->clipFrames(clip)), c.seconds * 44100, 5);
    }
}

TEST_F(SdlAudioOutputTest, RejectsBytesThatAreNoSound) {
    std::string error;
    std::vector<std::uint8_t> junk(64, 7);
    EXPECT_EQ(out->loadClip(junk, error), 0);
    EXPECT_NE(error.find("cannot decode"), std::string::npos) << error;
}

TEST_F(SdlAudioOutputTest, VoiceSoundsUntilTheEngineClockReachesTheEnd) {
    platform::ClipId clip = load(0.25);
    platform::VoiceId v = out->play(clip, 1, false, 0);
    EXPECT_TRUE(out->playing(v));
    EXPECT_TRUE(out->sounding(v));
    out->advance(0.1);
    EXPECT_NEAR(out->position(v), 0.1, 1e-9);
    EXPECT_TRUE(out->sounding(v));
    // The clock is now at 0.1 + 0.2 = 0.3 s, past the 0.25 s clip. No real time has been waited
    // for, so it is the clock that ends the voice.
    out->advance(0.2);
    EXPECT_FALSE(out->playing(v));
    EXPECT_FALSE(out->sounding(v)) << "the channel is halted with the voice";
}

TEST_F(SdlAudioOutputTest, StartOffsetsAndLoopsFollowTheClock) {
    platform::ClipId clip = load(0.25);
    platform::VoiceId once = out->play(clip, 1, false, 0.2);
    platform::VoiceId looped = out->play(clip, 1, true, 0.1);
    EXPECT_TRUE(out->sounding(once));
    EXPECT_TRUE(out->sounding(looped));
    out->advance(0.06);
    EXPECT_FALSE(out->playing(once)) << "0.2 + 0.06 is past the end";
    out->advance(0.24);
    EXPECT_TRUE(out->playing(looped));
    EXPECT_NEAR(out->position(looped), 0.15, 1e-9);  // (0.1 + 0.3) wrapped at 0.25
    EXPECT_TRUE(out->sounding(looped));

    // Loop switched on for a voice that started once: it wraps and sounds on.
    platform::VoiceId later = out->play(clip, 1, false, 0);
    out->setLoop(later, true);
    // Passes the end with the loop on, so the position wraps to 0.3 - 0.25 = 0.05 s. With the loop
    // off again, the next 0.25 s leads to 0.30 s and the voice ends.
    out->advance(0.3);
    EXPECT_TRUE(out->playing(later));
    EXPECT_TRUE(out->sounding(later));
    out->setLoop(later, false);
    out->advance(0.25);
    EXPECT_FALSE(out->playing(later));
}

TEST_F(SdlAudioOutputTest, PauseHoldsAVoiceAndPauseAllHoldsEveryVoice) {
    platform::ClipId clip = load(1.0);
    platform::VoiceId a = out->play(clip, 1, false, 0);
    platform::VoiceId b = out->play(clip, 1, false, 0);
    out->advance(0.1);
    out->pause(a);
    EXPECT_TRUE(out->playing(a)) << "paused voices still count";
    EXPECT_FALSE(out->sounding(a));
    // Moves just the voice that is not paused: b goes from 0.1 to 0.3 s while a stays at 0.1 s.
    out->advance(0.2);
    EXPECT_NEAR(out->position(a), 0.1, 1e-9);
    EXPECT_NEAR(out->position(b), 0.3, 1e-9);

    out->pauseAll(true);
    out->advance(0.5);
    EXPECT_NEAR(out->position(b), 0.3, 1e-9);
    EXPECT_FALSE(out->sounding(b));
    platform::VoiceId c = out->play(clip, 1, false, 0);
    EXPECT_FALSE(out->sounding(c)) << "a voice started while all is paused waits for the resume";
    out->pauseAll(false);
    EXPECT_TRUE(out->sounding(b));
    EXPECT_TRUE(out->sounding(c));
    EXPECT_FALSE(out->sounding(a)) << "its own pause still holds";
    out->resume(a);
    EXPECT_TRUE(out->sounding(a));
}

TEST_F(SdlAudioOutputTest, ManyVoicesSoundAtOnceAndReleasingAClipEndsThem) {
    platform::ClipId clip = load(0.5);
    // Made from the same samples as the first clip but loaded under its own id, so releasing one
    // must leave voices of the other sounding.
    platform::ClipId other = load(0.5);
    std::vector<platform::VoiceId> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(out->play(clip, 0.1f, false, 0));
    platform::VoiceId keep = out->play(other, 0.1f, false, 0);
    // 40 voices and the one to keep need 41 channels at the same moment, more than the 32 the
    // opening test asks for.
    EXPECT_GE(out->spec().mixingChannels, 41);
    for (auto v : voices) EXPECT_TRUE(out->sounding(v));
    out->releaseClip(clip);
    for (auto v : voices) EXPECT_FALSE(out->playing(v));
    EXPECT_TRUE(out->sounding(keep));
    out->stop(keep);
    EXPECT_FALSE(out->playing(keep));
}

namespace {

// The first sound the mixer produced after arming: the left sample of the
// first frame that is not silent.
std::mutex gMixMutex;
// Shared between the test and the mixer's callback, so it is touched under gMixMutex. The test
// sets it and the callback clears it once gFirstSample holds a result.
bool gArmed = false;
int gFirstSample = 0;

// SDL_mixer calls this with each finished block. A frame is 4 bytes, two 16-bit channels, hence
// len / 4 frames with the left sample at index 2 * i. Silent frames are passed over, and after a
// hit it disarms itself so that later blocks cannot overwrite the result.
void capture(void*, Uint8* stream, int len) {
    std::lock_guard lock(gMixMutex);
    if (!gArmed) return;
    auto* s = reinterpret_cast<const std::int16_t*>(stream);
    for (int i = 0; i < len / 4; ++i)
        if (s[2 * i] != 0) {
            gFirstSample = s[2 * i];
            gArmed = false;
            return;
        }
}

// Polls every 5 ms for about 2 s at most. The lock is given up before each sleep, or the callback
// could not deliver. A timeout returns -1, which the ramp does not contain.
int firstMixedSample() {
    for (int waited = 0; waited < 2000; waited += 5) {
        {
            std::lock_guard lock(gMixMutex);
            if (!gArmed) return gFirstSample;
        }
        SDL_Delay(5);
    }
    return -1;
}

}  // namespace

TEST_F(SdlAudioOutputTest, MixesTheClipFromItsStartOffset) {
    // A ramp: sample i holds i % 16000 + 1, so the first sound mixed tells
    // where playback began. (The mixer's conversion through floats keeps
    // values below 16384 exact.)
    std::vector<std::int16_t> ramp(44100);
    // The + 1 keeps zero out of the ramp, as the capture takes zero for silence.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i % 16000 + 1);
    std::string error;
    platform::ClipId clip = out->loadClip(enginetest::wavOf(ramp, 44100, 1), error);
    ASSERT_NE(clip, 0) << error;
    Mix_SetPostMix(capture, nullptr);
    struct Case {
        double startAt;
        bool loop;
        int firstSample;
    };
    // At 0.25 s playback begins at sample 11025, which holds 11026. At 0.5 s it is 22050 % 16000 +
    // 1 = 6051, and at 0.75 s 33075 % 16000 + 1 = 1076.
    for (Case c : {Case{0, false, 1}, Case{0.25, false, 11026}, Case{0.5, false, 6051}, Case{0.75, true, 1076}}) {
        {
            // Armed before play, so the first block with sound in it cannot slip past.
            std::lock_guard lock(gMixMutex);
            gArmed = true;
        }
        platform::VoiceId v = out->play(clip, 1, c.loop, c.startAt);
        EXPECT_EQ(firstMixedSample(), c.firstSample) << "start at " << c.startAt << (c.loop ? ", looping" : "");
        // Ends the voice before the next case arms the capture, which would otherwise pick up this
        // one's samples.
        out->stop(v);
    }
    // Unhooked so that blocks mixed after this test no longer go through the capture.
    Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(SdlAudioOutputTest, DecodesOggVorbis) {
    if (!Mix_HasChunkDecoder("OGG")) GTEST_SKIP() << "this SDL_mixer has no OGG decoder";
    std::ifstream in(std::string(SC_RESOURCES_DIR) + "/Sounds/Chime.ogg", std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(bytes.empty());
    std::string error;
    platform::ClipId clip = out->loadClip(bytes, error);
    ASSERT_NE(clip, 0) << error;
    EXPECT_NEAR(out->clipLength(clip), 0.5, 1.0 / 44100);
}
