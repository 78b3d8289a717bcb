// The palette: buttons per colour, the selection moving on when a colour is
// finished, the finished-colour counter and the ad-break rule.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "coloring/coloring_dump.h"
#include "coloring/coloring_fixture.h"
#include "coloring/screens/color_list.h"
#include "core/game_info.h"
#include "engine/engine_modules.h"
#include "engine/object_template.h"
#include "framework/popups/popup_manager.h"
#include "platform/testing/scripted_ad_service.h"

namespace {

using coloring::ColorList;
using coloring::ColorListItem;
using core::GameInfo;

// One region per colour, colour i at column i.
coloring::LevelFileData paletteOf(int colors) {
    // There is one region for each colour, so painting a single region finishes a colour. The
    // column wraps at 60: colour 59 sits at column 59 and colour 60 would start again at column 0.
    std::vector<coloring::Region> regions;
    for (int i = 0; i < colors; ++i) regions.push_back(coloringtest::squareRegion(i, i % 60, 0, 1));
    return coloringtest::picture(static_cast<std::size_t>(colors), std::move(regions));
}

// Drives a ColorList on a bare scene object without the game screen, so the tests themselves call
// CheckCompleted after painting, directly or through paintSelected.
class ColorListTest : public coloringtest::ColoringTest {
protected:
    void SetUp() override {
        withShippedResources = true;
        ColoringTest::SetUp();
        engine::installEngineModules(rt());
        // The counters are GameInfo statics that outlast a single test, so they are reset here and
        // again in TearDown.
        GameInfo::resetForTesting();
        loadColoring();
        engine::Object& container = rt().activeScene()->createObject("Palette");
        palette = container.addComponent<ColorList>();
        // The palette's own object doubles as the container. This fixture puts nothing else into
        // it, so a button's sibling index can be compared with its colour index.
        palette->colorListContainer = container.ref();
        // The palette's shipped button.
        palette->colorListItemPrefab = rt().resources().load<engine::ObjectTemplate>(
            "Templates/Coloring/ColorListItem");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a palette
        // without its button template.
        ASSERT_TRUE(palette->colorListItemPrefab);
        palette->Initialize();
        palette->OnColorSelected.add([this](int index) { selections.push_back(index); });
    }
    void TearDown() override {
        ColoringTest::TearDown();
        GameInfo::resetForTesting();
    }

