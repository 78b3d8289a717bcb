/*
 * Binds the names used in scene files to component classes, and operation names to their methods,
 * in the runtime's registry. It also hooks the state dump into the runtime. The strings are the
 * contract with scenes and native callers: renaming a class is free, but changing a string breaks
 * whatever refers to it.
 */
#include "coloring/coloring_components.h"

#include "coloring/category_list_item.h"
#include "coloring/color_list.h"
#include "coloring/color_list_item.h"
#include "coloring/color_numbers_text.h"
#include "coloring/coloring_dump.h"
#include "coloring/game_event_manager.h"
#include "coloring/game_manager.h"
#include "coloring/game_screen.h"
#include "coloring/hint_button.h"
#include "coloring/level_list_item.h"
#include "coloring/library_screen.h"
#include "coloring/load_manager.h"
#include "coloring/main_screen.h"
#include "coloring/my_works_screen.h"
#include "coloring/permissions_popup.h"
#include "coloring/picture_components.h"
#include "coloring/select_level_popup.h"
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
    // The picture's own components are registered by a separate function into the same registry.
    registerPictureComponents(r);
    r.add<GameScreen>("GameScreen")
        .method("OnHintButtonClicked", &GameScreen::OnHintButtonClicked)
        .method("OnReplayButtonClicked", &GameScreen::OnReplayButtonClicked)
        .method("HideNotification", &GameScreen::HideNotification)
        .method("ShowNotification", &GameScreen::ShowNotification);
    // ShowSubScreen is overloaded, so the cast picks the version taking a string; without it the
    // member pointer would be ambiguous.
    r.add<MainScreen>("MainScreen")
        .method("ShowSubScreen", static_cast<void (MainScreen::*)(const std::string&)>(&MainScreen::ShowSubScreen));
    r.add<MainScreenSubNavButton>("MainScreenSubNavButton");
    r.add<LibraryScreen>("LibraryScreen");
    r.add<CategoryListItem>("CategoryListItem");
    r.add<MyWorksScreen>("MyWorksScreen");
    r.add<LevelListItem>("LevelListItem");
    r.add<SelectLevelPopup>("SelectLevelPopup")
        .method("HideWithAction", &Quillon::Popup::HideWithAction);
    // Hide is wrapped because it takes a bool, which the lambda fixes to true. The downcast is
    // unchecked and relies on the component being the type registered under this name.
    r.addMethod("SelectLevelPopup", "Hide", [](engine::Component& c) { static_cast<SelectLevelPopup&>(c).Hide(true); });
    r.add<HintButton>("HintButton");
    // Native answers reach the share manager by operation name.
    r.add<ShareManager>("ShareManager").method("OnPhotosPermissionGranted", &ShareManager::OnPhotosPermissionGranted);
    // The cast selects the Show overload without arguments.
    r.add<PermissionsPopup>("PermissionsPopup")
        .method("Show", static_cast<void (Quillon::Popup::*)()>(&Quillon::Popup::Show))
        .method("HideWithAction", &Quillon::Popup::HideWithAction);
    r.addMethod("PermissionsPopup", "Hide", [](engine::Component& c) { static_cast<PermissionsPopup&>(c).Hide(true); });
    // Registers the function under the section name that automation scripts read.
    rt.addDumpSection("coloring", describeColoring);
}

}  // namespace coloring
