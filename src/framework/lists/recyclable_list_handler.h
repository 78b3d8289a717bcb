// RecyclableListHandler<T>: a long vertical list in a scroll view that makes
// real items only for the rows on screen. Every row gets an empty slot node
// "list_item" of the item's size under the scroll view's content (whose
// VerticalLayoutGroup and ContentSizeFitter stack the slots); a visible slot
// borrows an item from a pool parked in the content's hidden child
// "pool_container", and gives it back when it scrolls out.
//
//   Quillon::RecyclableListHandler<LevelData*> list(levels, levelItemTemplate, *content, *scrollRect);
//   list.OnListItemCreated = [](Quillon::RecyclableListItem<LevelData*>& item) { ... };
//   list.OnListItemClicked = [](LevelData* const& level) { ... };
//   list.Setup();                      // listens to the scroll view, binds the rows on screen
//   list.UpdateDataObjects(others);    // new rows, back at the top
//   list.Refresh();                    // the rows' contents changed: bind the shown items again
//
// The item template's root carries a RecyclableListItem<T>. Slots are laid
// out with their pivot at their vertical centre and anchored to the top of
// the content, which is pinned to the top of the view. The handler is owned
// by the screen that shows the list; once it is gone the scroll view and the
// items no longer call it.
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/object.h"
#include "framework/lists/object_pool.h"
#include "framework/lists/recyclable_list_item.h"
#include "platform/support/listener_list.h"

namespace engine {
class ScrollRect;
}

namespace Quillon {

// The part of the handler that does not depend on the row type: slots,
// visibility, filling and recycling.
class RecyclableListHandlerBase {
public:
    RecyclableListHandlerBase(const RecyclableListHandlerBase&) = delete;
    RecyclableListHandlerBase& operator=(const RecyclableListHandlerBase&) = delete;
    virtual ~RecyclableListHandlerBase() = default;

    // Listens to the scroll view, makes a slot per row, lays them out, then Reset().
    void Setup();
    // Back to the top with no items, then binds the rows on screen from row 0 down.
    void Reset();

    // First and last row that hold an item.
    int topItemIndex() const { return topItemIndex_; }
    int bottomItemIndex() const { return bottomItemIndex_; }
    // One slot per row made so far, in row order (surplus ones inactive).
    const std::vector<engine::Ref<engine::Object>>& listItemPlaceholders() const { return listItemPlaceholders_; }
    ObjectPool& listItemPool() { return listItemPool_; }
    const engine::TemplateRef& listItemTemplate() const { return listItemTemplate_; }
    engine::Object* listContainer() const { return listContainer_.get(); }
    engine::ScrollRect* listScrollRect() const { return listScrollRect_.get(); }

protected:
    RecyclableListHandlerBase(engine::TemplateRef listItemTemplate, engine::Object& listContainer,
                              engine::ScrollRect& listScrollRect);

    virtual int rowCount() const = 0;
    // Binds a pooled item to the row, under its slot.
    virtual void addItem(int row, engine::Object& slot) = 0;
    // Takes the slot's item off its row and back to the pool.
    virtual void removeItem(engine::Object& item) = 0;

    // Active slots for the rows, new ones as needed, surplus ones switched off.
    void syncSlots();
    engine::Object* slot(int row) const;
    // The slot's one child, the item bound to the row; nullptr if there is none.
    engine::Object* itemOf(int row) const;
    // The handler while it lives; callbacks handed to items hold this, not the handler.
    std::weak_ptr<RecyclableListHandlerBase*> self() const { return self_; }

private:
    bool isVisible(int row) const;
    // Binds rows from startIndex in steps of `step` while they are on screen;
    // the last row reached (startIndex when the first is off screen or out of range).
    int fill(int startIndex, int step);
    void recycle();
    void removeItemOf(int row);
    void onScrollChanged();
    engine::Vec2 itemSize();

    engine::TemplateRef listItemTemplate_;
    engine::Ref<engine::Object> listContainer_;
    engine::Ref<engine::ScrollRect> listScrollRect_;
    ObjectPool listItemPool_;
    std::vector<engine::Ref<engine::Object>> listItemPlaceholders_;
    int topItemIndex_ = 0;
    int bottomItemIndex_ = 0;
    std::optional<engine::Vec2> itemSize_;
    platform::Subscription scrollChanged_;
    std::shared_ptr<RecyclableListHandlerBase*> self_ = std::make_shared<RecyclableListHandlerBase*>(this);
};

template <class T>
class RecyclableListHandler : public RecyclableListHandlerBase {
public:
    using Item = RecyclableListItem<T>;

    // Called once for every item the pool makes, before its Initialize.
    std::function<void(Item& item)> OnListItemCreated;
    // Called with a row when its item is clicked. Set it before Setup(): items
    // bound while it is empty do not report clicks to the handler.
    std::function<void(const T& dataObject)> OnListItemClicked;

    RecyclableListHandler(std::vector<T> dataObjects, engine::TemplateRef listItemTemplate,
                          engine::Object& listContainer, engine::ScrollRect& listScrollRect)
        : RecyclableListHandlerBase(std::move(listItemTemplate), listContainer, listScrollRect),
          dataObjects_(std::move(dataObjects)) {}

    const std::vector<T>& dataObjects() const { return dataObjects_; }

    // New rows: slots follow the row count, the list goes back to the top.
    void UpdateDataObjects(std::vector<T> newDataObjects) {
        dataObjects_ = std::move(newDataObjects);
        syncSlots();
        Reset();
    }

    // Sets up every shown item again with its row (the rows' contents changed).
    void Refresh() {
        int last = std::min(bottomItemIndex(), rowCount() - 1);
        for (int row = std::max(topItemIndex(), 0); row <= last; ++row)
            if (engine::Object* o = itemOf(row))
                if (Item* item = o->getComponent<Item>()) item->Setup(dataObjects_[row]);
    }

protected:
    int rowCount() const override { return static_cast<int>(dataObjects_.size()); }

    void addItem(int row, engine::Object& slot) override {
        bool instantiated = false;
        engine::Object* o = listItemPool().GetObject(slot, instantiated);
        if (!o) return;
        Item* item = o->getComponent<Item>();
        if (!item) {
            engine::log::error("[RecyclableListHandler] The list item {} has no list item behaviour for these rows.",
                               o->name());
            ObjectPool::ReturnObjectToPool(*o);
            return;
        }
        const T& data = dataObjects_[row];
        item->Index = row;
        if (OnListItemClicked) {
            item->Data = data;
            // Small enough to be stored in the callback without allocating.
            item->OnListItemClicked = [handler = self()](int, const std::any& d) {
                if (auto cell = handler.lock()) static_cast<RecyclableListHandler*>(*cell)->forwardClick(d);
            };
        }
        if (instantiated) {
            if (OnListItemCreated) OnListItemCreated(*item);
            item->Initialize(data);
        }
        item->Setup(data);
    }

    void removeItem(engine::Object& o) override {
        Item* item = o.getComponent<Item>();
        ObjectPool::ReturnObjectToPool(o);
        if (item) item->Removed();
    }

private:
    void forwardClick(const std::any& data) {
        if (!OnListItemClicked) return;
        if (const T* row = std::any_cast<T>(&data)) OnListItemClicked(*row);
        else engine::log::error("[RecyclableListHandler] A clicked item holds data of another type.");
    }

    std::vector<T> dataObjects_;
};

}  // namespace Quillon
