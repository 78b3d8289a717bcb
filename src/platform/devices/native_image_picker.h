// NativeImagePicker: lets the user pick a picture from the device. The picked
// file is copied to the destination path the caller chooses.
//
//   services.nativeImagePicker->showImagePicker(dataDir + "/picked.png",
//       [](platform::ImagePickResult r) { if (r.picked) load(r.path); });
//
// The result arrives through the MainThreadQueue, never inside the call.
#pragma once
#include <functional>
#include <string>

namespace platform {

struct ImagePickResult {
    bool picked = false;  // false: the user cancelled, or nothing could be picked
    std::string path;     // the picture's path when picked
    // Not picked although the user chose something: why, in a few words for
    // the user ("it is a folder, not a picture"). Empty for a cancel.
    std::string failure = {};
};

class NativeImagePicker {
public:
    virtual ~NativeImagePicker() = default;

    // An empty destination leaves the picture where it is and reports its own path.
    virtual void showImagePicker(std::string destinationPath, std::function<void(ImagePickResult)> done) = 0;
};

}  // namespace platform
