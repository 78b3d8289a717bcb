/*
 * Turns clicks on the object's Button into calls of the item's callback. start() subscribes, and
 * clicked() reads Index and Data at click time, so an item moved to another row reports the new
 * row without subscribing again.
 */
#include "framework/lists/clickable_list_item.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/controls/button.h"

namespace Quillon {

void ClickableListItem::start() {
    auto* button = object().getComponent<engine::Button>();
    if (!button) {
        engine::log::error("[ClickableListItem] The object {} has no Button.", object().name());
        return;
    }
    uiButton = button->ref<engine::Button>();
    click_ = button->onClick.subscribe([this] { clicked(); });
}

void ClickableListItem::clicked() {
    if (!OnListItemClicked) {
        engine::log::warning("[ClickableListItem] OnListItemClicked has not been set on object {}", object().name());
        return;
    }
    OnListItemClicked(Index, Data);
}

}  // namespace Quillon
