// setLabel: the popups' MetinDegistir, which sets the text label of an
// object of the popup's layout when the object exists.
#pragma once
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/text.h"

namespace popups {

inline void setLabel(const engine::Ref<engine::Object>& go, const std::string& text) {
    engine::Object* o = go.get();
    if (!o) return;
    auto* label = o->getComponentInChildren<engine::Text>(true);
    if (!label) return;
    label->text = text;
    label->markDirty();
}

}  // namespace popups
