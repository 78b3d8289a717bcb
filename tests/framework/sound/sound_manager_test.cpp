/*
 * Drives the sound manager inside a running runtime: a small JSON scene and two generated clips
 * are written as resources, the scene is loaded, and frames of 0.1 s are stepped by hand. The
 * checks compare the lists of looping and one-shot sounds with the child objects under the manager
 * and the state of the audio sources. A stopped sound leaves its list at once, but its object goes
 * only with a following frame, so tests step a frame before they look at the children. Tests call
 * `load` before they touch the manager, because it sets the pointer they share.
 */
#include "framework/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_wav.h"
#include "engine/engine_modules.h"
#include "engine/ui/controls/button.h"
#include "framework/save_file_fixture.h"

using engine::log::Level;
using Quillon::SoundManager;
using Quillon::SoundType;
using Strings = std::vector<std::string>;

namespace {

// Two looping-on-start sounds (one of each type), a music sting and a click.
const char* kScene = R"({"objects": [
  {"name": "SaveManager", "components": [{"type": "framework.SaveManager"}]},
  {"name": "SoundManager", "components": [{"type": "framework.SoundManager", "soundInfos": [
    {"id": "music", "audioClip": "Sounds/long", "type": "Music", "playAndLoopOnStart": true, "clipVolume": 0.5},
    {"id": "sting", "audioClip": "Sounds/half", "type": "Music"},
    {"id": "ambience", "audioClip": "Sounds/long", "type": "SoundEffect", "playAndLoopOnStart": true},
    {"id": "click", "audioClip": "Sounds/half"}]}]},
  {"name": "Play", "components": [{"type": "Button"}, {"type": "framework.ButtonSound", "soundId": "click"}]}
]})";

class SoundManagerTest : public fwtest::SaveFileTest {
protected:
    // The clips last 0.5 s and 2 s, which is 5 and 20 frames at 0.1 s each. The frame counts in
    // the tests rest on these lengths.
    void SetUp() override {
        SaveFileTest::SetUp();
        writeResource("Sounds/half.wav", enginetest::wavText(0.5));
        writeResource("Sounds/long.wav", enginetest::wavText(2.0));
        writeResource("scenes/Sounds.json", kScene);
    }
    // Loads the scene (a new process when restarted) and runs its first frame.
    SoundManager* load() {
        engine::installEngineModules(rt());
        rt().time().targetFrameRate = 10;  // fixed steps of 0.1 s
        std::string error;
        // An EXPECT and not an ASSERT, because a gtest ASSERT can only be used in a function that
        // returns void. A null result is caught by the `ASSERT_TRUE(load())` in the tests.
        EXPECT_TRUE(rt().loadSceneNow("Sounds", error)) << error;
        frames(1);
        sounds = SoundManager::Instance();
        // Drops what was logged while loading, so a test looks only at lines that come from its
        // own steps.
        logs.clear();
        return sounds;
    }
    // Ids of the sounds in the list, in order.
    static Strings ids(const std::vector<SoundManager::PlayingSound>& list) {
        Strings out;
        for (const auto& s : list) out.push_back(s.soundInfo.id);
        return out;
    }
    // Names of the objects under the manager.
    Strings children() {
        Strings out;
        for (const auto& c : rt().find("SoundManager")->children()) out.push_back(c->name());
        return out;
    }

    // Set by `load`. It belongs to the scene that was loaded, so it has to be fetched again with
    // `load` after a `restart`.
    SoundManager* sounds = nullptr;
};

}  // namespace

TEST_F(SoundManagerTest, FirstStartHasBothSwitchesOnAndLoopsTheStartSounds) {
    ASSERT_TRUE(load());
    EXPECT_TRUE(sounds->IsMusicOn());
    EXPECT_TRUE(sounds->IsSoundEffectsOn());
    EXPECT_EQ(ids(sounds->looping()), (Strings{"music", "ambience"}));
    EXPECT_TRUE(sounds->playing().empty());
    EXPECT_EQ(children(), (Strings{"sound_music", "sound_ambience"}));
    frames(30);  // past the end of the two-second clip
    for (const auto& s : sounds->looping()) {
        auto* source = s.audioSource.get();
        ASSERT_TRUE(source) << s.soundInfo.id;
        EXPECT_TRUE(source->isPlaying()) << s.soundInfo.id;
        EXPECT_TRUE(source->loop()) << s.soundInfo.id;
        EXPECT_EQ(source->clipPath(), "Sounds/long");
        // The scene gives "music" a clipVolume of 0.5 and "ambience" none, so this also fixes the
        // default volume at 1.
        EXPECT_FLOAT_EQ(source->volume(), s.soundInfo.id == "music" ? 0.5f : 1.0f);
    }
    EXPECT_TRUE(lines(Level::Error).empty());
}

