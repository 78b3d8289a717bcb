/*
 * Runs the ads manager inside a real runtime and checks it from outside, through its log lines,
 * its consent and location values, the requests it sends and the save file it leads to. Most tests
 * put settings and a save file in place first, then call Instance(), which creates and initialises
 * the manager, and then run frames so that requests, events and scene loads take effect. The
 * settings are static state shared between tests, so they are reloaded whenever the resource
 * changes and once more after teardown. The location check is driven either over TLS against a
 * loopback server or with the test client, which records requests.
 */
#include "framework/ads/mobile_ads_manager.h"

#include <chrono>
#include <memory>
#include <thread>

#include "engine/files.h"
#include "framework/ads/mobile_ads_settings.h"
#include "framework/save/save_manager.h"
#include "framework/save_file_fixture.h"
#include "framework/utilities/utilities.h"
#include "platform/desktop/curl_https_client.h"
#include "platform/loopback_http_server.h"
#include "platform/support/atomic_file.h"
#include "platform/temp_dir.h"
#include "platform/testing/test_services.h"
#include "platform/tls_identity.h"

using engine::log::Level;
using platform_test::LoopbackHttpServer;
using Quillon::ConsentSetting;
using Quillon::ConsentType;
using Quillon::MobileAdsManager;
using Quillon::MobileAdsSettings;
using Quillon::SaveManager;
using Quillon::UserLocation;
using namespace std::chrono_literals;

namespace {

// Compared as a whole line, so the wording must match the manager's log exactly.
const std::string kStartLine =
    "[MobileAdsManager] User consent is unknown and the consent setting is \"require only in EEA\", checking is user "
    "is in EEA now...";
// Only the start of the line: the reason follows directly after the trailing space, as in "error:
// HTTP 500".
const std::string kErrorLine = "[MobileAdsManager] Error when checking users location, error: ";
const std::string kParseLine = "[MobileAdsManager] Could not parse response, invalid or unexpected format";
const std::string kDuplicateLine =
    "[MobileAdsManager] There is already an instance of MobileAdsManager in the scene, destroying second instance now.";

// Settings under which the location check runs as long as the consent is unknown. The host is
// pasted into the JSON unescaped, so it must not contain quotes or backslashes.
std::string checkSettings(const std::string& host) {
    return R"({"consentSetting": "RequireOnlyInEEA", "configServiceHost": ")" + host + R"("})";
}

class MobileAdsManagerTest : public fwtest::SaveFileTest {
protected:
    void TearDown() override {
        FrameworkTest::TearDown();
        MobileAdsSettings::Reload();  // no runtime: the defaults, for whatever runs next
    }

    // The settings resource as given (none when empty), read afresh.
    void useSettings(const std::string& json) {
        // An empty text stands for a missing resource. Removing a file that isn't there is no
        // error, so this also works when no settings were written before.
        auto file = dir_ / "res/MobileAdsSettings.json";
        if (json.empty()) std::filesystem::remove(file);
        else writeResource("MobileAdsSettings.json", json);
        // The settings are kept between calls to Instance(), so a changed file has no effect until
        // this reload.
        MobileAdsSettings::Reload();
    }
    // Tests that expect a saved consent to be in place right after Instance() create the save
    // manager first.
    SaveManager* saveManager() { return object("SaveManager").addComponent<SaveManager>(); }
    // The cast is unchecked: it holds only while the runtime still has its test services, so don't
    // call this after useRealHttps().
    platform::TestHttpsClient& testHttps() { return static_cast<platform::TestHttpsClient&>(*rt().services().https); }

