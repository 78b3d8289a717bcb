/*
 * Fills one palette entry and switches its markers by turning child objects on and off; no state
 * is stored beyond the objects' own active flags.
 */
#include "coloring/screens/color_list_item.h"

#include <string>

#include "engine/object.h"

namespace coloring {

using engine::setActive;

void ColorListItem::visitFields(engine::FieldVisitor& v) {
    v.field("colorImage", colorImage);
    v.field("numberText", numberText);
    v.field("completedObj", completedObj);
    v.field("selectedObj", selectedObj);
}

// The button object itself is not switched on here, so an entry hidden by SetCompleted stays
// hidden after a new Setup until other code activates it.
void ColorListItem::Setup(const engine::Color& color, int number) {
    if (engine::Image* image = colorImage.get()) image->color = color;
    if (engine::Text* text = numberText.get()) {
        text->text = std::to_string(number);
        text->object().setActive(true);
    }
    setActive(completedObj, false);
    setActive(selectedObj, false);
}

void ColorListItem::SetSelected(bool isSelected) { setActive(selectedObj, isSelected); }

void ColorListItem::SetCompleted() {
    if (engine::Text* text = numberText.get()) text->object().setActive(false);
    setActive(completedObj, true);
    object().setActive(false);
}

bool ColorListItem::RenkGoruntuleniyormu() const { return object().activeSelf(); }

}  // namespace coloring
