// The coloring book's catalog: the authored file has the shape the app and
// the importer rely on, the build writes the app's catalog from it, and the
// generator refuses a broken catalog, gives the same bytes every run and
// renders only what changed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "tools/coloring_sources.h"

namespace {

using namespace coloring_test;
using nlohmann::json;

// Parses with exceptions turned off, so malformed text yields a discarded value for which
// is_object() is false, instead of a throw that would end the test without a clear message.
json loadJson(const fs::path& p) { return json::parse(readText(p), nullptr, false); }

TEST(ColoringCatalog, HasTheCategoriesAndLevelsOfTheBook) {
    const json root = loadJson(kCatalogFile);
    ASSERT_TRUE(root.is_object()) << kCatalogFile;
    const json& categories = root["categories"];
    EXPECT_GE(categories.size(), 6u);
    // Declared outside the category loop, so a level name has to be unique across the whole book
    // and not just within its own category.
    std::set<std::string> names;
    size_t levels = 0, locked = 0, awarding = 0;
    for (const json& c : categories) {
        EXPECT_FALSE(c.value("displayName", "").empty()) << c.dump();
        for (const json& l : c["levels"]) {
            ++levels;
            const std::string name = l.value("name", "");
            EXPECT_TRUE(names.insert(name).second) << "level name used twice: " << name;
            // The -1 defaults turn a missing field into a failure: no award breaks the lower bound
            // of 0, and no price breaks both the 20 to 500 range of a locked level and the exact 0
            // of a free one.
            const int award = l.value("coinsToAward", -1), price = l.value("coinsToUnlock", -1);
            EXPECT_GE(award, 0) << name;
            EXPECT_LE(award, 100) << name;
            if (l.value("locked", false)) {
                ++locked;
                EXPECT_GE(price, 20) << name;
                EXPECT_LE(price, 500) << name;
            } else {
                EXPECT_EQ(price, 0) << name;
            }
            // The comparison adds 1 or 0, so this counts the levels that award coins and not the
            // coins.
            awarding += award > 0;
            const std::string source = l.value("source", "");
            if (source.ends_with(".svg")) {
                // Drawings are looked up relative to the catalog file's own folder.
                EXPECT_TRUE(fs::is_regular_file(kCatalogFile.parent_path() / source)) << source;
            } else {
                EXPECT_TRUE(source.starts_with("gen:")) << name << ": " << source;
            }
        }
    }
    EXPECT_GE(levels, 60u);
    // Most levels are free; some cost coins, some award them.
    EXPECT_GT(locked, 0u);
    // Strictly less than a third, without rounding: of 60 levels 19 may be locked (57 < 60), but
    // 20 may not.
    EXPECT_LT(locked * 3, levels);
    EXPECT_GT(awarding, 0u);
}

// Categories and levels are paired by index, so a changed order fails as well as a changed value.
// The size assertions come first because they keep those indices valid in both files.
TEST(ColoringCatalog, AppCatalogNamesEveryLevelsDescriptor) {
    const json authored = loadJson(kCatalogFile);
    const json app = loadJson(fs::path(SC_CONTENT_DIR) / "Data" / "ColoringCatalog.json");
    ASSERT_TRUE(app.is_object());
    ASSERT_EQ(app["categories"].size(), authored["categories"].size());
    for (size_t c = 0; c < authored["categories"].size(); ++c) {
        const json& a = authored["categories"][c];
        const json& b = app["categories"][c];
        EXPECT_EQ(b["displayName"], a["displayName"]);
        ASSERT_EQ(b["levels"].size(), a["levels"].size());
        for (size_t l = 0; l < a["levels"].size(); ++l) {
            const json& la = a["levels"][l];
            const json& lb = b["levels"][l];
            // The path is built from the category's id, not its display name, and has no
            // extension: id "shapes" and level "disc" give "Levels/shapes/disc".
            EXPECT_EQ(lb["levelFile"], "Levels/" + a["id"].get<std::string>() + "/" + la["name"].get<std::string>());
            EXPECT_EQ(lb["coinsToAward"], la["coinsToAward"]);
            EXPECT_EQ(lb["locked"], la["locked"]);
            EXPECT_EQ(lb["coinsToUnlock"], la["coinsToUnlock"]);
        }
    }
}

// Runs the generator on catalogs written into a scratch folder.
class ColoringGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kGenerator)) GTEST_SKIP() << "gen_coloring is not built";
        // The random suffix gives each test its own folder, so no pictures or manifest are left
        // over from another one and overlapping runs don't collide.
        dir = fs::temp_directory_path() / ("gen_coloring_test_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir / "svg" / "shapes");
        std::ofstream(dir / "svg" / "shapes" / "disc.svg") << kDisc;
    }
    void TearDown() override {
        // The error_code overload keeps a failed cleanup from throwing. TearDown also runs after
        // the skip in SetUp, when dir is still empty.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The catalog file and the folder it renders into.
    int run(const std::string& catalog, const std::string& out = "out") {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the generator starts. The file lies beside svg/, which makes "svg/shapes/disc.svg" a
        // path relative to the catalog.
        std::ofstream(dir / "catalog.json") << catalog;
        // The manifest and the app catalog go inside the output folder, so each `out` name starts
        // with no record of earlier runs into another one. The log holds both output streams and
        // is overwritten, so log() shows the latest run only.
        const std::string cmd = "'" + kGenerator.string() + "' --catalog '" + (dir / "catalog.json").string() +
                                "' --out '" + (dir / out).string() + "' --manifest '" +
                                (dir / out / "manifest").string() + "' --app-catalog '" +
                                (dir / out / "app.json").string() + "' > '" + (dir / "log").string() + "' 2>&1";
        return std::system(cmd.c_str());
    }
    std::string log() { return readText(dir / "log"); }

    // Keys are full paths, so two maps compare directly only for the same `out`. The folder must
    // exist, since the directory iterator throws otherwise; call this after a successful run.
    std::map<fs::path, fs::file_time_type> pictureTimes(const std::string& out = "out") {
        std::map<fs::path, fs::file_time_type> times;
        for (const auto& e : fs::recursive_directory_iterator(dir / out)) {
            if (e.path().extension() == ".png") times[e.path()] = e.last_write_time();
        }
        return times;
    }

    // Wraps the text in one category with the id "shapes", which is why pictures appear under
    // out/shapes. Several levels are joined with commas by the caller.
    static std::string catalog(const std::string& levels) {
        return R"({"categories": [{"id": "shapes", "displayName": "Shapes", "levels": [)" + levels + "]}]}";
    }

    static constexpr const char* kDisc =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100"><g stroke="#222" stroke-width="6">)"
        R"(<rect width="200" height="100" fill="#fde"/><circle cx="100" cy="50" r="35" fill="#4a8"/></g></svg>)";
    // These levels leave out the coin and lock fields, and the tests expect them to be accepted,
    // so those fields are optional for the generator.
    static constexpr const char* kDiscLevel = R"({"name": "disc", "source": "svg/shapes/disc.svg", "size": 256})";
    static constexpr const char* kMandalaLevel = R"({"name": "ring", "source": "gen:mandala:7", "size": 256})";
    static constexpr const char* kGlassLevel = R"({"name": "glass", "source": "gen:stained_glass:3", "size": 300})";

    fs::path dir;
};

