/*
 * Keeps at most one behaviour per scene in charge of the back key. settleBackKeyOwner picks it and
 * stores it in the scene; deliverBackKey fetches it again, checks that it can run at that moment,
 * and calls it.
 */
#include "engine/back_key_owner.h"

#include "engine/behaviour.h"
#include "engine/lifecycle.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"

namespace engine {

void settleBackKeyOwner(Scene& scene, Object& subtree) {
    std::vector<Behaviour*> list;
    Lifecycle::collect(subtree, list);
    std::shared_ptr<Behaviour> owner = scene.backKeyOwnerBehaviour().lock();
    // An owner that lost its object, or whose object is about to be destroyed, gives up its place
    // to a new claimant. One that is merely disabled keeps the key.
    if (owner && (!owner->objectPtr() || owner->object().destroyRequested())) owner.reset();
    for (Behaviour* b : list) {
        auto* claimant = dynamic_cast<BackKeyOwner*>(b);
        // The subtree may contain the current owner, which is not a rival of itself.
        if (!claimant || !claimant->claimsBackKey() || b == owner.get()) continue;
        if (!owner) {
            owner = std::static_pointer_cast<Behaviour>(b->shared_from_this());
            continue;
        }
        log::error("scene '{}': more than one back-key owner; {} on '{}' is ignored, {} on '{}' keeps the key",
                   scene.name(), b->typeName(), b->object().path(), owner->typeName(), owner->object().path());
    }
    // Also written when no claimant was found, which clears an owner dropped above.
    scene.setBackKeyOwner(owner ? Ref<Behaviour>(owner) : Ref<Behaviour>());
}

void deliverBackKey(Scene& scene) {
    std::shared_ptr<Behaviour> owner = scene.backKeyOwnerBehaviour().lock();
    // The shared pointer held here keeps the owner alive until its handler returns.
    if (!owner || !owner->objectPtr() || !owner->isActiveAndEnabled() || owner->object().destroyRequested()) return;
    dynamic_cast<BackKeyOwner&>(*owner).onBackKey();
}

}  // namespace engine
