// A 1080 x 1920 canvas with the event and layout systems (see
// ui_events_fixture.h), the framework's components, test list items and
// spawn objects, and the warning and error lines logged so far. Frames step
// a quarter of a second.
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "engine/ui/scroll/scroll_rect.h"
#include "engine/ui_events_fixture.h"
#include "framework/framework_components.h"
#include "framework/lists/recyclable_list_item.h"
#include "framework/lists/spawn_object.h"

namespace listtest {

using enginetest::journal;

// Writes what the list asks of it into the journal: "init:DATA",
// "setup:DATA", "removed:INDEX".
class RowItem : public Quillon::RecyclableListItem<int> {
public:
    void Initialize(const int& row) override { journal().push_back("init:" + std::to_string(row)); }
    void Setup(const int& row) override { journal().push_back("setup:" + std::to_string(row)); }
    void Removed() override { journal().push_back("removed:" + std::to_string(Index)); }
};

class Spawnling : public Quillon::SpawnObject {
public:
    void Spawned() override { journal().push_back("spawned"); }
};

class ListFixture : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        rt().time().targetFrameRate = 4;
        auto& r = rt().registry();
        r.add<engine::Button>("Button");
        r.add<uitest::Box>("test.Box");
        r.add<RowItem>("test.RowItem");
        r.add<Spawnling>("test.Spawnling");
        Quillon::registerFrameworkComponents(rt());
        logId_ = engine::log::addListener([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Warning) warnings.emplace_back(line);
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::log::removeListener(logId_);
        UiTest::TearDown();
    }

    static engine::TemplateRef makeTemplate(const std::string& json) {
        auto t = std::make_shared<engine::ObjectTemplate>();
        t->description = nlohmann::json::parse(json);
        t->source = "test";
        return t;
    }
    // A 400 x 100 clickable row.
    static engine::TemplateRef rowTemplate() {
        return makeTemplate(R"({"name": "Row", "rect": {"sizeDelta": [400, 100]},
            "components": [{"type": "test.Box"}, {"type": "Button"}, {"type": "test.RowItem"}]})");
    }

    // A 400 wide view of the given height centred on the canvas, scrolling a
    // content pinned to its top that stacks its children and fits their height.
    engine::ScrollRect& makeList(float viewHeight) {
        auto& view = box(*canvas, "List", 0, 0, 400, viewHeight);
        auto& content = view.createChild("Content");
        content.rect().anchorMin = {0, 1};
        content.rect().anchorMax = {1, 1};
        content.rect().pivot = {0.5f, 1};
        content.rect().sizeDelta = {0, 0};
        content.addComponent<engine::VerticalLayoutGroup>();
        content.addComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
        auto* scroll = view.addComponent<engine::ScrollRect>();
        scroll->content = content.ref();
        scroll->horizontal = false;
        scroll->inertia = false;
        return *scroll;
    }

    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    int logId_ = 0;
};

}  // namespace listtest
