// MyPhotos: the user's own pictures in the library. The "+" tile calls
// PickPhoto(), which opens the device's image picker; the picked picture waits
// for the detail chooser (the popup `detailPopupId`: Easy, Medium or Hard;
// closing it drops the picture; without one the picture imports at medium), then is
// imported on a worker (a progress ring shows meanwhile), saved in the photo
// store and added to the "My Photos" category (the first tab after "All", so
// it shows without scrolling), whose tab the library then shows. The saved photos join that category again when the
// scene starts, so they and their progress survive restarts. A picture that cannot be imported shows a toast with the
// reason and changes nothing.
//
//   { "type": "MyPhotos", "categoryName": "My Photos", "folder": "imported", "detailPopupId": "photo_detail",
//     "progress": {"ref": "Canvas/ImportProgress"},
//     "progressRing": {"ref": "Canvas/ImportProgress/Ring", "component": "framework.ProgressRing"},
//     "notificationContainer": {"ref": "Canvas/PhotoToast", "component": "CanvasGroup"},
//     "notificationText": {"ref": "Canvas/PhotoToast/Text", "component": "Text"} }
//
// The chooser's buttons close it with HideWithAction("easy"), ("medium") or ("hard").
//
// Put it after the GameManager (on the same object or a later one), so the
// saved photos are in the catalog before the library lists it. The object
// must be named "MyPhotos": the picker's answer is sent there by name.
// Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "coloring/my_photos/photo_import_worker.h"
#include "coloring/my_photos/photo_store.h"
#include "coloring/native/photo_import_state.h"
#include "coloring/screens/notification_toast.h"
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/singleton/singleton_component.h"
#include "framework/widgets/progress_ring.h"

namespace coloring {

class MyPhotos : public Quillon::SingletonComponent<MyPhotos>, public PhotoImportState {
public:
    static constexpr const char* kPickedFileName = "picked_photo";
    static constexpr const char* kBusyMessage = "A picture is being imported. Please wait.";

    std::string categoryName = "My Photos";
    std::string folder = "imported";  // below the data directory
    std::string detailPopupId;        // the detail chooser; empty: import at medium at once
    engine::Ref<engine::Object> progress;
    engine::ComponentRef<Quillon::ProgressRing> progressRing;
    engine::ComponentRef<engine::CanvasGroup> notificationContainer;
    engine::ComponentRef<engine::Text> notificationText;

    // The "+" tile: opens the image picker (nothing while an import runs or
    // the detail chooser is open).
    void PickPhoto();
    // The picker's answer: the picture's path, empty when nothing was picked.
    // Opens the detail chooser, whose answer starts the import.
    void OnImagePicked(const std::string& path);
    // The picker's answer when the chosen file could not be picked: the reason, shown in a toast.
    void OnImagePickFailed(const std::string& reason);
    // Imports the picture file into My Photos, at medium detail or the one given.
    void ImportPhoto(const std::string& path) { ImportPhotoAt(path, level_import::Detail::Medium); }
    void ImportPhotoAt(const std::string& path, level_import::Detail detail);
    bool Importing() const override { return worker_ != nullptr; }
    void ShowNotification(const std::string& message);
    void HideNotification();

    // Empty before the behaviour woke.
    const std::optional<PhotoStore>& Store() const { return store_; }

    void visitFields(engine::FieldVisitor& v) override;
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void Finished();
    void ShowProgress(bool shown, float value);
    void DropPicked(const std::string& path);

    std::optional<PhotoStore> store_;
    std::shared_ptr<PhotoImportWorker> worker_;
    bool choosingDetail_ = false;  // a picked picture waits for the detail chooser
    NotificationToast notification_;
};

}  // namespace coloring
