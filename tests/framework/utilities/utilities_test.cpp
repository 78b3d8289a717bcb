/*
 * Checks helpers for grid sizing, pointer position, canvas lookup, JSON writing and text
 * scrambling. The first three need objects or frames and so run on the framework fixture, while
 * the others are plain calls on values. The scrambling tests treat the key as an XOR over UTF-16
 * code units: one test checks what this key does to each unit, and the next relies on that when it
 * scrambles a text twice to get it back.
 */
#include "framework/utilities/utilities.h"

#include <nlohmann/json.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "framework/framework_fixture.h"
#include "framework/save/save_manager.h"

using Quillon::SaveList;
using Quillon::SaveMap;
using Quillon::Utilities;

class UtilitiesTest : public fwtest::FrameworkTest {};

TEST_F(UtilitiesTest, SetGridCellSizeFillsTheConstrainedAxisWithSquareCells) {
    struct Case {
        engine::GridLayoutGroup::Constraint constraint;
        float expected;
    } cases[] = {
        // Width 1000, padding 20 + 20, spacing 10, 4 columns: (1000 - (30 + 40)) / 4.
        {engine::GridLayoutGroup::Constraint::FixedColumnCount, 232.5f},
        // Every other constraint uses the height 600, padding 5 + 15, spacing 8: (600 - (24 + 20)) / 4.
        {engine::GridLayoutGroup::Constraint::FixedRowCount, 139.f},
        {engine::GridLayoutGroup::Constraint::Flexible, 139.f},
    };
    for (const auto& c : cases) {
        auto& o = object("Grid");
        o.rect().sizeDelta = {1000, 600};
        auto* grid = o.addComponent<engine::GridLayoutGroup>();
        grid->padding = {20, 20, 5, 15};
        grid->spacing = {10, 8};
        grid->constraint = c.constraint;
        // The count is 4 for Flexible too, since there it still serves as the divisor.
        grid->constraintCount = 4;
        Utilities::SetGridCellSize(*grid);
        // Exact comparison works because 232.5 and 139 have exact float values.
        EXPECT_EQ(grid->cellSize, (engine::Vec2{c.expected, c.expected})) << static_cast<int>(c.constraint);
    }
}

TEST_F(UtilitiesTest, SetGridCellSizeWithNoCountKeepsTheCellSize) {
    auto* grid = object("Grid").addComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // A count of zero would be the divisor, so the size has to be left alone. The starting size of
    // 50 x 60 is not square, so any computed square size would show.
    grid->constraintCount = 0;
    grid->cellSize = {50, 60};
    Utilities::SetGridCellSize(*grid);
    EXPECT_EQ(grid->cellSize, (engine::Vec2{50, 60}));
}

TEST_F(UtilitiesTest, MousePositionIsTheFirstFingerDownAndZeroOnceAllAreUp) {
    using T = platform::WindowEvent::Type;
    EXPECT_EQ(Utilities::MousePosition(), (engine::Vec2{0, 0}));
    // Both fingers go down within one frame, and finger 3 wins because its event came first.
    rt().injectEvent({T::PointerDown, 3, 300, 400});
    rt().injectEvent({T::PointerDown, 5, 10, 20});
    frames(1);
    EXPECT_EQ(Utilities::MousePosition(), (engine::Vec2{300, 400}));
    // Finger 3 lifts at (310, 410), but the position passes to finger 5, which is still held, and
    // not to the point of release.
    rt().injectEvent({T::PointerUp, 3, 310, 410});
    frames(1);
    EXPECT_EQ(Utilities::MousePosition(), (engine::Vec2{10, 20}));
    rt().injectEvent({T::PointerUp, 5, 10, 20});
    frames(1);
    EXPECT_EQ(Utilities::MousePosition(), (engine::Vec2{0, 0})) << "not the last touch position";
}

TEST_F(UtilitiesTest, GetCanvasIsTheNearestCanvasAndTheCameraIsTheCanvasThatDraws) {
    auto& root = object("Canvas");
    auto* top = root.addComponent<engine::Canvas>();
    auto& nested = root.createChild("Nested");
    auto* inner = nested.addComponent<engine::Canvas>();
    auto& leaf = nested.createChild("Leaf");
    auto& loose = object("Loose");

    EXPECT_EQ(Utilities::GetCanvas(leaf), inner);
    EXPECT_EQ(Utilities::GetCanvas(root), top);
    EXPECT_EQ(Utilities::GetCanvas(loose), nullptr);
    // The nearest canvas of the leaf is the nested one, but the nested one is drawn by the canvas
    // above it, so the two lookups differ.
    EXPECT_EQ(Utilities::GetCanvasCamera(leaf), top);
    EXPECT_EQ(Utilities::GetCanvasCamera(loose), nullptr);
}

