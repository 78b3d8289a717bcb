/*
 * Hands each Animator that getComponents reports for the object to the runtime's destroy; with
 * none, nothing happens.
 */
#include "soundtest/animator_cleanup.h"

#include "engine/animation/animator.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace soundtest {

void destroyAnimatorsOn(engine::Object& object) {
    auto& rt = engine::Runtime::current();
    for (engine::Animator* a : object.getComponents<engine::Animator>()) rt.destroy(*a);
}

}  // namespace soundtest
