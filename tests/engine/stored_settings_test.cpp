/*
 * Checks that the settings store carries saved values over a restart and keeps a copy of a file it
 * cannot fully read. Most tests of damaged files drop the runtime with rt_.reset(), write
 * data/settings.json by hand and let start() read it into a new runtime. The outcome then shows in
 * the values the store returns, in the captured log and in the copies named settings.json.damaged.
 */
#include "engine/stored_settings.h"

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "log_capture.h"
#include "runtime_fixture.h"

class StoredSettingsTest : public enginetest::RuntimeTest {};

TEST_F(StoredSettingsTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
    rt().settings().setInt("DMS", 2);
    rt().settings().setString("DORK", "1-5-9");
    ASSERT_TRUE(rt().settings().save());
    rt().settings().setInt("DLS", 1);  // never saved
    start();
    EXPECT_TRUE(rt().settings().hasKey("DMS"));
    EXPECT_EQ(rt().settings().getInt("DMS"), 2);
    EXPECT_EQ(rt().settings().getString("DORK"), "1-5-9");
    EXPECT_FALSE(rt().settings().hasKey("DLS"));
}

TEST_F(StoredSettingsTest, MissingKeysAndWrongTypesGiveTheFallback) {
    auto& s = rt().settings();
    s.setString("T", "text");
    EXPECT_EQ(s.getInt("absent", 42), 42);
    // The key exists but holds text, so the caller gets the fallback and not a number made from
    // the text.
    EXPECT_EQ(s.getInt("T", -1), -1);
    EXPECT_EQ(s.getString("absent", "x"), "x");
    s.deleteKey("T");
    EXPECT_FALSE(s.hasKey("T"));
}

TEST_F(StoredSettingsTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    rt().settings().setInt("DMS", 1);
    ASSERT_TRUE(rt().settings().save());
    // The runtime goes before the file is written, so the cut-off text is what the next start()
    // finds.
    rt_.reset();
    { std::ofstream(dir_ / "data/settings.json") << "{\"DMS\": 1, trunc"; }
    start();
    EXPECT_FALSE(rt().settings().hasKey("DMS"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "data/settings.json.damaged")) << "the damaged file is not thrown away";
}

