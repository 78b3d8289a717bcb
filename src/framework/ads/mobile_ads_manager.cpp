#include "framework/ads/mobile_ads_manager.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "core/game_info.h"
#include "engine/json_input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "framework/ads/mobile_ads_settings.h"
#include "framework/logging/logger.h"
#include "framework/save/save_manager.h"
#include "framework/save/save_manager_arrivals.h"
#include "platform/devices/https_client.h"

namespace Quillon {
namespace {

constexpr const char* kTag = "MobileAdsManager";
constexpr const char* kLocationPath = "/getconfig/pubvendors";

// A local static, so the reference is constructed on first use and shared by Instance(), awake()
// and InitializeInstance().
engine::Ref<MobileAdsManager>& registered() {
    static engine::Ref<MobileAdsManager> manager;
    return manager;
}

const char* locationName(UserLocation location) {
    switch (location) {
        case UserLocation::InEEA: return "InEEA";
        case UserLocation::NotInEEA: return "NotInEEA";
        case UserLocation::Unknown: break;
    }
    return "Unknown";
}

// The configuration service's answer: an object whose
// "is_request_in_eea_or_unknown" member is a JSON boolean.
UserLocation readUserLocation(const platform::HttpsClient::Response& response) {
    if (!response.ok()) {
        Logger::LogError(kTag, "Error when checking users location, error: " + response.error);
        return UserLocation::Unknown;
    }
    std::string error;
    auto parsed = engine::parseJsonInput(response.body, error);
    const nlohmann::json answer = parsed ? std::move(*parsed) : nlohmann::json();
    if (answer.is_object()) {
        auto member = answer.find("is_request_in_eea_or_unknown");
        if (member != answer.end() && member->is_boolean())
            return member->get<bool>() ? UserLocation::InEEA : UserLocation::NotInEEA;
    }
    Logger::LogError(kTag, "Could not parse response, invalid or unexpected format");
    return UserLocation::Unknown;
}

}  // namespace

MobileAdsManager* MobileAdsManager::Instance() {
    if (MobileAdsManager* live = registered().get()) return live;
    auto* rt = engine::Runtime::currentOrNull();
    if (!rt) {
        engine::log::error("[MobileAdsManager] No runtime is running; there is no manager to return.");
        return nullptr;
    }
    if (auto* found = rt->findComponent<MobileAdsManager>()) {
        // The manager found may not have run awake() yet. Registering it here makes awake() see
        // itself as the live one, not as a duplicate.
        registered() = found->ref<MobileAdsManager>();
        return found;
    }
    engine::Scene& scene = rt->activeScene() ? *rt->activeScene() : rt->persistentScene();
    // Attaching to an object of a loaded scene wakes the manager at once; its
    // awake() registers it and moves the object out of the scene.
    scene.createObject("MobileAdsManager").addComponent<MobileAdsManager>();
    // Reads the registration that awake() has just filled, so this depends on awake() running
    // inside addComponent().
    return registered().get();
}

bool MobileAdsManager::AreAdsEnabled() const { return MobileAdsSettings::Instance()->adsEnabled; }

// Both conditions must hold: the global switch is on and the id differs from "None". The
// comparison is exact, so "none" would leave the format on. The other two formats follow the same
// rule.
bool MobileAdsManager::AreBannerAdsEnabled() const {
    return AreAdsEnabled() && MobileAdsSettings::Instance()->CurrentPlatformSettings().bannerNetworkId != "None";
}

bool MobileAdsManager::AreInterstitialAdsEnabled() const {
    return AreAdsEnabled() && MobileAdsSettings::Instance()->CurrentPlatformSettings().interstitialNetworkId != "None";
}

bool MobileAdsManager::AreRewardAdsEnabled() const {
    return AreAdsEnabled() && MobileAdsSettings::Instance()->CurrentPlatformSettings().rewardNetworkId != "None";
}

namespace {

// The app's ad manager, when the format is enabled; nullptr otherwise.
core::AdOperations* appAds(bool formatEnabled) {
    // Callers need one null test for both cases, a disabled format and an app without an ad
    // manager, and do nothing in either.
    if (!formatEnabled) return nullptr;
    return core::GameInfo::reklamManager().get();
}

}  // namespace

void MobileAdsManager::LoadBannerAd() {
    if (auto* ads = appAds(AreBannerAdsEnabled())) ads->RequestBanner();
}

void MobileAdsManager::ShowBannerAd() {
    if (auto* ads = appAds(AreBannerAdsEnabled())) ads->ShowAd_Banner();
}

void MobileAdsManager::HideBannerAd() {
    if (auto* ads = appAds(AreBannerAdsEnabled())) ads->HideAd_Banner();
}

void MobileAdsManager::LoadInterstitialAd() {
    if (auto* ads = appAds(AreInterstitialAdsEnabled())) ads->LoadAd_Interstitial();
}

void MobileAdsManager::LoadRewardAd() {
    if (auto* ads = appAds(AreRewardAdsEnabled())) ads->LoadAd_Rewarded();
}

void MobileAdsManager::ShowRewardAd() {
    if (auto* ads = appAds(AreRewardAdsEnabled())) ads->ShowAd_Rewarded();
}

// The consent is stored as its enum number, so renumbering ConsentType would change the meaning of
// existing saves.
SaveMap MobileAdsManager::Save() { return SaveMap{{"consent_status", static_cast<int>(consentStatus)}}; }

bool MobileAdsManager::LoadSave() {
    SaveManager* saves = SaveManager::Instance();
    return saves && LoadSaveFrom(*saves);
}

bool MobileAdsManager::LoadSaveFrom(SaveManager& saves) {
    const nlohmann::json& section = saves.LoadSave(this);
    if (section.is_null()) return false;
    sectionRead = true;
    // Anything but one of the ConsentType values (a hand-edited or damaged
    // file) leaves the consent unknown, and the next save writes Unknown.
    auto status = section.is_object() ? section.find("consent_status") : section.end();
    if (status == section.end()) return true;
    const bool known = status->is_number_integer() && status->get<std::int64_t>() >= 0 &&
                       status->get<std::int64_t>() <= static_cast<int>(ConsentType::NonPersonalized);
    if (known) {
        consentStatus = static_cast<ConsentType>(status->get<int>());
    } else {
        engine::log::warning("[MobileAdsManager] The saved consent_status {} is not a known consent; it is dropped.",
                             engine::describeJson(*status));
    }
    return true;
}

void MobileAdsManager::awake() {
    MobileAdsManager* live = registered().get();
    const bool duplicate = live && live != this;
    if (SaveManager* saves = SaveManager::Instance()) {
        // A duplicate never registers: the kept manager joins this save
        // manager in its place, as it joins every scene's. Two entries under
        // one save id would stop that save manager from writing the file.
        if (duplicate) live->JoinSaveManager(*saves);
        else JoinSaveManager(*saves);
    }
    InitializeInstance();
}

void MobileAdsManager::JoinSaveManager(SaveManager& saves) {
    if (saveManager.get() == &saves) return;
    saves.Register(this);
    saveManager = saves.ref<SaveManager>();
    // Made where no save file could be read, it takes the consent from the
    // first save manager that has its section, before that one writes it.
    if (!sectionRead) LoadSaveFrom(saves);
}

void MobileAdsManager::InitializeInstance() {
    if (isInstanceInitialized) return;
    MobileAdsManager* live = registered().get();
    if (live && live != this) {
        Logger::Log(kTag,
                    "There is already an instance of MobileAdsManager in the scene, destroying second instance now.");
        engine::Runtime::current().destroy(*this);
        return;
    }
    Logger::Log(kTag, "Initializing instance");
    registered() = ref<MobileAdsManager>();
    isInstanceInitialized = true;
    engine::Runtime::current().dontDestroyOnLoad(object());
    if (auto* arrivals = SaveManagerArrivals::of(engine::Runtime::current()))
        saveManagerArrivals = arrivals->arrived.subscribe([this](SaveManager& saves) { JoinSaveManager(saves); });
}

void MobileAdsManager::start() {
    if (!isInstanceInitialized) return;  // a duplicate on its way out
    // The request is sent only if both tests fail. A saved consent_status of 1, for example, ends
    // start() here whatever the setting says.
    if (consentStatus != ConsentType::Unknown ||
        MobileAdsSettings::Instance()->consentSetting != ConsentSetting::RequireOnlyInEEA)
        return;
    Logger::Log(kTag,
                "User consent is unknown and the consent setting is \"require only in EEA\", checking is user is in "
                "EEA now...");
    startRoutine(CheckUserLocation());
}

engine::Routine MobileAdsManager::CheckUserLocation() {
    using Response = platform::HttpsClient::Response;
    // Shared with the request's callback, which may outlive this routine.
    auto answer = std::make_shared<std::optional<Response>>();
    std::string host = MobileAdsSettings::Instance()->configServiceHost;
    while (!host.empty() && host.back() == '/') host.pop_back();
    platform::HttpsClient* https = engine::Runtime::current().services().https.get();
    if (host.empty()) {
        *answer = Response{.status = 0,
                           .body = {},
                           .error =
                               "no configuration service host is set "
                               "(configServiceHost in MobileAdsSettings)"};
    } else if (!https) {
        *answer = Response{.status = 0, .body = {}, .error = "this device has no HTTPS client"};
    } else {
        https->get(host + kLocationPath, {}, [answer](Response r) { *answer = std::move(r); });
        // Named, not a temporary: this compiler destroys a temporary awaitable
        // with captures twice.
        engine::WaitUntil answered{[answer] { return answer->has_value(); }};
        co_await answered;
    }
    userLocation = readUserLocation(**answer);
    Logger::Log(kTag, std::string("User location: ") + locationName(userLocation));
}

}  // namespace Quillon
