// Which voice clips a visit of the play screen uses: the draw over a
// character's sound sets, the fallback for a character without any, and the
// arrow panel's four audio sources.
#include <map>
#include <set>
#include <string>

#include "soundtest/list_choice.h"
#include "soundtest/oklar_panel.h"
#include "soundtest_fixture.h"

namespace {

using core::GameInfo;

// The fixed seed makes the draws repeat from run to run. The set drops repeats, so comparing it
// whole catches a start that never comes up as well as one that should not.
std::set<int> startsOverDraws(const std::vector<int>& sets, int draws) {
    engine::Random rng(2024);
    std::set<int> seen;
    for (int i = 0; i < draws; ++i) seen.insert(soundtest::soundSetStart(sets, 3, rng));
    return seen;
}

TEST(SoundSetChoice, EverySetIsUsedAndNothingElse) {
    struct Case {
        std::vector<int> sets;
        std::set<int> expected;
    };
    const std::vector<Case> cases = {
        {{141}, {141}},
        {{33, 97}, {33, 97}},
        {{85, 217, 61, 209, 53, 257}, {85, 217, 61, 209, 53, 257}},
        {{}, {1, 5, 9}},  // no set of its own: clips 1-4, 5-8 or 9-12
    };
    for (const auto& c : cases) EXPECT_EQ(startsOverDraws(c.sets, 600), c.expected) << c.sets.size() << " sets";
}

// Six starts over 6000 draws give about 1000 each with a standard deviation near 29, so the
// tolerance of 150 is about five deviations wide. A start never drawn reads as 0 from the map and
// fails too.
TEST(SoundSetChoice, DrawIsRoughlyUniform) {
    engine::Random rng(7);
    const std::vector<int> sets = {10, 20, 30, 40, 50, 60};
    std::map<int, int> counts;
    for (int i = 0; i < 6000; ++i) ++counts[soundtest::soundSetStart(sets, 3, rng)];
    for (int s : sets) EXPECT_NEAR(counts[s], 1000, 150) << s;
}

TEST(SoundSetChoice, ListIndexForEachLength) {
    engine::Random rng(3);
    EXPECT_FALSE(soundtest::chooseIndex(0, rng).has_value());
    EXPECT_EQ(soundtest::chooseIndex(1, rng), 0u);
    std::set<std::size_t> seen;
    for (int i = 0; i < 500; ++i) seen.insert(*soundtest::chooseIndex(31, rng));
    EXPECT_EQ(seen.size(), 31u);
    // 31 distinct unsigned values with 30 as the largest can only be 0 to 30.
    EXPECT_EQ(*seen.rbegin(), 30u);
}

class ArrowPanel : public soundtesttest::SoundTestRuntime {
protected:
    void SetUp() override {
        SoundTestRuntime::SetUp();
        writeScene("Panel", R"({"objects": [{"name": "Oklar", "components": [{"type": "OklarPanel"}]}]})");
        startApp();
    }
    // Keeps the order in which the object returns its sources, so the tests check order as well as
    // content, and back() is the fourth arrow's clip.
    std::vector<std::string> clipsOf(const std::string& path) {
        std::vector<std::string> clips;
        for (auto* s : object(path).getComponents<engine::AudioSource>()) clips.push_back(s->clipPath());
        return clips;
    }
};

TEST_F(ArrowPanel, FourSourcesPlayTheChosenSetInArrowOrder) {
    // The picture number counts from 1 while the character table counts from 0, so 3 goes with
    // entry [2] below.
    GameInfo::SecilenResimNo() = 3;  // six sound sets
    loadScene("Panel");
    auto& panel = component<soundtest::OklarPanel>("Oklar");
    // Must be set after the scene has created the panel and before the first frame, or the draw
    // would not use this seed.
    panel.newGenerator = [] { return engine::Random(99); };
    frames(1);

    // A second generator with the same seed repeats the panel's draw. This holds only while the
    // panel takes nothing else from its generator first.
    engine::Random same(99);
    const int start = soundtest::soundSetStart(GameInfo::KarakterBilgileri()[2].SesBaslangicNumaralari, 3, same);
    EXPECT_EQ(panel.soundSetStartNumber(), start);
    const std::string folder = "0_Sounds/KarakterSesleri/";
    EXPECT_EQ(clipsOf("Oklar"),
              (std::vector<std::string>{folder + std::to_string(start), folder + std::to_string(start + 1),
                                        folder + std::to_string(start + 2), folder + std::to_string(start + 3)}));
    for (int arrow = 1; arrow <= 4; ++arrow)
        EXPECT_EQ(panel.sourceFor(arrow)->clipPath(), folder + std::to_string(start + arrow - 1));
    EXPECT_EQ(panel.sourceFor(0), nullptr);
    EXPECT_EQ(panel.sourceFor(5), nullptr);
}

TEST_F(ArrowPanel, EachVisitDrawsAgainWithAFreshGenerator) {
    GameInfo::SecilenResimNo() = 3;
    const auto& sets = GameInfo::KarakterBilgileri()[2].SesBaslangicNumaralari;
    std::set<int> used;
    // The panel keeps its own generator here. One seeded alike on each visit would give a single
    // start and fail, while 80 uniform draws over six sets miss one only about three times in a
    // million.
    for (int visit = 0; visit < 80; ++visit) {
        loadScene("Panel");
        frames(1);
        used.insert(component<soundtest::OklarPanel>("Oklar").soundSetStartNumber());
    }
    EXPECT_EQ(used, std::set<int>(sets.begin(), sets.end()));
}

TEST_F(ArrowPanel, CharacterWithoutSetsUsesOneOfTheFirstThreeBlocks) {
    GameInfo::SecilenResimNo() = 5;
    // Emptied before the scene loads, so the fallback is tested whatever the table lists for this
    // character.
    GameInfo::KarakterBilgileri()[4].SesBaslangicNumaralari.clear();
    std::set<int> used;
    for (int visit = 0; visit < 40; ++visit) {
        loadScene("Panel");
        frames(1);
        const int start = component<soundtest::OklarPanel>("Oklar").soundSetStartNumber();
        used.insert(start);
        EXPECT_EQ(clipsOf("Oklar").back(), "0_Sounds/KarakterSesleri/" + std::to_string(start + 3));
    }
    EXPECT_EQ(used, (std::set<int>{1, 5, 9}));
}

}  // namespace
