/*
 * Fades a message in and leaves a routine on the host to fade it out; the stored handle lets a new
 * message replace the pending wait.
 */
#include "coloring/screens/notification_toast.h"

#include "framework/animation/ui_animation.h"

namespace coloring {
namespace {

void fade(engine::CanvasGroup* group, float to) {
    if (!group) return;
    if (Quillon::UIAnimation* animation = Quillon::UIAnimation::Alpha(*group, to, NotificationToast::kFadeDuration))
        animation->Play();
}

}  // namespace

void NotificationToast::Show(engine::Behaviour& host, const engine::Ref<engine::CanvasGroup>& container,
                             engine::Text* text, const std::string& message) {
    if (text) text->text = message;
    fade(container.get(), 1);
    // Otherwise the earlier message's wait would hide the new one too soon.
    if (routine_) host.stopRoutine(routine_);
    routine_ = host.startRoutine(HideLater(container));
}

void NotificationToast::Hide(engine::CanvasGroup* container) { fade(container, 0); }

// Takes the Ref by value, so it outlives the caller's during the wait.
engine::Routine NotificationToast::HideLater(engine::Ref<engine::CanvasGroup> container) {
    co_await engine::WaitForSeconds{kShowSeconds};
    Hide(container.get());
}

}  // namespace coloring