TEST_F(ColoringGenerator, RefusesABrokenCatalogAndWritesNothing) {
    // Beyond the first two, each entry has its fault in the levels. A lock without a price and a
    // price without a lock are both refused, and the last entry repeats a valid level to get a
    // duplicate name.
    const std::string broken[] = {
        "not json",
        R"({"categories": []})",
        catalog(R"({"name": "a", "source": "svg/../../etc/passwd.svg"})"),
        catalog(R"({"name": "../up", "source": "gen:mandala:1"})"),
        catalog(R"({"name": "a", "source": "svg/shapes/missing.svg"})"),
        catalog(R"({"name": "a", "source": "gen:no_such_kind:1"})"),
        catalog(R"({"name": "a", "source": "gen:mandala:x"})"),
        catalog(R"({"name": "a", "source": "gen:mandala:1", "locked": true})"),
        catalog(R"({"name": "a", "source": "gen:mandala:1", "coinsToUnlock": 50})"),
        catalog(R"({"name": "a", "source": "gen:mandala:1", "coinsToAward": -5})"),
        catalog(R"({"name": "a", "source": "gen:mandala:1", "size": 100000})"),
        catalog(std::string(kDiscLevel) + "," + kDiscLevel),
    };
    for (const std::string& c : broken) {
        EXPECT_NE(run(c), 0) << c;
        // The entries share one output folder that run() never creates itself, so a refusal has to
        // come before the generator makes any folder or file.
        EXPECT_FALSE(fs::exists(dir / "out")) << c;
    }
}

