// AnimationFinishAction: the one thing an owner wants done when "its"
// animation of an element ends. Factory-made animations are reused with
// their handlers, so an owner that starts a new run must drop the handler of
// its previous run first, or a stale action (hide this screen, mark this
// popup shown) fires at the end of the new one. Setting a new action, or
// clearing, removes the earlier one from whichever animation it was on.
//
//   finish_.set(*UIAnimation::Alpha(CG(), 1, 0, 0.3f), [self] { ... });
//   finish_.clear();   // the new run has no finish action
#pragma once
#include <functional>

#include "engine/handle.h"
#include "framework/animation/ui_animation.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class AnimationFinishAction {
public:
    AnimationFinishAction() = default;
    AnimationFinishAction(const AnimationFinishAction&) = delete;
    AnimationFinishAction& operator=(const AnimationFinishAction&) = delete;
    ~AnimationFinishAction() { clear(); }

    void set(UIAnimation& animation, std::function<void()> action) {
        clear();
        animation_ = animation.ref<UIAnimation>();
        id_ = animation.OnAnimationFinished.add([action = std::move(action)](engine::Object&) { action(); });
    }
    void clear() {
        if (UIAnimation* a = animation_.get()) a->OnAnimationFinished.remove(id_);
        animation_.reset();
        id_ = 0;
    }

private:
    engine::Ref<UIAnimation> animation_;
    platform::ListenerId id_ = 0;
};

}  // namespace Quillon
