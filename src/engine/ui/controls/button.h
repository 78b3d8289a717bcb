// Button: a control that reports clicks. A click counts only while the button
// is interactable, its CanvasGroups (inherited down the tree) are
// interactable and it is active and enabled. With the colour-tint transition
// it tints its target graphic (the Graphic on its own object unless one is
// given): normal, pressed while held, disabled while not interactable.
//
//   auto* button = object.addComponent<engine::Button>();
//   button->onClick.add([] { ... });
//
// Scene fields: interactable, transition ("ColorTint" or "None"),
// targetGraphic, normalColor, pressedColor, disabledColor,
// colorMultiplier, fadeDuration (seconds of unscaled time), onClick (calls).
#pragma once
#include <set>

#include "engine/behaviour.h"
#include "engine/ui/controls/graphic_tint.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphic.h"
#include "platform/support/listener_list.h"

namespace engine {

class Button : public Behaviour, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ComponentRef<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor = {0.78f, 0.78f, 0.78f, 1};
    Color disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    platform::ListenerList<> onClick;
    // Calls wired in the scene ("onClick": [{"ref", "component", "method"}]), after the listeners.
    MethodBindings onClickCalls;

    void visitFields(FieldVisitor& v) override;
    void describe(nlohmann::json& out) const override;

    // Interactable here and in every CanvasGroup above.
    bool isInteractable() const;
    // The state the tint shows now.
    State currentState() const;
    // The graphic the tint is applied to.
    Graphic* graphic() const;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onPointerClick(PointerEventData& e) override;

private:
    Color colorFor(State s) const;
    void applyTint(bool instant);

    std::set<int> pressingPointers_;
    GraphicTint tint_;
    Color shown_ = Color::white();  // tint applied at the moment
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeElapsed_ = 0;
    bool tinted_ = false;
};

}  // namespace engine