TEST_F(StoredSettingsTest, SaveLeavesNoTemporaryFilesBehind) {
    for (int i = 0; i < 5; ++i) {
        rt().settings().setInt("K", i);
        ASSERT_TRUE(rt().settings().save());
    }
    // The one entry expected is settings.json itself; a second would be left over from one of the
    // five saves.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir_ / "data")) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

namespace {

// A file that cannot be opened reads as an empty string, so a missing copy fails the comparison
// instead of throwing.
std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST_F(StoredSettingsTest, ValuesItCannotHoldAreErrorsTheRestIsReadAndTheFileIsKept) {
    rt_.reset();
    // 4294967298 is 2^32 + 2, which cut to 32 bits would pass for a plausible 2. LOW is one below
    // the smallest 32-bit int and MAX is the largest, so one is refused and the other kept.
    const std::string original =
        R"({"DMS": 4294967298, "LOW": -2147483649, "F": 1.5, "B": true, "K": 3, "S": "x", "MAX": 2147483647})";
    { std::ofstream(dir_ / "data/settings.json") << original; }
    // The capture has to exist before start(), since the file is read and its errors are logged
    // there.
    enginetest::ErrorLog log;
    start();
    auto& s = rt().settings();
    EXPECT_FALSE(s.hasKey("DMS")) << "4294967298 must not be narrowed to " << s.getInt("DMS");
    EXPECT_FALSE(s.hasKey("LOW"));
    EXPECT_FALSE(s.hasKey("F"));
    EXPECT_FALSE(s.hasKey("B"));
    EXPECT_EQ(s.getInt("K"), 3);
    EXPECT_EQ(s.getString("S"), "x");
    EXPECT_EQ(s.getInt("MAX"), 2147483647);
    EXPECT_TRUE(log.has({"'DMS'", "4294967298", "out of range"})) << log.all();
    EXPECT_TRUE(log.has({"'F'", "unknown type"})) << log.all();
    EXPECT_TRUE(log.has({"kept as '", "settings.json.damaged"})) << log.all();
    EXPECT_EQ(fileText(dir_ / "data/settings.json.damaged"), original);
    ASSERT_TRUE(s.save());
    EXPECT_EQ(fileText(dir_ / "data/settings.json.damaged"), original) << "saving keeps the copy";
}

TEST_F(StoredSettingsTest, EveryDamagedFileIsKeptUnderItsOwnName) {
    // Three kinds of damage: cut-off JSON, valid JSON that is not an object, and an object holding
    // a value of an unsupported type. Each copy stays, so the next pass has to find a new name.
    for (const char* damaged : {"{\"first\": ", "[\"second\"]", "{\"third\": 1.5}"}) {
        rt_.reset();
        { std::ofstream(dir_ / "data/settings.json") << damaged; }
        start();
    }
    EXPECT_EQ(fileText(dir_ / "data/settings.json.damaged"), "{\"first\": ");
    EXPECT_EQ(fileText(dir_ / "data/settings.json.damaged.2"), "[\"second\"]");
    EXPECT_EQ(fileText(dir_ / "data/settings.json.damaged.3"), "{\"third\": 1.5}");
}

TEST_F(StoredSettingsTest, AFailedKeepIsReportedAndTheDamagedFileIsNotOverwritten) {
    rt_.reset();
    // Takes every name a copy could get: the first has no number, the others run from .2 up to
    // kMaxKeptCopies.
    for (int n = 1; n <= engine::files::kMaxKeptCopies; ++n)
        std::ofstream(dir_ /
                      (n == 1 ? "data/settings.json.damaged" : "data/settings.json.damaged." + std::to_string(n)));
    for (const std::string damaged : {"{\"DMS\": 1, trunc", "{\"DMS\": 4294967298}"}) {
        rt_.reset();
        { std::ofstream(dir_ / "data/settings.json") << damaged; }
        enginetest::ErrorLog log;
        start();
        EXPECT_TRUE(log.has({"could not be kept aside", "taken"})) << log.all();
        EXPECT_FALSE(log.has({"kept as '"})) << log.all();
        // Gives save() something to write. It must still refuse, because the damaged text exists
        // nowhere else.
        rt().settings().setInt("DMS", 1);
        EXPECT_FALSE(rt().settings().save());
        EXPECT_EQ(fileText(dir_ / "data/settings.json"), damaged) << "the only copy is not overwritten";
    }
}

TEST_F(StoredSettingsTest, ASpecialFileInPlaceOfTheStoreIsReportedAndKeptAsideBeforeASaveReplacesIt) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        fs::file_type type;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a named pipe", fs::file_type::fifo, [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a folder", fs::file_type::directory, [](const fs::path& p) { fs::create_directories(p / "inside"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt_.reset();
        // Removes the copy kept by the previous case, so that settings.json.damaged is free again.
        fs::remove_all(dir_ / "data");
        fs::create_directories(dir_ / "data");
        const fs::path file = dir_ / "data/settings.json";
        c.make(file);
        enginetest::ErrorLog warnings(engine::log::Level::Warning);
        // Opening a named pipe for reading blocks while it has no writer, so the file type has to
        // be checked before the store is opened.
        start();
        EXPECT_TRUE(warnings.has({file.string(), "not a regular file", "kept as '"})) << warnings.all();
        EXPECT_EQ(fs::symlink_status(dir_ / "data/settings.json.damaged").type(), c.type) << "kept, not replaced";
        rt().settings().setInt("DMS", 2);
        ASSERT_TRUE(rt().settings().save());
        EXPECT_TRUE(fs::is_regular_file(file));
    }
}
