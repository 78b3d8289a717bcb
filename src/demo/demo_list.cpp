/*
 * Builds a list of row numbers at start and hands it to a recycling list handler, which this
 * behaviour owns until it is destroyed. The dump reads its figures back from that handler.
 */
#include "demo/demo_list.h"

#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/log.h"
#include "engine/ui/scroll/scroll_rect.h"

namespace Quillon {

void DemoList::visitFields(engine::FieldVisitor& v) {
    v.field("rowCount", rowCount);
    v.field("itemTemplate", itemTemplate);
    v.field("scrollRect", scrollRect);
    v.field("content", content);
}

void DemoList::start() {
    engine::ScrollRect* view = scrollRect.get();
    engine::Object* container = content.get();
    if (!view || !container || !itemTemplate) {
        engine::log::warning("[DemoList] '{}' needs a scroll view, its content and an item template", object().path());
        return;
    }
    // The clamp comes before the cast because a negative rowCount would turn into an enormous
    // size.
    std::vector<int> rows(static_cast<std::size_t>(std::max(rowCount, 0)));
    // Rows count from 0, so a rowCount of 1000 gives the values 0 to 999.
    std::iota(rows.begin(), rows.end(), 0);
    list_ = std::make_unique<RecyclableListHandler<int>>(std::move(rows), itemTemplate, *container, *view);
    list_->Setup();
}

void DemoList::describe(nlohmann::json& out) const {
    // There is no handler before start, after destruction, or when start lacked a reference; the
    // dump then has no "list" entry.
    if (!list_) return;
    int items = 0;
    for (const auto& slot : list_->listItemPlaceholders())
        if (const engine::Object* o = slot.get()) items += static_cast<int>(o->childCount());
    out["list"] = {{"rows", list_->dataObjects().size()},
                   {"top", list_->topItemIndex()},
                   {"bottom", list_->bottomItemIndex()},
                   {"boundItems", items}};
}

}  // namespace Quillon
