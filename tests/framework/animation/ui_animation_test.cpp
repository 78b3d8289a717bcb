/*
 * Steps UI tweens through frames of a quarter of a second and checks the values they write, when
 * they end and what they leave behind. A factory puts an animation on the element, the test sets
 * its style, loop, delay and handlers, Play starts it and the following frames move the property.
 * A run that ends writes the exact end value, calls the handlers and, if a factory made it,
 * removes the animation. Most expected numbers follow from the frame length, so changing that step
 * means working them out again.
 */
#include "framework/animation/ui_animation.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui_animation_fixture.h"

using Quillon::UIAnimation;
using Style = UIAnimation::Style;
using LoopType = UIAnimation::LoopType;

namespace {

// Rises to 1.5 at the middle and settles on 1: a curve that overshoots.
engine::AnimationCurve overshoot() {
    // The flat list holds three keys of four numbers, each starting with time and value: 0 at 0,
    // 1.5 at 0.5 and 1 at 1. EXPECT is used because a failed ASSERT returns without a value, which
    // does not compile in a function that returns one.
    engine::AnimationCurve c;
    std::string error;
    EXPECT_TRUE(engine::AnimationCurve::fromKeyList({0, 0, 0, 0, 0.5f, 1.5f, 0, 0, 1, 1, 0, 0}, c, error)) << error;
    return c;
}

}  // namespace

class TweenTest : public animtest::UIAnimationTest {};

// --- values over time ---

TEST_F(TweenTest, ValueAtHalfTimeFollowsTheStyleAndTheRunEndsExactlyOnTheEndValue) {
    struct Case {
        // Half of the time gives 0.5 for Linear, 0.5 cubed = 0.125 for EaseIn, 1 - 0.125 = 0.875
        // for EaseOut and the curve's 1.5 for Custom, each multiplied by 100.
        Style style;
        float atHalf;  // x after 0.5 s of a 1 s run from 0 to 100
    };
    for (const Case& c :
         {Case{Style::Linear, 50}, Case{Style::EaseIn, 12.5f}, Case{Style::EaseOut, 87.5f}, Case{Style::Custom, 150}}) {
        SCOPED_TRACE(static_cast<int>(c.style));
        element->rect().anchoredPosition = {0, 33};
        UIAnimation* a = UIAnimation::PositionX(*element, 0, 100, 1);
        a->style = c.style;
        // Set for every style, though only Custom may read it; the other three would miss their
        // expected values if they did.
        a->animationCurve = overshoot();
        a->Play();
        frames(2);
        EXPECT_FLOAT_EQ(element->rect().anchoredPosition.x, c.atHalf);
        EXPECT_TRUE(a->IsPlaying());
        frames(2);  // the last frame lands on the end value exactly
        // Compared exactly, since the end value must be written as given and not come out of the
        // interpolation. The animation must also be gone, or the next case would be handed this
        // one again by the factory.
        EXPECT_EQ(element->rect().anchoredPosition.x, 100);
        EXPECT_EQ(liveAnimations(), 0u);
    }
}