    // Makes a picture of `colors` colours the active level, with the given colours painted already.
    void open(int colors, const std::set<int>& finished = {}) {
        level = writtenLevel("palette", paletteOf(colors));
        game->StartLevel(level, false);
        // Loading can also end without data, so both conditions are needed. The finished colours
        // are painted after the wait because paint reads the loaded regions, and before the
        // palette's Setup, which is what notices them.
        ASSERT_TRUE(framesUntil([&] { return !game->IsLevelLoading() && level->LevelFileData(); }));
        for (int c : finished) paint(c);
    }
    // Writes the region ids straight into the saved progress. The palette hears nothing of it
    // until Setup or CheckCompleted looks.
    void paint(int colorIndex) {
        for (const auto& region : level->LevelFileData()->regions)
            if (region.colorIndex == colorIndex) level->LevelSaveData()->coloredRegions.insert(region.id);
    }
    // What the game screen does after the player paints the selected colour's last region.
    void paintSelected() {
        // The paint has to come first, since CheckCompleted judges by the painted regions and may
        // then move SelectedColorIndex to another colour.
        paint(palette->SelectedColorIndex);
        palette->CheckCompleted(palette->SelectedColorIndex, true);
    }
    // The index must lie within the current list. Setup rebuilds that list, so a button should be
    // looked up again after the next picture opens.
    ColorListItem& item(int i) { return *palette->colorListItems()[static_cast<std::size_t>(i)].get(); }
    std::vector<int> shown() {
        std::vector<int> out;
        for (std::size_t i = 0; i < palette->colorListItems().size(); ++i)
            if (item(static_cast<int>(i)).RenkGoruntuleniyormu()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Returns a list instead of one index, so that two buttons marked at the same time would make
    // a comparison fail.
    std::vector<int> marked() {
        std::vector<int> out;
        for (std::size_t i = 0; i < palette->colorListItems().size(); ++i)
            if (item(static_cast<int>(i)).selectedObj->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }

    // Borrowed from the scene object that holds the component; the fixture doesn't own it.
    ColorList* palette = nullptr;
    std::shared_ptr<coloring::LevelData> level;
    // Every index reported by OnColorSelected, oldest first. Neither open nor Setup empties it, so
    // a test that compares it has to clear it or account for earlier entries.
    std::vector<int> selections;
};

TEST_F(ColorListTest, SetupNumbersTheButtonsAndSkipsFinishedColours) {
    struct Case {
        int colors;
        std::set<int> finished;
        int selected;
        std::vector<int> shown;
        int counter;  // FinishedColorCounter afterwards, from 0
    };
    // The rows depend on their order. In the second, two finished colours give -2 and passing over
    // colour 0 adds 1, so -1. The last gives -3 only because colour 0 was the last one counted;
    // without the second row before it, it would end at -3 + 1 = -2.
    const Case cases[] = {
        {12, {}, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0},
        // Each finished colour is taken off the counter; finished colour 0 moves the selection and counts once.
        {5, {0, 1}, 2, {2, 3, 4}, -2 + 1},
        {5, {3}, 0, {0, 1, 2, 4}, -1},
        // The second case counted colour 0 already, and the palette keeps that across pictures.
        {3, {0, 1, 2}, 0, {}, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colors);
        GameInfo::FinishedColorCounter() = 0;
        selections.clear();
        open(c.colors, c.finished);
        palette->Setup(0);
        // Fatal on purpose: the loop below indexes the list by colour and must not run past its
        // end.
        ASSERT_EQ(palette->colorListItems().size(), static_cast<std::size_t>(c.colors));
        for (int i = 0; i < c.colors; ++i) {
            // Indices start at 0 but the printed numbers at 1, so the button of colour 0 reads
            // "1".
            EXPECT_EQ(item(i).numberText->text, std::to_string(i + 1));
            EXPECT_EQ(item(i).Index, i);
            EXPECT_EQ(item(i).object().siblingIndex(), i);
        }
        EXPECT_EQ(palette->SelectedColorIndex, c.selected);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(GameInfo::FinishedColorCounter(), c.counter);
        palette->Clear();
        EXPECT_TRUE(palette->colorListItems().empty());
    }
}

TEST_F(ColorListTest, SetupSetsTheAdBreakIntervalFromTheColourCount) {
    open(13);
    // 13 colours give an interval of 10, and so do the 14 colours of the ad-break test further
    // down.
    palette->Setup(0);
    EXPECT_EQ(GameInfo::AdBreakColorModNumber(), 10);
}

// The search goes up from the finished colour first and only then back down, taking the nearest
// open colour each way. With 5 colours and 3 finished, completing 2 passes 3 and lands on 4; with
// 4 colours and 1 and 2 finished, completing 3 finds nothing above and goes down to 0.
TEST_F(ColorListTest, FinishingTheSelectedColourSelectsTheNextOneStillToPaint) {
    struct Case {
        const char* what;
        int colors;
        std::set<int> finished;  // before the palette is set up
        int select;
        int expected;  // -1: nothing left to select
        // The selection in force before the paint comes first, then the palette's own move. The
        // last row has one entry because no move follows.
        std::vector<int> events;
    };
    const Case cases[] = {
        {"the next one", 12, {}, 2, 3, {2, 3}},
        {"over a finished one", 5, {3}, 2, 4, {2, 4}},
        {"the nearest before the last", 4, {}, 3, 2, {3, 2}},
        {"the nearest before, over finished ones", 4, {1, 2}, 3, 0, {3, 0}},
        {"nothing when all are done", 2, {0}, 1, -1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.colors, c.finished);
        palette->Setup(0);
        palette->OnColorListItemClicked(c.select, {});
        // Needs at least one recorded selection. In the last row that entry comes from Setup,
        // which already moved from finished colour 0 to colour 1, so the tap on 1 reports nothing
        // new.
        selections.erase(selections.begin(), selections.end() - 1);  // keep the tap only
        paintSelected();
        EXPECT_EQ(selections, c.events);
        EXPECT_FALSE(item(c.select).RenkGoruntuleniyormu());
        if (c.expected >= 0) {
            EXPECT_EQ(palette->SelectedColorIndex, c.expected);
            EXPECT_EQ(marked(), std::vector<int>{c.expected});
        } else {
            // With nothing left to paint, the index stays on the colour just finished, although
            // its button is hidden.
            EXPECT_EQ(palette->SelectedColorIndex, c.select);
        }
        selections.clear();
    }
}

TEST_F(ColorListTest, AFinishedButtonShowsItsMarkAndHides) {
    open(3);
    palette->Setup(0);
    ColorListItem& first = item(0);
    EXPECT_TRUE(first.numberText->object().activeSelf());
    EXPECT_FALSE(first.completedObj->activeSelf());
    EXPECT_TRUE(first.selectedObj->activeSelf());

    palette->CheckCompleted(0, true);  // nothing painted yet: nothing changes
    EXPECT_TRUE(first.RenkGoruntuleniyormu());
    EXPECT_EQ(palette->SelectedColorIndex, 0);

    paintSelected();
    EXPECT_FALSE(first.RenkGoruntuleniyormu());
    EXPECT_FALSE(first.numberText->object().activeSelf());
    EXPECT_TRUE(first.completedObj->activeSelf());
    EXPECT_FALSE(first.selectedObj->activeSelf());
    EXPECT_TRUE(item(1).selectedObj->activeSelf());

    // The next picture gets fresh buttons from the pool.
    open(2);
    // The checks after this call item(0) again and don't use `first`, which refers to a button of
    // the previous picture.
    palette->Setup(0);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1}));
    EXPECT_EQ(marked(), std::vector<int>{0});
    EXPECT_TRUE(item(0).numberText->object().activeSelf());
    EXPECT_FALSE(item(0).completedObj->activeSelf());
}

TEST_F(ColorListTest, TappingTheSelectedButtonChangesNothing) {
    open(4);
    palette->Setup(0);
    palette->OnColorListItemClicked(0, {});
    // Also shows that Setup reports no selection when it can stay on colour 0.
    EXPECT_TRUE(selections.empty());
    palette->OnColorListItemClicked(2, {});
    EXPECT_EQ(selections, std::vector<int>{2});
    EXPECT_EQ(marked(), std::vector<int>{2});
}

TEST_F(ColorListTest, AFinishedColourCountsOncePerColourIndex) {
    open(4);
    palette->Setup(0);
    GameInfo::FinishedColorCounter() = 0;
    paintSelected();  // colour 0
    EXPECT_EQ(GameInfo::FinishedColorCounter(), 1);
    EXPECT_EQ(palette->lastColorIndex(), 0);
    // The selection is on colour 1 by now. The call is ignored by the counter because
    // lastColorIndex is still 0.
    palette->CheckCompleted(0, true);  // the same colour confirmed again
    EXPECT_EQ(GameInfo::FinishedColorCounter(), 1);
    paintSelected();  // colour 1
    EXPECT_EQ(GameInfo::FinishedColorCounter(), 2);

    // The last counted colour is kept across pictures: a picture opened with
    // colour 1 finished counts its colour 0 once more, not colour 1.
    open(3, {0});
    palette->Setup(0);
    // From 2, the finished colour found at setup takes one off, and counting colour 0 adds one
    // back because the last counted colour was 1. The next picture finds 0 as the last counted
    // colour and ends at 1.
    EXPECT_EQ(GameInfo::FinishedColorCounter(), 2 - 1 + 1);
    EXPECT_EQ(palette->lastColorIndex(), 0);
    open(3, {0});
    palette->Setup(0);  // lastColorIndex is 0 already: only the setup's decrease
    EXPECT_EQ(GameInfo::FinishedColorCounter(), 2 - 1 + 1 - 1);
}

// An interstitial and a rewarded ad held by GameInfo, both ready to show.
class AdBreakTest : public ColorListTest {
protected:
    void SetUp() override {
        ColorListTest::SetUp();
        // The cast holds only while the fixture's ad service is the scripted one.
        auto& ads = static_cast<platform::ScriptedAdService&>(*rt().services().ads);
        ads.loadInterstitial("break-interstitial", {}, [](platform::InterstitialAd ad, auto) {
            if (ad) GameInfo::interstitial() = ad;
        });
        ads.loadRewarded("break-rewarded", {}, [](platform::RewardedAd ad, auto) {
            if (ad) GameInfo::rewardedAd() = ad;
        });
        // Each call finishes one pending load, and the loop ends when none is left, so both ads
        // have arrived before they are checked.
        while (ads.completeLoad(platform::AdFormat::Interstitial)) {}
        while (ads.completeLoad(platform::AdFormat::Rewarded)) {}
        frames(1);
        ASSERT_TRUE(GameInfo::interstitial().canShowAd());
        ASSERT_TRUE(GameInfo::rewardedAd().canShowAd());
    }
    // No popup with this id is registered in these tests, so the error logged for it stands for
    // one break. Registering such a popup would keep this count at 0.
    int breaks() { return count(engine::log::Level::Error, "Popup with id adsBreakPopup does not exist"); }
};

TEST_F(AdBreakTest, TheRuleNeedsEveryCondition) {
    struct Case {
        const char* what;
        // `every` is the interval and `lastControl` the counter value at which the last break
        // came.
        int colorIndex, counter, every, lastControl;
        bool levelCompleted, interstitial, rewarded, due;
    };
    // Compared with the first row, the failing rows change one condition each, except "counter 0":
    // its lastControl is 5 so that the equality with the last break can't be what stops it. A
    // negative counter is a real case, since Setup subtracts finished colours. An interval of 0
    // must be caught before the remainder is taken.
    const Case cases[] = {
        {"a multiple", 3, 10, 10, 0, false, true, true, true},
        {"a negative multiple", 3, -10, 10, 0, false, true, true, true},
        {"colour 0", 0, 10, 10, 0, false, true, true, false},
        {"picture complete", 3, 10, 10, 0, true, true, true, false},
        {"counter 0", 3, 0, 10, 5, false, true, true, false},
        {"not a multiple", 3, 11, 10, 0, false, true, true, false},
        {"already had its break", 3, 10, 10, 10, false, true, true, false},
        {"no interstitial", 3, 10, 10, 0, false, false, true, false},
        {"no rewarded ad", 3, 10, 10, 0, false, true, false, false},
        {"interval 0", 3, 10, 0, 0, false, true, true, false},
    };
    // Copies are kept because the loop overwrites GameInfo's ads with empty ones.
    const auto interstitial = GameInfo::interstitial();
    const auto rewarded = GameInfo::rewardedAd();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameInfo::FinishedColorCounter() = c.counter;
        GameInfo::AdBreakColorModNumber() = c.every;
        GameInfo::LastFinishedControl() = c.lastControl;
        GameInfo::levelCompleted() = c.levelCompleted;
        GameInfo::interstitial() = c.interstitial ? interstitial : platform::InterstitialAd{};
        GameInfo::rewardedAd() = c.rewarded ? rewarded : platform::RewardedAd{};
        EXPECT_EQ(ColorList::IsAdBreakDue(c.colorIndex), c.due);
    }
}

