// RecyclableListItem<T>: what a RecyclableListHandler<T> asks of its items.
// The pool reuses items, so an item is set up many times over its life:
//
//   class LevelItem : public Quillon::RecyclableListItem<LevelData*> {
//       void Initialize(LevelData* const& level) override { ... }  // once, just made
//       void Setup(LevelData* const& level) override { ... }       // each time it shows a row
//       void Removed() override { ... }                            // taken off its row
//   };
#pragma once
#include "framework/lists/clickable_list_item.h"

namespace Quillon {

template <class T>
class RecyclableListItem : public ClickableListItem {
public:
    // Once, right after the pool made the item, before its first Setup.
    virtual void Initialize(const T& dataObject) = 0;
    // Every time the item is bound to a row.
    virtual void Setup(const T& dataObject) = 0;
    // When the item is taken off its row (it is back in the pool by then).
    virtual void Removed() = 0;
};

}  // namespace Quillon
