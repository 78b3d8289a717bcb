// Slider: a progress bar control. Its value stays within [minValue, maxValue];
// the fill object's rectangle spans from its anchorMin.x to the normalised
// value (anchorMax.x follows it), so a fill stretched over the bar's
// background shows the progress. Listeners hear every change of the value.
//
//   auto* bar = object.addComponent<engine::Slider>();
//   bar->fillRect = fill.ref();
//   bar->onValueChanged.add([](float v) { ... });
//   bar->setValue(bar->value() + speed * dt);
//
// Scene fields: value, minValue (0), maxValue (1), fillRect (object).
#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "platform/support/listener_list.h"

namespace engine {

class Object;

class Slider : public Behaviour {
public:
    float minValue = 0;
    float maxValue = 1;
    Ref<Object> fillRect;
    platform::ListenerList<float> onValueChanged;

    float value() const { return clamped(value_); }
    // Clamps, moves the fill and tells the listeners when the value changed.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;

    void visitFields(FieldVisitor& v) override;
    void describe(nlohmann::json& out) const override;
    void onEnable() override { updateFill(); }

private:
    float clamped(float v) const;
    void updateFill();

    float value_ = 0;
};

}  // namespace engine
