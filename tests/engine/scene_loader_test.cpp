/*
 * Checks how scene and template JSON becomes live objects, and how bad input becomes an error text
 * instead of a scene. The test behaviours name their fields in visitFields; the loader fills them
 * from the JSON, binds references between objects and only then wakes the active ones. A component
 * type has to be registered under its JSON name before a load that uses it. Tests of good input
 * read fields or the journal after loadSceneNow, while tests of bad input go through loadError and
 * look for words in its text. The rest covers size limits, a request to quit during a load, moving
 * objects into a scene and calls bound by name.
 */
#include "engine/scene_loader.h"

#include "engine/object_template.h"
#include "engine/scene.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/polygon_mesh.h"
#include "log_capture.h"
#include "platform/support/termination.h"
#include "runtime_fixture.h"

#include <csignal>
#include <limits>
#include <nlohmann/json.hpp>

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
    // Bound to a component on the named object, where a plain Ref is bound to the object itself.
    engine::ComponentRef<enginetest::Recorder> recorder;
    std::vector<engine::ComponentRef<enginetest::Recorder>> recorders;
    // Names something to build later with instantiate; loading the scene adds no object for it.
    engine::TemplateRef prefab;
    // Not a scene field: awake fills it, so that a test can see what target held at that moment.
    std::string seenTargetInAwake;
    // The names given here are the keys a scene may use. A key that is not among them, apart from
    // the loader's own such as "type", fails the load as an unknown field.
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
    // "(none)" differs from the empty default, which tells an awake without a target from an awake
    // that never ran.
    void awake() override { seenTargetInAwake = target.get() ? target->name() : "(none)"; }
};

}  // namespace

class SceneLoaderTest : public enginetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Each runtime has its own registry, so this can only follow the base set-up that makes
        // the runtime. That set-up has already registered Recorder.
        rt().registry().add<Configured>("Configured");
        rt().registry().add<engine::PolygonMesh>("PolygonMesh");
        rt().registry().add<engine::GridLayoutGroup>("GridLayoutGroup");
    }
    // Loads the given text as a scene that must fail and returns the error. A load that succeeds
    // is reported as a test failure, but the test goes on. The same file is overwritten on each
    // call, so this can be used in a loop.
    std::string loadError(const std::string& sceneJson) {
        writeResource("scenes/Bad.json", sceneJson);
        std::string error;
        EXPECT_FALSE(rt().loadSceneNow("Bad", error));
        return error;
    }
};

