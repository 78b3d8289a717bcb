#include "engine/scene_loader.h"

#include "engine/object_template.h"
#include "engine/scene.h"
#include "runtime_fixture.h"

namespace {

// A behaviour with one field of every kind a scene can give.
struct Configured : engine::Behaviour {
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string title;
    engine::Vec2 offset;
    engine::Color tint;
    std::vector<int> numbers;
    std::vector<std::string> names;
    engine::Ref<engine::Object> target;
    std::vector<engine::Ref<engine::Object>> targets;
    engine::ComponentRef<enginetest::Recorder> recorder;
    std::vector<engine::ComponentRef<enginetest::Recorder>> recorders;
    engine::TemplateRef prefab;
    std::string seenTargetInAwake;
    void visitFields(engine::FieldVisitor& v) override {
        v.field("flag", flag);
        v.field("count", count);
        v.field("speed", speed);
        v.field("title", title);
        v.field("offset", offset);
        v.field("tint", tint);
        v.field("numbers", numbers);
        v.field("names", names);
        v.field("target", target);
        v.field("targets", targets);
        v.field("recorder", recorder);
        v.field("recorders", recorders);
        v.field("prefab", prefab);
    }
    void awake() override { seenTargetInAwake = target.get() ? target->name() : "(none)"; }
};

}  // namespace

class SceneLoaderTest : public enginetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        rt().registry().add<Configured>("Configured");
    }
    std::string loadError(const std::string& sceneJson) {
        writeResource("scenes/Bad.json", sceneJson);
        std::string error;
        EXPECT_FALSE(rt().loadSceneNow("Bad", error));
        return error;
    }
};

TEST_F(SceneLoaderTest, GivesBehavioursEveryKindOfValueAndBindsReferencesBeforeAwake) {
    writeResource("Templates/Thing.json", R"({"name": "Thing", "children": [{"name": "Inner"}]})");
    writeResource("scenes/Full.json", R"({"objects": [
      {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "children": [
        {"name": "Panel", "active": false, "components": [{"type": "Recorder", "label": "p"}]},
        {"name": "Other", "components": [{"type": "Recorder", "label": "o"}]}
      ]},
      {"name": "Manager", "components": [{"type": "Configured",
        "flag": true, "count": 3, "speed": 1.5, "title": "Merhaba şğü", "offset": [10, -20],
        "tint": "#ff800080", "numbers": [1, 5, 9], "names": ["a", "b"],
        "target": {"ref": "Canvas/Panel"}, "targets": [{"ref": "Canvas/Panel"}, {"ref": "Manager"}],
        "recorder": {"ref": "Canvas/Other", "component": "Recorder"},
        "recorders": [{"ref": "Canvas/Panel"}, {"ref": "Canvas/Other"}],
        "prefab": {"template": "Templates/Thing"}}]}
    ]})");
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Full", error)) << error;
    auto* c = rt().find("Manager")->getComponent<Configured>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->flag);
    EXPECT_EQ(c->count, 3);
    EXPECT_FLOAT_EQ(c->speed, 1.5f);
    EXPECT_EQ(c->title, "Merhaba şğü");
    EXPECT_EQ(c->offset, (engine::Vec2{10, -20}));
    EXPECT_NEAR(c->tint.g, 128 / 255.f, 1e-6);
    EXPECT_NEAR(c->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(c->numbers, (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(c->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(c->seenTargetInAwake, "Panel") << "references are bound before anything wakes";
    ASSERT_EQ(c->targets.size(), 2u);
    EXPECT_EQ(c->targets[1].get(), rt().find("Manager"));
    ASSERT_NE(c->recorder.get(), nullptr);
    EXPECT_EQ(c->recorder->label, "o");
    ASSERT_EQ(c->recorders.size(), 2u);
    EXPECT_EQ(c->recorders[0]->label, "p");
    ASSERT_TRUE(c->prefab);
    // An inactive object's behaviour has not woken; an active one has.
    EXPECT_EQ(enginetest::journal(), (std::vector<std::string>{"o.awake", "o.enable"}));
    // Instantiating the template builds a fresh object under the given parent.
    auto* made = rt().instantiate(c->prefab, rt().find("Canvas"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->path(), "Canvas/Thing");
    EXPECT_NE(made->findChild("Inner"), nullptr);
}

TEST_F(SceneLoaderTest, TemplateInstancesTakeOverridesAndResolveTheirOwnReferencesFromTheirRoot) {
    writeResource("Templates/Button.json", R"({"name": "Button", "components": [
        {"type": "Configured", "count": 1, "target": {"ref": "Label"}}],
      "children": [{"name": "Label", "components": [{"type": "Recorder", "label": "label"}]}]})");
    writeResource("scenes/Buttons.json", R"({"objects": [
      {"name": "List", "children": [
        {"template": "Templates/Button", "name": "B1", "set": {"Configured": {"count": 7}}},
        {"template": "Templates/Button", "name": "B2", "rect": {"anchoredPosition": [0, -100]},
         "set": {"Configured": {"target": {"ref": "List/B1"}}, "Label/Recorder": {"label": "b2-label"}}}
      ]}]})");
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Buttons", error)) << error;
    auto* b1 = rt().find("List/B1")->getComponent<Configured>();
    auto* b2 = rt().find("List/B2")->getComponent<Configured>();
    EXPECT_EQ(b1->count, 7);
    EXPECT_EQ(b1->target.get(), rt().find("List/B1/Label"));
    EXPECT_EQ(b2->count, 1);
    EXPECT_EQ(b2->target.get(), rt().find("List/B1")) << "an override resolves in the scene";
    EXPECT_EQ(rt().find("List/B2")->rect().anchoredPosition, (engine::Vec2{0, -100}));
    EXPECT_EQ(rt().find("List/B2/Label")->getComponent<enginetest::Recorder>()->label, "b2-label")
        << "\"set\" reaches a component below the instance root by path";
    EXPECT_EQ(rt().find("List/B1/Label")->getComponent<enginetest::Recorder>()->label, "label");
}