TEST_F(ColoringGenerator, SameCatalogGivesTheSameBytes) {
    const std::string c = catalog(std::string(kDiscLevel) + "," + kMandalaLevel + "," + kGlassLevel);
    // Two output folders make the second run render everything again; a repeat into "first" could
    // pass on cached files.
    ASSERT_EQ(run(c, "first"), 0) << log();
    ASSERT_EQ(run(c, "second"), 0) << log();
    const auto first = pictureTimes("first");
    // Each level gives two pictures, _lines and _colors, so three levels make six.
    ASSERT_EQ(first.size(), 6u);
    for (const auto& [path, time] : first) {
        const fs::path twin = dir / "second" / fs::relative(path, dir / "first");
        EXPECT_EQ(readText(path), readText(twin)) << twin;
    }
    // Another seed draws another picture.
    ASSERT_EQ(run(catalog(R"({"name": "ring", "source": "gen:mandala:8", "size": 256})"), "third"), 0);
    // Name and size match the first run's ring, and only the seed goes from 7 to 8, so a
    // difference in bytes comes from the seed.
    EXPECT_NE(readText(dir / "first/shapes/ring_lines.png"), readText(dir / "third/shapes/ring_lines.png"));
}

TEST_F(ColoringGenerator, RendersOnlyWhatChangedAndRemovesWhatIsGone) {
    ASSERT_EQ(run(catalog(std::string(kDiscLevel) + "," + kMandalaLevel)), 0) << log();
    const auto before = pictureTimes();
    ASSERT_EQ(before.size(), 4u);
    // Gives a picture that is wrongly written again a later file time, so the comparison with
    // `before` can notice it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    ASSERT_EQ(run(catalog(std::string(kDiscLevel) + "," + kMandalaLevel)), 0);
    EXPECT_EQ(pictureTimes(), before);
    // The log counts levels, not files: two cached levels stand for the four pictures above.
    EXPECT_NE(log().find("0 rendered, 2 cached"), std::string::npos) << log();

    // An edited drawing is rendered again; the other picture is not.
    std::string svg = kDisc;
    // Changes only the circle's fill in the SVG. The catalog text stays the same, so the generator
    // has to notice the change in the drawing itself.
    svg.replace(svg.find("#4a8"), 4, "#a48");
    std::ofstream(dir / "svg" / "shapes" / "disc.svg") << svg;
    ASSERT_EQ(run(catalog(std::string(kDiscLevel) + "," + kMandalaLevel)), 0);
    EXPECT_NE(log().find("1 rendered, 1 cached"), std::string::npos) << log();
    const auto after = pictureTimes();
    EXPECT_EQ(after.at(dir / "out/shapes/ring_lines.png"), before.at(dir / "out/shapes/ring_lines.png"));

    // A level dropped from the catalog takes its pictures with it, and the
    // app's catalog follows.
    ASSERT_EQ(run(catalog(kDiscLevel)), 0);
    // This run uses the same output folder as before, so the ring's files are there until the
    // generator deletes them.
    EXPECT_FALSE(fs::exists(dir / "out/shapes/ring_lines.png"));
    EXPECT_FALSE(fs::exists(dir / "out/shapes/ring_colors.png"));
    EXPECT_TRUE(fs::exists(dir / "out/shapes/disc_lines.png"));
    const json app = loadJson(dir / "out/app.json");
    ASSERT_EQ(app["categories"][0]["levels"].size(), 1u);
    EXPECT_EQ(app["categories"][0]["levels"][0]["levelFile"], "Levels/shapes/disc");
}

}  // namespace
