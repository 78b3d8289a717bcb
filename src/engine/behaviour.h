// Behaviour: a component with a lifecycle. The engine calls, in this order:
//
//   awake()              once, when the object is first active in a loaded scene
//   onEnable()           each time it becomes active and enabled
//   start()              once, before its first update()
//   fixedUpdate()        per fixed time step (0..n times a frame)
//   update()             every frame while active and enabled
//   lateUpdate()         every frame, after every update() and the routines
//   onApplicationPause(p) when the app is paused (true) or resumed (false); also once
//                        with false at launch, after the first scene's start()s, as a
//                        phone reports its app coming to the foreground
//   onDisable()          each time it stops being active and enabled
//   onDestroy()          once, when it (or its object) is destroyed, if it was awoken
//
// All of it is dispatched in one place, lifecycle.cpp.
#pragma once
#include "engine/component.h"
#include "engine/routine.h"

namespace engine {

class Behaviour : public Component {
public:
    bool isBehaviour() const override { return true; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Active in the hierarchy, enabled and in a loaded scene.
    bool isActiveAndEnabled() const { return enabledState_; }
    bool started() const { return started_; }
    // True once it has been torn down (destroyed with its object or removed);
    // it may still exist while the teardown of its object finishes.
    bool destroyed() const { return destroyed_; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Routines run by this behaviour (see routine.h).
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

private:
    friend class Lifecycle;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
