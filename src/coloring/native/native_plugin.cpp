/*
 * Forwards calls to the device's native classes and carries the image picker's answer back to
 * scene objects. Each call looks its class up afresh through the current runtime, so no pointer is
 * kept between calls and a missing engine is treated like a missing class. Answers come back
 * through SendMessage, which finds the receiver by object name and method name at the time of
 * delivery.
 */
#include "coloring/native/native_plugin.h"

#include "engine/component.h"
#include "engine/log.h"
#include "engine/method_binding.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "platform/devices/native_permissions.h"

namespace coloring {

namespace {

platform::DeviceServices* services() {
    engine::Runtime* rt = engine::Runtime::currentOrNull();
    return rt ? &rt->services() : nullptr;
}

// The native class the member names, or nullptr after logging that it is missing.
template <class T>
T* nativeClass(std::unique_ptr<T> platform::DeviceServices::*member) {
    // The member pointer picks which service to fetch, so one template serves all the classes. The
    // returned pointer is borrowed; the device services keep ownership.
    platform::DeviceServices* s = services();
    T* native = s ? (s->*member).get() : nullptr;
    if (!native) engine::log::error("{}", NativePlugin::NotImportedError);
    return native;
}

platform::NativeShare* share() { return nativeClass(&platform::DeviceServices::nativeShare); }
platform::NativePermissions* permissions() { return nativeClass(&platform::DeviceServices::nativePermissions); }

bool hasPermission(std::string_view permission) {
    // A missing permissions class counts as permission denied.
    platform::NativePermissions* p = permissions();
    return p && p->hasPermission(permission);
}

}  // namespace

bool NativePlugin::Exists() {
    // Tests the members directly instead of through nativeClass, so the error is logged once
    // however many classes are missing.
    platform::DeviceServices* s = services();
    // The utilities class answers permission queries and saves to the gallery.
    bool exists = s && s->nativeShare && s->nativeGallery && s->nativePermissions;
    if (!exists) engine::log::error("{}", NotImportedError);
    return exists;
}

bool NativePlugin::TryShareToTwitter(const std::string& imagePath) {
    platform::NativeShare* s = share();
    return s && s->shareToTwitter("", imagePath);
}

bool NativePlugin::TryShareToInstagram(const std::string& imagePath) {
    platform::NativeShare* s = share();
    return s && s->shareToInstagram("", imagePath);
}

bool NativePlugin::ShareToOther(const std::string& imagePath) {
    platform::NativeShare* s = share();
    if (s) s->shareToOther(imagePath);
    return s != nullptr;
}

bool NativePlugin::HasCameraPermission() { return hasPermission(platform::kCameraPermission); }
bool NativePlugin::HasReadExternalStoragePermission() {
    return hasPermission(platform::kReadExternalStoragePermission);
}
// Saving to the gallery depends on the storage write permission, not on the read permission
// queried above.
bool NativePlugin::HasPhotosPermission() { return hasPermission(platform::kWriteExternalStoragePermission); }

void NativePlugin::RequestCameraPermission(const std::string&, const std::string&) {}
void NativePlugin::RequestPhotosPermission(const std::string&, const std::string&) {}

void NativePlugin::ShowImagePicker(const std::string& objectName, const std::string& methodName,
                                   const std::string& androidDeviceImagePath, const std::string& failedMethodName) {
    platform::NativeImagePicker* picker = nativeClass(&platform::DeviceServices::nativeImagePicker);
    if (!picker) return;
    // The names are captured by value because the answer arrives on a later frame, when the
    // caller's strings may be gone.
    picker->showImagePicker(androidDeviceImagePath,
                            [objectName, methodName, failedMethodName](platform::ImagePickResult result) {
                                // A cancelled pick has no failure text, so methodName receives an
                                // empty text. A failure goes there as an empty text too when no
                                // failedMethodName was given, so the receiver still gets an
                                // answer.
                                if (!result.picked && !result.failure.empty() && !failedMethodName.empty())
                                    SendMessage(objectName, failedMethodName, result.failure);
                                else SendMessage(objectName, methodName, result.picked ? result.path : std::string());
                            });
}

bool NativePlugin::SaveImageToPhotos(const std::string& imagePath, const std::string& imageName,
                                     const std::string& imageDescription) {
    platform::NativeGallery* gallery = nativeClass(&platform::DeviceServices::nativeGallery);
    return gallery && gallery->saveImageToGallery(imagePath, imageName, imageDescription);
}

bool NativePlugin::SendMessage(const std::string& objectName, const std::string& methodName,
                               const std::string& message) {
    engine::Runtime* rt = engine::Runtime::currentOrNull();
    engine::Object* target = rt ? rt->find(objectName) : nullptr;
    bool delivered = false;
    if (target) {
        // A copy: the receiver may add or remove components.
        auto components = target->components();
        // The loop does not stop at the first taker: every component in the copied list that has
        // the method gets the message.
        for (const auto& c : components) {
            if (!rt->registry().hasTextMethod(c->typeName(), methodName)) continue;
            // invoke() must stand left of the ||; the other way round, the first success would
            // short-circuit the calls to the remaining components.
            delivered = engine::MethodBinding{c, methodName, message}.invoke() || delivered;
        }
    }
    // Covers a missing engine, a missing object, no component with the method, and calls that all
    // returned false.
    if (!delivered)
        engine::log::warning("[NativePlugin] No object '{}' with an operation '{}' for the native answer.", objectName,
                             methodName);
    return delivered;
}

}  // namespace coloring
