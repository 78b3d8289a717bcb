/*
 * Keeps a tab button's selected flag and tints whichever of its icon and label is present.
 */
#include "coloring/screens/main_screen_sub_nav_button.h"

namespace coloring {

void MainScreenSubNavButton::visitFields(engine::FieldVisitor& v) {
    v.field("buttonIcon", buttonIcon);
    v.field("buttonText", buttonText);
    v.field("normalColor", normalColor);
    v.field("selectedColor", selectedColor);
}

void MainScreenSubNavButton::SetSelected(bool selected) {
    selected_ = selected;
    // Both colours default to white, so selection is visible only when the fields set them
    // differently.
    const engine::Color& c = selected ? selectedColor : normalColor;
    if (engine::Image* icon = buttonIcon.get()) icon->color = c;
    if (engine::Text* text = buttonText.get()) text->color = c;
}

}  // namespace coloring
