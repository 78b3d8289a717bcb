// CategoryListItem: one tab of the library's category row ("All" and one per
// category); the selected tab's label and underline take the selected colour
// and only the selected tab shows its underline.
//
//   { "type": "CategoryListItem", "categoryText": "Label", "underlineObject": "Underline",
//     "normalColor": "#9a93b8", "selectedColor": "#6a4bd6" }
#pragma once
#include <string>

#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/lists/clickable_list_item.h"

namespace coloring {

class CategoryListItem : public Quillon::ClickableListItem {
public:
    engine::ComponentRef<engine::Text> categoryText;
    engine::ComponentRef<engine::Image> underlineObject;
    engine::Color normalColor = engine::Color::white();
    engine::Color selectedColor = engine::Color::white();

    void Setup(const std::string& displayText);
    void SetSelected(bool selected);
    bool IsSelected() const { return selected_; }

    void visitFields(engine::FieldVisitor& v) override;

private:
    bool selected_ = false;
};

}  // namespace coloring