TEST_F(SoundManagerTest, MusicOffStopsEveryMusicSoundAndOnRestartsOnlyTheLoopingOnes) {
    ASSERT_TRUE(load());
    sounds->Play("sting");
    sounds->Play("click");
    EXPECT_EQ(ids(sounds->playing()), (Strings{"sting", "click"}));

    // Switching a type off reaches both lists: "music" leaves the looping one and "sting" the
    // one-shot one. "click" has no type in the scene and survives, which shows that it counts as a
    // sound effect.
    sounds->SetSoundTypeOnOff(SoundType::Music, false);
    EXPECT_FALSE(sounds->IsMusicOn());
    EXPECT_EQ(ids(sounds->looping()), Strings{"ambience"});
    EXPECT_EQ(ids(sounds->playing()), Strings{"click"});
    frames(1);
    EXPECT_EQ(children(), (Strings{"sound_ambience", "sound_click"}));

    sounds->Play("sting");
    // A loop asked for while its type is off is refused as well. It leaves nothing queued: after
    // the switch goes on, "music" is in the list once.
    sounds->Play("music", true, 0);
    EXPECT_EQ(ids(sounds->playing()), Strings{"click"}) << "a switched-off sound creates nothing";
    EXPECT_EQ(ids(sounds->looping()), Strings{"ambience"});

    sounds->SetSoundTypeOnOff(SoundType::Music, true);
    // The restarted loop is appended, so the order is now the reverse of the one after the first
    // start.
    EXPECT_EQ(ids(sounds->looping()), (Strings{"ambience", "music"}));
    EXPECT_EQ(ids(sounds->playing()), Strings{"click"}) << "the sting is not started again";
    ASSERT_TRUE(sounds->looping()[1].audioSource.get());
    EXPECT_TRUE(sounds->looping()[1].audioSource->loop());

    sounds->SetSoundTypeOnOff(SoundType::SoundEffect, false);
    EXPECT_EQ(ids(sounds->looping()), Strings{"music"});
    EXPECT_TRUE(sounds->playing().empty());
    EXPECT_TRUE(lines(Level::Error).empty());
}

TEST_F(SoundManagerTest, TurningASwitchToItsValueChangesNothing) {
    for (SoundType type : {SoundType::Music, SoundType::SoundEffect}) {
        // Each round needs a fresh manager. The save file is removed before loading, so that a
        // switch turned off in the round before cannot carry over.
        restart();
        std::filesystem::remove(saveFile());  // the switches are on again
        ASSERT_TRUE(load());
        // A copy of the list, whose sources are compared below with those in the manager's own
        // list after the switch call.
        const auto before = sounds->looping();
        frames(3);
        sounds->SetSoundTypeOnOff(type, true);
        ASSERT_EQ(sounds->looping().size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_TRUE(sounds->looping()[i].audioSource == before[i].audioSource) << "not restarted";
            // Three frames are 0.3 s, and a sound that had been started again would stand near 0.
            EXPECT_GT(before[i].audioSource->time(), 0.25) << "still where it was";
        }
        EXPECT_EQ(children().size(), 2u);

        sounds->SetSoundTypeOnOff(type, false);
        sounds->SetSoundTypeOnOff(type, false);
        EXPECT_EQ(sounds->looping().size(), 1u);
    }
}

