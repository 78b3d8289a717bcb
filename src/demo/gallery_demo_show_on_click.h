// GalleryShowOnClick (widget gallery): a button that shows (or hides) an
// object when clicked, such as the gallery's lists page and its close button.
//
//   { "type": "GalleryShowOnClick", "target": {"ref": "Controls/Page"}, "active": true }
#pragma once
#include "engine/behaviour.h"
#include "engine/ui/controls/button.h"

namespace engine {

class GalleryShowOnClick : public Behaviour {
public:
    ComponentRef<Button> button;  // default: the Button on this object
    Ref<Object> target;
    bool active = true;

    void visitFields(FieldVisitor& v) override;
    void start() override;
    void onDestroy() override;

private:
    platform::ListenerId listener_ = 0;
};

}  // namespace engine
