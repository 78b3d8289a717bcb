// NativeGallery: the device's picture gallery. Saving copies a picture file
// into it under a title; the original file stays where it is.
//
//   bool saved = services.nativeGallery->saveImageToGallery(path, "My picture", "");
//
// Check NativePermissions for the storage permission first, as a phone needs.
#pragma once
#include <string_view>

namespace platform {

class NativeGallery {
public:
    virtual ~NativeGallery() = default;

    // True once the picture is in the gallery.
    virtual bool saveImageToGallery(std::string_view imagePath, std::string_view imageName,
                                    std::string_view imageDescription) = 0;
};

}  // namespace platform
