/*
 * Tests parseCharacterTable in two ways: against the shipped character table and against short
 * JSON texts written here. The ShippedTable fixture reads and parses the real file before each
 * test, and its tests pin down counts and ranges that change whenever the data does. The inline
 * texts cover the accepted forms of a number list, then a table of faulty inputs is run as one
 * parameterized test. Each faulty input must return no table and give a message that locates the
 * fault.
 */
#include "core/character_table_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

namespace {

using core::CharacterEntry;
using core::parseCharacterTable;

// Reads in binary mode so the bytes reach the parser unchanged. A file that cannot be opened
// yields an empty string, which SetUp() reports as missing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// How many characters have a list of each length.
std::map<size_t, int> lengthHistogram(const std::vector<CharacterEntry>& table,
                                      std::vector<int> CharacterEntry::*list) {
    // Only lengths that occur get an entry, so an expected map must not list a length with a count
    // of 0.
    std::map<size_t, int> counts;
    for (const auto& c : table) ++counts[(c.*list).size()];
    return counts;
}

class ShippedTable : public ::testing::Test {
protected:
    void SetUp() override {
        std::string text = readFile(SC_RESOURCES_DIR "/Data/KarakterBilgileri.json");
        ASSERT_FALSE(text.empty()) << "table file missing";
        std::string error;
        auto parsed = parseCharacterTable(text, error);
        // A fatal failure in SetUp() makes the test framework skip the test body, so the tests can
        // rely on a parsed table.
        ASSERT_TRUE(parsed) << error;
        table = std::move(*parsed);
    }
    std::vector<CharacterEntry> table;
};

TEST_F(ShippedTable, Has112NumberedCharactersWithDistinctNames) {
    ASSERT_EQ(table.size(), 112u);
    std::set<std::string> names;
    for (size_t i = 0; i < table.size(); ++i) {
        // Numbers start at 1 and follow the file order, so the character at index 0 has ResimNo 1
        // and the last one 112.
        EXPECT_EQ(table[i].ResimNo, static_cast<int>(i + 1));
        EXPECT_FALSE(table[i].KarakterAdi.empty()) << "character " << i + 1;
        names.insert(table[i].KarakterAdi);
    }
    EXPECT_EQ(names.size(), 112u);
}

TEST_F(ShippedTable, SoundSetsHaveTheCatalogShape) {
    // The counts add up to all characters: 105 + 2 + 1 + 4 = 112.
    std::map<size_t, int> expected{{1, 105}, {2, 2}, {3, 1}, {6, 4}};
    EXPECT_EQ(lengthHistogram(table, &CharacterEntry::SesBaslangicNumaralari), expected);

    std::map<int, int> usersPerStart;  // start number -> characters using it
    for (const auto& c : table) {
        // The set drops repeats, so a size below that of the list means the character names the
        // same start twice. Counting from the set below also keeps one character from counting as
        // two users.
        std::set<int> own(c.SesBaslangicNumaralari.begin(), c.SesBaslangicNumaralari.end());
        EXPECT_EQ(own.size(), c.SesBaslangicNumaralari.size()) << "character " << c.ResimNo << " lists a set twice";
        for (int start : own) ++usersPerStart[start];
    }
    // The histogram above gives 105 + 2*2 + 3 + 4*6 = 136 uses, spread over 87 distinct starts.
    // The map is sorted by key, so its first and last entries are the lowest and highest start.
    EXPECT_EQ(usersPerStart.size(), 87u);
    EXPECT_EQ(usersPerStart.begin()->first, 1);
    EXPECT_EQ(usersPerStart.rbegin()->first, 341);
    int shared = static_cast<int>(
        std::count_if(usersPerStart.begin(), usersPerStart.end(), [](const auto& kv) { return kv.second > 1; }));
    // With 23 starts shared, the other 64 belong to one character each.
    EXPECT_EQ(shared, 23);
}

TEST_F(ShippedTable, MusicListsHaveTheCatalogShape) {
    std::map<size_t, int> expected{{1, 26}, {2, 3}, {3, 1}, {31, 82}};
    EXPECT_EQ(lengthHistogram(table, &CharacterEntry::MusicNumaralari), expected);

    // Filled with 1 to 31. A list of 31 entries must be exactly this run in this order, not just
    // any 31 tracks.
    std::vector<int> allTracks(31);
    std::iota(allTracks.begin(), allTracks.end(), 1);
    std::set<int> used;
    for (const auto& c : table) {
        if (c.MusicNumaralari.size() == 31) {
            EXPECT_EQ(c.MusicNumaralari, allTracks) << "character " << c.ResimNo;
        }
        used.insert(c.MusicNumaralari.begin(), c.MusicNumaralari.end());
    }
    EXPECT_EQ(*used.begin(), 1);
    EXPECT_EQ(*used.rbegin(), 32);
    // 32 distinct values between 1 and 32 leave no gap. Track 32 is outside the full run, so it
    // can only come from one of the shorter lists.
    EXPECT_EQ(used.size(), 32u);
}

TEST(CharacterTableReader, ReadsNumberArrayAndRunForms) {
    const char* text = R"({"characters":[
    {"ResimNo":1,"KarakterAdi":"Şapşik","SesBaslangicNumaralari":5,"MusicNumaralari":{"run":[3,6]}},
    {"ResimNo":2,"KarakterAdi":"Bo","SesBaslangicNumaralari":[9,1,9],"MusicNumaralari":[32]},
    {"ResimNo":3,"KarakterAdi":"Ün","SesBaslangicNumaralari":[],"MusicNumaralari":{"run":[7,7]},"extra":true}]})";
    // Starts with old text to prove that a successful parse clears the message.
    std::string error = "stale";
    auto table = parseCharacterTable(text, error);
    ASSERT_TRUE(table) << error;
    EXPECT_TRUE(error.empty());
    ASSERT_EQ(table->size(), 3u);
    EXPECT_EQ((*table)[0].KarakterAdi, "Şapşik");
    EXPECT_EQ((*table)[0].SesBaslangicNumaralari, std::vector<int>{5});
    // Both ends of a run are included: [3,6] becomes 3, 4, 5, 6, and [7,7] further down becomes
    // the single entry 7.
    EXPECT_EQ((*table)[0].MusicNumaralari, (std::vector<int>{3, 4, 5, 6}));
    // Order and repeats are kept as written; the parser neither sorts nor removes duplicates.
    EXPECT_EQ((*table)[1].SesBaslangicNumaralari, (std::vector<int>{9, 1, 9}));
    EXPECT_EQ((*table)[1].MusicNumaralari, std::vector<int>{32});
    // An empty sound list is accepted, while an empty music list is rejected in the MusicEmpty row
    // below. The unknown key "extra" in this entry does no harm either.
    EXPECT_TRUE((*table)[2].SesBaslangicNumaralari.empty());
    EXPECT_EQ((*table)[2].MusicNumaralari, std::vector<int>{7});
}