TEST_F(SceneLoaderTest, GivesBehavioursEveryKindOfValueAndBindsReferencesBeforeAwake) {
    // The template must be on disk before the load, since the scene's "prefab" field names it.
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
    // The digits are read as red, green, blue, alpha: in "#ff800080" both green and alpha are 80,
    // which is 128 of 255.
    EXPECT_NEAR(c->tint.g, 128 / 255.f, 1e-6);
    EXPECT_NEAR(c->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(c->numbers, (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(c->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(c->seenTargetInAwake, "Panel") << "references are bound before anything wakes";
    ASSERT_EQ(c->targets.size(), 2u);
    // An object may refer to itself; Manager is in its own list.
    EXPECT_EQ(c->targets[1].get(), rt().find("Manager"));
    ASSERT_NE(c->recorder.get(), nullptr);
    EXPECT_EQ(c->recorder->label, "o");
    ASSERT_EQ(c->recorders.size(), 2u);
    // These entries give no "component", so the field's own type picks the Recorder. Panel is
    // inactive, and a reference still reaches it.
    EXPECT_EQ(c->recorders[0]->label, "p");
    ASSERT_TRUE(c->prefab);
    // An inactive object's behaviour has not woken; an active one has.
    EXPECT_EQ(enginetest::journal(), (std::vector<std::string>{"o.awake", "o.enable"}));
    // Instantiating the template builds a fresh object under the given parent.
    auto* made = rt().instantiate(c->prefab, rt().find("Canvas"));
    ASSERT_NE(made, nullptr);
    // The new object takes its name from the template and its place from the parent passed in.
    EXPECT_EQ(made->path(), "Canvas/Thing");
    EXPECT_NE(made->findChild("Inner"), nullptr);
}

TEST_F(SceneLoaderTest, TemplateInstancesTakeOverridesAndResolveTheirOwnReferencesFromTheirRoot) {
    // The path "Label" has no scene prefix: inside a template, references are looked up from the
    // root of each instance. B1 thus gets "List/B1/Label" without naming it.
    writeResource("Templates/Button.json", R"({"name": "Button", "components": [
        {"type": "Configured", "count": 1, "target": {"ref": "Label"}}],
      "children": [{"name": "Label", "components": [{"type": "Recorder", "label": "label"}]}]})");
    // A key in "set" is a component type on the instance root, or a path below the root followed
    // by the type, as in "Label/Recorder". The reference in B2's override is a full scene path,
    // unlike the one in the template.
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
    // B2 overrides only the target, so its count stays at the template's 1: overrides work field
    // by field.
    EXPECT_EQ(b2->count, 1);
    EXPECT_EQ(b2->target.get(), rt().find("List/B1")) << "an override resolves in the scene";
    EXPECT_EQ(rt().find("List/B2")->rect().anchoredPosition, (engine::Vec2{0, -100}));
    EXPECT_EQ(rt().find("List/B2/Label")->getComponent<enginetest::Recorder>()->label, "b2-label")
        << "\"set\" reaches a component below the instance root by path";
    // B2's new label must not leak into the template that both instances are built from.
    EXPECT_EQ(rt().find("List/B1/Label")->getComponent<enginetest::Recorder>()->label, "label");
}

TEST_F(SceneLoaderTest, BadSceneDataGivesAnErrorNamingFileObjectAndField) {
    struct Case {
        const char* scene;
        // Each of these must occur somewhere in the error; their order does not matter.
        std::vector<std::string> mustMention;
    };
    // The misspelt keys "cuont" and "nam" are the point of their cases and must stay. The tints
    // "#-1-1-1" and "# 1 2 3" have the right length, and pairs such as "-1" or " 1" would get
    // through a lenient number parser, so every character has to be checked as a hex digit.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         {"Bad.json", "'A'", "unknown component type 'Nope'"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Configured", "count": "x"}]}]})",
         {"'A'", "'count'", "whole number"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Configured", "cuont": 1}]}]})",
         {"unknown field 'cuont'"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Configured", "tint": "#zz0000"}]}]})",
         {"'tint'", "hex"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Configured", "tint": "#-1-1-1"}]}]})",
         {"'tint'", "hex"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Configured", "tint": "# 1 2 3"}]}]})",
         {"'tint'", "hex"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Configured", "target": {"ref": "Missing"}}]}]})",
         {"'target'", "no object at 'Missing'"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Configured", "recorder": {"ref": "A"}}]}]})",
         {"'recorder'", "no matching component"}},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "rect": {"pivot": [1]}}]}]})",
         {"'A/B'", "pivot", "[x, y]"}},
        {R"({"objects": [{"nam": "A"}]})", {"needs a \"name\""}},
        {R"({"objects": [{"template": "Templates/None", "name": "T"}]})", {"template 'Templates/None' not found"}},
        {R"({"objects": {}})", {"\"objects\" list"}},
        {R"({"objects": [)", {"not valid JSON"}},
    };
    for (auto& c : cases) {
        std::string error = loadError(c.scene);
        for (auto& m : c.mustMention) EXPECT_NE(error.find(m), std::string::npos) << c.scene << "\n  error: " << error;
    }
    // The set-up loads no scene, so anything but null here would come from one of the failed
    // loads.
    EXPECT_EQ(rt().activeScene(), nullptr) << "no half-built scene is ever installed";
}

TEST_F(SceneLoaderTest, SelfContainingTemplateIsAnErrorNotACrash) {
    // Expanding this template needs the template itself again, so without a limit on nesting the
    // load would never end.
    writeResource("Templates/Loop.json", R"({"name": "L", "children": [{"template": "Templates/Loop"}]})");
    std::string error = loadError(R"({"objects": [{"template": "Templates/Loop"}]})");
    EXPECT_NE(error.find("nest"), std::string::npos) << error;
}

