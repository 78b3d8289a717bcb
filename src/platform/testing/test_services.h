// TestServices: the device services of tests, with typed access to each
// scriptable double.
//
//   auto t = platform::makeTestServices();
//   t.reachability().set(false);
//   codeUnderTest(t.services());
//   t.ads().completeLoad(platform::AdFormat::Rewarded);
//   t.services().update();
#pragma once
#include "platform/devices/device_services.h"
#include "platform/testing/scripted_ad_service.h"
#include "platform/testing/test_https_client.h"
#include "platform/testing/test_native_gallery.h"
#include "platform/testing/test_native_image_picker.h"
#include "platform/testing/test_native_permissions.h"
#include "platform/testing/test_native_share.h"
#include "platform/testing/test_reachability.h"
#include "platform/testing/test_share_sheet.h"
#include "platform/testing/test_url_opener.h"

namespace platform {

class TestServices {
public:
    TestServices();

    DeviceServices& services() { return services_; }
    MainThreadQueue& queue() { return *services_.mainThread; }
    TestReachability& reachability() { return as<TestReachability>(services_.reachability); }
    TestUrlOpener& urlOpener() { return as<TestUrlOpener>(services_.urlOpener); }
    TestShareSheet& shareSheet() { return as<TestShareSheet>(services_.shareSheet); }
    TestNativeShare& nativeShare() { return as<TestNativeShare>(services_.nativeShare); }
    TestNativeGallery& nativeGallery() { return as<TestNativeGallery>(services_.nativeGallery); }
    TestNativePermissions& nativePermissions() { return as<TestNativePermissions>(services_.nativePermissions); }
    TestNativeImagePicker& nativeImagePicker() { return as<TestNativeImagePicker>(services_.nativeImagePicker); }
    TestHttpsClient& https() { return as<TestHttpsClient>(services_.https); }
    ScriptedAdService& ads() { return as<ScriptedAdService>(services_.ads); }

private:
    // The members were made here with these types; a test that replaces one
    // must not use its typed accessor afterwards.
    template <class T, class Base>
    static T& as(const std::unique_ptr<Base>& p) {
        return static_cast<T&>(*p);
    }

    DeviceServices services_;
};

inline TestServices makeTestServices() { return TestServices(); }

// The same doubles behind the plain DeviceServices (the "test" backend).
DeviceServices makeTestDeviceServices();

}  // namespace platform
