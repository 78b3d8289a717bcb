/*
 * Shows one message at a time on a canvas built on first need in the persistent scene. show() only
 * records the text and duration; the next afterUpdate() fills the label, activates the root and
 * starts the clock, and a later one hides it again.
 */
#include "engine/ui/toast_overlay.h"

#include <nlohmann/json.hpp>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Above the scenes' canvases, below the test ad overlay (an ad covers everything).
constexpr int kToastSortOrder = 29000;

}  // namespace

ToastOverlay::ToastOverlay(Runtime& runtime) {
    // The section reads this object through a captured pointer, so it must not run once the
    // overlay is gone.
    runtime.addDumpSection("toast", [this](nlohmann::json& out) { out["text"] = text_; });
}

void ToastOverlay::show(const std::string& text, float seconds) {
    text_ = text;
    seconds_ = seconds;
    pending_ = true;
}

void ToastOverlay::build(Runtime& runtime) {
    Object& root = runtime.persistentScene().createObject("Toast");
    root.addComponent<Canvas>()->sortOrder = kToastSortOrder;

    Object& pill = root.createChild("ToastPanel");
    pill.rect().anchorMin = pill.rect().anchorMax = {0.5f, 0};
    pill.rect().pivot = {0.5f, 0};
    pill.rect().anchoredPosition = {0, 260};
    pill.rect().sizeDelta = {960, 150};
    auto* image = pill.addComponent<Image>();
    image->color = {0.12f, 0.1f, 0.2f, 0.9f};
    image->raycastTarget = false;

    Object& label = pill.createChild("ToastText");
    label.rect().anchorMin = {0, 0};
    label.rect().anchorMax = {1, 1};
    label.rect().sizeDelta = {-60, -20};
    auto* text = label.addComponent<Text>();
    text->fontSize = 36;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color::white();
    text->raycastTarget = false;

    // Stays hidden until afterUpdate() has put the text in the label.
    root.setActive(false);
    root_ = root.ref();
    label_ = label.ref();
}

void ToastOverlay::afterUpdate(Runtime& runtime) {
    if (!pending_ && text_.empty()) return;
    if (!root_ || !label_) build(runtime);
    double now = runtime.time().unscaledTime;
    if (pending_) {
        pending_ = false;
        // Time counts from this frame, not from the show() call: at 12 s with a duration of 3 it
        // hides on the first update at or after 15. A newer message restarts the count.
        hideAt_ = now + seconds_;
        if (auto* t = label_->getComponent<Text>()) t->text = text_;
        root_->setActive(true);
    } else if (now >= hideAt_) {
        text_.clear();
        root_->setActive(false);
    }
}

}  // namespace engine
