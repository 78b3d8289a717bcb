// MyWorksScreen: the My Works tab of the main screen, a grid of the levels
// the player has painted in: finished pictures first, then those in
// progress. A level painted for the first time joins at the end, a finished
// one moves to the front and one whose progress is deleted leaves.
//
//   { "type": "MyWorksScreen", "id": "my_works",
//     "levelListItemPrefab": {"ref": "Templates/Coloring/LevelListItem"},
//     "listContainer": {"ref": "List/Content"}, "listScrollRect": "List", "emptyListIndicator": {"ref": "Empty"} }
//
// The optional emptyListIndicator shows while the list has no level.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "coloring/levels/level_data.h"
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/ui/scroll/scroll_rect.h"
#include "framework/events/event_data.h"
#include "framework/lists/recyclable_list_handler.h"
#include "framework/screens/screen.h"

namespace coloring {

class MyWorksScreen : public Quillon::Screen {
public:
    using LevelList = Quillon::RecyclableListHandler<std::shared_ptr<LevelData>>;

    engine::TemplateRef levelListItemPrefab;
    engine::Ref<engine::Object> listContainer;
    engine::ComponentRef<engine::ScrollRect> listScrollRect;
    engine::Ref<engine::Object> emptyListIndicator;

    void Initialize() override;
    void SetupLibraryList();
    void OnShowing() override;
    void OnLevelPlayedEvent(const std::string& eventId, const Quillon::EventData& data);
    void OnLevelCompletedEvent(const std::string& eventId, const Quillon::EventData& data);
    void OnLevelDeletedEvent(const std::string& eventId, const Quillon::EventData& data);

    const std::vector<std::shared_ptr<LevelData>>& MyWorksLevelDatas() const { return myWorksLevelDatas; }
    LevelList* ListHandler() const { return listHandler.get(); }

    void visitFields(engine::FieldVisitor& v) override;
    void onDestroy() override;

private:
    // Gives the handler the current list (made on first use).
    void UpdateList();
    void Remove(const std::shared_ptr<LevelData>& level);

    std::vector<std::shared_ptr<LevelData>> myWorksLevelDatas;
    std::unique_ptr<LevelList> listHandler;
    bool registered_ = false;
};

}  // namespace coloring
