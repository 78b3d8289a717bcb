// LevelListItem: one cell of the library and My Works grids: the level's
// picture drawn small, a spinner while its file loads, and badges: finished,
// in progress, and locked with its coin price. The picture loads through the
// loading cache when the item is bound to a row; a load still pending when
// the row scrolls out is withdrawn. The template gives the picture object a
// RasterCache in its one-texture mode, so scrolling moves a texture instead
// of the picture's triangles; binding a level draws it again.
//
//   { "type": "LevelListItem", "pictureCreator": "Frame/Picture", "loadingIndicator": {"ref": "Spinner"},
//     "completedIndicator": {"ref": "Done"}, "playedIndicator": {"ref": "Playing"},
//     "lockedIndicator": {"ref": "Lock"}, "coinCostContainer": {"ref": "Price"}, "coinCostText": "Price/Text" }
#pragma once
#include <memory>
#include <string>

#include "coloring/levels/level_data.h"
#include "coloring/picture/picture_creator.h"
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/ui/text.h"
#include "framework/lists/recyclable_list_item.h"

namespace coloring {

class LevelListItem : public Quillon::RecyclableListItem<std::shared_ptr<LevelData>> {
public:
    engine::ComponentRef<PictureCreator> pictureCreator;
    engine::Ref<engine::Object> loadingIndicator;
    engine::Ref<engine::Object> completedIndicator;
    engine::Ref<engine::Object> playedIndicator;
    engine::Ref<engine::Object> lockedIndicator;
    engine::Ref<engine::Object> coinCostContainer;
    engine::ComponentRef<engine::Text> coinCostText;

    void Initialize(const std::shared_ptr<LevelData>&) override {}
    void Setup(const std::shared_ptr<LevelData>& level) override;
    void UpdateUI(const std::shared_ptr<LevelData>& level);
    void SetImages(const std::shared_ptr<LevelData>& level);
    void Removed() override;
    void OnLoadManagerFinished(const std::shared_ptr<LevelData>& level, bool success);

    const std::string& LevelId() const { return levelId; }
    int LoadId() const { return loadId; }
    bool IsLoading() const { return isLoading; }

    void visitFields(engine::FieldVisitor& v) override;
    void onDestroy() override;

private:
    void CancelLoad();

    std::string levelId;
    int loadId = 0;
    bool isLoading = false;
};

}  // namespace coloring