TEST_F(SoundManagerTest, TwoPlaysOverlapAndStopByIdOrTypeStopsEveryInstance) {
    ASSERT_TRUE(load());
    sounds->Play("click");
    // Puts the first click 0.2 s ahead of the second, still within its 0.5 s, so that both are
    // playing when they are compared.
    frames(2);
    sounds->Play("click");
    ASSERT_EQ(ids(sounds->playing()), (Strings{"click", "click"}));
    // Handles are copied out because the list is emptied by the stop. They can still be asked
    // right after it, and they turn empty once the next frame has destroyed the objects.
    auto first = sounds->playing()[0].audioSource, second = sounds->playing()[1].audioSource;
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_GT(first->time(), second->time()) << "two instances, each from its own start";

    sounds->Stop("click");
    EXPECT_TRUE(sounds->playing().empty());
    EXPECT_FALSE(first->isPlaying());
    frames(1);
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(children(), (Strings{"sound_music", "sound_ambience"}));

    sounds->Play("click");
    // Stopping by type takes "click" from the one-shots and "ambience" from the loops, which
    // leaves only "music".
    sounds->Stop(SoundType::SoundEffect);
    EXPECT_TRUE(sounds->playing().empty());
    EXPECT_EQ(ids(sounds->looping()), Strings{"music"});
    sounds->Stop("music");
    EXPECT_TRUE(sounds->looping().empty());
    frames(1);
    EXPECT_TRUE(children().empty());
}

TEST_F(SoundManagerTest, AFinishedOneShotIsGoneTheNextFrameAndADelayedOneWaits) {
    ASSERT_TRUE(load());
    sounds->Play("click");  // half a second, five frames
    auto source = sounds->playing()[0].audioSource;
    // After four frames the clip is at 0.4 of 0.5 s. The fifth frame reaches the end, and the
    // sound is removed within that same frame.
    frames(4);
    EXPECT_TRUE(source->isPlaying());
    frames(1);
    EXPECT_TRUE(sounds->playing().empty());
    EXPECT_TRUE(source.empty()) << "its object is destroyed";
    EXPECT_EQ(children(), (Strings{"sound_music", "sound_ambience"}));

    sounds->Play("click", false, 1.0f);
    auto delayed = sounds->playing()[0].audioSource;
    // At 0.8 s the 1 s delay is still running, yet the source already reports that it is playing.
    // Eight more frames make 1.6 s, just past the 1.5 s of delay plus clip.
    frames(8);
    EXPECT_FALSE(delayed.empty()) << "kept while it waits";
    EXPECT_TRUE(delayed->isPlaying());
    frames(8);
    EXPECT_TRUE(delayed.empty());
}

TEST_F(SoundManagerTest, AnUnknownIdIsReportedAndPlaysNothing) {
    ASSERT_TRUE(load());
    sounds->Play("nope");
    EXPECT_EQ(lines(Level::Error), Strings{"[SoundManager] There is no Sound Info with the given id: nope"});
    // The two children are the loops from the start; the failed call adds no object.
    EXPECT_EQ(children().size(), 2u);
}

TEST_F(SoundManagerTest, TheSwitchesAreSavedAndRestored) {
    ASSERT_TRUE(load());
    sounds->SetSoundTypeOnOff(SoundType::Music, false);
    // The pause writes the save file. After the restart the switches can come only from that file,
    // and the music loop is not started at all.
    pause();
    EXPECT_EQ(plainSave(), R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})");

    restart();
    ASSERT_TRUE(load());
    EXPECT_FALSE(sounds->IsMusicOn());
    EXPECT_TRUE(sounds->IsSoundEffectsOn());
    EXPECT_EQ(ids(sounds->looping()), Strings{"ambience"});
}

TEST_F(SoundManagerTest, AButtonSoundPlaysOnClickWhileASoundManagerExists) {
    ASSERT_TRUE(load());
    auto* button = rt().find("Play")->getComponent<engine::Button>();
    button->onClick.notify();
    EXPECT_EQ(ids(sounds->playing()), Strings{"click"});

    // The object is gone only after the next frame. From then on `sounds` must not be used, so the
    // rest goes through the static `Exists` and the log.
    rt().destroy(*rt().find("SoundManager"));
    frames(1);
    button->onClick.notify();
    EXPECT_FALSE(SoundManager::Exists());
    EXPECT_TRUE(lines(Level::Error).empty());
}
