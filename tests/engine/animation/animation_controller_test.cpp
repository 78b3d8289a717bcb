/*
 * Checks how controller files are decoded: what a good file turns into, and which message a bad
 * one gives. The plain tests feed text straight to the decoder through parse(), while the last one
 * goes through the resource loader to see the path and the log line that it adds. Errors are
 * compared by a part of their text, so the wording in the tables is tied to the decoder's
 * messages.
 */
#include "engine/animation/animator_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/runtime_fixture.h"

using engine::AnimatedProperty;
using engine::AnimatorController;

namespace {

// Returns null on failure and leaves the reason in error.
std::shared_ptr<AnimatorController> parse(const std::string& text, std::string& error) {
    return AnimatorController::decode(std::vector<std::uint8_t>(text.begin(), text.end()), error);
}

// The example of docs/animation-format.md.
const char* kDocExample = R"({
  "defaultClip": "dance",
  "clips": [
    {
      "name": "dance",
      "length": 2.0,
      "loop": true,
      "curves": [
        { "path": "",       "property": "anchoredPosition.y", "keys": [[0, 0, 0, 0], [0.5, 40], [1.0, 0]] },
        { "path": "",       "property": "localScale.x",       "keys": [[0, 1], [0.25, 1.08], [0.5, 1]] },
        { "path": "Body",   "property": "rotation",           "keys": [[0, -6], [1, 6], [2, -6]] },
        { "path": "Image1", "property": "active",             "keys": [[0, 1], [0.5, 0], [1.5, 1]] },
        { "path": "Image2", "property": "color.a",            "keys": [[0, 1], [1, 0.5]] },
        { "path": "Face",   "property": "sprite",             "keys": [[0, "1_Karakterler/7/2_1"], [1, "1_Karakterler/7/2_2"]] }
      ]
    },
    { "name": "wave", "curves": [ { "property": "rotation", "keys": [[0, 0], [0.75, 30, 4]] } ] }
  ]
})";

}  // namespace

// Walks through the sample clip by clip. It covers both ways of giving tangents, the stepped and
// sprite curves, and a clip that leaves out its length, loop flag and path.
TEST(AnimatorControllerTest, ReadsTheDocumentedExample) {
    std::string error;
    auto c = parse(kDocExample, error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->defaultClip, "dance");
    ASSERT_EQ(c->clips.size(), 2u);
    const auto& dance = c->clips[0];
    EXPECT_EQ(dance.length, 2.0f);
    EXPECT_TRUE(dance.loop);
    ASSERT_EQ(dance.curves.size(), 6u);
    EXPECT_EQ(dance.curves[2].path, "Body");
    EXPECT_EQ(dance.curves[2].property, AnimatedProperty::Rotation);

    // Given tangents are kept; a key without tangents gets the smooth one
    // (flat at the ends, neighbour slope inside).
    const auto& y = dance.curves[0].curve.keys();
    EXPECT_EQ(y[0].outTangent, 0);
    EXPECT_EQ(y[1].inTangent, 0);  // (0 - 0) / (1 - 0)
    const auto& sx = dance.curves[1].curve.keys();
    EXPECT_FLOAT_EQ(sx[1].outTangent, 0.0f);
    // The keys at 0 and 1 both get flat tangents, so the curve eases evenly from -6 to 6 and
    // crosses 0 halfway.
    EXPECT_FLOAT_EQ(dance.curves[2].curve.evaluate(0.5f), 0.0f);

    // Stepping follows from the property: "active" holds its value up to the next key and changes
    // exactly on it, while "color.a" is blended.
    EXPECT_TRUE(dance.curves[3].curve.stepped);
    EXPECT_FLOAT_EQ(dance.curves[3].curve.evaluate(0.49f), 1);
    EXPECT_FLOAT_EQ(dance.curves[3].curve.evaluate(0.5f), 0);
    EXPECT_FALSE(dance.curves[4].curve.stepped);

    // A sprite curve keeps its pictures in a list of its own. spriteIndexAt gives the last key at
    // or before the time, so 0.99 is still key 0 and 1.0 is already key 1.
    ASSERT_EQ(dance.curves[5].sprites.size(), 2u);
    EXPECT_EQ(dance.curves[5].sprites[1].picture, "1_Karakterler/7/2_2");
    EXPECT_EQ(dance.curves[5].spriteIndexAt(0.99f), 0);
    EXPECT_EQ(dance.curves[5].spriteIndexAt(1.0f), 1);

    // No length: the clip lasts until its last key; a lone tangent serves both sides.
    const auto& wave = c->clips[1];
    EXPECT_FLOAT_EQ(wave.length, 0.75f);
    EXPECT_FALSE(wave.loop);
    EXPECT_EQ(wave.curves[0].path, "");
    // The key [0.75, 30, 4] has three entries, so its 4 is used as both the in and the out
    // tangent.
    EXPECT_EQ(wave.curves[0].curve.keys()[1].inTangent, 4);
    EXPECT_EQ(wave.curves[0].curve.keys()[1].outTangent, 4);
}

