/*
 * Fills a DeviceServices with test doubles, in which the job pool and the doubles that take a
 * queue share the one held in mainThread.
 */
#include "platform/testing/test_services.h"

namespace platform {

DeviceServices makeTestDeviceServices() {
    DeviceServices s;
    s.mainThread = std::make_unique<MainThreadQueue>();
    // Refers to the queue object, not to the pointer that owns it, so the reference stays good
    // when s is moved to the caller.
    MainThreadQueue& queue = *s.mainThread;
    s.jobs = std::make_unique<JobPool>(queue, 2);
    s.reachability = std::make_unique<TestReachability>();
    s.urlOpener = std::make_unique<TestUrlOpener>();
    s.shareSheet = std::make_unique<TestShareSheet>();
    s.nativeShare = std::make_unique<TestNativeShare>();
    s.nativeGallery = std::make_unique<TestNativeGallery>();
    s.nativePermissions = std::make_unique<TestNativePermissions>(queue);
    s.nativeImagePicker = std::make_unique<TestNativeImagePicker>(queue);
    s.https = std::make_unique<TestHttpsClient>(queue);
    s.ads = std::make_unique<ScriptedAdService>(queue);
    return s;
}

TestServices::TestServices() : services_(makeTestDeviceServices()) {}

}  // namespace platform
