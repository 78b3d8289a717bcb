/*
 * Fades a pooled object through its canvas group and hands it back to the pool. fadeOut_ and
 * fadeOutDone_ are set together while a fade-out runs, and each new fade, Die and destruction
 * first drop that pair, so an old fade cannot park an object that is live again.
 */
#include "framework/lists/spawn_object.h"

#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "framework/animation/ui_animation.h"
#include "framework/lists/object_pool.h"

namespace Quillon {

void SpawnObject::Die() {
    cancelFadeOut();
    ObjectPool::ReturnObjectToPool(object());
}

void SpawnObject::FadeIn(float duration) {
    cancelFadeOut();
    CG().alpha = 0;
    UIAnimation::Alpha(CG(), 0, 1, duration)->Play();
}

void SpawnObject::FadeOut(float duration) {
    cancelFadeOut();
    UIAnimation* fade = UIAnimation::Alpha(CG(), 1, 0, duration);
    fadeOut_ = fade->ref<UIAnimation>();
    fadeOutDone_ = fade->OnAnimationFinished.add([this](engine::Object&) {
        fadeOut_.reset();
        fadeOutDone_ = 0;
        ObjectPool::ReturnObjectToPool(object());
    });
    fade->Play();
}

void SpawnObject::onDestroy() { cancelFadeOut(); }

void SpawnObject::cancelFadeOut() {
    UIAnimation* fade = fadeOut_.get();
    if (fade && fadeOutDone_ != 0) {
        // The listener is removed before Stop, so stopping cannot run the handler that returns the
        // object to the pool.
        fade->OnAnimationFinished.remove(fadeOutDone_);
        fade->Stop();
    }
    fadeOut_.reset();
    fadeOutDone_ = 0;
}

}  // namespace Quillon
