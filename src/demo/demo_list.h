// DemoList: fills a scroll view with rowCount rows through a
// RecyclableListHandler, so only the rows on screen have items.
//
//   { "type": "framework.demo.List", "rowCount": 1000, "itemTemplate": {"inline": { ... }},
//     "scrollRect": {"ref": "./View"}, "content": {"ref": "./View/Content"} }
//
// The dump shows the first and last bound row and how many items exist.
#pragma once
#include <memory>

#include "engine/behaviour.h"
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/ui/scroll/scroll_rect.h"
#include "framework/lists/recyclable_list_handler.h"

namespace Quillon {

class DemoList : public engine::Behaviour {
public:
    int rowCount = 1000;
    engine::TemplateRef itemTemplate;
    engine::ComponentRef<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Object> content;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
    void onDestroy() override { list_.reset(); }
    void describe(nlohmann::json& out) const override;

private:
    std::unique_ptr<RecyclableListHandler<int>> list_;
};

}  // namespace Quillon
