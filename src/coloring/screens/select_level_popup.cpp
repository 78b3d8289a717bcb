/*
 * Offers the actions that fit a level's state and shows its picture, loading the level's data
 * first if needed. OnShowing takes the level and an optional locked flag, sets the buttons and
 * starts SetThumbnaiImage. That either draws at once or waits for OnLoadManagerFinished, with
 * isLoading and loadId marking the pending load so that OnHiding can cancel it.
 */
#include "coloring/screens/select_level_popup.h"

#include <string>

#include "coloring/game_manager.h"
#include "coloring/levels/load_manager.h"
#include "coloring/picture/level_thumbnail.h"
#include "engine/log.h"
#include "engine/object.h"
#include "framework/popups/popup_manager.h"

namespace coloring {

using engine::setActive;

void SelectLevelPopup::visitFields(engine::FieldVisitor& v) {
    Popup::visitFields(v);
    v.field("pictureContainer", pictureContainer);
    v.field("pictureCreator", pictureCreator);
    v.field("loadingIndicator", loadingIndicator);
    v.field("containerSize", containerSize);
    v.field("continueButton", continueButton);
    v.field("deleteButton", deleteButton);
    v.field("restartButton", restartButton);
    v.field("unlockButton", unlockButton);
    v.field("unlockAmountText", unlockAmountText);
    v.field("confirmDeletePopupId", confirmDeletePopupId);
}

void SelectLevelPopup::OnShowing(const std::vector<std::any>& inData) {
    Popup::OnShowing(inData);
    // Cleared first, so a level from an earlier showing cannot remain when this one brings none.
    levelData = nullptr;
    bool locked = false;
    if (!inData.empty())
        if (const auto* level = std::any_cast<std::shared_ptr<LevelData>>(&inData[0])) levelData = *level;
    if (inData.size() > 1)
        if (const bool* flag = std::any_cast<bool>(&inData[1])) locked = *flag;
    if (!levelData) {
        engine::log::error("[SelectLevelPopup] OnShowing | shown without a level.");
        for (const auto* b : {&continueButton, &deleteButton, &restartButton, &unlockButton}) setActive(*b, false);
        return;
    }
    const auto record = levelData->LevelSaveData();
    const bool completed = !locked && record->isCompleted;
    // Locked, completed and in progress exclude one another: a locked level offers only unlock, a
    // completed one delete and restart, one in progress also continue. A level that is none of
    // these gets no button here.
    const bool inProgress = !locked && !completed && GameManager::Exists() &&
                            GameManager::Instance()->IsLevelPlaying(levelData->Id());
    setActive(unlockButton, locked);
    setActive(continueButton, inProgress);
    setActive(deleteButton, completed || inProgress);
    setActive(restartButton, completed || inProgress);
    if (locked)
        if (engine::Text* price = unlockAmountText.get()) price->text = std::to_string(levelData->coinsToUnlock);
    SetThumbnaiImage();
}

void SelectLevelPopup::SetThumbnaiImage() {
    if (!levelData) return;
    LoadManager* loads = LoadManager::Instance();
    if (!loads) return;
    engine::Ref<SelectLevelPopup> self = ref<SelectLevelPopup>();
    loadId = loads->Load(levelData, [self](const std::shared_ptr<LevelData>& level, bool success) {
        if (SelectLevelPopup* popup = self.get()) popup->OnLoadManagerFinished(level, success);
    });
    // A nonzero id means the callback is still to come, so the old picture is cleared meanwhile; 0
    // means there is nothing to wait for.
    if (loadId != 0) {
        if (PictureCreator* creator = pictureCreator.get()) creator->Clear();
        isLoading = true;
        setActive(loadingIndicator, true);
    } else {
        SetupImages();
        setActive(loadingIndicator, false);
    }
}

// Fits the picture's shape into a square of the given size, the longer side filling it. With size
// 400, a 600 by 800 picture gives 300 by 400, and 800 by 600 gives 400 by 300. A width or height
// of zero or less gives the full square, which also avoids dividing by zero.
engine::Vec2 SelectLevelPopup::frameSize(float w, float h, float size) {
    if (w <= 0 || h <= 0) return {size, size};
    if (w < h) return {size * w / h, size};
    if (w > h) return {size, size * h / w};
    return {size, size};
}

void SelectLevelPopup::SetupImages() {
    PictureCreator* creator = pictureCreator.get();
    const auto data = levelData ? levelData->LevelFileData() : nullptr;
    if (!creator || !data) return;
    const engine::Vec2 frame = frameSize(static_cast<float>(data->imageWidth), static_cast<float>(data->imageHeight),
                                         containerSize);
    if (engine::Object* container = pictureContainer.get()) container->rect().sizeDelta = frame;
    fitPictureCreator(*creator, levelData, frame);
}

void SelectLevelPopup::OnLoadManagerFinished(const std::shared_ptr<LevelData>& level, bool success) {
    isLoading = false;
    loadId = 0;
    setActive(loadingIndicator, false);
    // A result for a level other than the current one is not drawn.
    if (success && level == levelData) SetupImages();
}

void SelectLevelPopup::AskToDelete() {
    // Does nothing once the popup is closing, so no confirmation opens over a popup on its way
    // out.
    if (!levelData || state() == State::Hidding || state() == State::Hidden) return;
    if (!Quillon::PopupManager::Exists()) return;
    engine::Ref<SelectLevelPopup> self = ref<SelectLevelPopup>();
    Quillon::PopupManager::Instance()->Show(
        confirmDeletePopupId, {std::any(levelData)}, [self](bool cancelled, const std::vector<std::any>& outData) {
            const std::string* action = outData.empty() ? nullptr : std::any_cast<std::string>(&outData[0]);
            // Only an explicit "delete" from the confirmation closes this popup with that action;
            // cancelling leaves it open.
            if (cancelled || !action || *action != "delete") return;
            if (SelectLevelPopup* popup = self.get()) popup->HideWithAction("delete");
        });
}

void SelectLevelPopup::OnHiding(bool cancelled) {
    Popup::OnHiding(cancelled);
    // Only a load still running needs cancelling; a finished one has already reset both fields.
    if (!isLoading) return;
    isLoading = false;
    if (levelData && LoadManager::Exists()) LoadManager::Instance()->Cancel(levelData->Id(), loadId);
    loadId = 0;
}

}  // namespace coloring