TEST_F(SceneLoaderTest, BadSceneDataGivesAnErrorNamingFileObjectAndField) {
    struct Case {
        const char* scene;
        std::vector<std::string> mustMention;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", {"Bad.json", "'A'", "unknown component type 'Nope'"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Configured", "count": "x"}]}]})", {"'A'", "'count'", "whole number"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Configured", "cuont": 1}]}]})", {"unknown field 'cuont'"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Configured", "tint": "#zz0000"}]}]})", {"'tint'", "hex"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Configured", "target": {"ref": "Missing"}}]}]})", {"'target'", "no object at 'Missing'"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Configured", "recorder": {"ref": "A"}}]}]})", {"'recorder'", "no matching component"}},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "rect": {"pivot": [1]}}]}]})", {"'A/B'", "pivot", "[x, y]"}},
        {R"({"objects": [{"nam": "A"}]})", {"needs a \"name\""}},
        {R"({"objects": [{"template": "Templates/None", "name": "T"}]})", {"template 'Templates/None' not found"}},
        {R"({"objects": {}})", {"\"objects\" list"}},
        {R"({"objects": [)", {"not valid JSON"}},
    };
    for (auto& c : cases) {
        std::string error = loadError(c.scene);
        for (auto& m : c.mustMention) EXPECT_NE(error.find(m), std::string::npos) << c.scene << "\n  error: " << error;
    }
    EXPECT_EQ(rt().activeScene(), nullptr) << "no half-built scene is ever installed";
}

TEST_F(SceneLoaderTest, SelfContainingTemplateIsAnErrorNotACrash) {
    writeResource("Templates/Loop.json", R"({"name": "L", "children": [{"template": "Templates/Loop"}]})");
    std::string error = loadError(R"({"objects": [{"template": "Templates/Loop"}]})");
    EXPECT_NE(error.find("nest"), std::string::npos) << error;
}

TEST_F(SceneLoaderTest, MissingSceneNamesTheFileItLookedFor) {
    std::string error;
    EXPECT_FALSE(rt().loadSceneNow("Nowhere", error));
    EXPECT_NE(error.find("scenes/Nowhere.json"), std::string::npos) << error;
}

namespace {
struct Counter : engine::Behaviour {
    int hits = 0;
    engine::MethodBindings onHit;
    void visitFields(engine::FieldVisitor& v) override { v.field("onHit", onHit); }
    void Hit() { ++hits; }
    void Reset() { hits = 0; }
};
}  // namespace

TEST_F(SceneLoaderTest, MethodBindingsCallRegisteredOperationsOfTheNamedComponent) {
    rt().registry().add<Counter>("Counter").method("Hit", &Counter::Hit).method("Reset", &Counter::Reset);
    writeResource("scenes/Calls.json", R"({"objects": [
      {"name": "Target", "components": [{"type": "Counter"}]},
      {"name": "Source", "components": [{"type": "Counter", "onHit": [
          {"ref": "Target", "component": "Counter", "method": "Hit"},
          {"ref": "Target", "method": "Hit"}]}]}]})");
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Calls", error)) << error;
    auto* source = rt().find("Source")->getComponent<Counter>();
    auto* target = rt().find("Target")->getComponent<Counter>();
    engine::invokeAll(source->onHit);
    EXPECT_EQ(target->hits, 2);
    EXPECT_EQ(source->hits, 0);

    std::string bad = loadError(R"({"objects": [{"name": "T", "components": [{"type": "Counter", "onHit": [
        {"ref": "T", "method": "Explode"}]}]}]})");
    EXPECT_NE(bad.find("call 'Explode'"), std::string::npos) << bad;
    EXPECT_NE(bad.find("no such operation"), std::string::npos) << bad;
}