struct BadTable {
    const char* name;
    const char* json;
    const char* errorMentions;  // a part of the message that locates the fault
};

// One valid first entry, so the faults below are reported for the second one.
#define FIRST R"({"ResimNo":1,"KarakterAdi":"A","SesBaslangicNumaralari":1,"MusicNumaralari":1})"
// Both arguments must be string literals holding JSON, because they are joined with their
// neighbours at compile time. ENTRY2("0", "1") gives a second entry with sounds 0 and music 1.
#define ENTRY2(ses, music)                                                                        \
    R"({"characters":[)" FIRST R"(,{"ResimNo":2,"KarakterAdi":"B","SesBaslangicNumaralari":)" ses \
    R"(,"MusicNumaralari":)" music "}]}"

// Messages count entries from 0 but ResimNo from 1, so the second entry is "characters[1] (ResimNo
// 2)"; the ResimNo part is expected only once that number has been read and accepted.
// SoundTooLarge uses 2 to the power of 32, which would wrap to 0 in a 32-bit integer, so the
// message must quote the full value. RunHuge must be refused for its length instead of being
// expanded.
const BadTable kBadTables[] = {
    {"NotJson", R"({"characters":[)", "not valid JSON"},
    {"Empty", "", "not valid JSON"},
    {"RootNotObject", "[1,2]", "expected an object"},
    {"NoCharacters", R"({"karakterler":[]})", "\"characters\" is missing"},
    {"CharactersNotArray", R"({"characters":{}})", "characters: expected an array"},
    {"EntryNotObject", R"({"characters":[)" FIRST R"(,7]})", "characters[1]: expected an object"},
    {"MissingNumber", R"({"characters":[{"KarakterAdi":"A","SesBaslangicNumaralari":1,"MusicNumaralari":1}]})",
     "characters[0]: field \"ResimNo\" is missing"},
    {"NumberOutOfOrder",
     R"({"characters":[{"ResimNo":2,"KarakterAdi":"A","SesBaslangicNumaralari":1,"MusicNumaralari":1}]})",
     "characters[0].ResimNo: is 2, expected 1"},
    {"NumberIsText",
     R"({"characters":[{"ResimNo":"1","KarakterAdi":"A","SesBaslangicNumaralari":1,"MusicNumaralari":1}]})",
     "characters[0].ResimNo: expected a whole number"},
    {"NameMissing", R"({"characters":[)" FIRST R"(,{"ResimNo":2,"SesBaslangicNumaralari":1,"MusicNumaralari":1}]})",
     "characters[1] (ResimNo 2): field \"KarakterAdi\" is missing"},
    {"NameNotText",
     R"({"characters":[)" FIRST R"(,{"ResimNo":2,"KarakterAdi":5,"SesBaslangicNumaralari":1,"MusicNumaralari":1}]})",
     "(ResimNo 2).KarakterAdi: expected a text"},
    {"SoundsMissing", R"({"characters":[)" FIRST R"(,{"ResimNo":2,"KarakterAdi":"B","MusicNumaralari":1}]})",
     "(ResimNo 2): field \"SesBaslangicNumaralari\" is missing"},
    {"SoundIsText", ENTRY2(R"("5")", "1"), "(ResimNo 2).SesBaslangicNumaralari: expected a number, an array"},
    {"SoundIsBool", ENTRY2("true", "1"), "(ResimNo 2).SesBaslangicNumaralari: expected a number, an array"},
    {"SoundFraction", ENTRY2("[5, 2.5]", "1"), "(ResimNo 2).SesBaslangicNumaralari[1]: expected a whole number"},
    {"SoundZero", ENTRY2("0", "1"), "(ResimNo 2).SesBaslangicNumaralari: number 0 must be between 1"},
    {"SoundNegativeInArray", ENTRY2("[1,-4]", "1"), "SesBaslangicNumaralari[1]: number -4"},
    {"SoundTooLarge", ENTRY2("4294967296", "1"), "SesBaslangicNumaralari: number 4294967296 must be between 1"},
    {"MusicEmpty", ENTRY2("1", "[]"), "(ResimNo 2).MusicNumaralari: is empty"},
    {"RunBackwards", ENTRY2("1", R"({"run":[31,1]})"), "(ResimNo 2).MusicNumaralari.run: last 1 is before first 31"},
    {"RunOneNumber", ENTRY2("1", R"({"run":[1]})"), "MusicNumaralari.run: expected [first,last]"},
    {"RunNotArray", ENTRY2("1", R"({"run":5})"), "MusicNumaralari.run: expected [first,last]"},
    {"RunTextEnd", ENTRY2("1", R"({"run":[1,"31"]})"), "MusicNumaralari.run[1]: expected a whole number"},
    {"RunHuge", ENTRY2("1", R"({"run":[1,2000000000]})"), "MusicNumaralari.run: more than"},
    {"ObjectNotRun", ENTRY2(R"({"from":1,"to":4})", "1"), "SesBaslangicNumaralari: an object must be"},
    {"RunWithExtraKey", ENTRY2(R"({"run":[1,4],"step":2})", "1"), "SesBaslangicNumaralari: an object must be"},
};

class CharacterTableErrors : public ::testing::TestWithParam<BadTable> {};

TEST_P(CharacterTableErrors, RejectsWithMessageNamingEntryAndField) {
    const BadTable& bad = GetParam();
    std::string error;
    // Declared outside the assertion, which wraps its statement in a block of its own. Broken JSON
    // must come back as an empty optional, never as an exception.
    std::optional<std::vector<CharacterEntry>> table;
    ASSERT_NO_THROW(table = parseCharacterTable(bad.json, error));
    EXPECT_FALSE(table);
    // Only a part of the message is compared, so its wording can change around the place and
    // reason named in the row.
    EXPECT_NE(error.find(bad.errorMentions), std::string::npos) << "error was: " << error;
}

// The row name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(BadInputs, CharacterTableErrors, ::testing::ValuesIn(kBadTables),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
