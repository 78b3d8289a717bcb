/*
 * Binds each widget class to the type name that scene files use, and exposes a few argument-free
 * methods by name. Both kinds of name are plain strings, so renaming a class or method in C++
 * leaves them unchanged, while changing a string here breaks the scenes that use it. A new widget
 * needs its own entry here.
 */
#include "framework/widgets/widget_components.h"

#include "engine/component_registry.h"
#include "framework/widgets/adjust_rect_transform_for_safe_area.h"
#include "framework/widgets/open_link_button.h"
#include "framework/widgets/progress_bar.h"
#include "framework/widgets/progress_ring.h"
#include "framework/widgets/toggle_slider.h"
#include "framework/widgets/toggle_slider_handle.h"
#include "framework/widgets/ui_line.h"

namespace Quillon {

void registerWidgetComponents(engine::ComponentRegistry& r) {
    r.add<AdjustRectTransformForSafeArea>("framework.AdjustRectTransformForSafeArea")
        .method("Adjust", &AdjustRectTransformForSafeArea::Adjust);
    r.add<ToggleSlider>("framework.ToggleSlider").method("Toggle", &ToggleSlider::Toggle);
    r.add<ToggleSliderHandle>("framework.ToggleSliderHandle");
    r.add<ProgressBar>("framework.ProgressBar");
    r.add<ProgressRing>("framework.ProgressRing");
    r.add<UILine>("framework.UILine").method("LinePointsUpdated", &UILine::LinePointsUpdated);
    r.add<OpenLinkButton>("framework.OpenLinkButton").method("OpenLink", &OpenLinkButton::OpenLink);
}

}  // namespace Quillon
