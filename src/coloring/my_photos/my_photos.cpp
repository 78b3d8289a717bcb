/*
 * Takes a picture from the device's picker to a playable level in the library. The picked path
 * passes through the detail chooser to a worker, which update() polls once a frame; when it has
 * stopped, its level is stored and added to the category. A non-empty worker_ marks an import as
 * running, and store_ stays empty without a data directory, which blocks picking and importing. At
 * startup, leftovers are cleared before the saved photos are listed.
 */
#include "coloring/my_photos/my_photos.h"

#include <any>
#include <filesystem>
#include <system_error>

#include "coloring/game_manager.h"
#include "coloring/levels/level_data.h"
#include "coloring/native/native_plugin.h"
#include "coloring/screens/library_screen.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "framework/popups/popup_manager.h"

namespace coloring {
namespace {

namespace fs = std::filesystem;

// Startup and a finished import both build their records here, so a photo enters the catalog the
// same way in either case; only the level file is set.
std::shared_ptr<LevelData> photoLevel(const SavedPhoto& photo) {
    auto level = std::make_shared<LevelData>();
    level->levelFile = photo.levelFile;
    return level;
}

}  // namespace

void MyPhotos::visitFields(engine::FieldVisitor& v) {
    v.field("categoryName", categoryName);
    v.field("folder", folder);
    v.field("detailPopupId", detailPopupId);
    v.field("progress", progress);
    v.field("progressRing", progressRing);
    v.field("notificationContainer", notificationContainer);
    v.field("notificationText", notificationText);
}

void MyPhotos::awake() {
    SingletonComponent::awake();
    // Comes before the early return below, so the progress display is hidden even when photos
    // cannot be imported.
    ShowProgress(false, 0);
    auto* rt = engine::Runtime::currentOrNull();
    if (!rt || rt->dataDir().empty()) {
        engine::log::warning("[MyPhotos] There is no data directory; photos cannot be imported.");
        return;
    }
    store_.emplace(rt->dataDir() / folder);
    rt->resources().addRoot(store_->Root());
    // A picture picked just before the app last ended, never imported, and
    // what an import cut short by a kill left behind.
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing, and a file that is not there
    // is no error.
    fs::remove(store_->Root() / kPickedFileName, ec);
    if (std::size_t left = store_->RemoveLeftovers())
        engine::log::info("[MyPhotos] Removed {} file(s) left by an import that did not finish.", left);
    GameManager* game = GameManager::Instance();
    if (!game) return;
    for (const SavedPhoto& photo : store_->List())
        game->AddCategoryLevel(categoryName, photoLevel(photo), GameManager::NewCategoryAt::Front);
}

void MyPhotos::onDestroy() {
    // The thread ends at the importer's next step; shutdown waits for it.
    if (worker_) worker_->Stop();
    worker_.reset();
}

void MyPhotos::PickPhoto() {
    if (Importing()) {
        ShowNotification(kBusyMessage);
        return;
    }
    // Every pick is given the same target path, so a new one must wait until the chooser has dealt
    // with the picture already there.
    if (!store_ || choosingDetail_) return;
    NativePlugin::ShowImagePicker(PhotoImportState::kObjectName, "OnImagePicked",
                                  (store_->Root() / kPickedFileName).string(), "OnImagePickFailed");
}

void MyPhotos::OnImagePicked(const std::string& path) {
    if (path.empty()) return;  // the user cancelled
    if (detailPopupId.empty() || !Quillon::PopupManager::Exists()) return ImportPhoto(path);
    // The popup may outlive this component, so the callback holds a handle and checks it instead
    // of capturing this.
    engine::Ref<MyPhotos> self = ref<MyPhotos>();
    choosingDetail_ = true;
    Quillon::PopupManager::Instance()->Show(
        detailPopupId, {}, [self, path](bool cancelled, const std::vector<std::any>& outData) {
            MyPhotos* photos = self.get();
            if (!photos) return;
            photos->choosingDetail_ = false;
            // The pointer form of any_cast gives null for a value that is not a string, so an
            // unexpected answer counts as no choice instead of throwing.
            const std::string* answer = outData.empty() ? nullptr : std::any_cast<std::string>(&outData[0]);
            level_import::Detail detail{};
            if (cancelled || !answer || !level_import::parseDetail(*answer, detail)) {
                engine::log::info("[MyPhotos] No detail level chosen; {} is not imported.", path);
                return photos->DropPicked(path);
            }
            photos->ImportPhotoAt(path, detail);
        });
}

void MyPhotos::DropPicked(const std::string& path) {
    // The picker's copy is ours; a file the user named is theirs.
    if (store_ && fs::path(path) == store_->Root() / kPickedFileName) {
        std::error_code ec;
        fs::remove(path, ec);
    }
}

void MyPhotos::OnImagePickFailed(const std::string& reason) {
    engine::log::warning("[MyPhotos] The picked file cannot be imported: {}", reason);
    ShowNotification("The picture could not be picked: " + reason + ".");
}

void MyPhotos::ImportPhotoAt(const std::string& path, level_import::Detail detail) {
    // Checked here as well as in PickPhoto because ImportPhoto can be called without going through
    // the picker.
    if (Importing()) {
        ShowNotification(kBusyMessage);
        return;
    }
    if (!store_) return;
    engine::log::info("[MyPhotos] Importing {} at detail {}", path, level_import::detailName(detail));
    // From this assignment Importing() is true, and it stays so until Finished() takes the worker
    // away.
    worker_ = std::make_shared<PhotoImportWorker>(path, detail);
    worker_->StartWorker();
    ShowProgress(true, 0);
}

void MyPhotos::update() {
    if (!worker_) return;
    if (!worker_->Stopped()) {
        ShowProgress(true, worker_->Progress());
        return;
    }
    Finished();
}

void MyPhotos::Finished() {
    // Moving the worker out first ends the busy state before the store, toasts and library are
    // touched, while job keeps the results readable to the end of the method.
    std::shared_ptr<PhotoImportWorker> job = std::move(worker_);
    worker_.reset();
    ShowProgress(false, 1);
    // The level is all that is kept of the picker's copy.
    DropPicked(job->path);
    std::string error;
    // An error recorded by the worker is handled first, then an import that ended without success.
    // A cancelled import is logged but shows no toast.
    if (!job->error.empty()) {
        engine::log::error("[MyPhotos] Import of {} failed: {}", job->path, job->error);
        ShowNotification(job->UserMessage());
        return;
    }
    if (!job->Succeeded()) {
        engine::log::warning("[MyPhotos] Import of {} failed: {}", job->path, job->failure);
        if (job->outcome != PhotoImportWorker::Outcome::Cancelled) ShowNotification(job->UserMessage());
        return;
    }
    // The store exists here, since a worker is only created after ImportPhotoAt has checked for
    // it.
    std::optional<SavedPhoto> saved = store_->Add(job->level, error);
    if (!saved) {
        engine::log::error("[MyPhotos] The imported photo could not be saved: {}", error);
        ShowNotification("The picture could not be saved.");
        return;
    }
    engine::log::info("[MyPhotos] Imported {} as {}", job->path, saved->id);
    // A warning does not end the import: the photo is already stored, so the user is told and it
    // still joins the library.
    if (!job->warning.empty()) {
        engine::log::warning("[MyPhotos] Imported with a fault: {}", job->warning);
        ShowNotification(job->UserMessage());
    }
    GameManager* game = GameManager::Instance();
    // Without a game manager the photo is still on disk, and awake() lists it at the next start.
    if (!game) return;
    const int category = game->AddCategoryLevel(categoryName, photoLevel(*saved), GameManager::NewCategoryAt::Front);
    auto* rt = engine::Runtime::currentOrNull();
    if (LibraryScreen* library = rt ? rt->findComponent<LibraryScreen>() : nullptr) {
        // The category may have just been created by this photo, so the library rebuilds its list
        // before it is asked to show that tab.
        library->RefreshCategories();
        library->ShowCategory(category);
    }
}

void MyPhotos::ShowProgress(bool shown, float value) {
    // update() comes through here each frame during an import, so the object is switched only when
    // its state really changes.
    if (engine::Object* o = progress.get(); o && o->activeSelf() != shown) o->setActive(shown);
    if (Quillon::ProgressRing* ring = progressRing.get()) ring->SetProgress(value);
}

void MyPhotos::ShowNotification(const std::string& message) {
    engine::log::info("[MyPhotos] Toast: {}", message);
    notification_.Show(*this, notificationContainer, notificationText.get(), message);
}

void MyPhotos::HideNotification() { NotificationToast::Hide(notificationContainer.get()); }

}  // namespace coloring
