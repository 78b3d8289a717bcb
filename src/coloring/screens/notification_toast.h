// NotificationToast: a short message that fades in, stays for three seconds
// and fades out again; the game screen's toast and the library's (My Photos).
// The wait runs as a routine of the behaviour that shows it, so it ends with
// that behaviour.
//
//   coloring::NotificationToast toast;                       // a member of the host
//   toast.Show(*this, container, "Picture saved to device!"); // a new Show restarts the wait
//   coloring::NotificationToast::Hide(container.get());
#pragma once
#include <string>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace coloring {

class NotificationToast {
public:
    static constexpr float kFadeDuration = 0.35f;
    static constexpr float kShowSeconds = 3.f;

    // Either part may be empty (nothing is shown, or the text stays).
    void Show(engine::Behaviour& host, const engine::Ref<engine::CanvasGroup>& container, engine::Text* text,
              const std::string& message);
    static void Hide(engine::CanvasGroup* container);

private:
    static engine::Routine HideLater(engine::Ref<engine::CanvasGroup> container);

    engine::RoutineHandle routine_{};
};

}  // namespace coloring
