// LibraryScreen: the library tab of the main screen. A row of category tabs
// ("All" first, then one per category of the catalog) picks which levels the
// grid below shows: "All" shows every level, newest of each category first
// and interleaved; a category shows its levels in authored order. The grid
// makes items only for the rows on screen; a tap on one goes to the game
// manager's LevelSelected.
//
//   { "type": "LibraryScreen", "id": "library",
//     "categoryListItemPrefab": {"ref": "Templates/Coloring/CategoryListItem"},
//     "categoryListContainer": {"ref": "Categories/Content"},
//     "levelListItemPrefab": {"ref": "Templates/Coloring/LevelListItem"},
//     "levelListContainer": {"ref": "Levels/Content"}, "levelListScrollRect": "Levels" }
#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "coloring/levels/level_data.h"
#include "coloring/screens/category_list_item.h"
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/ui/scroll/scroll_rect.h"
#include "framework/events/event_data.h"
#include "framework/lists/object_pool.h"
#include "framework/lists/recyclable_list_handler.h"
#include "framework/screens/screen.h"

namespace coloring {

class LibraryScreen : public Quillon::Screen {
public:
    using LevelList = Quillon::RecyclableListHandler<std::shared_ptr<LevelData>>;

    static constexpr const char* kAllCategoryText = "All";

    engine::TemplateRef categoryListItemPrefab;
    engine::Ref<engine::Object> categoryListContainer;
    engine::TemplateRef levelListItemPrefab;
    engine::Ref<engine::Object> levelListContainer;
    engine::ComponentRef<engine::ScrollRect> levelListScrollRect;

    void Initialize() override;
    void SetupCategoryList();
    void SetupLibraryList();
    void OnShowing() override;
    void OnLevelGameEvent(const std::string& eventId, const Quillon::EventData& data);
    void SetCategoryListItemSelected(int index);
    void OnCategoryListItemSelected(int index, const std::any& data);
    // After the game manager's categories changed: the tabs again, the tab of
    // the same name selected ("All" when it is gone), and its levels.
    void RefreshCategories();
    // Selects the tab of the category (index into the game manager's
    // categories) and lists its levels.
    void ShowCategory(int categoryIndex);

    // 0 is the "All" tab, k >= 1 category k - 1.
    int ActiveCategoryIndex() const { return activeCategoryIndex; }
    const std::vector<engine::Ref<CategoryListItem>>& ActiveCategoryListItems() const {
        return activeCategoryListItems;
    }
    LevelList* LevelListHandler() const { return levelListHandler.get(); }

    void visitFields(engine::FieldVisitor& v) override;
    void onDestroy() override;

private:
    Quillon::ObjectPool categoryListItemPool;
    std::unique_ptr<LevelList> levelListHandler;
    std::vector<engine::Ref<CategoryListItem>> activeCategoryListItems;
    int activeCategoryIndex = 0;
    bool registered_ = false;
};

}  // namespace coloring
