/*
 * Delivers ad events through the main-thread queue and finds the list a listener id belongs to.
 */
#include "platform/detail/ad_object.h"

#include "platform/devices/ad_handles.h"

namespace platform::detail {

void AdEvents::remove(ListenerId id) {
    // Ids are unique across lists, so at most one of these finds it.
    loaded.remove(id) || loadFailed.remove(id) || paid.remove(id) || impression.remove(id) || clicked.remove(id) ||
        opened.remove(id) || closed.remove(id) || failedToShow.remove(id);
}

AdObject::AdObject(AdFormat format, std::string unitId, MainThreadQueue& queue)
    : format_(format), unitId_(std::move(unitId)), queue_(queue) {}

// The queued job holds only a weak reference, so pending events do not keep a destroyed ad alive.
// Needs an object already owned by a shared_ptr, so not for constructors.
void AdObject::raise(std::function<void(AdObject&)> emit) {
    queue_.post([weak = weak_from_this(), emit = std::move(emit)] {
        if (auto self = weak.lock()) emit(*self);
    });
}

std::shared_ptr<AdObject> objectOf(const AdHandle& handle) { return handle.object_.lock(); }

}  // namespace platform::detail
