// SpawnObject: base of what an ObjectSpawner hands out. Spawned() is called
// each time the spawner takes the object from its pool; Die() and FadeOut()
// give it back.
//
//   class Bubble : public Quillon::SpawnObject {
//       void Spawned() override { FadeIn(0.2f); }
//   };
#pragma once
#include "engine/handle.h"
#include "framework/animation/ui_base_behaviour.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class UIAnimation;

class SpawnObject : public UIBaseBehaviour {
public:
    virtual void Spawned() {}

    // Back to the pool now.
    void Die();
    // Opacity from 0 up to 1 over `duration`.
    void FadeIn(float duration);
    // Opacity from 1 down to 0 over `duration`, then back to the pool.
    void FadeOut(float duration);

    void onDestroy() override;

private:
    // Drops a fade-out still under way, so it neither keeps dimming nor parks
    // the object once it is live again.
    void cancelFadeOut();

    engine::Ref<UIAnimation> fadeOut_;
    platform::ListenerId fadeOutDone_ = 0;
};

}  // namespace Quillon