TEST_F(TweenTest, EachTypeDrivesItsOwnPropertyAndKeepsTheOthers) {
    using Rect = engine::RectTransform;
    struct Case {
        const char* name;
        // The pointer type picks the overload with from, to and duration; the factories also have
        // a form without the start value. The accessor below returns a reference, so the same
        // lambda reads the live rect and writes the expected one.
        UIAnimation* (*make)(engine::Object&, float, float, float);
        float& (*property)(Rect&);
    };
    const Case cases[] = {
        {"PositionX", &UIAnimation::PositionX, [](Rect& r) -> float& { return r.anchoredPosition.x; }},
        {"PositionY", &UIAnimation::PositionY, [](Rect& r) -> float& { return r.anchoredPosition.y; }},
        {"ScaleX", &UIAnimation::ScaleX, [](Rect& r) -> float& { return r.localScale.x; }},
        {"ScaleY", &UIAnimation::ScaleY, [](Rect& r) -> float& { return r.localScale.y; }},
        {"RotationZ", &UIAnimation::RotationZ, [](Rect& r) -> float& { return r.rotation; }},
        {"Width", &UIAnimation::Width, [](Rect& r) -> float& { return r.sizeDelta.x; }},
        {"Height", &UIAnimation::Height, [](Rect& r) -> float& { return r.sizeDelta.y; }},
    };
    Rect& r = element->rect();
    // Seven different values, so a tween that writes to the wrong property or swaps x and y cannot
    // pass by accident.
    r.anchoredPosition = {1, 2};
    r.localScale = {3, 4};
    r.rotation = 5;
    r.sizeDelta = {6, 7};
    const Rect before = r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(*element, 0, 40, 0.5f)->Play();
        frames(1);
        EXPECT_FLOAT_EQ(c.property(r), 20);
        frames(1);
        // Only the driven property may differ from the saved rect. The rect is put back at the end
        // of each round, so one case's 40 does not leak into the next.
        Rect expected = before;
        c.property(expected) = 40;
        EXPECT_EQ(r.anchoredPosition, expected.anchoredPosition);
        EXPECT_EQ(r.localScale, expected.localScale);
        EXPECT_EQ(r.rotation, expected.rotation);
        EXPECT_EQ(r.sizeDelta, expected.sizeDelta);
        r = before;
    }
    // No start value is given, so the run goes from the current 5 to 90 and stands at 5 + 85 / 2 =
    // 47.5 after one of its two frames.
    UIAnimation::RotationZ(*element, 90, 0.5f)->Play();
    frames(1);
    EXPECT_FLOAT_EQ(r.rotation, 47.5f) << "the to-only form starts from the current value";
}

TEST_F(TweenTest, ColourProgressIsClampedWhileNumbersOvershoot) {
    auto* image = element->addComponent<engine::Image>();
    image->color = {0, 0, 0, 0};
    UIAnimation* colour = UIAnimation::Color(*image, {0, 0.5f, 1, 1}, 1);
    colour->style = Style::Custom;
    colour->animationCurve = overshoot();
    colour->Play();
    auto* group = element->addComponent<engine::CanvasGroup>();
    UIAnimation* alpha = UIAnimation::Alpha(*group, 0, 1, 1);
    alpha->style = Style::Custom;
    alpha->animationCurve = overshoot();
    alpha->Play();
    frames(2);
    // The curve gives 1.5 here. Clamping that progress to 1 yields the target colour; clamping the
    // channels instead would leave green at 0.75. Alpha is a plain number and really goes to 1.5.
    EXPECT_EQ(image->color, (engine::Color{0, 0.5f, 1, 1}));
    EXPECT_FLOAT_EQ(group->alpha, 1.5f);
}

TEST_F(TweenTest, ZeroSecondAnimationLandsInTheFirstFrameThenFinishesAndIsRemoved) {
    element->rect().anchoredPosition.y = 5;
    int finished = 0;
    engine::Object* finishedWith = nullptr;
    // With a duration of 0 there is no progress to divide out, so the first frame has to go
    // straight to the end. Play alone must not move anything, which the check before the frame
    // shows.
    UIAnimation* a = UIAnimation::PositionY(*element, 5, 20, 0);
    a->OnAnimationFinished.add([&](engine::Object& e) {
        ++finished;
        finishedWith = &e;
    });
    a->Play();
    EXPECT_EQ(element->rect().anchoredPosition.y, 5) << "nothing moves before a frame";
    frames(1);
    EXPECT_EQ(element->rect().anchoredPosition.y, 20);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(finishedWith, element);
    EXPECT_TRUE(element->getComponents<UIAnimation>().empty()) << "a factory animation removes itself";
    // Further frames would show a second callback if the finished animation were still being
    // updated.
    frames(2);
    EXPECT_EQ(finished, 1);
}

// --- loops ---