TEST_F(AdBreakTest, FinishingColoursBreaksOncePerMultiple) {
    engine::Object& holder = rt().activeScene()->createObject(ColorList::kPopupManagerObject);
    holder.addComponent<Quillon::PopupManager>();
    // Twelve of the 14 colours get finished, which passes the tenth and still leaves the picture
    // incomplete; a complete picture would rule out a break.
    open(14);  // every 10 finished colours
    palette->Setup(0);
    ASSERT_EQ(GameInfo::AdBreakColorModNumber(), 10);
    GameInfo::FinishedColorCounter() = 0;
    std::vector<int> breakAfter;
    for (int finished = 1; finished <= 12; ++finished) {
        const int before = breaks();
        paintSelected();
        if (breaks() > before) breakAfter.push_back(finished);
        if (finished == 10) {
            EXPECT_EQ(GameInfo::LastFinishedControl(), 10);
            // Index 9 is the tenth colour. The counter still stands at 10, a multiple of the
            // interval, so LastFinishedControl is what prevents a second break.
            palette->CheckCompleted(9, true);  // confirmed again at the same counter value
            EXPECT_EQ(GameInfo::FinishedColorCounter(), 10);
        }
    }
    // The tenth finished colour brings the one break.
    EXPECT_EQ(breakAfter, std::vector<int>{10});
    // The repeated check runs after breakAfter was updated, so an extra break from it would show
    // only in this total.
    EXPECT_EQ(breaks(), 1);
}

}  // namespace

TEST_F(ColorListTest, TheDumpListsThePaletteWithItsSelectionAndFinishedColours) {
    open(3);
    palette->Setup(0);
    // Finishes colour 0, which moves the selection to 1; the dump has to show both.
    paintSelected();
    nlohmann::json out;
    coloring::describeColoring(out);
    EXPECT_EQ(out["selectedColor"], 1);
    ASSERT_EQ(out["palette"].size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out["palette"][i]["color"], i);
    EXPECT_EQ(out["palette"][0]["completed"], true);
    EXPECT_EQ(out["palette"][1]["completed"], false);
    EXPECT_TRUE(out["palette"][2].contains("screen"));
}
