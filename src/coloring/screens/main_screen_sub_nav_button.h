// MainScreenSubNavButton: one tab button of the main screen; its icon and
// label take the selected colour while its tab is shown.
//
//   { "type": "MainScreenSubNavButton", "buttonIcon": "Icon", "buttonText": "Label",
//     "normalColor": "#9a93b8", "selectedColor": "#6a4bd6" }
#pragma once
#include "engine/behaviour.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace coloring {

class MainScreenSubNavButton : public engine::Behaviour {
public:
    engine::ComponentRef<engine::Image> buttonIcon;
    engine::ComponentRef<engine::Text> buttonText;
    engine::Color normalColor = engine::Color::white();
    engine::Color selectedColor = engine::Color::white();

    void SetSelected(bool selected);
    bool IsSelected() const { return selected_; }

    void visitFields(engine::FieldVisitor& v) override;

private:
    bool selected_ = false;
};

}  // namespace coloring