    // The desktop client, trusting only the test's own certificate.
    void useRealHttps(const platform_test::TlsIdentity& identity, std::chrono::milliseconds timeout) {
        // Replaces the whole set of services, not just the client, because the client has to
        // report to the main thread queue of the set it belongs to. Call it after restart(), which
        // would otherwise discard it, and before the manager is created, so that the check goes
        // through this client.
        auto services = platform::makeTestDeviceServices();
        platform::CurlHttpsClientOptions options;
        options.caBundle = identity.certificateFile().string();
        options.connectTimeout = 5s;
        options.timeout = timeout;
        services.https = std::make_unique<platform::CurlHttpsClient>(*services.mainThread, options);
        rt().setServices(std::move(services));
    }
    // Runs frames, as the app would, until the check has logged its result.
    bool runUntilLocationLogged() {
        // The limit only stops a hung test. It lies above the request timeouts used with this
        // helper, 10 s and 300 ms, so a request that times out still gets its result logged before
        // the wait gives up.
        auto end = std::chrono::steady_clock::now() + 20s;
        while (count(Level::Info, "[MobileAdsManager] User location: ") == 0) {
            if (std::chrono::steady_clock::now() > end) return false;
            frames(1);
            // The answer arrives in real time from another thread, so the loop yields briefly
            // instead of spinning through frames.
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    // Takes lines of every level in the order they were logged. Comparing the result with a full
    // list therefore also proves that the manager logged nothing else.
    std::vector<std::string> managerLines() const {
        std::vector<std::string> out;
        for (const auto& l : logs)
            if (l.text.starts_with("[MobileAdsManager]")) out.push_back(l.text);
        return out;
    }

    // Holds the certificate file the client is pointed at. As a member it is deleted only after
    // TearDown(), when the runtime is already gone.
    platform_test::TempDir certificates;
};

}  // namespace

// Covers the path from the HTTPS reply to the location value, with one fresh runtime and server
// per reply.
TEST_F(MobileAdsManagerTest, AreaCheckReadsTheAnswerOfARealHttpsServer) {
    platform_test::TlsIdentity identity(certificates / "ca.pem");
    struct Case {
        const char* what;
        std::string reply;
        UserLocation location;
        std::string failure;  // the line logged before the location, if any
    };
    // Only a JSON boolean counts as an answer: the text "true" ends in the parse error, just like
    // a missing member. The HTTP 500 case carries a body that would otherwise mean InEEA, which
    // shows that the status is judged before the body.
    const Case cases[] = {
        {"true", LoopbackHttpServer::reply(200, R"({"is_request_in_eea_or_unknown":true})"), UserLocation::InEEA, ""},
        {"false", LoopbackHttpServer::reply(200, R"({"other":1, "is_request_in_eea_or_unknown": false})"),
         UserLocation::NotInEEA, ""},
        {"member as text", LoopbackHttpServer::reply(200, R"({"is_request_in_eea_or_unknown":"true"})"),
         UserLocation::Unknown, kParseLine},
        {"member missing", LoopbackHttpServer::reply(200, R"({"is_request_in_eea":true})"), UserLocation::Unknown,
         kParseLine},
        {"not an object", LoopbackHttpServer::reply(200, "[true]"), UserLocation::Unknown, kParseLine},
        {"not JSON", LoopbackHttpServer::reply(200, "<html>busy</html>"), UserLocation::Unknown, kParseLine},
        {"HTTP 500", LoopbackHttpServer::reply(500, R"({"is_request_in_eea_or_unknown":true})"), UserLocation::Unknown,
         kErrorLine + "HTTP 500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager outlives scene changes and checks the location when it starts, so a new case
        // needs a new runtime. The exact comparison of lines below also relies on the log starting
        // out empty.
        restart();
        LoopbackHttpServer server(c.reply, identity);
        // The settings name just the server's base address; the manager adds the path that the
        // request line is checked for.
        useSettings(checkSettings(server.url("")));
        useRealHttps(identity, 10s);

        MobileAdsManager* manager = MobileAdsManager::Instance();
        ASSERT_TRUE(runUntilLocationLogged());
        EXPECT_EQ(manager->userLocationValue(), c.location);
        EXPECT_EQ(manager->ConsentStatus(), ConsentType::Unknown) << "the check never changes the consent";

        std::vector<std::string> expected = {"[MobileAdsManager] Initializing instance", kStartLine};
        if (!c.failure.empty()) expected.push_back(c.failure);
        const char* name = c.location == UserLocation::InEEA      ? "InEEA"
                           : c.location == UserLocation::NotInEEA ? "NotInEEA"
                                                                  : "Unknown";
        expected.push_back(std::string("[MobileAdsManager] User location: ") + name);
        EXPECT_EQ(managerLines(), expected);
        // Exactly one request, also after a failed answer: the manager does not retry.
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_TRUE(server.requests()[0].starts_with("GET /getconfig/pubvendors HTTP/1.1\r\n")) << server.requests()[0];
    }
}

// The empty reply makes the server accept the request and stay silent, so only the client's 300 ms
// timeout can end the check.
TEST_F(MobileAdsManagerTest, AServerThatNeverAnswersEndsInAnErrorAfterTheTimeout) {
    platform_test::TlsIdentity identity(certificates / "ca.pem");
    LoopbackHttpServer server("", identity);
    useSettings(checkSettings(server.url("")));
    useRealHttps(identity, 300ms);

    MobileAdsManager* manager = MobileAdsManager::Instance();
    ASSERT_TRUE(runUntilLocationLogged());
    EXPECT_EQ(manager->userLocationValue(), UserLocation::Unknown);
    auto errors = lines(Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with(kErrorLine)) << errors[0];
    // Leaves out the first letter so that both "Timed out" and "timed out" match.
    EXPECT_NE(errors[0].find("imed out"), std::string::npos) << errors[0];
}

// The request timeout of 120 s is twice the 60 s allowed for shutdown, so a shutdown that merely
// waited for the request to expire would fail the test.
TEST_F(MobileAdsManagerTest, ShuttingDownWhileTheCheckWaitsDoesNotHang) {
    platform_test::TlsIdentity identity(certificates / "ca.pem");
    LoopbackHttpServer server("", identity);
    useSettings(checkSettings(server.url("")));
    useRealHttps(identity, 120s);

    MobileAdsManager::Instance();
    auto end = std::chrono::steady_clock::now() + 10s;
    // Shutdown must begin while a request is under way, so frames run until the server has seen
    // it. Without this wait the runtime could be gone before anything was sent.
    while (server.requests().empty() && std::chrono::steady_clock::now() < end) {
        frames(1);
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_EQ(server.requests().size(), 1u);

    auto shutdown = std::chrono::steady_clock::now();
    rt_.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - shutdown, 60s) << "shutdown waited for the request's own timeout";
    // A check cut off by the shutdown reports no location, not even Unknown.
    EXPECT_EQ(count(Level::Info, "User location"), 0);
}

// The consent setting is given here as the number 1 instead of its name and still starts the
// check. Without a host the failure comes from the manager itself, so a fixed two frames are
// enough and no real server is needed.
TEST_F(MobileAdsManagerTest, WithoutAHostTheCheckFailsWithoutSendingAnything) {
    useSettings(R"({"consentSetting": 1})");
    MobileAdsManager* manager = MobileAdsManager::Instance();
    frames(2);
    EXPECT_TRUE(testHttps().requests().empty());
    EXPECT_EQ(manager->userLocationValue(), UserLocation::Unknown);
    auto errors = lines(Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with(kErrorLine + "no configuration service host")) << errors[0];
    EXPECT_EQ(count(Level::Info, "[MobileAdsManager] User location: Unknown"), 1);
}

// Each case breaks one condition for the check: the first three have a consent setting other than
// RequireOnlyInEEA, the last has that setting but a consent already saved.
TEST_F(MobileAdsManagerTest, NoCheckUnlessConsentIsUnknownAndOnlyNeededInTheEEA) {
    const std::string host = "https://config.test";
    struct Case {
        const char* what;
        std::string settings;
        std::string save;  // the save file's plain text; empty: no file
    };
    const Case cases[] = {
        {"no settings resource", "", ""},
        {"consent not required", R"({"consentSetting": "NotRequired", "configServiceHost": ")" + host + R"("})", ""},
        {"consent required everywhere", R"({"consentSetting": "RequireAll", "configServiceHost": ")" + host + R"("})",
         ""},
        {"consent saved", checkSettings(host), R"({"mobile_ads_manager":{"consent_status":1}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // A save left by an earlier case would make the consent known and hide why no request was
        // sent.
        std::filesystem::remove(dir_ / "data/save.txt");
        if (!c.save.empty()) writeSave(c.save);
        useSettings(c.settings);
        // A valid answer is prepared although none should be fetched, so a check started by
        // mistake would show up as a recorded request.
        testHttps().setResponse(host + "/getconfig/pubvendors", {200, R"({"is_request_in_eea_or_unknown":true})", ""});
        // Must exist before the manager, which reads the saved consent while it is being created.
        saveManager();
        MobileAdsManager* manager = MobileAdsManager::Instance();
        frames(3);
        EXPECT_TRUE(testHttps().requests().empty());
        EXPECT_EQ(managerLines(), std::vector<std::string>{"[MobileAdsManager] Initializing instance"});
        EXPECT_EQ(manager->ConsentStatus(), c.save.empty() ? ConsentType::Unknown : ConsentType::Personalized);
    }
}

// Follows the number in the file both ways: 2 is read as NonPersonalized and written back as 2,
// and an unknown consent is written as 0. LoadSave() tells whether there was a section to read.
TEST_F(MobileAdsManagerTest, ConsentStatusIsReadFromAndWrittenToTheSaveFile) {
    writeSave(R"({"mobile_ads_manager":{"consent_status":2}})");
    saveManager();
    MobileAdsManager* manager = MobileAdsManager::Instance();
    EXPECT_TRUE(manager->LoadSave());
    EXPECT_EQ(manager->ConsentStatus(), ConsentType::NonPersonalized);
    // Pausing the app is what makes the save manager write its file; the event is handled in the
    // frame that follows.
    rt().injectEvent({platform::WindowEvent::Type::Pause});
    frames(1);
    EXPECT_EQ(plainSave(), R"({"mobile_ads_manager":{"consent_status":2}})");

    // Without a section the consent stays unknown, and that is what is saved.
    restart();
    // The first half has just written a section with status 2, which the new runtime would read
    // back.
    std::filesystem::remove(dir_ / "data/save.txt");
    saveManager();
    manager = MobileAdsManager::Instance();
    EXPECT_FALSE(manager->LoadSave());
    EXPECT_EQ(manager->ConsentStatus(), ConsentType::Unknown);
    rt().injectEvent({platform::WindowEvent::Type::Pause});
    frames(1);
    EXPECT_EQ(plainSave(), R"({"mobile_ads_manager":{"consent_status":0}})");
}

// The two platform blocks are exact opposites, so reading the iOS block by mistake would flip all
// three formats. The expected values are those of the Android block.
TEST_F(MobileAdsManagerTest, EnabledQueriesFollowTheSettingsOfTheDevice) {
    struct Case {
        const char* what;
        std::string settings;
        bool any, banner, interstitial, reward;
    };
    const std::string perFormat =
        R"("androidSettings": {"bannerNetworkId": "AdMob", "interstitialNetworkId": "None", "rewardNetworkId": "AdMob"},
           "iosSettings": {"bannerNetworkId": "None", "interstitialNetworkId": "AdMob", "rewardNetworkId": "None"})";
    // A format is on when adsEnabled is true and its network id is anything but "None"; an empty
    // id counts as on. One invalid value, here the consent setting "Sometimes", discards the whole
    // resource, so adsEnabled falls back to false as well.
    const Case cases[] = {
        {"no settings resource", "", false, false, false, false},
        {"enabled, per format", R"({"adsEnabled": true, )" + perFormat + "}", true, true, false, true},
        {"master switch off", R"({"adsEnabled": false, )" + perFormat + "}", false, false, false, false},
        {"enabled, network ids left empty", R"({"adsEnabled": true})", true, true, true, true},
        {"not valid: defaults for all of it", R"({"adsEnabled": true, "consentSetting": "Sometimes"})", false, false,
         false, false},
    };
    // Created once, before any settings are written: the queries must look up the current settings
    // at each call and not keep what they saw at creation.
    MobileAdsManager* manager = MobileAdsManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        useSettings(c.settings);
        EXPECT_EQ(manager->AreAdsEnabled(), c.any);
        EXPECT_EQ(manager->AreBannerAdsEnabled(), c.banner);
        EXPECT_EQ(manager->AreInterstitialAdsEnabled(), c.interstitial);
        EXPECT_EQ(manager->AreRewardAdsEnabled(), c.reward);
    }
    EXPECT_FALSE(manager->IsInitialized()) << "no ad network is ever initialised";
}

// Guards the resource file shipped with the app: it must parse without an error, and with
// NotRequired as its consent setting no location check is started.
TEST_F(MobileAdsManagerTest, ThePackagedSettingsKeepAdsOffAndNameTheConfigurationHost) {
    auto packaged = engine::files::readText(std::filesystem::path(SC_RESOURCES_DIR) / "MobileAdsSettings.json");
    ASSERT_TRUE(packaged);
    useSettings(*packaged);
    EXPECT_EQ(lines(Level::Error), std::vector<std::string>{});
    const MobileAdsSettings* settings = MobileAdsSettings::Instance();
    EXPECT_EQ(settings->configServiceHost, "https://adservice.google.com");
    EXPECT_EQ(settings->consentSetting, ConsentSetting::NotRequired);
    EXPECT_FALSE(settings->adsEnabled);
    EXPECT_EQ(settings->CurrentPlatformSettings().rewardNetworkId, "None");
}

// The reward of a video is paid by the app's pacing, so the manager offers no
// close or reward callbacks that it would never call.
template <class Manager>
concept TakesRewardCallbacks = requires(Manager& m) {
    // The call has to depend on the template parameter. Only then does a missing overload make the
    // concept false instead of stopping compilation.
    m.ShowRewardAd([] {}, [] {});
};
// Checked at compile time: adding such an overload breaks the build of this test.
static_assert(!TakesRewardCallbacks<MobileAdsManager>);

TEST_F(MobileAdsManagerTest, InstanceCreatesAManagerThatOutlivesTheScene) {
    EXPECT_EQ(rt().find("MobileAdsManager"), nullptr);
    MobileAdsManager* manager = MobileAdsManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(managerLines(), std::vector<std::string>{"[MobileAdsManager] Initializing instance"})
        << "created and initialised inside the call";
    EXPECT_EQ(MobileAdsManager::Instance(), manager);

    // loadScene() only requests the change, which is carried out during the frames that follow.
    rt().loadScene("Empty");
    frames(2);
    engine::Object* kept = rt().find("MobileAdsManager");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getComponent<MobileAdsManager>(), manager);
    EXPECT_EQ(MobileAdsManager::Instance(), manager);
    // Still the one line from creation: the scene change neither initialised the manager again nor
    // made a second one.
    EXPECT_EQ(managerLines().size(), 1u);
}

// The manager is found by its component, not by name: the object here is called "Services".
TEST_F(MobileAdsManagerTest, InstanceFindsTheManagerOfTheScene) {
    writeResource("scenes/Ads.json", R"({"objects": [{"name": "Services", "components": [
        {"type": "framework.MobileAdsManager"}]}]})");
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Ads", error)) << error;
    MobileAdsManager* manager = MobileAdsManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(&manager->object(), rt().find("Services"));
    EXPECT_EQ(rt().find("MobileAdsManager"), nullptr) << "nothing new created";
}

