/*
 * Binds a grid cell to a level and follows at most one picture load for it. Setup withdraws the
 * earlier load, refreshes the badges, then either draws at once or waits for
 * OnLoadManagerFinished. The pair levelId and loadId names the pending request for Cancel, and
 * isLoading says whether there is one.
 */
#include "coloring/screens/level_list_item.h"

#include "coloring/game_manager.h"
#include "coloring/levels/load_manager.h"
#include "coloring/picture/level_thumbnail.h"
#include "engine/object.h"

namespace coloring {

using engine::setActive;

void LevelListItem::visitFields(engine::FieldVisitor& v) {
    v.field("pictureCreator", pictureCreator);
    v.field("loadingIndicator", loadingIndicator);
    v.field("completedIndicator", completedIndicator);
    v.field("playedIndicator", playedIndicator);
    v.field("lockedIndicator", lockedIndicator);
    v.field("coinCostContainer", coinCostContainer);
    v.field("coinCostText", coinCostText);
}

void LevelListItem::Setup(const std::shared_ptr<LevelData>& level) {
    // Bound again (a refresh or a new row): a load for what it showed before is not wanted any more.
    CancelLoad();
    UpdateUI(level);
    if (!level) return;
    levelId = level->Id();
    LoadManager* loads = LoadManager::Instance();
    if (!loads) return;
    engine::Ref<LevelListItem> self = ref<LevelListItem>();
    loadId = loads->Load(level, [self](const std::shared_ptr<LevelData>& loaded, bool success) {
        if (LevelListItem* item = self.get()) item->OnLoadManagerFinished(loaded, success);
    });
    // An id of 0 is treated as nothing to wait for, so the picture is drawn now. Otherwise the old
    // picture is cleared, or the previous level would show under the spinner.
    if (loadId != 0) {
        if (PictureCreator* creator = pictureCreator.get()) creator->Clear();
        isLoading = true;
        setActive(loadingIndicator, true);
    } else {
        SetImages(level);
        setActive(loadingIndicator, false);
    }
}

void LevelListItem::UpdateUI(const std::shared_ptr<LevelData>& level) {
    if (!level) return;
    const auto record = level->LevelSaveData();
    // A level marked locked counts as open once its save record has isUnlocked, which hides both
    // the lock and the price.
    const bool lockedNow = level->locked && !record->isUnlocked;
    const bool playing = GameManager::Exists() && GameManager::Instance()->IsLevelPlaying(level->Id());
    setActive(completedIndicator, record->isCompleted);
    setActive(playedIndicator, playing && !record->isCompleted);
    setActive(lockedIndicator, lockedNow);
    setActive(coinCostContainer, lockedNow);
    if (engine::Text* price = coinCostText.get()) price->text = std::to_string(level->coinsToUnlock);
}

void LevelListItem::SetImages(const std::shared_ptr<LevelData>& level) {
    PictureCreator* creator = pictureCreator.get();
    if (!creator) return;
    engine::Object* parent = creator->object().parent();
    // The picture is fitted to its parent's size, or to its own when it has no parent.
    fitPictureCreator(*creator, level, parent ? parent->size() : creator->object().size());
}

void LevelListItem::OnLoadManagerFinished(const std::shared_ptr<LevelData>& level, bool success) {
    // Reset first, so a later CancelLoad does not withdraw a request that has already been
    // answered.
    isLoading = false;
    loadId = 0;
    setActive(loadingIndicator, false);
    if (success) SetImages(level);
}

void LevelListItem::CancelLoad() {
    if (!isLoading) return;
    if (LoadManager::Exists()) LoadManager::Instance()->Cancel(levelId, loadId);
    isLoading = false;
    loadId = 0;
}

void LevelListItem::Removed() {
    // A cell with no load pending keeps its drawn picture when it is removed.
    if (!isLoading) return;
    CancelLoad();
    if (PictureCreator* creator = pictureCreator.get()) creator->Clear();
}

void LevelListItem::onDestroy() { CancelLoad(); }

}  // namespace coloring
