#include "coloring/coloring_components.h"

#include "coloring/color_list.h"
#include "coloring/color_list_item.h"
#include "coloring/color_numbers_text.h"
#include "coloring/coloring_dump.h"
#include "coloring/game_event_manager.h"
#include "coloring/game_manager.h"
#include "coloring/load_manager.h"
#include "coloring/permissions_popup.h"
#include "coloring/picture_components.h"
#include "coloring/share_manager.h"
#include "engine/runtime.h"

namespace coloring {

void registerColoringComponents(engine::Runtime& rt) {
    auto& r = rt.registry();
    r.add<GameManager>("GameManager");
    r.add<LoadManager>("LoadManager");
    r.add<GameEventManager>("GameEventManager");
    r.add<ColorList>("ColorList");
    r.add<ColorListItem>("ColorListItem");
    r.add<ColorNumbersText>("ColorNumbersText");
    registerPictureComponents(r);
    // Native answers reach the share manager by operation name.
    r.add<ShareManager>("ShareManager").method("OnPhotosPermissionGranted", &ShareManager::OnPhotosPermissionGranted);
    r.add<PermissionsPopup>("PermissionsPopup")
        .method("Show", static_cast<void (Quillon::Popup::*)()>(&Quillon::Popup::Show))
        .method("HideWithAction", &Quillon::Popup::HideWithAction);
    r.addMethod("PermissionsPopup", "Hide", [](engine::Component& c) { static_cast<PermissionsPopup&>(c).Hide(true); });
    rt.addDumpSection("coloring", describeColoring);
}

}  // namespace coloring
