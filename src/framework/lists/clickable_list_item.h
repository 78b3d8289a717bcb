// ClickableListItem: base of list items that report clicks. When it starts it
// listens to the Button on its own object; a click calls OnListItemClicked
// with the item's Index and Data (the row it shows, untyped).
//
//   item->Index = 3;
//   item->Data = level;                                   // any copyable value
//   item->OnListItemClicked = [](int index, const std::any& data) { ... };
#pragma once
#include <any>
#include <functional>

#include "engine/handle.h"
#include "framework/animation/ui_base_behaviour.h"
#include "platform/support/listener_list.h"

namespace engine {
class Button;
}

namespace Quillon {

class ClickableListItem : public UIBaseBehaviour {
public:
    engine::Ref<engine::Button> uiButton;  // the Button on the same object, found when the item starts
    int Index = 0;
    std::any Data;
    std::function<void(int index, const std::any& data)> OnListItemClicked;

    void start() override;

private:
    void clicked();

    platform::Subscription click_;
};

}  // namespace Quillon
