/*
 * Turns a texture into a PNG file and hands its path to the device. The share methods and
 * SaveImageToPhotos all go through SaveImageForSharing, whose empty result means failure and stops
 * the hand-over. A save that waits for a permission answer is held in two fields, and
 * OnPhotosPermissionGranted either resumes it or reports it failed.
 */
#include "coloring/native/coloring_share_manager.h"

#include <vector>

#include "coloring/native/native_plugin.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/support/atomic_file.h"

namespace coloring {

namespace {

// Calling an empty std::function throws, so a save without a callback has to be caught here.
void report(const ShareManager::SaveCallback& callback, bool success) {
    if (callback) callback(success);
}

}  // namespace

void ShareManager::visitFields(engine::FieldVisitor& v) {
    v.field("androidGallaryImageName", androidGallaryImageName);
    v.field("androidGallaryImageDescription", androidGallaryImageDescription);
}

std::string ShareManager::SaveImageForSharing(const std::shared_ptr<engine::Texture>& texture) {
    engine::Runtime& rt = engine::Runtime::current();
    if (!texture || texture->image().empty()) {
        engine::log::error("[ShareManager] There is no picture to save.");
        return {};
    }
    // Without a data folder the path would start at the file system's root.
    if (rt.dataDir().empty()) {
        engine::log::error("[ShareManager] There is no data folder to save the picture in.");
        return {};
    }
    const std::filesystem::path path = rt.dataDir() / "images" / "share_image.png";
    std::vector<std::uint8_t> png;
    std::string error;
    // The file is written only if encoding succeeded, and error holds the reason of whichever step
    // failed.
    if (!rt.encodePng(texture->image(), png, error) || !platform::writeFileAtomically(path, png, error)) {
        engine::log::error("[ShareManager] Saving the picture failed: {}", error);
        return {};
    }
    return path.string();
}

bool ShareManager::ShareToTwitter(const std::shared_ptr<engine::Texture>& texture) {
    std::string path = SaveImageForSharing(texture);
    return !path.empty() && NativePlugin::TryShareToTwitter(path);
}

bool ShareManager::ShareToInstagram(const std::shared_ptr<engine::Texture>& texture) {
    std::string path = SaveImageForSharing(texture);
    return !path.empty() && NativePlugin::TryShareToInstagram(path);
}

bool ShareManager::ShareToOther(const std::shared_ptr<engine::Texture>& texture) {
    std::string path = SaveImageForSharing(texture);
    return !path.empty() && NativePlugin::ShareToOther(path);
}

void ShareManager::SaveImageToPhotos(const std::shared_ptr<engine::Texture>& texture, SaveCallback callback) {
    // Asked before encoding, so a refused save leaves the previous share_image.png untouched.
    if (!NativePlugin::HasPhotosPermission()) {
        report(callback, false);
        return;
    }
    std::string path = SaveImageForSharing(texture);
    bool saved = !path.empty() &&
                 NativePlugin::SaveImageToPhotos(path, androidGallaryImageName, androidGallaryImageDescription);
    report(callback, saved);
}

void ShareManager::OnPhotosPermissionGranted(const std::string& message) {
    // Taken out first: the callback may start the next save.
    auto texture = std::move(saveToPhotosTexture);
    auto callback = std::move(saveToPhotosCallback);
    // A moved-from std::function is left in an unspecified state, so the fields are cleared
    // explicitly; a second answer then finds no callback to run again.
    saveToPhotosTexture.reset();
    saveToPhotosCallback = nullptr;
    // Only the exact text "true" counts. The permission is queried once more inside
    // SaveImageToPhotos, so a "true" that the device does not confirm still reports false.
    if (message == "true") SaveImageToPhotos(texture, std::move(callback));
    else report(callback, false);
}

}  // namespace coloring
