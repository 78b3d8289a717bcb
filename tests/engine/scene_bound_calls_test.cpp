// Buttons and event triggers call the operations a scene wires to them.
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_trigger.h"
#include "runtime_fixture.h"

namespace {
// Stands at the receiving end of the bindings and keeps the order in which its methods were
// called.
struct Target : engine::Behaviour {
    std::vector<std::string> calls;
    void Pressed() { calls.push_back("pressed"); }
    void Released() { calls.push_back("released"); }
    void Clicked() { calls.push_back("clicked"); }
};
}  // namespace

class SceneBoundCallsTest : public enginetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Types must be registered before the scene loads, because the loader rejects a component
        // type it doesn't know.
        rt().registry().add<engine::Button>("Button");
        rt().registry().add<engine::EventTrigger>("EventTrigger");
        rt().registry()
            .add<Target>("Target")
            .method("Pressed", &Target::Pressed)
            .method("Released", &Target::Released)
            .method("Clicked", &Target::Clicked);
        // The "method" values are matched against the strings registered above, and "ref" names
        // the object that receives the call. T therefore gets the calls from both Arrow and Ok.
        writeResource("scenes/Bound.json", R"({"objects": [
          {"name": "T", "components": [{"type": "Target"}]},
          {"name": "Arrow", "components": [{"type": "EventTrigger",
              "onPointerDown": [{"ref": "T", "method": "Pressed"}],
              "onPointerUp": [{"ref": "T", "method": "Released"}]}]},
          {"name": "Ok", "components": [{"type": "Button", "onClick": [{"ref": "T", "method": "Clicked"}]}]}]})");
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow("Bound", error)) << error;
        frames(1);
    }
};

TEST_F(SceneBoundCallsTest, TriggerEntriesAndButtonClicksCallTheWiredOperations) {
    auto* target = rt().find("T")->getComponent<Target>();
    auto* trigger = rt().find("Arrow")->getComponent<engine::EventTrigger>();
    auto* button = rt().find("Ok")->getComponent<engine::Button>();
    engine::PointerEventData e;
    // Arrow wires only down and up, so it claims the first event type and declines Drag.
    EXPECT_TRUE(trigger->handlesEvent(engine::PointerEventType::PointerDown));
    EXPECT_FALSE(trigger->handlesEvent(engine::PointerEventType::Drag)) << "an unwired event passes up the tree";
    // The handlers are called directly, without going through pointer dispatch.
    trigger->onPointerDown(e);
    trigger->onPointerUp(e);
    button->onPointerClick(e);
    // The second click must be ignored, which is why "clicked" appears only once in the expected
    // list.
    button->interactable = false;
    button->onPointerClick(e);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"pressed", "released", "clicked"}));
}
