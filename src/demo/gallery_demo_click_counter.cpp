/*
 * Counts clicks through a listener added at start and rewrites the label after each one.
 * References the scene left empty are filled in first, and the listener id is kept so that
 * destruction can remove the callback, which captures this object.
 */
#include "demo/gallery_demo_click_counter.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/object.h"

namespace engine {

void GalleryClickCounter::visitFields(FieldVisitor& v) {
    v.field("button", button);
    v.field("label", label);
    v.field("format", format);
}

void GalleryClickCounter::describe(nlohmann::json& out) const { out["clicks"] = clicks_; }

void GalleryClickCounter::start() {
    if (!button)
        if (auto* own = object().getComponent<Button>()) button = own->ref<Button>();
    if (!label)
        if (auto* t = object().getComponentInChildren<Text>()) label = t->ref<Text>();
    Button* b = button.get();
    if (!b) {
        log::warning("GalleryClickCounter on '{}': no button to count", object().name());
        return;
    }
    listener_ = b->onClick.add([this] {
        ++clicks_;
        show();
    });
    // Shows the count of 0 before the first click.
    show();
}

void GalleryClickCounter::onDestroy() {
    // The button may be gone already, in which case there is nothing to remove.
    if (Button* b = button.get()) b->onClick.remove(listener_);
}

void GalleryClickCounter::show() {
    Text* t = label.get();
    if (!t) return;
    std::string s = format;
    // Only the first "{}" is replaced: "Tap me: {}" after 3 clicks reads "Tap me: 3". A format
    // without it is shown unchanged.
    if (auto at = s.find("{}"); at != std::string::npos) s.replace(at, 2, std::to_string(clicks_));
    t->text = s;
}

}  // namespace engine
