/*
 * Links a click on the Button of the same object to the opener service; without a Button or an
 * opener nothing happens.
 */
#include "framework/widgets/open_link_button.h"

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/controls/button.h"

namespace Quillon {

void OpenLinkButton::start() {
    if (auto* button = object().getComponent<engine::Button>())
        click_ = button->onClick.subscribe([this] { OpenLink(); });
}

void OpenLinkButton::OpenLink() {
    if (auto& opener = engine::Runtime::current().services().urlOpener) opener->open(url);
}

}  // namespace Quillon
