// SelectLevelPopup: the popup "level_selected", shown by the game manager
// with [level, locked] when a picked level is locked or has progress. It
// shows the picture in a frame of the picture's proportions and the buttons
// that fit: "unlock" (with the price) for a locked level, "delete" and
// "restart" for a finished one, and also "continue" for one in progress.
// The buttons close it with HideWithAction and their action text, except
// delete: its button binds AskToDelete, which first opens the confirmation
// popup (confirmDeletePopupId) and closes this one with "delete" only when
// that popup is closed with the action "delete"; a cancel keeps the level
// popup open and the progress as it was.
//
//   { "type": "SelectLevelPopup", "pictureContainer": {"ref": "Panel/Frame"},
//     "pictureCreator": "Panel/Frame/Picture", "loadingIndicator": {"ref": "Panel/Frame/Spinner"},
//     "containerSize": 640, "continueButton": {"ref": "Panel/Continue"}, "deleteButton": {"ref": "Panel/Delete"},
//     "restartButton": {"ref": "Panel/Restart"}, "unlockButton": {"ref": "Panel/Unlock"},
//     "unlockAmountText": "Panel/Unlock/Price", "confirmDeletePopupId": "confirm_delete" }
#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "coloring/levels/level_data.h"
#include "coloring/picture/picture_creator.h"
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ui/text.h"
#include "framework/popups/popup.h"

namespace coloring {

class SelectLevelPopup : public Quillon::Popup {
public:
    engine::Ref<engine::Object> pictureContainer;
    engine::ComponentRef<PictureCreator> pictureCreator;
    engine::Ref<engine::Object> loadingIndicator;
    float containerSize = 600;  // the longer side of the picture's frame
    engine::Ref<engine::Object> continueButton;
    engine::Ref<engine::Object> deleteButton;
    engine::Ref<engine::Object> restartButton;
    engine::Ref<engine::Object> unlockButton;
    engine::ComponentRef<engine::Text> unlockAmountText;
    std::string confirmDeletePopupId = "confirm_delete";

    void OnShowing(const std::vector<std::any>& inData) override;
    void OnHiding(bool cancelled) override;
    void SetThumbnaiImage();
    void SetupImages();
    void OnLoadManagerFinished(const std::shared_ptr<LevelData>& level, bool success);
    // The delete button: asks through the confirmation popup before deleting.
    void AskToDelete();

    // The frame of a w x h picture: its longer side is containerSize.
    static engine::Vec2 frameSize(float w, float h, float containerSize);

    const std::shared_ptr<LevelData>& LevelDataShown() const { return levelData; }
    bool IsLoading() const { return isLoading; }

    void visitFields(engine::FieldVisitor& v) override;

private:
    std::shared_ptr<LevelData> levelData;
    int loadId = 0;
    bool isLoading = false;
};

}  // namespace coloring
