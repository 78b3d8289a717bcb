// NativePlugin: the static bridge from the coloring book to the device's
// native classes: the share class (send a picture to Twitter, Instagram or
// an app the user picks), the utilities class (permission queries, saving a
// picture to the gallery) and the image picker. It reaches them through the
// running engine's device services.
//
//   if (coloring::NativePlugin::HasPhotosPermission())
//       coloring::NativePlugin::SaveImageToPhotos(path, "My picture", "");
//   coloring::NativePlugin::ShowImagePicker("ShareManager", "OnImagePicked", dataDir + "/picked.png");
//
// A missing native class is logged as "[NativePlugin] SharePlugin has not
// been imported." and the call answers false (or does nothing).
#pragma once
#include <string>

namespace coloring {

class NativePlugin {
public:
    // True when the share class and the utilities class are both there.
    static bool Exists();

    static bool TryShareToTwitter(const std::string& imagePath);
    static bool TryShareToInstagram(const std::string& imagePath);
    // Nothing comes back from the share sheet; false only when the share class is missing.
    static bool ShareToOther(const std::string& imagePath);

    static bool HasCameraPermission();
    static bool HasReadExternalStoragePermission();
    static bool HasPhotosPermission();
    // This platform asks for no permissions at run time: these do nothing.
    static void RequestCameraPermission(const std::string& objectName, const std::string& methodName);
    static void RequestPhotosPermission(const std::string& objectName, const std::string& methodName);

    // Opens the device's picker; the picture is copied to androidDeviceImagePath.
    // The answer is sent, on a later frame, to the operation methodName taking
    // a text of every component of the object named objectName: the picked
    // picture's path, or an empty text when nothing was picked. When the user
    // chose something that could not be picked (a folder, a copy the disk had
    // no room for) and failedMethodName is given, the reason goes there instead.
    static void ShowImagePicker(const std::string& objectName, const std::string& methodName,
                                const std::string& androidDeviceImagePath, const std::string& failedMethodName = {});

    // True once the picture is in the gallery.
    static bool SaveImageToPhotos(const std::string& imagePath, const std::string& imageName,
                                  const std::string& imageDescription);

    static constexpr const char* NotImportedError = "[NativePlugin] SharePlugin has not been imported.";

    // Sends a native answer to objectName's operation methodName; false (after
    // a warning) when no component there takes it.
    static bool SendMessage(const std::string& objectName, const std::string& methodName, const std::string& message);
};

}  // namespace coloring