TEST_F(TweenTest, ReverseAlternatesBetweenTheEndsAndNeverReportsFinished) {
    auto* group = element->addComponent<engine::CanvasGroup>();
    int finished = 0;
    UIAnimation* a = UIAnimation::Alpha(*group, 0, 1, 0.4f);  // every second frame overshoots the end in time
    a->loopType = LoopType::Reverse;
    a->OnAnimationFinished.add([&](engine::Object&) { ++finished; });
    a->Play();
    // The first frame is at 0.25 / 0.4 = 0.625. The second reaches 0.5 s and is held at the end,
    // and the 0.1 s left over is dropped: carried into the way back, it would make the third value
    // 0.125 instead of 0.375.
    const std::vector<float> expected{0.625f, 1, 0.375f, 0, 0.625f, 1, 0.375f, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        frames(1);
        EXPECT_FLOAT_EQ(group->alpha, expected[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(liveAnimations(), 1u) << "a looping factory animation is not removed";
}

TEST_F(TweenTest, RepeatStartsEveryRunFromTheStartValue) {
    int finished = 0;
    UIAnimation* a = UIAnimation::Width(*element, 10, 20, 0.5f);
    a->loopType = LoopType::Repeat;
    a->OnAnimationFinished.add([&](engine::Object&) { ++finished; });
    a->Play();
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        seen.push_back(element->rect().sizeDelta.x);
    }
    // The end value gets a frame of its own. The start value 10 is never seen, because the first
    // frame of the next run has already moved on to 15.
    EXPECT_EQ(seen, (std::vector<float>{15, 20, 15, 20, 15}));
    EXPECT_EQ(finished, 0);
}

// --- reuse by the factories ---

TEST_F(TweenTest, FactoryReusesTheLiveAnimationOfThatTypeWithItsStyleAndHandlers) {
    auto* group = element->addComponent<engine::CanvasGroup>();
    group->alpha = 0;
    int finished = 0;
    UIAnimation* first = UIAnimation::Alpha(*group, 0, 1, 1);
    first->style = Style::EaseOut;
    first->OnAnimationFinished.add([&](engine::Object&) { ++finished; });
    first->Play();
    frames(1);

    // The first run is at about 0.578 here, a quarter of the way in time with EaseOut. Asking for
    // the same type again returns the same object with a new target and duration, but keeps the
    // style and the handlers, so a caller that adds a handler on every call would collect them.
    UIAnimation* second = UIAnimation::Alpha(*group, 0.5f, 0.5f);  // from the current opacity
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->style, Style::EaseOut);
    EXPECT_EQ(liveAnimations(), 1u);
    EXPECT_NE(UIAnimation::ScaleX(*element, 1, 1), first) << "another type gets its own animation";
    EXPECT_EQ(liveAnimations(), 2u);

    // Read before Play with no frame in between, so it is the value the new run starts from. One
    // frame is half of the 0.5 s run, hence the factor at 0.5.
    float from = group->alpha;
    second->Play();
    frames(1);
    EXPECT_FLOAT_EQ(group->alpha, from + (0.5f - from) * engine::easeOutCubic(0.5f));
    frames(1);
    EXPECT_EQ(group->alpha, 0.5f);
    // The interrupted first run reports nothing; only the second one reaches its end.
    EXPECT_EQ(finished, 1) << "one run, one callback, through the handler added to the first";
}

// --- start delay ---

TEST_F(TweenTest, StartDelayHoldsTheMovementAndStartOnFirstFrameShowsTheStartValueAtOnce) {
    for (bool onFirstFrame : {true, false}) {
        SCOPED_TRACE(onFirstFrame);
        element->rect().anchoredPosition.x = 7;
        UIAnimation* a = UIAnimation::PositionX(*element, 100, 200, 1);
        a->startDelay = 0.5f;
        a->startOnFirstFrame = onFirstFrame;
        a->Play();
        // With startOnFirstFrame the start value 100 is written inside Play, before any frame.
        // Without it the element keeps its 7 until the delay is over.
        const float held = onFirstFrame ? 100 : 7;
        EXPECT_EQ(element->rect().anchoredPosition.x, held);
        frames(2);  // the delay ends in the second frame
        EXPECT_EQ(element->rect().anchoredPosition.x, held);
        EXPECT_TRUE(a->IsPlaying());
        // The frame that ends the delay does not move the element. The run's first step is the
        // third frame, 0.25 of the way from 100 to 200, so 125.
        frames(1);
        EXPECT_FLOAT_EQ(element->rect().anchoredPosition.x, 125);
        // Removes the unfinished run, so that the second round does not get it back from the
        // factory. The extra frame lets the removal take effect.
        UIAnimation::DestroyAllAnimations(*element);
        frames(1);
    }
}

TEST_F(TweenTest, StopDuringTheStartDelayKeepsTheAnimationFromStarting) {
    element->rect().anchoredPosition.x = 7;
    UIAnimation* a = UIAnimation::PositionX(*element, 100, 200, 1);
    a->startDelay = 0.5f;
    a->Play();
    frames(1);
    a->Stop();
    // A full second, well past the 0.5 s delay, so a start that was still pending would show as a
    // moved element.
    frames(4);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(element->rect().anchoredPosition.x, 7);
}

// --- removal ---

TEST_F(TweenTest, DestroyAllAnimationsStopsWhereItIsWithoutCallbacks) {
    auto* group = element->addComponent<engine::CanvasGroup>();
    int finished = 0;
    // All three are created before the first one plays. They have different types, so the
    // factories return three separate animations on the same element.
    for (UIAnimation* a : {UIAnimation::Alpha(*group, 0, 1, 1), UIAnimation::ScaleX(*element, 0, 1, 1),
                           UIAnimation::ScaleY(*element, 0, 1, 1)}) {
        a->OnAnimationFinished.add([&](engine::Object&) { ++finished; });
        a->Play();
    }
    frames(2);
    UIAnimation::DestroyAllAnimations(*element);
    // The lookup must skip the animation right after the call, even though the component list is
    // only checked to be empty some frames later. Otherwise a factory called in between could hand
    // out one that is about to go.
    EXPECT_EQ(UIAnimation::GetAnimation(*element, UIAnimation::Type::Alpha), nullptr) << "lookups skip it at once";
    frames(4);
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(element->rect().localScale, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(element->getComponents<UIAnimation>().empty());

    UIAnimation::Alpha(*group, 0, 0)->Play();  // a fresh one afterwards
    frames(1);
    EXPECT_EQ(group->alpha, 0);
}

TEST_F(TweenTest, AnimationsEndQuietlyWhenTheirElementOrTargetGoesAway) {
    auto* group = element->addComponent<engine::CanvasGroup>();
    int finished = 0;
    UIAnimation* fade = UIAnimation::Alpha(*group, 0, 1, 1);
    fade->OnAnimationFinished.add([&](engine::Object&) { ++finished; });
    fade->Play();
    frames(1);
    // The animation lives on the element and its target is another component there. When only the
    // target goes, the animation stays and can still be asked whether it plays, but it must stop
    // without writing to the group or reporting an end.
    element->removeComponent(group);
    frames(1);
    EXPECT_FALSE(fade->IsPlaying());

    engine::Object& other = rt().activeScene()->createObject("Other");
    UIAnimation* move = UIAnimation::PositionX(other, 0, 10, 1);
    move->OnAnimationFinished.add([&](engine::Object&) { ++finished; });
    move->Play();
    frames(1);
    // The animation goes together with its object, so the move pointer is not used after this. Six
    // frames are longer than what was left of either run, which makes the count of 0 meaningful.
    rt().destroy(other);
    frames(6);
    EXPECT_EQ(finished, 0);
}

// --- failures ---

TEST_F(TweenTest, MissingTargetIsLoggedByTypeElementAndComponentAndNothingPlays) {
    struct Case {
        UIAnimation::Type type;
        const char* typeName;
        const char* kind;
    };
    for (const Case& c :
         {Case{UIAnimation::Type::Color, "Color", "Graphic"}, Case{UIAnimation::Type::Alpha, "Alpha", "CanvasGroup"}}) {
        errors.clear();
        // Added by hand, since the colour and alpha factories take the target itself and could not
        // leave it out. The duration of 0 would finish in the first frame, so a run that started
        // in spite of the missing target would be counted.
        auto* a = element->addComponent<UIAnimation>();
        a->type = c.type;
        a->duration = 0;
        int finished = 0;
        a->OnAnimationFinished.add([&](engine::Object&) { ++finished; });
        a->Play();
        frames(1);
        EXPECT_FALSE(a->IsPlaying());
        EXPECT_EQ(finished, 0);
        ASSERT_EQ(errors.size(), 1u);
        for (const char* part : {c.typeName, "'Panel'", c.kind})
            EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
        element->removeComponent(a);
    }
}

// --- lookups by id and scene-made animations ---

TEST_F(TweenTest, SceneMadeAnimationsPlayOnStartStayAndReplayById) {
    writeResource("scenes/Anim.json", R"({"objects": [{"name": "Badge", "components": [
        {"type": "CanvasGroup", "alpha": 0},
        {"type": "framework.UIAnimation", "id": "intro", "animationType": "Alpha", "style": "Custom", "loopType": "None",
         "duration": 0.5, "fromValue": 0, "toValue": 1, "playOnStart": true,
         "animationCurve": [0, 0, 0, 0, 0.5, 1.5, 0, 0, 1, 1, 0, 0]},
        {"type": "framework.UIAnimation", "id": "intro", "animationType": "ScaleY", "duration": 0.5,
         "fromValue": 1, "toValue": 2},
        {"type": "framework.UIAnimation", "id": "other", "animationType": "Color", "duration": 1}]}]})");
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Anim", error)) << error;
    engine::Object* badge = rt().find("Badge");
    ASSERT_NE(badge, nullptr);
    auto* group = badge->getComponent<engine::CanvasGroup>();
    // An id need not be unique: both "intro" animations are found by it, and PlayAllById and
    // StopAllById act on both. Only the first has playOnStart.
    ASSERT_EQ(UIAnimation::GetAnimationsById(*badge, "intro").size(), 2u);
    ASSERT_EQ(UIAnimation::GetAnimationsById(*badge, "other").size(), 1u);

    frames(1);  // started and first update in the same frame
    // One frame of a 0.5 s run is its middle, where the curve gives 1.5. If the first update came
    // a frame after the start, alpha would still be 0.
    EXPECT_FLOAT_EQ(group->alpha, 1.5f) << "the curve from the scene is used";
    frames(1);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(badge->rect().localScale.y, 1) << "only the one set to play on start ran";
    EXPECT_EQ(badge->getComponents<UIAnimation>().size(), 3u) << "scene-made animations stay";

    UIAnimation::PlayAllById(*badge, "intro");
    frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 1.5f);
    EXPECT_FLOAT_EQ(badge->rect().localScale.y, 1.5f);
    // Stopping leaves the values where they are: the scale was half way from 1 to 2 and stays at
    // 1.5 for the two frames that would have finished it.
    UIAnimation::StopAllById(*badge, "intro");
    frames(2);
    EXPECT_FLOAT_EQ(badge->rect().localScale.y, 1.5f);
    // The text after the check is built only when it fails, so front() is not called on an empty
    // list. The colour animation has no graphic to drive, but it never plays and therefore logs
    // nothing.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TweenTest, SceneCurveThatIsNotAKeyListIsLoggedAndLeftEmpty) {
    writeResource("scenes/Bad.json", R"({"objects": [{"name": "Badge", "components": [
        {"type": "framework.UIAnimation", "style": "Custom", "animationCurve": [0, 0, 0]}]}]})");
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Bad", error)) << error;
    auto* a = rt().find("Badge")->getComponent<UIAnimation>();
    // Three numbers do not make a key of four. The curve stays empty and the error names the
    // field, but the scene still loads and the component is still created.
    EXPECT_TRUE(a->animationCurve.keys().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("animationCurve"), std::string::npos) << errors[0];
}

