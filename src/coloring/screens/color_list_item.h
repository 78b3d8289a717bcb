// ColorListItem: one button of the palette. It shows the colour and its
// number, a selection marker, and a finished marker; a finished colour hides
// the whole button. Clicks reach the palette through the list item's
// OnListItemClicked(Index, Data).
//
//   { "type": "ColorListItem", "colorImage": "Color", "numberText": "Number",
//     "completedObj": "Completed", "selectedObj": "Selected" }
//
//   item->Setup(colour, 3);         // shows "3", hides both markers
//   item->SetSelected(true);
//   item->SetCompleted();           // the button disappears from the palette
#pragma once
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/lists/clickable_list_item.h"

namespace coloring {

class ColorListItem : public Quillon::ClickableListItem {
public:
    engine::ComponentRef<engine::Image> colorImage;
    engine::ComponentRef<engine::Text> numberText;
    engine::Ref<engine::Object> completedObj;
    engine::Ref<engine::Object> selectedObj;

    void visitFields(engine::FieldVisitor& v) override;

    // Colour and decimal number; the number shows, both markers hide.
    void Setup(const engine::Color& color, int number);
    void SetSelected(bool isSelected);
    // Finished: the number hides, the finished marker shows, the button hides.
    void SetCompleted();
    // Whether the button is shown (false once its colour is finished).
    bool RenkGoruntuleniyormu() const;
};

}  // namespace coloring
