/*
 * Runs the shake, pulse and twist effects on a test element and compares the values read after
 * successive frames with exact lists. One frame advances a quarter of a second, so a 0.25 leg
 * fills one frame and a 0.5 leg two. The other tests cover restarting an effect, destroying its
 * element and CG().
 */
#include "framework/animation/ui_base_behaviour.h"

#include <functional>

#include "engine/ui/canvas_group.h"
#include "framework/animation/ui_animation_behaviour.h"
#include "framework/ui_animation_fixture.h"

using Quillon::UIAnimation;

class EffectsTest : public animtest::UIAnimationTest {
protected:
    void SetUp() override {
        UIAnimationTest::SetUp();
        ui = element->addComponent<Quillon::UIAnimationBehaviour>();
    }
    // The value read after each of n frames.
    std::vector<float> track(int n, const std::function<float()>& read) {
        std::vector<float> seen;
        for (int i = 0; i < n; ++i) {
            frames(1);
            seen.push_back(read());
        }
        return seen;
    }
    float x() const { return element->rect().anchoredPosition.x; }
    float rotation() const { return element->rect().rotation; }

    Quillon::UIAnimationBehaviour* ui = nullptr;
};

TEST_F(EffectsTest, ShakeSwingsAroundTheOriginAndSettlesOnIt) {
    element->rect().anchoredPosition = {5, 9};
    // Three swings of 10 around 5 give -5, 15, -5; the fourth leg returns to 5. The fifth reading
    // shows that it stays there.
    ui->Shake(5, 3, 10, 0.25f);
    EXPECT_EQ(track(5, [&] { return x(); }), (std::vector<float>{-5, 15, -5, 5, 5}));
    EXPECT_EQ(element->rect().anchoredPosition.y, 9);
    EXPECT_EQ(liveAnimations(), 0u);
}

TEST_F(EffectsTest, PulseScalesBothAxesOutAndBack) {
    // Here 0.5 covers a whole pulse, out and back, so 2 * 1.5 = 3 and 2 alternate frame by frame.
    ui->Pulse(2, 2, 1.5f, 0.5f);
    std::vector<engine::Vec2> seen;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        seen.push_back(element->rect().localScale);
    }
    EXPECT_EQ(seen, (std::vector<engine::Vec2>{{3, 3}, {2, 2}, {3, 3}, {2, 2}, {2, 2}}));
}

TEST_F(EffectsTest, TwistSwingsBetweenBothSidesAndReturnsToZero) {
    ui->Twist(2, 30, 0.25f);
    EXPECT_EQ(track(5, [&] { return rotation(); }), (std::vector<float>{-30, 30, -30, 0, 0}));
}

TEST_F(EffectsTest, TwistWithoutSwingsReturnsToZeroFromThePositiveSide) {
    ui->Twist(0, 30, 0.5f);
    // The way back starts from +30 although the element stands at -30.
    EXPECT_EQ(track(5, [&] { return rotation(); }), (std::vector<float>{-15, -30, 15, 0, 0}));
}

TEST_F(EffectsTest, StartingAnEffectAgainReplacesItsPreviousRun) {
    ui->Shake(0, 6, 10, 0.25f);
    frames(1);
    // One swing to 90, then home to 100. A first run still alive would pull x back towards 0.
    ui->Shake(100, 1, 10, 0.25f);
    EXPECT_EQ(track(5, [&] { return x(); }), (std::vector<float>{90, 100, 100, 100, 100}));
}

TEST_F(EffectsTest, EffectsEndWithTheirElement) {
    // Twenty swings of 0.25 far outlast the six frames run here, so the routines can end early
    // only through destroy().
    ui->Shake(0, 20, 10, 0.25f);
    ui->Twist(20, 30, 0.25f);
    frames(2);
    rt().destroy(*element);
    frames(4);
    EXPECT_EQ(rt().routines().count(), 0u);
}

TEST_F(EffectsTest, CanvasGroupIsFoundOrAddedOnceAndKept) {
    engine::CanvasGroup& added = ui->CG();
    EXPECT_EQ(&ui->CG(), &added);
    EXPECT_EQ(element->getComponents<engine::CanvasGroup>().size(), 1u);

    engine::Object& other = rt().activeScene()->createObject("Other");
    auto* existing = other.addComponent<engine::CanvasGroup>();
    EXPECT_EQ(&other.addComponent<Quillon::UIAnimationBehaviour>()->CG(), existing);
    EXPECT_EQ(&ui->RectT(), &element->rect());
}
