// GalleryClickCounter (widget gallery): counts the clicks of a button and
// shows the count in a label, so the gallery (and its end-to-end test) can see
// which taps became clicks. The dump entry gets "clicks".
//
//   { "type": "GalleryClickCounter", "format": "Tap me: {}" }
#pragma once
#include <string>

#include "engine/behaviour.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace engine {

class GalleryClickCounter : public Behaviour {
public:
    ComponentRef<Button> button;  // default: the Button on this object
    ComponentRef<Text> label;     // default: the first Text on this object or below
    std::string format = "{}";    // "{}" stands for the count

    void visitFields(FieldVisitor& v) override;
    void describe(nlohmann::json& out) const override;
    void start() override;
    void onDestroy() override;

    int clicks() const { return clicks_; }

private:
    void show();
    int clicks_ = 0;
    platform::ListenerId listener_ = 0;
};

}  // namespace engine
