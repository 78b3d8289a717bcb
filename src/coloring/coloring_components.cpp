#include "coloring/coloring_components.h"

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
    registerPictureComponents(r);
    // Native answers reach the share manager by operation name.
    r.add<ShareManager>("ShareManager").method("OnPhotosPermissionGranted", &ShareManager::OnPhotosPermissionGranted);
    r.add<PermissionsPopup>("PermissionsPopup")
        .method("Show", static_cast<void (Quillon::Popup::*)()>(&Quillon::Popup::Show))
        .method("HideWithAction", &Quillon::Popup::HideWithAction);
    r.addMethod("PermissionsPopup", "Hide", [](engine::Component& c) { static_cast<PermissionsPopup&>(c).Hide(true); });
}

}  // namespace coloring