TEST_F(MobileAdsManagerTest, ASecondManagerIsReportedAndDestroysItselfWithoutStoppingTheSave) {
    writeSave(R"({"mobile_ads_manager":{"consent_status":1}})");
    saveManager();
    MobileAdsManager* first = MobileAdsManager::Instance();
    auto& other = object("Other");
    // The duplicate is reported while the component is being added, but it is removed only in a
    // later frame. Just the component goes; the object it sat on stays.
    other.addComponent<MobileAdsManager>();
    EXPECT_EQ(managerLines(), (std::vector<std::string>{"[MobileAdsManager] Initializing instance", kDuplicateLine}));

    frames(2);
    EXPECT_EQ(other.getComponent<MobileAdsManager>(), nullptr);
    EXPECT_EQ(MobileAdsManager::Instance(), first);

    // The save manager still writes its file, with the section of the first.
    rt().injectEvent({platform::WindowEvent::Type::Pause});
    frames(1);
    EXPECT_EQ(lines(Level::Error), std::vector<std::string>{});
    // The status is still the 1 read by the first manager, so the duplicate's removal did not take
    // the section's registration with it.
    EXPECT_EQ(plainSave(), R"({"mobile_ads_manager":{"consent_status":1}})");
}

// The manager lives on while each scene brings its own save manager, so it has to register again
// after every change of scene.
TEST_F(MobileAdsManagerTest, TheKeptManagerJoinsTheSaveManagerOfEverySceneItLivesThrough) {
    writeResource("scenes/Saves.json", R"({"objects": [{"name": "Saves", "components": [
        {"type": "framework.SaveManager"}]}]})");
    writeSave(R"({"mobile_ads_manager":{"consent_status":2}})");
    auto enter = [this](const char* scene) {
        rt().loadScene(scene);
        frames(2);
    };
    // Resumes afterwards so that the next scene change runs in an active app.
    auto pause = [this] {
        rt().injectEvent({platform::WindowEvent::Type::Pause});
        frames(1);
        rt().injectEvent({platform::WindowEvent::Type::Resume});
        frames(1);
    };
    // Made in a scene without a save manager: nothing to read yet.
    MobileAdsManager* manager = MobileAdsManager::Instance();
    EXPECT_EQ(manager->ConsentStatus(), ConsentType::Unknown);

    enter("Saves");
    EXPECT_EQ(manager->ConsentStatus(), ConsentType::NonPersonalized) << "read from the first save manager it met";
    // Nothing on disk carries the section over: only a registration writes it.
    std::filesystem::remove(saveFile());
    pause();
    EXPECT_EQ(plainSave(), R"({"mobile_ads_manager":{"consent_status":2}})");

    // Leaving the scene destroys the save manager the section was registered with; the second
    // visit brings a new one that knows nothing of it.
    enter("Empty");
    enter("Saves");
    std::filesystem::remove(saveFile());
    pause();
    EXPECT_EQ(plainSave(), R"({"mobile_ads_manager":{"consent_status":2}})") << "after leaving and coming back";
    EXPECT_EQ(lines(Level::Error), std::vector<std::string>{});
}

// Valid values are the whole numbers 0 to 2. The list tries one above, one below, a number as
// text, a fraction, null and an array. Each ends as Unknown with a single warning, and the next
// save replaces the bad value with 0.
TEST_F(MobileAdsManagerTest, ASavedConsentThatIsNoConsentTypeIsDroppedWithAWarning) {
    for (const char* value : {"3", "-1", "\"1\"", "1.5", "null", "[1]"}) {
        SCOPED_TRACE(value);
        restart();
        writeSave(std::string(R"({"mobile_ads_manager":{"consent_status":)") + value + "}}");
        saveManager();
        MobileAdsManager* manager = MobileAdsManager::Instance();
        EXPECT_EQ(manager->ConsentStatus(), ConsentType::Unknown);
        EXPECT_EQ(count(Level::Warning, "[MobileAdsManager] The saved consent_status"), 1);
        rt().injectEvent({platform::WindowEvent::Type::Pause});
        frames(1);
        EXPECT_EQ(plainSave(), R"({"mobile_ads_manager":{"consent_status":0}})");
    }
}
