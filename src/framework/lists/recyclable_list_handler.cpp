/*
 * Keeps items bound only to the rows on screen while the list scrolls. The constructor prepares an
 * empty pool, Setup subscribes to the scroll view and builds the slots, and Reset binds the first
 * screenful. After that, a scroll change takes items off rows that left the view, then extends the
 * range from topItemIndex_ to bottomItemIndex_ at both ends. Visibility is computed from slot
 * positions, so the layout has to be rebuilt before rows are filled.
 */
#include "framework/lists/recyclable_list_handler.h"

#include <algorithm>
#include <string>

#include "engine/object_template.h"
#include "engine/runtime.h"
#include "engine/scene_loader.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/scroll/scroll_rect.h"

namespace Quillon {

// Members are initialised in declaration order, so listItemTemplate_ copies the template before
// the pool moves it away; declaring the pool first would leave only a moved-from reference to
// copy. The pool starts with 0 clones and makes them as rows need them.
RecyclableListHandlerBase::RecyclableListHandlerBase(engine::TemplateRef listItemTemplate,
                                                     engine::Object& listContainer, engine::ScrollRect& listScrollRect)
    : listItemTemplate_(listItemTemplate), listContainer_(listContainer.ref()),
      listScrollRect_(listScrollRect.ref<engine::ScrollRect>()),
      listItemPool_(std::move(listItemTemplate), 0, &ObjectPool::CreatePoolContainer(listContainer, "pool_container"),
                    ObjectPool::PoolBehaviour::ActiveFlag) {}

void RecyclableListHandlerBase::Setup() {
    if (engine::ScrollRect* scroll = listScrollRect_.get())
        scrollChanged_ = scroll->onValueChanged.subscribe([this](engine::Vec2) { onScrollChanged(); });
    syncSlots();
    if (engine::Object* content = listContainer_.get()) engine::LayoutRebuilder::forceRebuild(*content);
    Reset();
}

void RecyclableListHandlerBase::Reset() {
    engine::Object* content = listContainer_.get();
    if (!content) return;
    content->rect().anchoredPosition.y = 0;
    if (engine::ScrollRect* scroll = listScrollRect_.get()) scroll->stopMovement();
    // Goes over all slots, not just the current rows: after the data shrank, switched-off slots
    // can still hold items.
    for (int row = 0; row < static_cast<int>(listItemPlaceholders_.size()); ++row) removeItemOf(row);
    engine::LayoutRebuilder::forceRebuild(*content);
    topItemIndex_ = 0;
    // With no rows, fill returns 0, so both indexes are 0 although nothing is bound.
    bottomItemIndex_ = fill(0, 1);
}

// Slots are reused, not destroyed. With 10 slots and 4 rows, slots 4 to 9 are switched off; a
// later change to 6 rows switches 4 and 5 back on and creates none.
void RecyclableListHandlerBase::syncSlots() {
    engine::Object* content = listContainer_.get();
    if (!content) return;
    int rows = rowCount();
    int slots = static_cast<int>(listItemPlaceholders_.size());
    for (int row = 0; row < std::min(rows, slots); ++row)
        if (engine::Object* s = slot(row)) s->setActive(true);
    while (static_cast<int>(listItemPlaceholders_.size()) < rows) {
        engine::Object& s = content->createChild("list_item");
        s.rect().sizeDelta = itemSize();
        listItemPlaceholders_.push_back(s.ref());
    }
    for (int row = rows; row < slots; ++row)
        if (engine::Object* s = slot(row)) s->setActive(false);
}

engine::Object* RecyclableListHandlerBase::slot(int row) const {
    if (row < 0 || row >= static_cast<int>(listItemPlaceholders_.size())) return nullptr;
    return listItemPlaceholders_[row].get();
}

engine::Object* RecyclableListHandlerBase::itemOf(int row) const {
    engine::Object* s = slot(row);
    return s && s->childCount() == 1 ? s->child(0) : nullptr;
}

bool RecyclableListHandlerBase::isVisible(int row) const {
    engine::Object* s = slot(row);
    engine::Object* content = listContainer_.get();
    engine::ScrollRect* scroll = listScrollRect_.get();
    engine::Object* view = scroll ? scroll->viewRect() : nullptr;
    if (!s || !content || !view) return false;
    // The slot's span measured downwards from the content's top, against the
    // part of the content the view shows.
    float h = s->size().y;
    float y = s->rect().anchoredPosition.y;
    float c = content->rect().anchoredPosition.y;
    float v = view->size().y;
    // The comparisons are strict, so a slot that only touches an edge is hidden. A slot with h 100
    // and y -150 spans 100 to 200: at c 199 it is visible, at c 200 it is not.
    return -y - h / 2 < c + v && -y + h / 2 > c;
}

// With slots 100 high, a view of 250 and the content at 0, fill(0, 1) binds rows 0, 1 and 2, stops
// at row 3 and returns 2.
int RecyclableListHandlerBase::fill(int startIndex, int step) {
    if (startIndex < 0) return startIndex;
    int rows = std::min(rowCount(), static_cast<int>(listItemPlaceholders_.size()));
    int last = startIndex;
    for (int row = startIndex; row >= 0 && row < rows; row += step) {
        if (!isVisible(row)) break;
        engine::Object* s = slot(row);
        // Rows that already hold an item are passed over, so a scroll change can start again from
        // the current ends.
        if (s->childCount() == 0) addItem(row, *s);
        last = row;
    }
    return last;
}

void RecyclableListHandlerBase::recycle() {
    int rows = std::min(rowCount(), static_cast<int>(listItemPlaceholders_.size()));
    // Also keeps the clamp below valid, which needs rows - 1 to be at least 0.
    if (rows == 0) return;
    // Rows that scrolled out at the top, then at the bottom, give their items back.
    while (topItemIndex_ <= bottomItemIndex_ && topItemIndex_ < rows && !isVisible(topItemIndex_))
        removeItemOf(topItemIndex_++);
    while (bottomItemIndex_ >= topItemIndex_ && bottomItemIndex_ >= 0 && !isVisible(bottomItemIndex_))
        removeItemOf(bottomItemIndex_--);
    if (topItemIndex_ <= bottomItemIndex_) return;

    // Nothing shown any more (a jump further than the view): find the rows on
    // screen, searching from where the items were in the direction the list moved.
    int from = std::clamp(topItemIndex_ < rows ? topItemIndex_ : bottomItemIndex_, 0, rows - 1);
    float offset = listContainer_ ? listContainer_->rect().anchoredPosition.y : 0.f;
    engine::Object* s = slot(from);
    // Example with slots 100 high and items on rows 0 to 2: a jump to offset 4000 leaves from at
    // 3, whose centre is at 350, so the search runs down to row 40.
    bool movedPast = s && offset > -s->rect().anchoredPosition.y;
    int found = from;
    if (movedPast) {
        for (int row = from; row < rows; ++row)
            if (isVisible(row)) {
                found = row;
                break;
            }
    } else {
        for (int row = from; row >= 0; --row)
            if (isVisible(row)) {
                found = row;
                break;
            }
    }
    // If no row was visible, found is still from, and the fills that follow stop at once without
    // binding anything.
    topItemIndex_ = bottomItemIndex_ = found;
}

void RecyclableListHandlerBase::removeItemOf(int row) {
    if (engine::Object* item = itemOf(row)) removeItem(*item);
}

void RecyclableListHandlerBase::onScrollChanged() {
    // Recycling comes first so that the fills can reuse the returned items and start from a range
    // that is on screen.
    recycle();
    topItemIndex_ = fill(topItemIndex_, -1);
    bottomItemIndex_ = fill(bottomItemIndex_, 1);
}

engine::Vec2 RecyclableListHandlerBase::itemSize() {
    // Measured once. The fallback of 100 by 100 is stored before anything can fail, so a missing
    // or broken template is logged once and the fallback stays in use.
    if (itemSize_) return *itemSize_;
    // Measured on a detached copy of the template, as it would stand in the content.
    itemSize_ = engine::Vec2{100, 100};
    if (!listItemTemplate_) {
        engine::log::error("[RecyclableListHandler] No list item template given.");
        return *itemSize_;
    }
    engine::Runtime& rt = engine::Runtime::current();
    engine::SceneLoader loader(rt.registry(), rt.resources());
    std::string error;
    auto copy = loader.buildObject(
        listItemTemplate_->description,
        listItemTemplate_->source.empty() ? listItemTemplate_->resourcePath() : listItemTemplate_->source, error);
    if (!copy) {
        engine::log::error("[RecyclableListHandler] The list item template cannot be built: {}", error);
        return *itemSize_;
    }
    engine::Vec2 contentSize = listContainer_ ? listContainer_->size() : engine::Vec2{0, 0};
    itemSize_ = copy->rect().sizeIn(contentSize);
    return *itemSize_;
}

}  // namespace Quillon
