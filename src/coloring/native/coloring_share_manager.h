// ShareManager: the coloring book's entry point for handing a picture to the
// device: it writes the picture as "<data dir>/images/share_image.png" and
// passes that file to the native share class or to the gallery through
// NativePlugin. Screen content calls these; nothing else does.
//
//   auto* share = coloring::ShareManager::Instance();
//   share->ShareToOther(texture);
//   share->SaveImageToPhotos(texture, [](bool saved) { gameScreen->OnSaveToPhotosResponse(saved); });
//
//   { "type": "ShareManager", "androidGallaryImageName": "My picture", "androidGallaryImageDescription": "" }
//
// Every share writes over the same file. A picture that cannot be written is
// logged and nothing is handed on; a save reports false then.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/fields.h"
#include "framework/singleton/singleton_component.h"

namespace engine {
class Texture;
}

namespace coloring {

class ShareManager : public Quillon::SingletonComponent<ShareManager> {
public:
    using SaveCallback = std::function<void(bool success)>;

    static constexpr const char* LibraryUsageDescription = "Save completed images to the device.";

    std::string androidGallaryImageName;         // title of a picture saved to the gallery
    std::string androidGallaryImageDescription;  // and its description
    // A save waiting for the answer to a permission request.
    std::shared_ptr<engine::Texture> saveToPhotosTexture;
    SaveCallback saveToPhotosCallback;

    // The path of the written picture; empty (after logging) when there is no
    // picture, no data folder or the file cannot be written.
    std::string SaveImageForSharing(const std::shared_ptr<engine::Texture>& texture);

    // True when the picture was written and handed to the share class (for
    // Twitter and Instagram: and the app took it).
    bool ShareToTwitter(const std::shared_ptr<engine::Texture>& texture);
    bool ShareToInstagram(const std::shared_ptr<engine::Texture>& texture);
    bool ShareToOther(const std::shared_ptr<engine::Texture>& texture);

    // Without the photos permission calls back false at once. Otherwise calls
    // back whether the picture reached the gallery.
    void SaveImageToPhotos(const std::shared_ptr<engine::Texture>& texture, SaveCallback callback);
    // The answer of a permission request: "true" carries out the waiting save,
    // anything else reports it failed. The waiting save is cleared either way.
    void OnPhotosPermissionGranted(const std::string& message);

    void visitFields(engine::FieldVisitor& v) override;
};

}  // namespace coloring
