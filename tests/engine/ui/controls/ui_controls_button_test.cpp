#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui_events_fixture.h"

namespace {

using engine::Button;

class ButtonTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        makeButton();
    }
    // A button in a group in the middle of the screen that counts its clicks.
    void makeButton() {
        if (group) group->detach();
        clicks = 0;
        group = &box(*canvas, "Group", 0, 0, 800, 800, false);
        auto& o = box(*group, "Button", 0, 0, 300, 120);
        button = o.addComponent<Button>();
        button->fadeDuration = 0;
        button->onClick.add([this] { ++clicks; });
        graphic = o.getComponent<engine::Graphic>();
    }
    engine::Object* group = nullptr;
    Button* button = nullptr;
    engine::Graphic* graphic = nullptr;
    int clicks = 0;
};

// What keeps a tap from counting as a click, set up on the button or above it.
struct Gate {
    const char* name;
    void (*apply)(Button& b, engine::Object& group);
    bool clicks;
    bool interactable;
};

const Gate kGates[] = {
    {"interactable", [](Button&, engine::Object&) {}, true, true},
    {"not interactable", [](Button& b, engine::Object&) { b.interactable = false; }, false, false},
    {"behaviour disabled", [](Button& b, engine::Object&) { b.setEnabled(false); }, false, true},
    {"group not interactable",
     [](Button&, engine::Object& g) { g.addComponent<engine::CanvasGroup>()->interactable = false; }, false, false},
    {"outer group off, own group ignores parents",
     [](Button& b, engine::Object& g) {
         g.addComponent<engine::CanvasGroup>()->interactable = false;
         b.object().addComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
     },
     true, true},
};

TEST_F(ButtonTest, ClickCountsOnlyWhenInteractableAllTheWayUp) {
    for (const auto& gate : kGates) {
        SCOPED_TRACE(gate.name);
        makeButton();
        gate.apply(*button, *group);
        tap(0, 0);
        EXPECT_EQ(clicks, gate.clicks ? 1 : 0);
        EXPECT_EQ(button->isInteractable(), gate.interactable);
    }
}

TEST_F(ButtonTest, TintFollowsPressAndDisabledStatesOverTheGraphicsOwnColour) {
    graphic->color = {0.5f, 1, 1, 1};
    frames(1);
    EXPECT_EQ(graphic->color, (engine::Color{0.5f, 1, 1, 1}));  // normal tint is white

    down(0, 0);
    EXPECT_EQ(button->currentState(), Button::State::Pressed);
    EXPECT_NEAR(graphic->color.r, 0.5f * 0.78f, 1e-5);
    EXPECT_NEAR(graphic->color.g, 0.78f, 1e-5);
    up(0, 0);
    EXPECT_EQ(graphic->color, (engine::Color{0.5f, 1, 1, 1}));

    // Code that recolours the graphic sets a new base the tint works on.
    graphic->color = {0, 0, 1, 1};
    group->addComponent<engine::CanvasGroup>()->interactable = false;
    frames(1);
    EXPECT_EQ(button->currentState(), Button::State::Disabled);
    EXPECT_NEAR(graphic->color.b, 0.78f, 1e-5);
    EXPECT_NEAR(graphic->color.a, 0.5f, 1e-5);
    button->setEnabled(false);  // switched off, the graphic gets its own colour back
    EXPECT_EQ(graphic->color, (engine::Color{0, 0, 1, 1}));
}

TEST_F(ButtonTest, TintFadesOverFadeDuration) {
    button->fadeDuration = 0.1f;  // 6 frames of 1/60 s
    down(0, 0);
    float first = graphic->color.r;
    EXPECT_GT(first, 0.78f);
    EXPECT_LT(first, 1.f);
    frames(6);
    EXPECT_NEAR(graphic->color.r, 0.78f, 1e-5);
    up(0, 0);
}

TEST_F(ButtonTest, PressDraggedAwayByAScrollViewIsNoClick) {
    auto& list = box(*group, "List", 0, 0, 800, 800, false);
    probe(list, uitest::kDragEvents);
    button->object().setParent(list);
    down(0, 0);
    move(0, 80);
    EXPECT_EQ(button->currentState(), Button::State::Normal);  // the press went with the drag
    up(0, 80);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