// --- text swap ---

TEST_F(TweenTest, SwapTextFadesOutSwapsAtTheBottomAndFadesBackIn) {
    auto* label = element->addComponent<engine::Text>();
    label->text = "old";
    label->color = {0.2f, 0.4f, 0.6f, 0.8f};
    // The duration covers both halves, so each fade gets 0.5 s, or two frames.
    UIAnimation::SwapText(*label, "new", 1);
    struct Seen {
        float alpha;
        std::string text;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        EXPECT_EQ(label->color.r, 0.2f);
        EXPECT_EQ(label->color.b, 0.6f);
        seen.push_back({label->color.a, label->text});
    }
    const float mid = engine::easeOutCubic(0.5f);
    // The easing is 0.875 half way through a fade, so alpha reads 0.125, 0, 0.875, 1. The text
    // changes in the frame that reaches 0. The fade runs from 1 and back to 1, not to the label's
    // own 0.8, while the checked colour channels are left alone.
    std::vector<Seen> expected{{1 - mid, "old"}, {0, "new"}, {mid, "new"}, {1, "new"}, {1, "new"}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_FLOAT_EQ(seen[i].alpha, expected[i].alpha) << "frame " << i + 1;
        EXPECT_EQ(seen[i].text, expected[i].text) << "frame " << i + 1;
    }
    EXPECT_TRUE(element->getComponents<UIAnimation>().empty());
}
