/*
 * Checks the set of device services given to code under test, and the factory that builds such
 * sets by backend name. Code under test calls the service interfaces, while the test scripts and
 * inspects the same objects through typed accessors. Some doubles answer at once; permission,
 * image-picker and HTTPS answers wait for update(). The factory tests cover the backend names, the
 * network option and an ad load that fails offline.
 */
#include "platform/testing/test_services.h"

#include "platform/backends/device_service_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TestServices, TypedAccessorsScriptTheServicesTheCodeUnderTestSees) {
    auto t = platform::makeTestServices();
    platform::DeviceServices& s = t.services();

    t.reachability().set(false);
    EXPECT_FALSE(s.reachability->reachable());
    // Reads are counted, so a test can tell that the code asked at all; the one reachable() call
    // above gives 1.
    EXPECT_EQ(t.reachability().reads(), 1);

    t.urlOpener().setResult(false);
    EXPECT_FALSE(s.urlOpener->open("market://details?id=x"));
    EXPECT_EQ(t.urlOpener().opened(), std::vector<std::string>{"market://details?id=x"});

    EXPECT_TRUE(s.shareSheet->share({.text = "t", .subject = "s", .filePath = "/p.png"}));
    ASSERT_EQ(t.shareSheet().shared().size(), 1u);
    EXPECT_EQ(t.shareSheet().shared()[0].filePath, "/p.png");

    EXPECT_TRUE(s.nativeShare->shareToInstagram("", "/img.png"));
    // at(0) throws when nothing was recorded, so a missing call fails the test instead of reading
    // past the end.
    EXPECT_EQ(t.nativeShare().calls().at(0).target, "instagram");

    t.nativeGallery().setResult(false);
    EXPECT_FALSE(s.nativeGallery->saveImageToGallery("/img.png", "name", "desc"));
    EXPECT_EQ(t.nativeGallery().saves().at(0).imageDescription, "desc");
}

TEST(TestServices, AsynchronousDoublesAnswerOnlyAtTheDrain) {
    auto t = platform::makeTestServices();
    platform::DeviceServices& s = t.services();

    // Permissions: not granted until set; a request answers through the queue.
    EXPECT_FALSE(s.nativePermissions->hasPermission(platform::kCameraPermission));
    t.nativePermissions().setGranted(platform::kCameraPermission, true);
    EXPECT_TRUE(s.nativePermissions->hasPermission(platform::kCameraPermission));
    std::vector<bool> answers;
    s.nativePermissions->requestPermission(platform::kWriteExternalStoragePermission,
                                           [&](bool g) { answers.push_back(g); });
    // The switch is turned between two requests that wait for the same update(). The answers
    // false, then true show that each request keeps the outcome that held when it was made.
    t.nativePermissions().setGrantOnRequest(true);
    s.nativePermissions->requestPermission(platform::kWriteExternalStoragePermission,
                                           [&](bool g) { answers.push_back(g); });
    EXPECT_TRUE(answers.empty());

    // Image picker: waits for respond().
    std::vector<platform::ImagePickResult> picks;
    s.nativeImagePicker->showImagePicker("/dest.png", [&](platform::ImagePickResult r) { picks.push_back(r); });
    EXPECT_EQ(t.nativeImagePicker().requests(), std::vector<std::string>{"/dest.png"});

    // HTTPS: canned per URL, error for any other.
    t.https().setResponse("https://a/ok", {200, "body", ""});
    std::vector<platform::HttpsClient::Response> responses;
    s.https->get("https://a/ok", {{"H", "v"}}, [&](auto r) { responses.push_back(r); });
    s.https->get("https://a/other", {}, [&](auto r) { responses.push_back(r); });

    t.services().update();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(picks.empty());
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[0].body, "body");
    EXPECT_TRUE(responses[0].ok());
    EXPECT_FALSE(responses[1].ok());
    EXPECT_EQ(t.https().requests().at(0).headers.at(0).first, "H");

    // respond() takes the waiting request off the list at once, so a second call finds none, but
    // the callback itself still needs another update().
    EXPECT_TRUE(t.nativeImagePicker().respond({true, "/dest.png"}));
    EXPECT_FALSE(t.nativeImagePicker().respond({})) << "nothing else waits";
    EXPECT_TRUE(picks.empty());
    t.services().update();
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_TRUE(picks[0].picked);
}

TEST(DeviceServicesBackends, TableNamesEveryBackendAndRejectsUnknownOnes) {
    EXPECT_EQ(platform::deviceServiceBackends(), (std::vector<std::string_view>{"desktop", "headless", "test"}));
    std::vector<std::string> errors;
    platform::DesktopServiceOptions options;
    // Keeps error lines alone, so that messages of other levels cannot disturb the count of one
    // below.
    options.log = [&](int level, std::string_view m) {
        if (level == platform::LogError) errors.emplace_back(m);
    };
    // An unknown name gives an empty result, and the logged error repeats the name.
    EXPECT_FALSE(platform::makeDeviceServices("phone", options));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("phone"), std::string::npos);

    for (auto name : platform::deviceServiceBackends()) {
        auto s = platform::makeDeviceServices(name, options);
        ASSERT_TRUE(s) << name;
        // Gathers the presence of the services in one list, so that a backend that leaves one of
        // them empty fails with its name in the message.
        for (bool present : {bool(s->mainThread), bool(s->jobs), bool(s->reachability), bool(s->urlOpener),
                             bool(s->shareSheet), bool(s->nativeShare), bool(s->nativeGallery),
                             bool(s->nativePermissions), bool(s->nativeImagePicker), bool(s->https), bool(s->ads)}) {
            EXPECT_TRUE(present) << name;
        }
    }
    EXPECT_EQ(platform::parseNetworkSwitch("on"), true);
    EXPECT_EQ(platform::parseNetworkSwitch("off"), false);
    // An unknown word gives no value rather than false, so a mistyped switch can be told apart
    // from a request to be offline.
    EXPECT_EQ(platform::parseNetworkSwitch("maybe"), std::nullopt);
}

TEST(DeviceServicesBackends, TestSetFollowsTheNetworkOption) {
    struct Case {
        std::optional<bool> network;
        bool reachable;
    };
    // An unset option counts as reachable in the test set: nullopt and true both give true, and an
    // explicit false gives false.
    for (Case c : {Case{std::nullopt, true}, Case{false, false}, Case{true, true}}) {
        platform::DesktopServiceOptions options;
        options.network = c.network;
        auto s = platform::makeDeviceServices("test", options);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->reachability->reachable(), c.reachable) << (c.network ? (*c.network ? "on" : "off") : "unset");
    }
}

TEST(DeviceServicesBackends, DesktopSetRunsAnAdLoadThroughUpdate) {
    // The pieces wired together: the network option reaches the ad simulator,
    // and update() both advances it and delivers its answer.
    double clock = 0;
    platform::DesktopServiceOptions options;
    options.network = false;
    // The simulated clock stays at 0, so the failure has to arrive within a single update()
    // without simulated time passing. The clock is captured by reference and is declared before
    // the services, so it outlives them.
    options.ads.clock = [&] { return clock; };
    options.log = [](int, std::string_view) {};
    auto s = platform::makeDeviceServices("headless", options);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->reachability->reachable());
    std::optional<platform::AdError> error;
    s->ads->loadAppOpen("open", {}, [&](platform::AppOpenAd, std::optional<platform::AdError> e) { error = e; });
    s->update();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "no network");
}

}  // namespace
