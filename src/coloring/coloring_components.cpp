/*
 * Fills the runtime's registry with the coloring book's behaviours, tying scene-file type names to
 * C++ classes. Some types also get methods bound to text names, so that they can be called by name
 * without the caller knowing the class. The same call adds the coloring dump section, so one
 * registration serves both.
 */
#include "coloring/coloring_components.h"

#include "coloring/coloring_dump.h"
#include "coloring/game_event_manager.h"
#include "coloring/game_manager.h"
#include "coloring/levels/load_manager.h"
#include "coloring/native/coloring_share_manager.h"
#include "coloring/picture/color_numbers_text.h"
#include "coloring/picture/picture_components.h"
#include "coloring/screens/category_list_item.h"
#include "coloring/screens/color_list.h"
#include "coloring/screens/color_list_item.h"
#include "coloring/screens/game_screen.h"
#include "coloring/screens/hint_button.h"
#include "coloring/screens/level_list_item.h"
#include "coloring/screens/library_screen.h"
#include "coloring/screens/main_screen.h"
#include "coloring/screens/my_works_screen.h"
#include "coloring/screens/permissions_popup.h"
#include "coloring/screens/select_level_popup.h"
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
    // The picture's own parts are added to the same registry by their own function.
    registerPictureComponents(r);
    r.add<GameScreen>("GameScreen")
        .method("OnHintButtonClicked", &GameScreen::OnHintButtonClicked)
        .method("OnReplayButtonClicked", &GameScreen::OnReplayButtonClicked)
        .method("HideNotification", &GameScreen::HideNotification)
        .method("ShowNotification", &GameScreen::ShowNotification);
    // The cast names the ShowSubScreen overload that takes a string; the bare name of an
    // overloaded member would be ambiguous.
    r.add<MainScreen>("MainScreen")
        .method("ShowSubScreen", static_cast<void (MainScreen::*)(const std::string&)>(&MainScreen::ShowSubScreen));
    r.add<MainScreenSubNavButton>("MainScreenSubNavButton");
    r.add<LibraryScreen>("LibraryScreen");
    r.add<CategoryListItem>("CategoryListItem");
    r.add<MyWorksScreen>("MyWorksScreen");
    r.add<LevelListItem>("LevelListItem");
    r.add<SelectLevelPopup>("SelectLevelPopup")
        .method("HideWithAction", &Quillon::Popup::HideWithAction)
        .method("AskToDelete", &SelectLevelPopup::AskToDelete);
    // Hide takes an argument that a call by name does not supply, so the lambda fixes it to true.
    // The downcast relies on the registry passing a component of the type named here.
    r.addMethod("SelectLevelPopup", "Hide", [](engine::Component& c) { static_cast<SelectLevelPopup&>(c).Hide(true); });
    r.add<HintButton>("HintButton");
    // Native answers reach the share manager by operation name.
    r.add<ShareManager>("ShareManager").method("OnPhotosPermissionGranted", &ShareManager::OnPhotosPermissionGranted);
    // The cast picks the Show overload without arguments, the one that a call by name can use.
    r.add<PermissionsPopup>("PermissionsPopup")
        .method("Show", static_cast<void (Quillon::Popup::*)()>(&Quillon::Popup::Show))
        .method("HideWithAction", &Quillon::Popup::HideWithAction);
    r.addMethod("PermissionsPopup", "Hide", [](engine::Component& c) { static_cast<PermissionsPopup&>(c).Hide(true); });
    rt.addDumpSection("coloring", describeColoring);
}

}  // namespace coloring