// With no "defaultClip" in the file the first clip is taken, and looking up an unknown name gives
// null. Clips without any curves are valid as long as they have a length.
TEST(AnimatorControllerTest, DefaultClipIsTheFirstWhenNotNamed) {
    std::string error;
    auto c = parse(R"({"clips": [{"name": "a", "length": 1}, {"name": "b", "length": 1}]})", error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->defaultClipOrFirst()->name, "a");
    EXPECT_EQ(c->find("b")->name, "b");
    EXPECT_EQ(c->find("c"), nullptr);
}

// Every entry must be refused with a message that leads to the spot. Clips, curves and keys are
// counted from 1 in these messages, unlike the indexes in code.
TEST(AnimatorControllerTest, RejectsBadFilesWithAnErrorThatSaysWhere) {
    struct Bad {
        const char* text;
        const char* error;  // part of the expected message
    };
    // Opens a clip and its curve list and leaves both unclosed; the loop over curveCases adds one
    // curve and the closing brackets.
    const std::string clip = R"({"name": "a", "length": 1, "curves": [)";
    // Faults outside the curves. Unknown keys are errors, which is how a misspelt "lenght" gets
    // noticed, and "2" in quotes isn't taken as a number. A clip with neither length nor curves is
    // refused because there is no last key to take the length from, as happens for "wave" above.
    const Bad cases[] = {
        {"{ not json", "not valid JSON"},
        {"[]", "one JSON object"},
        {"{}", "\"clips\" must be a non-empty list"},
        {R"({"clips": [], "defaultClip": "a"})", "\"clips\" must be a non-empty list"},
        {R"({"clips": [{"name": "a", "length": 1}], "speed": 2})", "the controller: unknown key 'speed'"},
        {R"({"clips": [{"length": 1}]})", "clip 1: \"name\" must be a non-empty text"},
        {R"({"clips": [{"name": "a", "length": 1}, {"name": "a", "length": 2}]})", "two clips are named 'a'"},
        {R"({"clips": [{"name": "a", "length": 0}]})", "clip 'a': \"length\" must be more than 0"},
        {R"({"clips": [{"name": "a", "length": "2"}]})", "clip 'a': \"length\" must be a number"},
        {R"({"clips": [{"name": "a"}]})", "clip 'a': \"length\" is missing"},
        {R"({"clips": [{"name": "a", "length": 1, "loop": "yes"}]})", "clip 'a': \"loop\" must be true or false"},
        {R"({"clips": [{"name": "a", "length": 1, "lenght": 2}]})", "clip 'a': unknown key 'lenght'"},
        {R"({"clips": [{"name": "a", "length": 1, "curves": {}}]})", "clip 'a': \"curves\" must be a list"},
        {R"({"clips": [{"name": "a", "length": 1}], "defaultClip": "b"})", "\"defaultClip\" names no clip: 'b'"},
    };
    // Faults inside one curve. Once its path and property have been read, the message names both;
    // before that it has just the clip and the curve number. Key times must strictly rise, so a
    // repeated time fails like an earlier one. A number key has two to four entries, a sprite key
    // exactly two.
    const Bad curveCases[] = {
        {R"({"path": "Body", "keys": [[0, 1]]})", "clip 'a', curve 1: \"property\" is missing"},
        {R"({"path": "Body", "property": "scale", "keys": [[0, 1]]})",
         "clip 'a', curve 1 (path 'Body', property 'scale'): unknown property"},
        {R"({"path": 3, "property": "rotation", "keys": [[0, 1]]})", "clip 'a', curve 1: \"path\" must be a text"},
        {R"({"property": "rotation", "keys": []})",
         "curve 1 (path '', property 'rotation'): \"keys\" must be a non-empty list"},
        {R"({"property": "rotation", "keys": [[0, 1, 2, 3, 4]]})", "property 'rotation'): key 1 must be [time, value]"},
        {R"({"property": "rotation", "keys": [[0]]})", "key 1 must be"},
        {R"({"property": "rotation", "keys": [[0, 1], [1, 2], [0.5, 3]]})",
         "key 3: time 0.5 is not after the previous key's 1"},
        {R"({"property": "rotation", "keys": [[0, 1], [0, 2]]})", "key 2: time 0 is not after"},
        {R"({"property": "rotation", "keys": [["0", 1]]})", "key 1: the time must be a number"},
        {R"({"property": "color.a", "keys": [[0, "1"]]})", "property 'color.a'): key 1: the value must be a number"},
        {R"({"property": "rotation", "keys": [[0, 1, "flat"]]})", "key 1: the in tangent must be a number"},
        {R"({"property": "rotation", "keys": [[0, 1, 0, null]]})", "key 1: the out tangent must be a number"},
        {R"({"property": "sprite", "keys": [[0, 3]]})",
         "property 'sprite'): key 1: the picture must be a resource path"},
        {R"({"property": "sprite", "keys": [[0, "A", 1, 1]]})", "key 1 must be [time, picture]"},
        {R"({"property": "rotation", "keys": [[0, 1]], "curve": "ease"})", "clip 'a', curve 1: unknown key 'curve'"},
        {R"(7)", "clip 'a', curve 1: must be an object"},
    };
    // The error string starts empty for each case, so text left from an earlier case can't satisfy
    // the search.
    auto check = [](const std::string& text, const char* expected) {
        std::string error;
        EXPECT_FALSE(parse(text, error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << "input: " << text << "\nerror: " << error;
    };
    for (auto& b : cases) check(b.text, b.error);
    // The added "]}]}" closes, in order, the curve list, the clip, the clip list and the whole
    // object.
    for (auto& b : curveCases) check(R"({"clips": [)" + clip + b.text + "]}]}", b.error);
}

// Loading by path needs a runtime with a resource folder, which the plain tests above do without.
class AnimatorControllerResourceTest : public enginetest::RuntimeTest {};

// Paths are given without ".anim.json", and resourcePath() returns them in that form. The log line
// names the real file, with its ending, so that it can be found on disk.
TEST_F(AnimatorControllerResourceTest, LoadsByResourcePathAndLogsTheFileOfABadOne) {
    writeResource("Animations/Clips/12.anim.json", R"({"clips": [{"name": "dance", "length": 2, "loop": true}]})");
    writeResource("Animations/Clips/13.anim.json",
                  R"({"clips": [{"name": "dance", "length": 2, "curves": [{"property": "spin", "keys": [[0, 1]]}]}]})");
    auto good = rt().resources().load<AnimatorController>("Animations/Clips/12");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->resourcePath(), "Animations/Clips/12");
    EXPECT_EQ(good->clips[0].name, "dance");

    std::vector<std::string> errors;
    int id = engine::log::addListener([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    // The loader returns null for a bad file; the reason goes to the log, as load() has no error
    // argument.
    EXPECT_FALSE(rt().resources().load<AnimatorController>("Animations/Clips/13"));
    // Must come before the ASSERT below, which leaves the test on failure and would leave a
    // listener pointing at a dead vector.
    engine::log::removeListener(id);
    // Exactly one line: the file name and the decoder's message must arrive together, not as two
    // errors.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("13.anim.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("clip 'dance', curve 1 (path '', property 'spin')"), std::string::npos) << errors[0];
}
