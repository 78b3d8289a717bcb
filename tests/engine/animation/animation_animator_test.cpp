/*
 * Runs the Animator over a small scene, frame by frame, and reads back positions, colours, active
 * flags and textures. The fixture builds the stage and turns clip text into a controller; each
 * test then steps the runtime with frames(n). The first frame after an animator is added poses
 * time 0, so n frames show the clip at (n - 1) x 0.1 s, and later calls add to that. Checks on
 * stepped curves after the key at 0 sit about 0.1 s away from a key, where rounding in the summed
 * steps can't change the answer.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/animation_module.h"
#include "engine/log.h"
#include "engine/runtime_fixture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

using engine::Animator;
using engine::AnimatorController;
using engine::Object;

namespace {

// A graphic that draws nothing: something for colour curves to tint.
class Swatch : public engine::Graphic {
public:
    void draw(engine::UiDrawContext&) override {}
};

// The stage is Dancer with the children Body (holding Face), Image1 and Image2. Image1 starts
// inactive and Body has no graphic; the tests on active keys and on missing graphics depend on
// that.
class AnimatorTest : public enginetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        engine::installAnimationModule(rt());
        rt().time().targetFrameRate = 10;  // fixed steps of 0.1 s
        writeResource("scenes/Stage.json", R"({"objects": [{"name": "Dancer", "children": [
            {"name": "Body", "children": [{"name": "Face"}]},
            {"name": "Image1", "active": false},
            {"name": "Image2"}]}]})");
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow("Stage", error)) << error;
        dancer = rt().find("Dancer");
        ASSERT_TRUE(dancer);
        dancer->findPath("Image2")->addComponent<Swatch>();
        dancer->findPath("Body/Face")->addComponent<Swatch>();
    }
    // Takes one or more clip objects separated by commas, without the brackets around them. A
    // decoding error fails the test but doesn't stop it, and the caller then gets null.
    std::shared_ptr<AnimatorController> controller(const std::string& clips) {
        std::string text = R"({"clips": [)" + clips + "]}";
        std::string error;
        auto c = AnimatorController::decode(std::vector<std::uint8_t>(text.begin(), text.end()), error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    // Nothing here calls play(), so the clip that runs is the controller's default or, as none is
    // named, its first. The dancer owns the returned animator.
    Animator* animate(const std::string& clips) {
        auto* a = dancer->addComponent<Animator>();
        a->setController(controller(clips));
        return a;
    }
    // Paths start below the dancer, as in the clips: the face is "Body/Face", not "Face".
    Object* at(const std::string& path) { return dancer->findPath(path); }
    // A one-pixel picture of one grey level, written as a PNG resource.
    void writePicture(const std::string& path, std::uint8_t grey) {
        platform::Image image;
        image.width = image.height = 1;
        image.rgba = {grey, grey, grey, 255};
        std::vector<std::uint8_t> png;
        std::string error;
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(rt().encodePng(image, png, error)) << error;
        writeResource(path + ".png", std::string(png.begin(), png.end()));
    }
    // Not owned: the runtime owns the object, and the pointer is dead once a test destroys the
    // dancer.
    Object* dancer = nullptr;
};

}  // namespace

// A key is [time, value, in tangent, out tangent]. Tangents equal to the slope between two keys
// make the curve a straight line, so the expected values are simple: x climbs 20 in 2 s, slope 10,
// and stands at 5 after 0.5 s.
TEST_F(AnimatorTest, PosesEveryNumericPropertyAlongItsCurve) {
    animate(R"({"name": "move", "length": 2, "curves": [
        {"property": "anchoredPosition.x", "keys": [[0, 0, 10, 10], [2, 20, 10, 10]]},
        {"property": "anchoredPosition.y", "keys": [[0, 5, -5, -5], [2, -5, -5, -5]]},
        {"path": "Body", "property": "localScale.x", "keys": [[0, 1, 0.5, 0.5], [2, 2, 0.5, 0.5]]},
        {"path": "Body", "property": "localScale.y", "keys": [[0, 1, 1, 1], [2, 3, 1, 1]]},
        {"path": "Body", "property": "rotation", "keys": [[0, 0, 45, 45], [2, 90, 45, 45]]},
        {"path": "Image2", "property": "color.r", "keys": [[0, 1, -0.5, -0.5], [2, 0, -0.5, -0.5]]},
        {"path": "Image2", "property": "color.g", "keys": [[0, 0, 0.5, 0.5], [2, 1, 0.5, 0.5]]},
        {"path": "Image2", "property": "color.b", "keys": [[0, 0.2], [2, 0.2]]},
        {"path": "Body/Face", "property": "color.a", "keys": [[0, 1, -0.25, -0.25], [2, 0.5, -0.25, -0.25]]}]})");
    frames(1);  // the first frame poses time 0
    EXPECT_FLOAT_EQ(dancer->rect().anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(dancer->rect().anchoredPosition.y, 5);
    frames(5);  // 0.5 s in: a quarter of every line
    EXPECT_NEAR(dancer->rect().anchoredPosition.x, 5, 1e-4);
    EXPECT_NEAR(dancer->rect().anchoredPosition.y, 2.5, 1e-4);
    EXPECT_NEAR(at("Body")->rect().localScale.x, 1.25, 1e-4);
    EXPECT_NEAR(at("Body")->rect().localScale.y, 1.5, 1e-4);
    EXPECT_NEAR(at("Body")->rect().rotation, 22.5, 1e-3);
    auto* tint = at("Image2")->getComponent<Swatch>();
    EXPECT_NEAR(tint->color.r, 0.75, 1e-4);
    EXPECT_NEAR(tint->color.g, 0.25, 1e-4);
    EXPECT_NEAR(tint->color.b, 0.2, 1e-4);
    EXPECT_NEAR(tint->color.a, 1, 1e-6) << "only the named channels move";
    // 1 - 0.25 x 0.5 = 0.875. Face has its own Swatch, so its alpha is separate from the one on
    // Image2.
    EXPECT_NEAR(at("Body/Face")->getComponent<Swatch>()->color.a, 0.875, 1e-4);
}

TEST_F(AnimatorTest, ActiveKeysSwitchObjectsOnAndOffAtTheirTimes) {
    animate(R"({"name": "blink", "length": 2, "curves": [
        {"path": "Image1", "property": "active", "keys": [[0, 1], [0.5, 0], [1.5, 1]]},
        {"path": "Image2", "property": "active", "keys": [[0, 0], [1, 1]]}]})");
    frames(1);
    EXPECT_TRUE(at("Image1")->activeSelf()) << "switched on by the key at 0";
    EXPECT_FALSE(at("Image2")->activeSelf());
    frames(4);  // 0.4 s
    EXPECT_TRUE(at("Image1")->activeSelf());
    frames(2);  // 0.6 s
    EXPECT_FALSE(at("Image1")->activeSelf());
    frames(5);  // 1.1 s
    EXPECT_FALSE(at("Image1")->activeSelf());
    EXPECT_TRUE(at("Image2")->activeSelf());
    frames(5);  // 1.6 s
    EXPECT_TRUE(at("Image1")->activeSelf());
}

TEST_F(AnimatorTest, LoopingClipWrapsAndAClipThatDoesNotLoopHoldsItsEnd) {
    auto* a = animate(R"({"name": "loop", "length": 1, "loop": true, "curves": [
            {"property": "anchoredPosition.x", "keys": [[0, 0, 10, 10], [1, 10, 10, 10]]}]},
        {"name": "once", "length": 1, "curves": [
            {"property": "anchoredPosition.x", "keys": [[0, 0, 10, 10], [1, 10, 10, 10]]}]})");
    // Thirteen steps after the pose at 0 give 1.3 s, which wraps to 0.3 in a clip of length 1; at
    // slope 10 that is x = 3.
    frames(14);  // 1.3 s
    EXPECT_EQ(a->currentClip()->name, "loop");
    EXPECT_NEAR(a->time(), 0.3, 1e-4);
    EXPECT_NEAR(dancer->rect().anchoredPosition.x, 3, 1e-3);
    EXPECT_TRUE(a->isPlaying());

    EXPECT_TRUE(a->play("once"));
    // Well past the clip's length, so the time must stop at exactly 1 rather than wrap or run on.
    frames(16);  // 1.5 s
    EXPECT_NEAR(a->time(), 1, 1e-6);
    EXPECT_NEAR(dancer->rect().anchoredPosition.x, 10, 1e-4);
    EXPECT_FALSE(a->isPlaying());

    EXPECT_FALSE(a->play("nope"));
    EXPECT_EQ(a->currentClip()->name, "once") << "an unknown clip changes nothing";
}

// Three of the four curves can't apply: there is no Arms/Left, Body has no graphic to tint, and
// Face isn't a direct child of the dancer. The last one can, which shows that a bad curve doesn't
// stop its neighbours.
TEST_F(AnimatorTest, CurvesOnMissingObjectsOrGraphicsAreSkippedSilently) {
    std::vector<std::string> lines;
    // Collects warnings and errors alike. The line arrives as a view, so it is copied into a
    // string to outlive the call.
    int id = engine::log::addListener([&](engine::log::Level level, std::string_view line) {
        if (level != engine::log::Level::Info) lines.emplace_back(line);
    });
    animate(R"({"name": "other layout", "length": 1, "curves": [
        {"path": "Arms/Left", "property": "rotation", "keys": [[0, 10], [1, 20]]},
        {"path": "Body", "property": "color.a", "keys": [[0, 0], [1, 0]]},
        {"path": "Face", "property": "anchoredPosition.x", "keys": [[0, 7], [1, 7]]},
        {"path": "Body", "property": "anchoredPosition.x", "keys": [[0, 7], [1, 7]]}]})");
    frames(3);
    // The listener refers to the local vector, so it has to be gone before the test returns.
    engine::log::removeListener(id);
    // The message after << is evaluated only on failure, so front() isn't called on an empty
    // vector.
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_FLOAT_EQ(at("Body")->rect().anchoredPosition.x, 7) << "the curves that resolve still play";
    EXPECT_FLOAT_EQ(at("Body/Face")->rect().anchoredPosition.x, 0) << "paths start at the animated object";
}

// Removes the other owners one by one, the cache's and the test's own, so that the animator's
// share is what keeps the controller alive.
TEST_F(AnimatorTest, ControllerByPathKeepsDancingAfterTheResourceIsReleased) {
    writeResource("Animations/Clips/12.anim.json", R"({"clips": [{"name": "dance", "length": 1, "loop": true,
        "curves": [{"property": "anchoredPosition.y", "keys": [[0, 0, 40, 40], [1, 40, 40, 40]]}]}]})");
    auto* a = dancer->addComponent<Animator>();
    auto loaded = rt().resources().load<AnimatorController>("Animations/Clips/12");
    a->setController(loaded);
    rt().resources().unload("Animations/Clips/12");
    // A weak pointer sees whether the controller still exists without keeping it alive itself.
    std::weak_ptr<AnimatorController> watch = loaded;
    loaded.reset();
    frames(6);  // 0.5 s
    ASSERT_FALSE(watch.expired()) << "the animator holds its controller";
    EXPECT_NEAR(dancer->rect().anchoredPosition.y, 20, 1e-3);
    // The first controller is still alive here, so a new one can't reuse its address; different
    // pointers therefore mean that the file was loaded again.
    EXPECT_NE(rt().resources().load<AnimatorController>("Animations/Clips/12"), watch.lock())
        << "the cache let go of it";
}

TEST_F(AnimatorTest, SceneFieldLoadsTheControllerWhenTheAnimatorWakes) {
    writeResource("Animations/Dance.anim.json", R"({"defaultClip": "b", "clips": [
        {"name": "a", "length": 1, "curves": [{"property": "rotation", "keys": [[0, 1], [1, 1]]}]},
        {"name": "b", "length": 1, "curves": [{"property": "rotation", "keys": [[0, 5, 10, 10], [1, 15, 10, 10]]}]}]})");
    writeResource("scenes/Dance.json", R"({"objects": [{"name": "Star",
        "components": [{"type": "Animator", "controller": "Animations/Dance", "speed": 2}]}]})");
    std::string error;
    // The controller must be there as soon as the load returns, before any frame has run.
    ASSERT_TRUE(rt().loadSceneNow("Dance", error)) << error;
    Object* star = rt().find("Star");
    auto* a = star->getComponent<Animator>();
    ASSERT_TRUE(a && a->controller());
    // The clip time is 2 x 0.1 x 2 = 0.4, so the rotation of clip "b" is 5 + 10 x 0.4 = 9. Clip
    // "a" would hold it at 1, so the angle also shows that "defaultClip" was followed.
    frames(3);  // two steps of 0.1 s at double speed
    EXPECT_EQ(a->currentClip()->name, "b");
    EXPECT_NEAR(star->rect().rotation, 9, 1e-3);

    nlohmann::json entry;
    // Adds its state under the key "animator", with the posed values listed by property name.
    a->describe(entry);
    EXPECT_EQ(entry["animator"]["controller"], "Animations/Dance");
    EXPECT_EQ(entry["animator"]["clip"], "b");
    EXPECT_NEAR(entry["animator"]["time"].get<double>(), 0.4, 1e-4);
    EXPECT_NEAR(entry["animator"]["pose"]["rotation"].get<double>(), 9, 1e-3);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPoseAndADestroyedOneIsDropped) {
    auto* a = animate(R"({"name": "m", "length": 10, "curves": [
        {"property": "anchoredPosition.x", "keys": [[0, 0, 1, 1], [10, 10, 1, 1]]}]})");
    frames(3);
    float held = dancer->rect().anchoredPosition.x;
    EXPECT_NEAR(held, 0.2, 1e-4);
    a->setEnabled(false);
    // These five frames must not count: x goes on from 0.2 to 0.3 afterwards, not to 0.8.
    frames(5);
    EXPECT_FLOAT_EQ(dancer->rect().anchoredPosition.x, held);
    a->setEnabled(true);
    frames(1);
    EXPECT_NEAR(dancer->rect().anchoredPosition.x, 0.3, 1e-4) << "it goes on from where it stopped";

    // The Ref can be asked after the object is gone; the plain pointer must not be used once the
    // dancer is destroyed.
    engine::Ref<Animator> ref = a->ref<Animator>();
    rt().destroy(*dancer);
    // Frames run on after the destruction, so the animation update has to cope with an animator
    // that has left.
    frames(2);
    EXPECT_TRUE(ref.empty());
}

TEST_F(AnimatorTest, SpriteKeysSwapTheImageTextureAndHoldUntilTheNextKey) {
    // Each picture has its own grey level, which lets a test tell from one pixel which picture is
    // shown.
    writePicture("Faces/happy", 10);
    writePicture("Faces/sad", 20);
    writePicture("Poses/1", 30);
    writePicture("Poses/2", 40);
    writePicture("Poses/10", 50);
    auto* image = at("Image2")->addComponent<engine::Image>();
    // Takes off the Swatch that SetUp added, leaving the Image as the graphic on this object.
    at("Image2")->removeComponent(at("Image2")->getComponent<Swatch>());
    animate(R"({"name": "faces", "length": 2, "loop": true, "curves": [
        {"path": "Image2", "property": "sprite",
         "keys": [[0, "Faces/happy"], [0.5, "Faces/sad"], [1, "Poses#1"], [1.5, "Poses#2"]]}]})");
    // Gives -1 when the image has no texture, a value no pixel can have, so a missing picture
    // fails the comparison instead of crashing.
    auto grey = [&] {
        auto t = image->sharedTexture();
        return t ? int(t->image().rgba[0]) : -1;
    };
    frames(1);
    EXPECT_EQ(grey(), 10);
    frames(4);  // 0.4 s
    EXPECT_EQ(grey(), 10);
    frames(2);  // 0.6 s
    EXPECT_EQ(grey(), 20);
    // Sorted by character the folder would read 1, 10, 2, and "Poses#1" would give grey 50 instead
    // of 40.
    frames(5);  // 1.1 s: picture 1 (from 0) of the folder, in natural order 1, 2, 10
    EXPECT_EQ(grey(), 40);
    frames(5);  // 1.6 s
    EXPECT_EQ(grey(), 50);
    frames(5);  // 2.1 s: the loop starts over
    EXPECT_EQ(grey(), 10);
}
