/*
 * Keeps a value within its limits and mirrors it in the fill's right anchor. setValue() adds a
 * change notification to setValueWithoutNotify().
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/object.h"

namespace engine {

float Slider::clamped(float v) const {
    // The limits may be given in reverse; std::clamp needs them in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    return std::clamp(v, lo, hi);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Reversed limits work too: from 10 to 0, a value of 8 gives -2 / -10 = 0.2.
    return (value() - minValue) / (maxValue - minValue);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clamped(v);
    updateFill();
}

void Slider::setValue(float v) {
    float before = value();
    setValueWithoutNotify(v);
    if (value() != before) onValueChanged.notify(value());
}

void Slider::updateFill() {
    if (Object* fill = fillRect.get()) fill->rect().anchorMax.x = normalizedValue();
}

void Slider::visitFields(FieldVisitor& v) {
    v.field("value", value_);
    v.field("minValue", minValue);
    v.field("maxValue", maxValue);
    v.field("fillRect", fillRect);
}

void Slider::describe(nlohmann::json& out) const {
    out["slider"] = {{"value", value()}, {"minValue", minValue}, {"maxValue", maxValue}};
}

}  // namespace engine