namespace {

// A depth of 2 gives "[[]]": valid JSON, so only its depth can be refused.
std::string nestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// An object whose children nest `depth` deep.
std::string nestedChildren(int depth) {
    // A depth of 2 gives n, n, leaf, so the chain holds one object more than the depth. Each level
    // opens an object and an array, which costs two levels of JSON: 100 deep makes 201 with the
    // leaf. That is how a chain can pass the JSON limit and still break the one on objects.
    std::string s;
    for (int i = 0; i < depth; ++i) s += R"({"name": "n", "children": [)";
    s += R"({"name": "leaf"})";
    for (int i = 0; i < depth; ++i) s += "]}";
    return s;
}

std::string manyObjects(std::int64_t n) {
    std::string s = R"({"objects": [)";
    // A comma goes before every object but the first, as JSON allows none at the end.
    for (std::int64_t i = 0; i < n; ++i) s += std::string(i ? "," : "") + R"({"name": "o"})";
    return s + "]}";
}

}  // namespace

TEST_F(SceneLoaderTest, InputOverALimitIsAnErrorNamingTheLimitNotACrash) {
    namespace limits = engine::limits;
    struct Case {
        const char* what;
        std::string templateJson;  // Templates/Big<n>.json, when given
        std::string sceneJson;
        // The limit's name as it must appear in the message, so that a reader learns which setting
        // was hit.
        std::string limit;
    };
    // The "@" is a placeholder for the template's number, filled in by the loop below.
    const std::string useTemplate = R"({"objects": [{"template": "Templates/Big@"}]})";
    // Cases with an empty template text put the oversized input straight into the scene. The deep
    // ones would exhaust the stack of a parser that recurses without a limit, and the huge counts
    // would ask for enormous buffers if they were used as given.
    const Case cases[] = {
        {"arrays nested 100,000 deep in a template",
         R"({"name": "T", "components": [{"type": "Configured", "numbers": )" + nestedArrays(100000) + "}]}",
         useTemplate, "maxJsonDepth"},
        {"children nested 20,000 deep in a template", nestedChildren(20000), useTemplate, "maxJsonDepth"},
        {"arrays nested 100,000 deep in a scene", "", R"({"objects": )" + nestedArrays(100000) + "}", "maxJsonDepth"},
        {"children nested 100 deep in a template (within the JSON limit)", nestedChildren(100), useTemplate,
         "maxObjectDepth"},
        {"children nested 100 deep in a scene", "", R"({"objects": [)" + nestedChildren(100) + "]}", "maxObjectDepth"},
        {"one object more than a scene may have", "", manyObjects(limits::kSceneObjects.value + 1), "maxSceneObjects"},
        {"a polygon of 2147483647 points", "",
         R"({"objects": [{"name": "P", "components": [{"type": "PolygonMesh", "points": 2147483647}]}]})",
         "maxMeshPoints"},
        {"a polygon of 200,000,000 points", "",
         R"({"objects": [{"name": "P", "components": [{"type": "PolygonMesh", "points": 200000000}]}]})",
         "maxMeshPoints"},
        {"a grid of 2147483647 columns", "",
         R"({"objects": [{"name": "G", "components": [{"type": "GridLayoutGroup", "constraint": "FixedColumnCount",
             "constraintCount": 2147483647}]}]})",
         "maxLayoutCount"},
    };
    int n = 0;
    for (auto& c : cases) {
        // Each case its own template name: loaded templates are cached by path.
        std::string scene = c.sceneJson;
        // The counter rises only for scenes that use a template: the first gets "Big1" and the
        // next "Big2". This has to happen before the write below, which uses the same number for
        // the file.
        if (auto at = scene.find('@'); at != std::string::npos) scene.replace(at, 1, std::to_string(++n));
        if (!c.templateJson.empty()) writeResource("Templates/Big" + std::to_string(n) + ".json", c.templateJson);
        // Made anew for each case, so a line logged by an earlier case cannot satisfy a later one.
        enginetest::ErrorLog log;
        std::string error = loadError(scene);
        // The limit may be named in the returned error or in a logged error line; either will do.
        // Both are cut to 300 characters because the input, and so perhaps the message, can be
        // huge.
        EXPECT_TRUE(error.find(c.limit) != std::string::npos || log.has({c.limit}))
            << c.what << "\n  error: " << error.substr(0, 300) << "\n  log: " << log.all().substr(0, 300);
    }
    EXPECT_EQ(rt().activeScene(), nullptr);
}

