// Showing and hiding the scene objects that behaviours are given in their
// scenes. A reference that is empty (never set, or its object destroyed) is
// skipped, as the screens treat every such object as optional.
//
//   core::setShown(butonImage, true);
//   core::showOneOf(musicOnToggle, musicOfToggle, musicOn);   // exactly one visible
#pragma once
#include "engine/handle.h"
#include "engine/object.h"

namespace core {

inline void setShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.get()) o->setActive(shown);
}

// Shows `first` and hides `second` when `firstShown`, otherwise the reverse.
inline void showOneOf(const engine::Ref<engine::Object>& first, const engine::Ref<engine::Object>& second,
                      bool firstShown) {
    setShown(first, firstShown);
    setShown(second, !firstShown);
}

// Whether the object exists and its own flag is on (what the arrows read
// from each other's icons).
inline bool isShown(const engine::Ref<engine::Object>& object) {
    engine::Object* o = object.get();
    return o && o->activeSelf();
}

}  // namespace core
