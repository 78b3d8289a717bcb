// ToastOverlay: a short message at the bottom of the screen, above every
// canvas, for things the user should know but need not answer (a link the
// device cannot open). It lives in the kept-across-scenes root, so a scene
// change does not cut a message short; a new message replaces the shown one.
//
//   if (auto* toast = rt.system<engine::ToastOverlay>()) toast->show("Could not open the link");
//
// The "toast" dump section tells the shown text ("" when none).
#pragma once
#include <string>

#include "engine/engine_system.h"
#include "engine/handle.h"

namespace engine {

class Object;

class ToastOverlay : public EngineSystem {
public:
    static constexpr float kDefaultSeconds = 3.f;

    explicit ToastOverlay(Runtime& runtime);

    // Shows `text` for `seconds` of unscaled time.
    void show(const std::string& text, float seconds = kDefaultSeconds);
    // The text shown now, "" when none.
    const std::string& shownText() const { return text_; }

    void afterUpdate(Runtime& runtime) override;

private:
    void build(Runtime& runtime);

    std::string text_;
    double hideAt_ = 0;
    bool pending_ = false;  // show() ran since the last frame: start the clock then
    float seconds_ = kDefaultSeconds;
    Ref<Object> root_, label_;
};

}  // namespace engine
