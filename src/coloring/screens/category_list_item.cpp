/*
 * Labels one category tab and switches it between its normal and selected look; a label or
 * underline that isn't set is skipped, while selected_ is updated regardless.
 */
#include "coloring/screens/category_list_item.h"

#include "engine/object.h"

namespace coloring {

void CategoryListItem::visitFields(engine::FieldVisitor& v) {
    v.field("categoryText", categoryText);
    v.field("underlineObject", underlineObject);
    v.field("normalColor", normalColor);
    v.field("selectedColor", selectedColor);
}

void CategoryListItem::Setup(const std::string& displayText) {
    if (engine::Text* text = categoryText.get()) text->text = displayText;
}

// Setup leaves the colours alone, so a new tab needs this call too, even with false.
void CategoryListItem::SetSelected(bool selected) {
    selected_ = selected;
    const engine::Color& c = selected ? selectedColor : normalColor;
    if (engine::Text* text = categoryText.get()) text->color = c;
    if (engine::Image* underline = underlineObject.get()) {
        underline->color = c;
        underline->object().setActive(selected);
    }
}

}  // namespace coloring
