// InstanceRegistry<T>: the behaviours of one type that a class-wide Instance()
// may hand out, kept so that finding one never walks the scenes. An instance
// joins when it is attached to an object and leaves when it is removed; one
// of the members may be registered as the instance.
//
//   static InstanceRegistry<Logger>& loggers() { static InstanceRegistry<Logger> r; return r; }
//   void onAttached() override { loggers().join(*this); }
//   void onDetached() override { loggers().leave(*this); }
//   Logger* logger = loggers().registered();
//   if (!logger) logger = loggers().firstReachable();
//
// firstReachable() answers what a search of the loaded scenes would: the
// first member, in tree order, on an active object of the current runtime's
// loaded scenes, whether or not it has woken yet. A member is gone once its
// object has been asked to be destroyed or its teardown has run, even though
// it exists until its object's teardown finishes: neither query hands it out
// then. Members are held by weak reference, so those of a runtime that has
// ended read as gone and no runtime reaches another's.
#pragma once
#include <algorithm>
#include <vector>

#include "engine/behaviour.h"
#include "engine/handle.h"

namespace Quillon {
namespace detail {

// Gone: freed, torn down, or on an object that is to be destroyed.
bool isGone(const engine::Behaviour* instance);
// On an active object of a scene the current runtime has loaded, and not gone.
bool isReachable(const engine::Behaviour& instance);
// Whether a comes before b in the loaded scenes (active scene first, then the
// persistent one; depth first, an object before its children).
bool comesFirstInScenes(const engine::Behaviour& a, const engine::Behaviour& b);

}  // namespace detail

template <class T>
class InstanceRegistry {
public:
    void join(T& instance) {
        prune();
        members_.push_back(instance.template ref<T>());
    }
    void leave(T& instance) {
        std::erase_if(members_, [&](const engine::Ref<T>& m) { return m.empty() || m.get() == &instance; });
    }

    // The registered instance, or nullptr when none is or it is gone.
    T* registered() const {
        T* current = registered_.get();
        return detail::isGone(current) ? nullptr : current;
    }
    void setRegistered(T& instance) { registered_ = instance.template ref<T>(); }

    // The member a search of the loaded scenes would find first; nullptr when
    // none is reachable.
    T* firstReachable() const {
        T* first = nullptr;
        for (const engine::Ref<T>& member : members_) {
            T* candidate = member.get();
            if (!candidate || !detail::isReachable(*candidate)) continue;
            if (!first || detail::comesFirstInScenes(*candidate, *first)) first = candidate;
        }
        return first;
    }

private:
    void prune() {
        std::erase_if(members_, [](const engine::Ref<T>& m) { return m.empty(); });
    }

    std::vector<engine::Ref<T>> members_;
    engine::Ref<T> registered_;
};

}  // namespace Quillon
