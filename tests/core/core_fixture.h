// A runtime on the test backend for the app core: the shipped resources and
// generated content, a scratch folder for test scenes and stored settings,
// a chosen local time, and the process-wide records reset around each test,
// so every test (and every restart()) behaves like a fresh process. The ad
// manager GameInfo creates is the app's own, as installed at start-up.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_components.h"
#include "ads/reklam_manager.h"
#include "core/ad_manager_factory.h"
#include "core/ad_operations.h"
#include "core/core_components.h"
#include "core/game_info.h"
#include "core/global_variable.h"
#include "engine/engine_modules.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace coretest {

inline constexpr const char* kDefaultNow = "2026-03-31T10:05:00";

// An ad manager whose availability the test decides; it counts show requests.
class FakeReklamManager : public core::AdOperations {
public:
    bool openAdAvailable = false;
    bool rewardedReady = false;
    int interstitialShows = 0;
    int rewardedShows = 0;
    int rewardedInMiddleShows = 0;
    int appOpenShows = 0;
    bool Is_OpenAdAvailable() const override { return openAdAvailable; }
    bool CanShowRewardedAd() const override { return rewardedReady; }
    void ShowAd_Interstial() override { ++interstitialShows; }
    void ShowAd_Rewarded() override { ++rewardedShows; }
    void ShowAd_Rewarded_InMiddle() override { ++rewardedInMiddleShows; }
    void ShowAd_AppOpen() override { ++appOpenShows; }
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::setConsoleEnabled(false);
        logListener_ = engine::log::addListener(
            [this](engine::log::Level, std::string_view line) { logLines.emplace_back(line); });
        dir_ = std::filesystem::temp_directory_path() /
               ("sc_core_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "res/scenes");
    }
    void TearDown() override {
        stop();
        engine::log::removeListener(logListener_);
        std::filesystem::remove_all(dir_);
        engine::log::setConsoleEnabled(true);
    }

    // Starts (or restarts, like a new process on the same device) the runtime.
    void start(const std::string& now = kDefaultNow, int width = 1080, int height = 1920,
               const std::string& platformName = "Android") {
        stop();
        std::string error;
        auto backend = platform::makeBackend(backendName, {width, height, "test"}, error);
        ASSERT_TRUE(backend) << error;
        engine::RuntimeOptions o;
        o.resourceRoots = {dir_ / "res", SC_CONTENT_DIR, SC_RESOURCES_DIR};
        o.dataDir = dir_ / "data";
        o.fixedStep = true;
        o.seed = 11;
        o.now = engine::DateTime::parse(now);
        o.platformName = platformName;
        ASSERT_TRUE(o.now) << now;
        rt_ = std::make_unique<engine::Runtime>(std::move(backend), platform::makeStandInDeviceServices(), o);
        engine::installEngineModules(*rt_);
        core::registerCoreComponents(*rt_);
        ads::registerAdsComponents(*rt_);
    }
    void stop() {
        rt_.reset();
        resetProcessState();
    }
    static void resetProcessState() {
        core::GameInfo::resetForTesting();
        core::GameInfo::setInitialisationObserverForTesting({});
        core::GlobalVariable::resetForTesting();
        ads::ReklamManager::resetInstanceForTesting();
        core::setAdManagerFactory({});  // start() installs the app's again
    }

    // Puts a fake ad manager in place of the one GameInfo created.
    FakeReklamManager& fakeAds() {
        auto fake = std::make_shared<FakeReklamManager>();
        core::GameInfo::reklamManager() = fake;
        return *fake;
    }

    void writeScene(const std::string& name, const std::string& json) {
        std::ofstream(dir_ / "res/scenes" / (name + ".json")) << json;
    }
    void loadScene(const std::string& name) {
        std::string error;
        ASSERT_TRUE(rt_->loadSceneNow(name, error)) << error;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt_->frame();
    }
    // The device back key pressed and released, a frame each.
    void back() {
        rt_->injectEvent({platform::WindowEvent::Type::BackKeyDown});
        frames(1);
        rt_->injectEvent({platform::WindowEvent::Type::BackKeyUp});
        frames(1);
    }
    std::string sceneName() { return rt_->activeScene() ? rt_->activeScene()->name() : ""; }
    bool logged(const std::string& line) const {
        for (auto& l : logLines)
            if (l == line) return true;
        return false;
    }
    int loggedCount(const std::string& line) const {
        int n = 0;
        for (auto& l : logLines) n += l == line;
        return n;
    }

    engine::Runtime& rt() { return *rt_; }
    engine::StoredSettings& settings() { return rt_->settings(); }

    std::vector<std::string> logLines;
    // "headless" draws real pixels (screen captures work); set before start().
    std::string backendName = "test";
    std::filesystem::path dir_;
    std::unique_ptr<engine::Runtime> rt_;
    int logListener_ = 0;
};

}  // namespace coretest