TEST_F(SceneLoaderTest, ValuesAtTheLimitsAreAccepted) {
    namespace limits = engine::limits;
    // The point and column counts follow the limits' constants, but the depth is a literal: 63
    // levels plus the leaf make a chain of 64 objects. A change to the depth limit has to be
    // carried over here by hand.
    writeResource("scenes/Edge.json",
                  R"({"objects": [{"name": "P", "components": [{"type": "PolygonMesh", "points": )" +
                      std::to_string(limits::kMeshPoints.value) +
                      R"(}]}, {"name": "G", "components": [{"type": "GridLayoutGroup", "constraintCount": )" +
                      std::to_string(limits::kLayoutCount.value) + "}]}, " + nestedChildren(63) + "]}");
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Edge", error)) << error;
    EXPECT_EQ(rt().find("P")->getComponent<engine::PolygonMesh>()->points, limits::kMeshPoints.value);
    EXPECT_EQ(rt().find("G")->getComponent<engine::GridLayoutGroup>()->constraintCount, limits::kLayoutCount.value);
}

TEST_F(SceneLoaderTest, WholeNumbersOutsideIntAreErrorsNotNarrowed) {
    // Each value would turn into a believable int if it were cut to size. 4294967298 is 2^32 + 2
    // and would become 2; -2147483649 is one below the smallest int and would wrap to 2147483647;
    // 18446744073709551615 is 2^64 - 1 and would read as -1. The last case shows that list
    // elements are checked too.
    const std::pair<const char*, const char*> bad[] = {
        {R"("count": 4294967298)", "4294967298"},
        {R"("count": -2147483649)", "-2147483649"},
        {R"("count": 18446744073709551615)", "18446744073709551615"},
        {R"("numbers": [1, 4294967298])", "4294967298"},
    };
    for (auto& [field, value] : bad) {
        std::string error = loadError(
            std::string(R"({"objects": [{"name": "A", "components": [{"type": "Configured", )") + field + "}]}]}");
        EXPECT_NE(error.find("out of range"), std::string::npos) << field << ": " << error;
        // The message must show the number as written, not what is left of it after a conversion.
        EXPECT_NE(error.find(value), std::string::npos) << field << ": " << error;
    }
    // The smallest and the largest int are themselves valid, so the range check must include both
    // ends.
    writeResource("scenes/Ints.json",
                  R"({"objects": [{"name": "A", "components": [{"type": "Configured", "count": -2147483648,
                      "numbers": [2147483647, 0]}]}]})");
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Ints", error)) << error;
    auto* c = rt().find("A")->getComponent<Configured>();
    EXPECT_EQ(c->count, std::numeric_limits<int>::min());
    EXPECT_EQ(c->numbers, (std::vector<int>{std::numeric_limits<int>::max(), 0}));
}

namespace {

// Asks the process to quit (as `kill -TERM` would) when the loader gives it its fields.
struct QuitOnLoad : engine::Behaviour {
    // Shared by all instances, because the test counts them across the whole load; it has to be
    // reset before use.
    static inline int built = 0;
    void visitFields(engine::FieldVisitor&) override {
        ++built;
        // raise returns only after the handler has run, so the request is already set when the
        // loader moves on to the next object.
        std::raise(SIGTERM);
    }
};

}  // namespace

