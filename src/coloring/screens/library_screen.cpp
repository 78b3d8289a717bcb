/*
 * Fills the category tabs and the level list from the game manager and keeps the two in step
 * through activeCategoryIndex. A tab tap, ShowCategory or RefreshCategories first moves the
 * selection and then calls SetupLibraryList, which reads that index to choose the rows, so the
 * order matters. The list handler is built once, by the first call that finds both its grid and
 * its scroll view, and later calls only hand it new rows. Level events and showing the screen
 * refresh the handler without choosing rows again.
 */
#include "coloring/screens/library_screen.h"

#include "coloring/game_event_manager.h"
#include "coloring/game_manager.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "framework/utilities/utilities.h"

namespace coloring {
namespace {

// Initialize and onDestroy both loop over this array, so an event added here is registered and
// unregistered alike.
constexpr const char* kLevelEvents[] = {GameEventManager::LevelPlayedEvent, GameEventManager::LevelCompletedEvent,
                                        GameEventManager::LevelProgressDeletedEvent,
                                        GameEventManager::LevelUnlockedEvent};

}  // namespace

void LibraryScreen::visitFields(engine::FieldVisitor& v) {
    Screen::visitFields(v);
    v.field("categoryListItemPrefab", categoryListItemPrefab);
    v.field("categoryListContainer", categoryListContainer);
    v.field("levelListItemPrefab", levelListItemPrefab);
    v.field("levelListContainer", levelListContainer);
    v.field("levelListScrollRect", levelListScrollRect);
}

void LibraryScreen::Initialize() {
    Screen::Initialize();
    activeCategoryListItems.clear();
    // The pool has to exist before SetupCategoryList takes tabs from it.
    if (engine::Object* container = categoryListContainer.get())
        categoryListItemPool = Quillon::ObjectPool(categoryListItemPrefab, 1, container);
    if (engine::Object* grid = levelListContainer.get())
        if (auto* layout = grid->getComponent<engine::GridLayoutGroup>()) Quillon::Utilities::SetGridCellSize(*layout);
    // Tabs come first: this call selects tab 0, and the list is then filled for the selected tab.
    SetupCategoryList();
    SetupLibraryList();
    if (GameEventManager* events = GameEventManager::Instance()) {
        for (const char* id : kLevelEvents)
            events->RegisterEventHandler(id, Quillon::EventHandler(this, &LibraryScreen::OnLevelGameEvent));
        // Tells onDestroy that there are handlers to take back; it stays false when no event
        // manager was there.
        registered_ = true;
    }
}

void LibraryScreen::onDestroy() {
    if (registered_ && GameEventManager::Exists())
        for (const char* id : kLevelEvents)
            GameEventManager::Instance()->UnRegisterEventHandler(
                id, Quillon::EventHandler(this, &LibraryScreen::OnLevelGameEvent));
    // The handler was built on this screen's grid and scroll view, so it goes before the base
    // class tears down.
    levelListHandler.reset();
    Screen::onDestroy();
}

void LibraryScreen::SetupCategoryList() {
    // The old tabs go back first, so a repeated call can reuse them instead of adding a second
    // row.
    categoryListItemPool.ReturnAllObjectsToPool();
    activeCategoryListItems.clear();
    GameManager* game = GameManager::Instance();
    engine::Object* container = categoryListContainer.get();
    if (!game || !container) return;
    const auto& categories = game->Categories();
    engine::Ref<LibraryScreen> self = ref<LibraryScreen>();
    // One turn more than there are categories: with 2 of them k runs 0, 1, 2, giving "All",
    // categories[0] and categories[1].
    for (std::size_t k = 0; k <= categories.size(); ++k) {
        auto* item = categoryListItemPool.GetObject<CategoryListItem>(*container);
        if (!item) {
            engine::log::error(
                "[LibraryScreen] SetupCategoryList | the category item template makes no CategoryListItem.");
            break;
        }
        // Puts the tab at its place in the row, whatever order the pool hands items out in.
        item->object().setSiblingIndex(static_cast<int>(k));
        item->Setup(k == 0 ? std::string(kAllCategoryText) : categories[k - 1].displayName);
        // A reused tab may still look selected from its last use.
        item->SetSelected(false);
        item->Index = static_cast<int>(k);
        // The callback holds a Ref rather than this, so a tap after the screen is gone finds null
        // and does nothing.
        item->OnListItemClicked = [self](int index, const std::any& data) {
            if (LibraryScreen* screen = self.get()) screen->OnCategoryListItemSelected(index, data);
        };
        activeCategoryListItems.push_back(item->ref<CategoryListItem>());
    }
    SetCategoryListItemSelected(0);
}

void LibraryScreen::SetCategoryListItemSelected(int index) {
    const int count = static_cast<int>(activeCategoryListItems.size());
    // The remembered index can lie past the end when the tabs were rebuilt from fewer categories,
    // hence the range check.
    if (activeCategoryIndex >= 0 && activeCategoryIndex < count)
        if (CategoryListItem* item = activeCategoryListItems[activeCategoryIndex].get()) item->SetSelected(false);
    if (index < 0 || index >= count) return;
    if (CategoryListItem* item = activeCategoryListItems[index].get()) item->SetSelected(true);
    activeCategoryIndex = index;
}

void LibraryScreen::OnCategoryListItemSelected(int index, const std::any&) {
    // Tapping the tab already shown leaves the list alone.
    if (index == activeCategoryIndex) return;
    SetCategoryListItemSelected(index);
    SetupLibraryList();
}

namespace {

// Gives an empty string when the tab or its label is gone, which RefreshCategories takes as no
// name to look for.
std::string tabText(const engine::Ref<CategoryListItem>& ref) {
    const CategoryListItem* item = ref.get();
    const engine::Text* text = item ? item->categoryText.get() : nullptr;
    return text ? text->text : std::string();
}

}  // namespace

void LibraryScreen::RefreshCategories() {
    const int count = static_cast<int>(activeCategoryListItems.size());
    // The name is copied before SetupCategoryList recycles the tabs. Positions may shift: if the
    // selected tab 2 reads "Animals" and a category is added in front, the search below finds it
    // at tab 3. On "All" the name stays empty, the search is skipped and tab 0 remains selected.
    const std::string active = activeCategoryIndex > 0 && activeCategoryIndex < count
                                   ? tabText(activeCategoryListItems[activeCategoryIndex])
                                   : std::string();
    SetupCategoryList();
    for (std::size_t k = 1; k < activeCategoryListItems.size() && !active.empty(); ++k)
        if (tabText(activeCategoryListItems[k]) == active) {
            SetCategoryListItemSelected(static_cast<int>(k));
            break;
        }
    SetupLibraryList();
}

void LibraryScreen::ShowCategory(int categoryIndex) {
    // Category 0 is tab 1. An index of -1 would give tab 0 and is refused, so "All" cannot be
    // chosen this way.
    const int tab = categoryIndex + 1;
    if (tab < 1 || tab >= static_cast<int>(activeCategoryListItems.size())) return;
    SetCategoryListItemSelected(tab);
    SetupLibraryList();
}

void LibraryScreen::SetupLibraryList() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    const auto& categories = game->Categories();
    // The upper bound is inclusive because of the "All" tab: with 3 categories, index 3 is valid
    // and reads categories[2].
    if (activeCategoryIndex < 0 || activeCategoryIndex > static_cast<int>(categories.size())) return;
    std::vector<std::shared_ptr<LevelData>> rows = activeCategoryIndex == 0
                                                       ? game->AllLevels()
                                                       : categories[activeCategoryIndex - 1].levels;
    // Later calls reuse the handler and so keep its click callback.
    if (levelListHandler) {
        levelListHandler->UpdateDataObjects(std::move(rows));
        return;
    }
    engine::Object* grid = levelListContainer.get();
    engine::ScrollRect* scroll = levelListScrollRect.get();
    if (!grid || !scroll) {
        engine::log::error("[LibraryScreen] SetupLibraryList | the level grid or its scroll view is missing.");
        return;
    }
    levelListHandler = std::make_unique<LevelList>(std::move(rows), levelListItemPrefab, *grid, *scroll);
    levelListHandler->OnListItemClicked = [](const std::shared_ptr<LevelData>& level) {
        if (GameManager* manager = GameManager::Instance()) manager->LevelSelected(level);
    };
    levelListHandler->Setup();
}

void LibraryScreen::OnShowing() {
    if (levelListHandler) levelListHandler->Refresh();
}

void LibraryScreen::OnLevelGameEvent(const std::string&, const Quillon::EventData&) {
    if (levelListHandler) levelListHandler->Refresh();
}

}  // namespace coloring
