// The music of the screens: the play screen's track choice, the music
// switch read at its start, looping; the other screens' MusicScript; the
// test track.
#include <set>

#include "soundtest/music_deneme.h"
#include "soundtest/music_play.h"
#include "soundtest/music_script.h"
#include "soundtest_fixture.h"

namespace {

using core::GameInfo;
using soundtesttest::kFramesPerSecond;

// The scenes are written before startApp(), and none of the two Play scenes or the Test scene
// holds an AudioSource of its own. A source found on "Music" after a visit was therefore added by
// the behaviour under test.
class Music : public soundtesttest::SoundTestRuntime {
protected:
    void SetUp() override {
        SoundTestRuntime::SetUp();
        writeScene("Play", R"({"objects": [{"name": "Music", "components": [{"type": "MusicPlay"}]}]})");
        writeScene("PlayWanted",
                   R"({"objects": [{"name": "Music", "components": [{"type": "MusicPlay", "musicGerekli": true}]}]})");
        writeScene("List", R"({"objects": [
          {"name": "Player", "components": [{"type": "AudioSource", "clip": "0_Sounds/Music/3"}]},
          {"name": "Managers", "components": [{"type": "MusicScript", "theManager": {"ref": "Player"}}]}]})");
        writeScene("Test", R"({"objects": [{"name": "Music", "components": [{"type": "MusicDeneme"}]}]})");
        startApp();
    }
    // One frame after the load lets the new scene's behaviours run their start-up, where the
    // switch is read and the track chosen.
    void visit(const std::string& scene) {
        loadScene(scene);
        frames(1);
    }
    // Null means that no source was made, which the music-off test relies on. The pointer belongs
    // to the loaded scene, so ask again after each visit() instead of keeping it.
    engine::AudioSource* playSource() { return object("Music").getComponent<engine::AudioSource>(); }
};

TEST_F(Music, SingleTrackCharacterAlwaysPlaysThatTrack) {
    GameInfo::MusicOpenCloseBilgisi() = 1;
    GameInfo::SecilenResimNo() = 1;
    // SecilenResimNo counts from 1 and the character table from 0, so character 1 is entry 0. at()
    // throws if that character has no track, which fails the test instead of reading past the
    // list.
    const int only = GameInfo::KarakterBilgileri()[0].MusicNumaralari.at(0);
    for (int v = 0; v < 10; ++v) {
        visit("Play");
        ASSERT_TRUE(playSource());
        EXPECT_EQ(playSource()->clipPath(), "0_Sounds/Music/" + std::to_string(only));
        EXPECT_TRUE(playSource()->isPlaying());
    }
}

TEST_F(Music, ThirtyOneTrackCharacterPlaysEachOverManyVisits) {
    GameInfo::MusicOpenCloseBilgisi() = 1;
    GameInfo::SecilenResimNo() = 2;
    const auto& tracks = GameInfo::KarakterBilgileri()[1].MusicNumaralari;
    ASSERT_EQ(tracks.size(), 31u);
    std::set<int> played;
    // With an even draw, one given track is missed in all 300 visits with a chance of (30/31)^300,
    // about 0.00005, so a miss among the 31 has a chance of about 0.0017. Far fewer visits would
    // make the test fail by bad luck.
    for (int v = 0; v < 300; ++v) {
        visit("Play");
        played.insert(component<soundtest::MusicPlay>("Music").musicNumarasi);
    }
    // Comparing whole sets catches both a track that never came up and a number outside the
    // character's list.
    EXPECT_EQ(played, std::set<int>(tracks.begin(), tracks.end()));
}

TEST_F(Music, TrackStartsAgainWhenItEnds) {
    GameInfo::MusicOpenCloseBilgisi() = 1;
    GameInfo::SecilenResimNo() = 1;
    visit("Play");
    const double length = playSource()->clipLength();
    // The check on time() below needs a clip clearly longer than 0.5 seconds, since a shorter one
    // would pass wherever it stood.
    ASSERT_GT(length, 1.0);
    // The frame count covers the whole clip plus 3 frames, or 0.15 seconds at 20 frames per
    // second. A 10-second clip gets 203 frames, which ends just after the restart.
    frames(static_cast<int>(length * kFramesPerSecond) + 3);
    EXPECT_TRUE(playSource()->isPlaying());
    EXPECT_LT(playSource()->time(), 0.5) << "it began again from the start";
}

TEST_F(Music, MusicOffMakesNoSourceAndSwitchesTheBehaviourOff) {
    GameInfo::MusicOpenCloseBilgisi() = 2;
    GameInfo::SecilenResimNo() = 1;
    visit("Play");
    frames(1);
    EXPECT_EQ(playSource(), nullptr);
    EXPECT_FALSE(component<soundtest::MusicPlay>("Music").enabled());

    // Switching music on while the screen is open changes nothing until the next visit.
    GameInfo::MusicOpenCloseBilgisi() = 1;
    frames(5);
    EXPECT_EQ(playSource(), nullptr);
    visit("Play");
    ASSERT_TRUE(playSource());
    EXPECT_TRUE(playSource()->isPlaying());
}

TEST_F(Music, MusicWantedBySceneplaysEvenWithMusicOff) {
    GameInfo::MusicOpenCloseBilgisi() = 2;
    GameInfo::SecilenResimNo() = 1;
    visit("PlayWanted");
    frames(1);
    ASSERT_TRUE(playSource());
    EXPECT_TRUE(playSource()->isPlaying());
    EXPECT_TRUE(component<soundtest::MusicPlay>("Music").enabled());
}

TEST_F(Music, OtherScreensFollowTheSwitchAndResumeWherePaused) {
    GameInfo::MusicOpenCloseBilgisi() = 2;
    visit("List");
    auto& player = component<engine::AudioSource>("Player");
    EXPECT_FALSE(player.isPlaying());

    GameInfo::MusicOpenCloseBilgisi() = 1;
    visit("List");
    auto& music = component<soundtest::MusicScript>("Managers");
    // The second visit loaded the scene anew, so the source is looked up again and the earlier
    // reference is left alone.
    auto& source = component<engine::AudioSource>("Player");
    EXPECT_TRUE(source.isPlaying());
    frames(2 * kFramesPerSecond);
    music.PauseMusic();
    const double at = source.time();
    EXPECT_TRUE(source.isPaused());
    // A second passes while paused. Had the position kept moving, it would be off by about 1.0,
    // far beyond the tolerance of 1e-6.
    frames(kFramesPerSecond);
    music.PlayMusic();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), at, 1e-6) << "resumed, not restarted";
    music.PlayMusic();  // already playing: goes on
    EXPECT_NEAR(source.time(), at, 1e-6);
}

TEST_F(Music, TestTrackLoops) {
    visit("Test");
    auto* source = object("Music").getComponent<engine::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->clipPath(), "0_Sounds/Music/Music1");
    frames(static_cast<int>(source->clipLength() * kFramesPerSecond) + 3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.5);
}

}  // namespace