TEST_F(SceneLoaderTest, ARequestToQuitStopsALoadAtTheNextObject) {
    rt().registry().add<QuitOnLoad>("QuitOnLoad");
    // Without the handlers SIGTERM would end the test process at the first object.
    platform::installTerminationHandlers();
    QuitOnLoad::built = 0;
    std::string scene = R"({"objects": [)";
    // Fifty objects leave plenty to build after the first, so a loader that ignored the request
    // would show up in the count.
    for (int i = 0; i < 50; ++i)
        scene += std::string(i ? "," : "") + R"({"name": "o", "components": [{"type": "QuitOnLoad"}]})";
    std::string error = loadError(scene + "]}");
    EXPECT_TRUE(platform::terminationRequested());
    // The request outlives the load. It is cleared here so that the second half of the test sees
    // only its own signal.
    platform::clearTerminationRequest();
    EXPECT_EQ(QuitOnLoad::built, 1) << "the load goes on after the request";
    EXPECT_NE(error.find("asked to quit"), std::string::npos) << error;
    // The frame loop sees it as well.
    std::raise(SIGTERM);
    frames(1);
    EXPECT_TRUE(rt().quitRequested());
    // The tests share one process, so a request left standing would stop loads in later ones.
    platform::clearTerminationRequest();
}

TEST_F(SceneLoaderTest, AdoptedTopLevelObjectsKeepTheirOrderAndLeaveTheHolder) {
    auto holder = std::make_shared<engine::Object>("holder");
    // Each object gets a child of its own, which shows below whether adoption reaches further down
    // than the top level.
    for (int i = 0; i < 5; ++i) holder->createChild("o" + std::to_string(i)).createChild("inner");
    engine::Scene scene("S");
    // Adopting takes the objects away from the holder, so the list passed in is a copy of its
    // children; walking the holder's own list while it shrinks would skip entries or run past its
    // end.
    scene.adopt(std::vector<std::shared_ptr<engine::Object>>(holder->children().begin(), holder->children().end()));
    EXPECT_EQ(holder->childCount(), 0u);
    ASSERT_EQ(scene.root().childCount(), 5u);
    for (int i = 0; i < 5; ++i) {
        engine::Object* o = scene.root().child(static_cast<std::size_t>(i));
        EXPECT_EQ(o->name(), "o" + std::to_string(i));
        EXPECT_EQ(o->parent(), &scene.root());
        EXPECT_EQ(o->scene(), &scene);
        // The scene pointer has to be updated for the whole subtree, or inner objects would go on
        // pointing to where they were before.
        EXPECT_EQ(o->child(0)->scene(), &scene);
    }
}

TEST_F(SceneLoaderTest, MissingSceneNamesTheFileItLookedFor) {
    std::string error;
    EXPECT_FALSE(rt().loadSceneNow("Nowhere", error));
    // The message gives the path below the resource root, not just the scene's name, which tells
    // the reader where the file belongs.
    EXPECT_NE(error.find("scenes/Nowhere.json"), std::string::npos) << error;
}

namespace {
struct Counter : engine::Behaviour {
    int hits = 0;
    // Nothing in this behaviour fires the bindings; the test does so with invokeAll.
    engine::MethodBindings onHit;
    void visitFields(engine::FieldVisitor& v) override { v.field("onHit", onHit); }
    void Hit() { ++hits; }
    void Reset() { hits = 0; }
};
}  // namespace

TEST_F(SceneLoaderTest, MethodBindingsCallRegisteredOperationsOfTheNamedComponent) {
    // Bindings find an operation by its registered text, so a member function not listed here
    // cannot be called from a scene.
    rt().registry().add<Counter>("Counter").method("Hit", &Counter::Hit).method("Reset", &Counter::Reset);
    // The second binding leaves out "component", so the operation is found on the object by its
    // name alone. Both forms must lead to the same counter.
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
    // Two bindings, two hits. Source stays at 0, so the calls go to the object named in each
    // binding and not to the one that holds the list.
    EXPECT_EQ(target->hits, 2);
    EXPECT_EQ(source->hits, 0);

    // An unknown operation fails the load itself, so the mistake shows before anything tries to
    // call it.
    std::string bad = loadError(R"({"objects": [{"name": "T", "components": [{"type": "Counter", "onHit": [
        {"ref": "T", "method": "Explode"}]}]}]})");
    EXPECT_NE(bad.find("call 'Explode'"), std::string::npos) << bad;
    EXPECT_NE(bad.find("no such operation"), std::string::npos) << bad;
}
