// The coloring book's progress as the player makes it and as it is kept: one
// tap paints a region and reaches the save file; painting every region of a
// picture pays its reward once; My Works lists the played pictures; a second
// start on the same data dir brings back progress, coins and hints.
// Taps go where a previous run's dump says a region or colour shows; the
// picture and palette are laid out the same way in every run.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/app_runner.h"
#include "e2e/coloring_script.h"
#include "framework/save/save_manager.h"
#include "framework/utilities/utilities.h"

namespace {

using e2e::coloringOf;
using e2e::kOpenCat;
using e2e::kOpenDog;
using e2e::kToCategory;
using e2e::paintAll;
using e2e::tapAt;

const std::string kLeaveGame = "click BackButton\nseconds 1\n";

// The object of the generic dump at a path, or null.
nlohmann::json object(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return o;
    return nullptr;
}

// The cells shown on screen now, in list order.
std::vector<std::string> shownLevels(const nlohmann::json& dump) {
    std::vector<std::string> ids;
    for (const auto& i : coloringOf(dump)["levelItems"])
        if (!i["screen"].is_null()) ids.push_back(i["level"]);
    return ids;
}

// save.txt of the run folder's data dir, unscrambled.
std::string unscrambledSave(const e2e::AppRunner& runner) {
    std::ifstream in(runner.dir() / "data" / "save.txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return Quillon::Utilities::EncryptDecrypt(ss.str(), Quillon::SaveManager::key).value_or("");
}

std::vector<std::string> keysOf(const nlohmann::ordered_json& o) {
    std::vector<std::string> keys;
    for (auto it = o.begin(); it != o.end(); ++it) keys.push_back(it.key());
    return keys;
}

using Keys = std::vector<std::string>;

// The dump of the cat's game screen on a first run; null (and a failure) when it is not there.
nlohmann::json catOnScreen(e2e::AppRunner& runner) {
    auto run = runner.run(kToCategory + kOpenCat + "dump game\n");
    auto game = run.dump("game");
    if (run.exitCode != 0 || !game.is_object() || game["coloring"]["level"] != "animals_cat") {
        ADD_FAILURE() << "the cat's game screen did not open: " << run.output;
        return nullptr;
    }
    return game;
}

// The awarded level ids; a saved empty set reads back as one empty id, which names no level.
std::vector<std::string> awarded(const nlohmann::json& dump) {
    std::vector<std::string> ids;
    for (const auto& id : coloringOf(dump)["awarded"])
        if (id != "") ids.push_back(id);
    return ids;
}

}  // namespace

TEST(ColoringFlowE2E, OneTapPaintsTheRegionAndThePauseSavesItInPaintingOrder) {
    e2e::AppRunner runner("coloring_tap");
    const auto game = catOnScreen(runner);
    ASSERT_FALSE(game.is_null());

    // The colour with the most regions; two of them painted, the later id first.
    const auto [colour, regions, paletteTap] = e2e::busiestColour(game);
    ASSERT_GE(regions.size(), 2u);
    ASSERT_FALSE(paletteTap.is_null()) << "the colour shows in the palette";
    const auto& low = regions.front();
    const auto& high = regions.back();
    ASSERT_LT(int(low["id"]), int(high["id"]));

    auto second = runner.run(kToCategory + kOpenCat + tapAt(paletteTap) + "dump selected\n" + tapAt(high["screen"]) +
                             "dump one\n" + tapAt(low["screen"]) + "frames 5\ndump painted\npause\nframes 2\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_FALSE(second.logHas("\nE ")) << second.log;
    EXPECT_EQ(coloringOf(second.dump("selected"))["selectedColor"], colour);

    const auto one = second.dump("one");
    EXPECT_EQ(coloringOf(one)["progress"]["animals_cat"]["colored"], nlohmann::json::array({high["id"]}));
    for (const auto& r : coloringOf(one)["regions"])
        EXPECT_EQ(r["colored"], r["id"] == high["id"]) << "region " << r["id"];

    const auto painted = second.dump("painted");
    EXPECT_EQ(coloringOf(painted)["progress"]["animals_cat"],
              (nlohmann::json{{"colored", {high["id"], low["id"]}}, {"completed", false}}));

    // The section as the app writes it: keys in this order, sets as ";"-joined texts.
    const std::string text = unscrambledSave(runner);
    const auto save = nlohmann::ordered_json::parse(text, nullptr, false);
    ASSERT_TRUE(save.is_object()) << text;
    ASSERT_TRUE(save.contains("game_manager")) << text;
    const auto& section = save["game_manager"];
    EXPECT_EQ(keysOf(section), (Keys{"levels", "awarded", "unlocked"}));
    ASSERT_EQ(section["levels"].size(), 1u);
    EXPECT_EQ(keysOf(section["levels"][0]), (Keys{"key", "data"}));
    EXPECT_EQ(keysOf(section["levels"][0]["data"]), (Keys{"colored_regions", "is_completed"}));
    const std::string expected =
        "\"game_manager\":{\"levels\":[{\"key\":\"animals_cat\",\"data\":{\"colored_regions\":\"" +
        std::to_string(int(high["id"])) + ";" + std::to_string(int(low["id"])) +
        "\",\"is_completed\":false}}],\"awarded\":\"\",\"unlocked\":\"\"}";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
}

TEST(ColoringFlowE2E, FinishingAPicturePaysOnceAndProgressSurvivesARestart) {
    e2e::AppRunner runner("coloring_complete");
    const auto game = catOnScreen(runner);
    ASSERT_FALSE(game.is_null());
    const int hints = coloringOf(game)["currency"]["hints"];
    const int coins = coloringOf(game)["currency"]["coins"];

    auto second = runner.run(kToCategory + kOpenCat + paintAll(game) + "dump done\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_FALSE(second.logHas("\nE ")) << second.log;
    const auto done = second.dump("done");
    EXPECT_EQ(coloringOf(done)["progress"]["animals_cat"]["completed"], true);
    EXPECT_EQ(awarded(done), Keys{"animals_cat"});
    EXPECT_EQ(coloringOf(done)["currency"], (nlohmann::json{{"hints", hints + 1}, {"coins", coins + 10}}));
    EXPECT_EQ(object(done, "Canvas/Screens/Game/Complete")["canvasGroup"]["alpha"], 1.0);
    EXPECT_EQ(object(done, "Canvas/Screens/Game/Gameplay")["canvasGroup"]["alpha"], 0.0);
    EXPECT_EQ(object(done, "Canvas/Screens/Game/Complete/Panel/HintLine")["active"], true);
    EXPECT_EQ(object(done, "Canvas/Screens/Game/Complete/Panel/CoinsLine")["active"], true);
    EXPECT_EQ(object(done, "Canvas/Screens/Game/Complete/Panel/CoinsLine/Amount")["text"], "10");

    // Restarting the finished picture from its popup and finishing it again pays nothing.
    auto third = runner.run(kToCategory +
                            "tap 280 560\nframes 20\ndump popup\nclick Restart\nseconds 1.5\n"
                            "dump restarted\n" +
                            paintAll(game) + "dump again\n");
    ASSERT_EQ(third.exitCode, 0) << third.output;
    EXPECT_EQ(coloringOf(third.dump("popup"))["popups"], nlohmann::json::array({"level_selected"}));
    const auto restarted = third.dump("restarted");
    EXPECT_EQ(coloringOf(restarted)["level"], "animals_cat");
    EXPECT_FALSE(coloringOf(restarted)["progress"].contains("animals_cat")) << "restart deletes the progress";
    const auto again = third.dump("again");
    EXPECT_EQ(coloringOf(again)["progress"]["animals_cat"]["completed"], true);
    EXPECT_EQ(coloringOf(again)["currency"], coloringOf(done)["currency"]);
    EXPECT_EQ(awarded(again), Keys{"animals_cat"});
    EXPECT_EQ(object(again, "Canvas/Screens/Game/Complete")["canvasGroup"]["alpha"], 1.0);
    EXPECT_EQ(object(again, "Canvas/Screens/Game/Complete/Panel/HintLine")["active"], false);
    EXPECT_EQ(object(again, "Canvas/Screens/Game/Complete/Panel/CoinsLine")["active"], false);

    // A new start on the same data dir: the finished picture, the balance and the award are back.
    auto fourth = runner.run(kToCategory + "dump library\n");
    ASSERT_EQ(fourth.exitCode, 0) << fourth.output;
    const auto library = fourth.dump("library");
    EXPECT_EQ(coloringOf(library)["progress"], coloringOf(again)["progress"]);
    EXPECT_EQ(coloringOf(library)["currency"], coloringOf(done)["currency"]);
    EXPECT_EQ(awarded(library), Keys{"animals_cat"});
    bool badge = false;
    for (const auto& i : coloringOf(library)["levelItems"])
        if (i["level"] == "animals_cat" && !i["screen"].is_null()) badge = i["completed"] == true;
    EXPECT_TRUE(badge) << "the cell shows the picture as finished";
}

TEST(ColoringFlowE2E, DeletingAPicturesProgressAsksFirstAndOnlyTheConfirmationWipesIt) {
    e2e::AppRunner runner("coloring_delete");
    const auto game = catOnScreen(runner);
    ASSERT_FALSE(game.is_null());
    nlohmann::json region;
    for (const auto& r : coloringOf(game)["regions"])
        if (r["color"] == coloringOf(game)["selectedColor"] && !r["screen"].is_null()) region = r;
    ASSERT_FALSE(region.is_null());

    auto run = runner.run(kToCategory + kOpenCat + tapAt(region["screen"]) + kLeaveGame +
                          "tap 280 560\nseconds 1\nclick Delete\nseconds 1\ndump asked\n"
                          "click CancelDeleteButton\nseconds 1\ndump cancelled\n"
                          "click Delete\nseconds 1\nback\nseconds 1\ndump backed\n"
                          "click Delete\nseconds 1\nclick ConfirmDeleteButton\nseconds 1\ndump deleted\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json painted = {{"colored", {region["id"]}}, {"completed", false}};
    struct Step {
        const char* dump;
        nlohmann::json popups;
        bool progressKept;
    } steps[] = {{"asked", {"level_selected", "confirm_delete"}, true},
                 {"cancelled", {"level_selected"}, true},
                 {"backed", {"level_selected"}, true},
                 {"deleted", nlohmann::json::array(), false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.dump);
        const auto dump = run.dump(step.dump);
        EXPECT_EQ(coloringOf(dump)["popups"], step.popups);
        EXPECT_EQ(coloringOf(dump)["screen"], "main");
        if (step.progressKept) EXPECT_EQ(coloringOf(dump)["progress"]["animals_cat"], painted);
        else EXPECT_FALSE(coloringOf(dump)["progress"].contains("animals_cat"));
    }
    EXPECT_EQ(object(run.dump("asked"), "Canvas/Popups/ConfirmDelete/Panel/Title")["text"], "Delete your painting?");
}

TEST(ColoringFlowE2E, MyWorksAppendsPicturesAsTheyArePlayedAndListsThemInCatalogOrderAfterARestart) {
    e2e::AppRunner runner("coloring_works");
    // The banner lies over the bottom tab bar; an ad network that fills
    // nothing keeps the My works tab tappable.
    const std::vector<std::string> noBanner = {"--ads", "nofill"};
    auto first = runner.run(kToCategory + kOpenDog + "dump dog\n" + kLeaveGame + kOpenCat + "dump cat\n", noBanner);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto firstRegion = [](const nlohmann::json& game) {
        for (const auto& r : coloringOf(game)["regions"])
            if (r["color"] == coloringOf(game)["selectedColor"] && !r["screen"].is_null()) return r;
        return nlohmann::json();
    };
    const auto dog = firstRegion(first.dump("dog"));
    const auto cat = firstRegion(first.dump("cat"));
    ASSERT_FALSE(dog.is_null());
    ASSERT_FALSE(cat.is_null());

    // The dog first, then the cat, which comes before it in the catalog.
    auto second = runner.run(kToCategory + kOpenDog + tapAt(dog["screen"]) + kLeaveGame + kOpenCat +
                                 tapAt(cat["screen"]) + kLeaveGame + "click MyWorksTab\nseconds 1\ndump works\n",
                             noBanner);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto works = second.dump("works");
    EXPECT_EQ(coloringOf(works)["progress"]["animals_dog"]["colored"], nlohmann::json::array({dog["id"]}));
    EXPECT_EQ(coloringOf(works)["progress"]["animals_cat"]["colored"], nlohmann::json::array({cat["id"]}));
    EXPECT_EQ(shownLevels(works), (std::vector<std::string>{"animals_dog", "animals_cat"}))
        << "a picture played for the first time joins the end of the list";

    auto third = runner.run("seconds 5.3\nclick BoyamaButon\nframes 10\nclick MyWorksTab\nseconds 1\ndump works\n",
                            noBanner);
    ASSERT_EQ(third.exitCode, 0) << third.output;
    EXPECT_EQ(shownLevels(third.dump("works")), (std::vector<std::string>{"animals_cat", "animals_dog"}))
        << "unfinished pictures in catalog order";
}
