/*
 * Runs the save manager against real files in a temporary run: small owners register, read their
 * sections and hold data, and an app pause makes the manager write the scrambled file. Checks then
 * read the file directly, or restart and let new owners read it back. Order matters in most tests:
 * a file must be in place before the first section is asked for, since the manager parses it once
 * and answers from that tree afterwards. Destroying the manager, or ending the whole run, also
 * writes the file.
 */
#include "framework/save/save_manager.h"

#include <fstream>
#include <sstream>

#include "engine/files.h"
#include "engine/input_limits.h"
#include "framework/save_file_fixture.h"
#include "framework/utilities/utilities.h"
#include "platform/support/atomic_file.h"

using engine::log::Level;
using Quillon::SaveManager;
using Quillon::SaveMap;

namespace {

// A saveable behaviour that follows the usual calling order when it wakes:
// register, ask for its section, fall back to starting values.
class Owner : public engine::Behaviour, public Quillon::ISaveable {
public:
    // The starting values become the live data at once; awake() never merges the loaded section
    // into them, so a test sees exactly which of the two a save used.
    explicit Owner(std::string id, SaveMap startingValues) : data(std::move(startingValues)), id_(std::move(id)) {}
    std::string SaveId() const override { return id_; }
    SaveMap Save() override { return data; }
    void awake() override {
        auto* saves = SaveManager::Instance();
        saves->Register(this);
        loaded = &saves->LoadSave(this);
    }
    SaveMap data;
    // Points into the manager's own tree rather than at a copy, so it is only good while that
    // manager lives. It stays nullptr until awake() has run, which for an owner on an inactive
    // object is later than addComponent.
    const nlohmann::json* loaded = nullptr;  // the section in the manager's tree

private:
    std::string id_;
};

const SaveMap kCurrency{{"amounts", SaveMap{{"hints", 3}}}};
const SaveMap kSound{{"is_music_on", true}, {"is_sound_effects_on", false}};
// The exact text expected from saving kCurrency and then kSound: sections in registration order,
// no spaces, and integers and booleans in their JSON forms. It also serves as a ready-made input
// file.
const std::string kCurrencyAndSound =
    R"({"currency_manager":{"amounts":{"hints":3}},"sound_manager":{"is_music_on":true,"is_sound_effects_on":false}})";

class SaveManagerTest : public fwtest::SaveFileTest {
protected:
    SaveManager* manager() { return object("SaveManager").addComponent<SaveManager>(); }
    // The id names both the scene object and the save section. On an active object the owner has
    // already woken when this returns, so callers can read loaded without running a frame.
    Owner* owner(const std::string& id, SaveMap values = {}) {
        return object(id).addComponent<Owner>(id, std::move(values));
    }
    std::filesystem::path file() const { return saveFile(); }
    // Hides the fixture's pause() to add the resume case: pause(false) sends Resume instead. The
    // single frame lets the app handle the event before the caller looks at the file.
    void pause(bool paused = true) {
        rt().injectEvent({paused ? platform::WindowEvent::Type::Pause : platform::WindowEvent::Type::Resume});
        frames(1);
    }
    // Binary mode on both the write and the read keeps line-end translation from altering the
    // bytes, which the tests compare exactly.
    void writeRaw(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string readRaw(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(SaveManagerTest, PauseWritesTheScrambledSectionsAndTheNextRunReadsThemBack) {
    SaveManager* saves = manager();
    Owner* currency = owner("currency_manager", kCurrency);
    Owner* sound = owner("sound_manager", kSound);
    EXPECT_TRUE(currency->loaded->is_null());
    EXPECT_TRUE(sound->loaded->is_null());
    frames(1);
    EXPECT_EQ(saves->SaveFilePath(), (dir_ / "data").string() + "/save.txt");
    EXPECT_EQ(count(Level::Info, "Save file path: " + saves->SaveFilePath()), 1);

    pause();
    ASSERT_TRUE(std::filesystem::exists(file()));
    EXPECT_EQ(plainSave(), kCurrencyAndSound) << "registration order, no whitespace";
    EXPECT_EQ(readRaw(file()).find("hints"), std::string::npos) << "scrambled";
    const std::string first = readRaw(file());
    // With the file gone, a save on resume would show up as a file that exists again; comparing
    // contents could not tell, since an unchanged save gives the same bytes.
    std::filesystem::remove(file());
    pause(false);
    EXPECT_FALSE(std::filesystem::exists(file())) << "a resume does not save";
    pause();
    EXPECT_EQ(readRaw(file()), first) << "nothing changed, same content";

    restart();
    manager();
    // These owners start with empty values, so the 3 and the booleans checked below can only have
    // come from the file.
    currency = owner("currency_manager");
    sound = owner("sound_manager");
    Owner* ads = owner("mobile_ads_manager");
    ASSERT_TRUE(currency->loaded->is_object());
    const auto& hints = (*currency->loaded)["amounts"]["hints"];
    EXPECT_TRUE(hints.is_number_integer());
    EXPECT_EQ(hints.get<int>(), 3);
    EXPECT_TRUE((*sound->loaded)["is_music_on"].is_boolean());
    EXPECT_EQ((*sound->loaded)["is_music_on"], true);
    EXPECT_EQ((*sound->loaded)["is_sound_effects_on"], false);
    EXPECT_TRUE(ads->loaded->is_null()) << "a section missing from the file";
}

TEST_F(SaveManagerTest, TheFileIsReadOnceAndTheCachedTreeOutlivesLaterSaves) {
    writeSave(kCurrencyAndSound);
    SaveManager* saves = manager();
    Owner* currency = owner("currency_manager", kCurrency);
    // The data changes after the section was loaded, so the pause saves hints as 9 while LoadSave
    // still answers 3 from the tree read at the start.
    currency->data = SaveMap{{"amounts", SaveMap{{"hints", 9}}}};
    pause();
    EXPECT_EQ(saves->LoadSave("currency_manager")["amounts"]["hints"], 3) << "not read again after the save";
    EXPECT_TRUE(saves->LoadSave("nobody").is_null());
}

TEST_F(SaveManagerTest, ADeeplyNestedSectionIsReadInPlace) {
    // As deep as the JSON depth limit allows, the root object included.
    constexpr int kDepth = engine::limits::kJsonDepth.value - 1;
    std::string deep;
    // Each round opens one more object under the key n, and the matching braces are appended
    // afterwards. A depth of 2 would give {"n":{"n":1}}.
    for (int i = 0; i < kDepth; ++i) deep += R"({"n":)";
    deep += "1";
    deep.append(kDepth, '}');
    writeSave(R"({"deep":)" + deep + R"(,"currency_manager":{"amounts":{"hints":3}}})");
    SaveManager* saves = manager();
    Owner* nested = owner("deep");
    Owner* currency = owner("currency_manager");

    // Compares addresses, not values: a deep section must be handed out by reference, without
    // copying the nested tree.
    EXPECT_EQ(nested->loaded, &saves->LoadSave("deep")) << "every read hands out the same node";
    const nlohmann::json* node = nested->loaded;
    int depth = 0;
    // Steps down one object per round and stops at the number 1, so depth ends as the count of
    // nested objects, equal to kDepth.
    for (; node->is_object(); ++depth) node = &(*node)["n"];
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(*node, 1);
    EXPECT_EQ((*currency->loaded)["amounts"]["hints"], 3) << "the other sections read as usual";
}

// All four cases share one data folder and nothing removes the copies between rounds. Each damaged
// file therefore has to get the next free name: .damaged, then .damaged.2, .damaged.3 and
// .damaged.4.
TEST_F(SaveManagerTest, AnUnreadableFileIsKeptAsideAndStartingValuesAreUsed) {
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not UTF-8", "\xff\xfe{"},
        {"not JSON", "plain text"},
        {"a JSON text that was never scrambled", kCurrencyAndSound},
        // 200,000 nested arrays in one section: deeper than the JSON depth limit.
        {"maxJsonDepth",
         *Quillon::Utilities::EncryptDecrypt(
             R"({"game_manager":)" + std::string(200000, '[') + std::string(200000, ']') + "}", SaveManager::key)},
    };
    // Writing through a plain ofstream does not create folders, so the data folder has to exist
    // before the first raw write.
    std::filesystem::create_directories(dir_ / "data");
    std::vector<std::filesystem::path> kept = {dir_ / "data/save.txt.damaged", dir_ / "data/save.txt.damaged.2",
                                               dir_ / "data/save.txt.damaged.3", dir_ / "data/save.txt.damaged.4"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A new run is needed for each case because a manager reads its file only once. The bad
        // bytes go in before the new manager exists, and the log is cleared so each count covers
        // one round.
        restart();
        writeRaw(file(), cases[i].bytes);
        logs.clear();
        manager();
        Owner* currency = owner("currency_manager", kCurrency);
        EXPECT_TRUE(currency->loaded->is_null()) << cases[i].what;
        EXPECT_EQ(count(Level::Error, "kept as " + kept[i].string()), 1) << cases[i].what;
        if (i == 3) {
            EXPECT_EQ(count(Level::Error, "over the limit maxJsonDepth"), 1);
        }
        EXPECT_EQ(readRaw(kept[i]), cases[i].bytes) << cases[i].what;
        pause();
        // The pause after a failed read writes a fresh, readable save.txt from the starting
        // values; the damaged bytes live on only in the kept copy.
        EXPECT_EQ(plainSave(), R"({"currency_manager":{"amounts":{"hints":3}}})") << cases[i].what;
    }
    EXPECT_EQ(readRaw(kept[0]), cases[0].bytes) << "an earlier copy is never replaced";
}

TEST_F(SaveManagerTest, SectionsNoSaveableClaimsAreWrittenBackAsTheyWereRead) {
    // Another scene's owners: progress with texts the writer has to escape, a
    // section that is not an object, and one whose owner has no manager here.
    const std::string others =
        R"("game_manager":{"awarded":"a\"b;c\\d","levels":[{"data":{"colored_regions":"1;2","is_completed":false},)"
        R"("key":"Levels/a"}],"unlocked":""},"mobile_ads_manager":{"consent_status":1},"z_flag":true)";
    struct Case {
        const char* what;
        bool withOwner;  // a saveable of this scene asks for its section before the save
    } cases[] = {{"an owner asked for its section", true}, {"nobody asked before the save", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        writeSave(R"({"currency_manager":{"amounts":{"hints":3}},)" + others + "}");
        manager();
        // The owner's data moves to 8 after it has read 3, so the saved text tells the owner's
        // value from the one in the file. Without an owner nothing is loaded before the pause, and
        // the save must still carry over every section on disk.
        if (c.withOwner) owner("currency_manager", kCurrency)->data = SaveMap{{"amounts", SaveMap{{"hints", 8}}}};
        pause();
        const std::string mine = c.withOwner ? R"("currency_manager":{"amounts":{"hints":8}})"
                                             : R"("currency_manager":{"amounts":{"hints":3}})";
        EXPECT_EQ(plainSave(), "{" + mine + "," + others + "}") << "registered first, then the file's in file order";
        EXPECT_TRUE(lines(Level::Error).empty());
    }
}

// The twins hold different data under one id, so writing either would lose the other. The whole
// save is given up, not just that section, and the file keeps its earlier bytes.
TEST_F(SaveManagerTest, TwoSaveablesWithOneIdStopTheSaveAndLeaveTheFile) {
    writeSave(kCurrencyAndSound);
    const std::string before = readRaw(file());
    manager();
    owner("currency_manager", kCurrency);
    Owner* twin = owner("currency_manager", kSound);
    (void)twin;
    pause();
    EXPECT_EQ(readRaw(file()), before);
    EXPECT_EQ(count(Level::Error, "\"currency_manager\""), 1);
    EXPECT_EQ(count(Level::Error, "not written"), 1);
}

// A section of a destroyed saveable stays at what the manager last knew. Currency is changed to 5
// but goes before any save, so the 3 from the file remains; game is saved as [1,2,3], changed to
// [9] and then destroyed, so [1,2,3] remains.
TEST_F(SaveManagerTest, ASaveableDestroyedBeforeTheManagerKeepsItsSection) {
    writeSave(R"({"game_manager":{"levels":[1,2]},"currency_manager":{"amounts":{"hints":3}}})");
    engine::Object& managerObject = object("SaveManager");
    managerObject.addComponent<SaveManager>();
    Owner* game = owner("game_manager");
    Owner* currency = owner("currency_manager");
    Owner* sound = owner("sound_manager", kSound);
    game->data = SaveMap{{"levels", Quillon::SaveList{1, 2, 3}}};
    currency->data = SaveMap{{"amounts", SaveMap{{"hints", 5}}}};
    frames(1);

    // The currency goes before it was ever saved; the game after one save and a later change.
    rt().destroy(currency->object());
    frames(1);
    pause();
    game->data = SaveMap{{"levels", Quillon::SaveList{9}}};
    rt().destroy(game->object());
    frames(1);
    sound->data = SaveMap{{"is_music_on", false}};
    // Destroying the manager writes the file too: is_music_on turned false after the last pause,
    // so only this later write can have stored it.
    rt().destroy(managerObject);
    frames(1);
    EXPECT_EQ(plainSave(), R"({"game_manager":{"levels":[1,2,3]},"currency_manager":{"amounts":{"hints":3}},)"
                           R"("sound_manager":{"is_music_on":false}})");
    EXPECT_TRUE(lines(Level::Error).empty());
}

TEST_F(SaveManagerTest, ALaterSaveableTakesOverTheIdOfADestroyedOne) {
    manager();
    Owner* old = owner("game_manager", SaveMap{{"v", 1}});
    pause();
    // The resume that follows runs the frame in which the object really goes away. The new owner
    // can then use the same id without being taken for a duplicate, which would have stopped the
    // save and logged an error.
    rt().destroy(old->object());
    pause(false);
    owner("game_manager", SaveMap{{"v", 2}});
    pause();
    EXPECT_EQ(plainSave(), R"({"game_manager":{"v":2}})");
    EXPECT_TRUE(lines(Level::Error).empty());
}

TEST_F(SaveManagerTest, AppExitSavesWhatTheSaveablesHoldEvenWhenTheyAreTornDownFirst) {
    // First in the tree, so torn down before the manager; it wakes once the manager exists.
    engine::Object& gameObject = object("game_manager");
    // Creating the object first fixes its place in the tree, and keeping it inactive delays
    // awake() until there is a manager to register with.
    gameObject.setActive(false);
    Owner* game = gameObject.addComponent<Owner>("game_manager", SaveMap{{"v", 1}});
    manager();
    gameObject.setActive(true);
    frames(1);
    game->data = SaveMap{{"v", 4}};
    // Ends the run with no pause before it. The file must hold 4, the value at exit, not the 1 the
    // owner woke with, although the owner is torn down before the manager.
    rt_.reset();
    EXPECT_EQ(plainSave(), R"({"game_manager":{"v":4}})");
}

TEST_F(SaveManagerTest, AManagerNamingItsOwnFileLeavesSaveTxtAloneAndABadNameFallsBackToIt) {
    writeSave(kCurrencyAndSound);
    const std::string before = readRaw(file());
    SaveManager* saves = manager();
    // Set after the manager woke but before an owner asks for its section, which is early enough
    // because the file is first read on that request.
    saves->fileName = "gallery_save.txt";
    Owner* currency = owner("currency_manager", kCurrency);
    EXPECT_TRUE(currency->loaded->is_null()) << "save.txt is not read";
    pause();
    EXPECT_EQ(readRaw(file()), before);
    // EncryptDecrypt with the same key works in both directions: the tests use it to scramble the
    // files they write and to read back those the manager wrote.
    EXPECT_EQ(*Quillon::Utilities::EncryptDecrypt(readRaw(dir_ / "data/gallery_save.txt"), SaveManager::key),
              R"({"currency_manager":{"amounts":{"hints":3}}})");

    for (const char* bad : {"", ".", "..", "../save.txt", "sub/save.txt", "sub\\save.txt"}) {
        restart();
        logs.clear();
        engine::Object& holder = object("SaveManager");
        // An inactive holder lets the bad name be set before the manager wakes. The path must then
        // fall back to save.txt, so no name can lead out of the data folder or into a subfolder.
        holder.setActive(false);
        SaveManager* named = holder.addComponent<SaveManager>();
        named->fileName = bad;
        holder.setActive(true);
        EXPECT_EQ(named->SaveFilePath(), (dir_ / "data").string() + "/save.txt") << bad;
        EXPECT_EQ(count(Level::Error, "is not a plain file name"), 1) << bad;
    }
}