TEST(JsonWriterTest, WritesCompactJsonInMapOrder) {
    SaveMap inner{{"hints", 3}};
    SaveMap root;
    root.add("currency_manager", SaveMap{{"amounts", inner}});
    root.add("sound_manager", SaveMap{{"is_music_on", true}, {"is_sound_effects_on", false}});
    // "list" is added last and written last, although it sorts before "sound_manager": the map
    // keeps insertion order. A single char is written as a string of one letter.
    root.add("list", SaveList{1, -20, "a", 'c', SaveList{}, SaveMap{}});
    const std::string plain =
        R"({"currency_manager":{"amounts":{"hints":3}},"sound_manager":{"is_music_on":true,"is_sound_effects_on":false},)"
        R"("list":[1,-20,"a","c",[],{}]})";
    EXPECT_EQ(Utilities::ConvertToJsonString(root, false), plain);
    // With the flag set, each quote gets a backslash, so the result can be placed inside another
    // JSON string.
    EXPECT_EQ(Utilities::ConvertToJsonString(SaveMap{{"a", "b"}, {"n", 1}}, true), R"({\"a\":\"b\",\"n\":1})");
    EXPECT_EQ(Utilities::ConvertToJsonString(Quillon::SaveValue(SaveList{}), false), "[]");
}

TEST(JsonWriterTest, EscapesQuotesBackslashesAndControlCharactersInTextsAndKeys) {
    // The length 6 is passed because the text holds a zero character, where a plain C string would
    // end.
    const std::string texts[] = {"say \"hi\"", "C:\\dir", "line\nbreak\ttab", std::string("nul\0x\x1f", 6), "ğüş"};
    for (const auto& t : texts) {
        SaveMap m{{t, t}};
        const std::string plain = Utilities::ConvertToJsonString(m, false);
        // A separate JSON library reads the output back, so the writer is not checked against its
        // own idea of escaping.
        auto parsed = nlohmann::json::parse(plain);
        ASSERT_TRUE(parsed.contains(t)) << plain;
        EXPECT_EQ(parsed[t], t) << plain;
        // The quote-escaped form is the content of a JSON string holding the plain form.
        const std::string quoted = Utilities::ConvertToJsonString(m, true);
        EXPECT_EQ(nlohmann::json::parse("\"" + quoted + "\"").get<std::string>(), plain) << quoted;
    }
}

TEST(ScrambleTest, KeyKeepsEveryCodeUnitOutsideOrInsideTheSurrogateRange) {
    const int key = Quillon::SaveManager::key;
    // XOR with zero would leave every text as it is.
    ASSERT_NE(key & 0xFFFF, 0);
    auto isSurrogate = [](unsigned u) { return u >= 0xD800 && u <= 0xDFFF; };
    auto isHigh = [](unsigned u) { return u >= 0xD800 && u <= 0xDBFF; };
    for (unsigned u = 0; u <= 0xFFFF; ++u) {
        const unsigned s = u ^ static_cast<unsigned>(key & 0xFFFF);
        // If a normal unit became a surrogate, or the other way round, the scrambled text could
        // hold half a pair, which UTF-8 cannot encode. The loop tries all 65536 units.
        ASSERT_EQ(isSurrogate(s), isSurrogate(u)) << std::hex << u;
        if (isSurrogate(u)) {
            // High has to stay high and low stay low, so that a pair keeps its order and remains
            // valid.
            ASSERT_EQ(isHigh(s), isHigh(u)) << std::hex << u;
        }
    }
}

TEST(ScrambleTest, EncryptDecryptIsItsOwnInverseAndKeepsTheLength) {
    const int key = Quillon::SaveManager::key;
    // Every BMP character outside the surrogates, plus characters beyond it (surrogate pairs).
    std::u16string all;
    for (unsigned u = 0; u <= 0xFFFF; ++u)
        if (u < 0xD800 || u > 0xDFFF) all.push_back(static_cast<char16_t>(u));
    all += u"\U0001F3A8\U0010FFFF";
    const std::u16string once = Utilities::EncryptDecrypt(std::u16string_view(all), key);
    // The length is kept in UTF-16 units. In UTF-8 the byte count can differ, because a scrambled
    // character may need more or fewer bytes.
    EXPECT_EQ(once.size(), all.size());
    EXPECT_NE(once, all);
    EXPECT_EQ(Utilities::EncryptDecrypt(std::u16string_view(once), key), all);

    const std::string text = R"({"game_manager":{"name":"Ağaç 🎨"}})";
    // The overload for UTF-8 text returns an optional, so the result is checked before it is read.
    auto scrambled = Utilities::EncryptDecrypt(text, key);
    ASSERT_TRUE(scrambled);
    EXPECT_NE(*scrambled, text);
    auto back = Utilities::EncryptDecrypt(*scrambled, key);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, text);
}

// The overlong case spells "/" in two bytes, which UTF-8 forbids. In the last case 0x0041 XOR
// 0xD800 gives 0xD841, a high surrogate with no low one after it, so valid input can fail as well.
TEST(ScrambleTest, TextsUtf8CannotHoldGiveNoResult) {
    EXPECT_FALSE(Utilities::EncryptDecrypt(std::string_view("ab\xff"), Quillon::SaveManager::key)) << "bad byte";
    EXPECT_FALSE(Utilities::EncryptDecrypt(std::string_view("\xc0\xaf"), Quillon::SaveManager::key)) << "overlong";
    // A key that turns 'A' into a lone surrogate.
    EXPECT_FALSE(Utilities::EncryptDecrypt(std::string_view("A"), 0xD800));
}
