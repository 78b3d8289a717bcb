/*
 * Sets the target to one fixed active state on each click of a button; it does not toggle, so
 * further clicks ask for the same state.
 */
#include "demo/gallery_demo_show_on_click.h"

#include "engine/log.h"
#include "engine/object.h"

namespace engine {

void GalleryShowOnClick::visitFields(FieldVisitor& v) {
    v.field("button", button);
    v.field("target", target);
    v.field("active", active);
}

void GalleryShowOnClick::start() {
    if (!button)
        if (auto* own = object().getComponent<Button>()) button = own->ref<Button>();
    Button* b = button.get();
    if (!b) {
        log::warning("GalleryShowOnClick on '{}': no button", object().name());
        return;
    }
    listener_ = b->onClick.add([this] {
        // The target is resolved at click time, so one destroyed meanwhile is skipped.
        if (Object* t = target.get()) t->setActive(active);
    });
}

void GalleryShowOnClick::onDestroy() {
    // The callback captures this object, so it must not outlive it on the button.
    if (Button* b = button.get()) b->onClick.remove(listener_);
}

}  // namespace engine
