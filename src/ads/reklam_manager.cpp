/*
 * Loads, shows and frees the banner and the three full-screen ad formats, whose handles live in
 * core::GameInfo and not in the manager. A full-screen load goes through startFullScreenLoad();
 * its callback checks the result, stores the ad with keep() and registers its event handlers. The
 * closed and failed-to-show handlers ask for the next load, which keeps the cycle going. The
 * handlers and reward callbacks also write the click, background and reward flags in GameInfo that
 * other components act on.
 */
#include "ads/reklam_manager.h"

#include <type_traits>
#include <utility>

#include "core/game_info.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "platform/devices/ad_service.h"
#include "platform/devices/device_services.h"

namespace ads {
namespace {

using core::GameInfo;

std::int64_t nowSeconds() { return engine::Runtime::current().localNow().toSeconds(); }

// The span's count() is added to seconds unconverted, so core::TimeSpan has to count in seconds: a
// clock at 1000 and a span of 60 give 1060.
engine::DateTime nowPlus(core::TimeSpan span) { return engine::DateTime::fromSeconds(nowSeconds() + span.count()); }

// Does nothing while GameInfo holds no status object; ForAppOpenAd::start() stores one.
void setAdLoadedStatusActive(bool active) {
    if (auto& status = GameInfo::AdLoadedStatus()) status->setActive(active);
}

// The three full-screen formats differ in their field, their load call and their texts.
struct LoadTexts {
    const char* loading;
    // The message or response text is appended directly to a prefix, so each prefix carries its
    // own separator.
    const char* failurePrefix;
    const char* unexpected;
    const char* loadedPrefix;
    const char* onScreen;  // a load asked while the held ad is on screen
};

constexpr LoadTexts kInterstitialTexts{
    "Loading interstitial ad.", "Interstitial ad failed to load an ad with error : ",
    "Unexpected error: Interstitial load event fired with null ad and null error.",
    "Interstitial ad loaded with response : ", "Interstitial ad is on screen; the next one loads when it closes."};
constexpr LoadTexts kRewardedTexts{
    "Loading rewarded ad.", "Rewarded ad failed to load an ad with error : ",
    "Unexpected error: Rewarded load event fired with null ad and null error.",
    "Rewarded ad loaded with response : ", "Rewarded ad is on screen; the next one loads when it closes."};
constexpr LoadTexts kAppOpenTexts{
    "Loading app open ad.", "app open ad failed to load an ad with error : ",
    "Unexpected error: app open ad load event fired with  null ad and null error.",
    "app open ad loaded with response : ", "app open ad is on screen; the next one loads when it closes."};

// Logs the outcome of a full-screen load; true when an ad came back to keep.
bool acceptLoad(const LoadTexts& texts, const platform::AdHandle& ad, const std::optional<platform::AdError>& error) {
    // The error is tested first, so a result that carries one is refused even if a handle came
    // with it.
    if (error) {
        engine::log::error("{}{}", texts.failurePrefix, error->message);
        return false;
    }
    if (!ad) {
        engine::log::error("{}", texts.unexpected);
        return false;
    }
    engine::log::info("{}{}", texts.loadedPrefix, ad.responseInfo().text());
    return true;
}

// Stores a freshly loaded ad; false when it was not kept. A load that was
// still under way when another started can finish after it; the ad it
// replaces is freed, not leaked. An ad on screen is never freed (it would
// vanish without its closed event): then the newcomer goes instead, and the
// closed handler of the one on screen starts the next load.
template <class Ad>
bool keep(Ad& field, Ad ad) {
    // With loads A and B both under way, A arrives first and is stored; when B arrives, A is
    // destroyed and B kept, unless A is on screen. The equality test keeps an ad that is stored
    // twice from being destroyed by its own arrival.
    if (field && !(field == ad)) {
        if (field.isShowing()) {
            ad.destroy();
            return false;
        }
        field.destroy();
    }
    field = ad;
    return true;
}

// Frees a held ad of a full-screen format and forgets it.
template <class Ad>
void destroyHeld(Ad& field, const char* text) {
    if (!field) return;
    engine::log::info("{}", text);
    field.destroy();
    // The field is a reference into GameInfo, so clearing it is what makes the format count as
    // missing in InternetManager::adsMissing().
    field = {};
}

template <class Ad>
constexpr const LoadTexts& textsOf() {
    // The last branch takes every type that is neither of the two named, so a new format needs its
    // own branch here, in heldAd() and in startFullScreenLoad().
    if constexpr (std::is_same_v<Ad, platform::InterstitialAd>) return kInterstitialTexts;
    else if constexpr (std::is_same_v<Ad, platform::RewardedAd>) return kRewardedTexts;
    else return kAppOpenTexts;
}

template <class Ad>
Ad& heldAd() {
    if constexpr (std::is_same_v<Ad, platform::InterstitialAd>) return GameInfo::interstitial();
    else if constexpr (std::is_same_v<Ad, platform::RewardedAd>) return GameInfo::rewardedAd();
    else return GameInfo::_appOpenAd();
}

// True (and logged) when the held ad of the format is on screen. A load or
// show request then leaves it alone: it closes by its own close, whose
// handler starts the next load.
template <class Ad>
bool heldAdOnScreen() {
    if (!heldAd<Ad>().isShowing()) return false;
    engine::log::info("{}", textsOf<Ad>().onScreen);
    return true;
}

void logPaid(const char* subject, const platform::AdValue& value) {
    engine::log::info("{} paid {} {}.", subject, value.valueMicros, value.currencyCode);
}

void logReward(const platform::Reward& reward) {
    engine::log::info("Rewarded ad granted a reward: {} {}", reward.amount, reward.type);
}

// Leaves FullAdClicked 1 and AppBackground 0, one of the two states
// InternetManager::appOpenDueOnReturn() accepts. A pause that follows the click turns them into 0
// and 1, the other accepted state, so the app-open ad is due in either order.
void markClicked() {
    GameInfo::FullAdClicked() = 1;
    GameInfo::AppBackground() = 0;
}

}  // namespace

// Wraps a callback so that it is skipped once alive_ has been released, which lets f hold a plain
// this. The weak pointer is tested only on entry and nothing is locked, so the manager must not be
// destroyed on another thread while f runs. The wrapper is not mutable, so f must be callable as
// const. Because the return type is deduced, this definition has to stand before its first use.
template <class F>
auto ReklamManager::whileAlive(F f) const {
    return [alive = std::weak_ptr<int>(alive_), f = std::move(f)](auto&&... args) {
        if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
    };
}

template <class Ad>
void ReklamManager::startFullScreenLoad() {
    const LoadTexts& texts = textsOf<Ad>();
    engine::log::info("{}", texts.loading);
    // Both are fetched before either is tested, so a missing service is logged even when the
    // settings are missing too. An early return starts no load and schedules no retry.
    const AdSettings* ids = settings();
    platform::AdService* ads = service();
    if (!ids || !ads) return;
    // Capturing texts by reference is fine for a callback that runs later, because textsOf()
    // returns a constant with static storage.
    auto done = whileAlive([this, &texts](Ad ad, std::optional<platform::AdError> error) {
        if (!acceptLoad(texts, ad, error)) return;
        // Handlers are registered only for an ad that was kept; a refused newcomer has already
        // been destroyed by keep().
        if (!keep(heldAd<Ad>(), ad)) {
            engine::log::info("{}", texts.onScreen);
            return;
        }
        if constexpr (std::is_same_v<Ad, platform::InterstitialAd>) {
            RegisterEventHandlers_Interstitial(ad);
        } else if constexpr (std::is_same_v<Ad, platform::RewardedAd>) {
            RegisterEventHandlers_Rewarded(ad);
        } else {
            // The lifetime counts from the ad's arrival, not from the request, so a slow load does
            // not shorten it.
            GameInfo::_expireTime() = nowPlus(GameInfo::TIMEOUT());
            RegisterEventHandlers(ad);
            setAdLoadedStatusActive(true);
        }
    });
    if constexpr (std::is_same_v<Ad, platform::InterstitialAd>)
        ads->loadInterstitial(ids->interstitialUnitId, request, std::move(done));
    else if constexpr (std::is_same_v<Ad, platform::RewardedAd>)
        ads->loadRewarded(ids->rewardedUnitId, request, std::move(done));
    else ads->loadAppOpen(ids->appOpenUnitId, request, std::move(done));
}

ReklamManager::ReklamManager(std::optional<AdSettings> settings) : settings_(std::move(settings)) {}

ReklamManager::~ReklamManager() = default;

std::unique_ptr<ReklamManager>& ReklamManager::instanceSlot() {
    static std::unique_ptr<ReklamManager> instance;
    return instance;
}

ReklamManager& ReklamManager::Instance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<ReklamManager>();
    return *slot;
}

// Instance() builds a new manager after this, and references it returned earlier dangle. Ads held
// in GameInfo are not freed by it.
void ReklamManager::resetInstanceForTesting() { instanceSlot().reset(); }

platform::AdService* ReklamManager::service() {
    platform::AdService* ads = engine::Runtime::current().services().ads.get();
    if (!ads) engine::log::error("ReklamManager: no ad service");
    return ads;
}

// Reads the resource at most once per manager. A failure is remembered in settingsFailed_, so
// later calls return nullptr without reading or logging again; settings handed to the constructor
// skip the read altogether.
const AdSettings* ReklamManager::settings() {
    if (settings_) return &*settings_;
    if (settingsFailed_) return nullptr;
    if (auto text = engine::Runtime::current().resources().readTextOnce(kAdSettingsResource)) {
        std::string error;
        settings_ = parseAdSettings(*text, error);
        if (!settings_) engine::log::error("{}: {}", kAdSettingsResource, error);
    }
    settingsFailed_ = !settings_;
    return settings_ ? &*settings_ : nullptr;
}

// ---- Start ----

void ReklamManager::RequestAllAdsAfterInternet() {
    const AdSettings* ids = settings();
    platform::AdService* ads = service();
    if (!ids || !ads) return;
    deviceIds.push_back(ids->testDeviceIds[0]);
    deviceIds.push_back(ids->testDeviceIds[1]);
    // Both service-wide settings precede the first load below, so the loads already run under
    // them. Events are asked for on the main thread because the handlers change GameInfo and
    // activate scene objects.
    ads->setRaiseAdEventsOnMainThread(true);
    requestConfiguration = {.tagForChildDirectedTreatment = false, .testDeviceIds = deviceIds};
    ads->setRequestConfiguration(requestConfiguration);

    LoadAd_AppOpen();
    // During the first launch the banner is left out here; the app-open closed handler creates it
    // once ilkAcilisReklamiGosterildi() is set.
    if (!GameInfo::uygulamaIlkAcilis()) {
        CreateBannerView();
        LoadAd_Banner();
    }
    LoadAd_Interstitial();
    LoadAd_Rewarded();
}

// ---- Banner ----

void ReklamManager::CreateBannerView() {
    engine::log::info("Creating banner view.");
    // The old banner goes before the ids and the service are checked, so a failed call leaves no
    // banner at all.
    if (GameInfo::bannerView()) HideAd_Banner_Destroy_Null();
    const AdSettings* ids = settings();
    platform::AdService* ads = service();
    if (!ids || !ads) return;

    auto& rt = engine::Runtime::current();
    float widthPx = rt.safeArea().width > 0 ? rt.safeArea().width : rt.screenSize().x;
    float scale = ads->deviceScale();
    if (!(scale > 0)) scale = 1;  // a broken scale must not size the banner from infinity
    // The cast drops the fraction, so the banner is never wider than the area: 1080 px at scale
    // 2.625 is 411.4 and gives 411.
    int widthDp = static_cast<int>(widthPx / scale);
    platform::AdSize size = platform::anchoredAdaptiveBannerSize(widthDp);
    GameInfo::bannerView() = ads->createBannerView(ids->bannerUnitId, size, platform::AdPosition::Bottom);
    // Handlers are attached before the caller starts the load, so they are in place for its first
    // event.
    ListenToAdEvents_Banner();
    // The banner's lifetime counts from its creation; InternetManager compares this time with the
    // clock and then replaces the banner.
    GameInfo::banner_expireTime() = nowPlus(GameInfo::Banner_TIMEOUT());
    engine::log::info("Banner view created.");
}

void ReklamManager::LoadAd_Banner() {
    if (!GameInfo::bannerView()) CreateBannerView();
    engine::log::info("Loading banner ad.");
    GameInfo::bannerView().load(request);
}

// Always replaces the banner, whereas LoadAd_Banner() alone loads into the one already held.
void ReklamManager::RequestBanner() {
    CreateBannerView();
    LoadAd_Banner();
}

void ReklamManager::ShowAd_Banner() {
    if (!GameInfo::bannerView()) return;
    GameInfo::bannerView().show();
    engine::log::info("Showing banner view.");
}

void ReklamManager::HideAd_Banner() {
    if (!GameInfo::bannerView()) return;
    engine::log::info("Hiding banner view.");
    GameInfo::bannerView().hide();
}

void ReklamManager::HideAd_Banner_Destroy_Null() {
    auto& banner = GameInfo::bannerView();
    if (!banner) return;
    engine::log::info("Hiding banner view.");
    banner.hide();
    banner.destroy();
    banner = {};
}

void ReklamManager::ListenToAdEvents_Banner() {
    // The copied handle lets the loaded callback report on this banner even after GameInfo's field
    // has moved on to another.
    platform::BannerView banner = GameInfo::bannerView();
    if (!banner) return;
    banner.onLoaded(whileAlive(
        [banner] { engine::log::info("Banner view loaded an ad with response : {}", banner.responseInfo().text()); }));
    banner.onLoadFailed(whileAlive([](platform::AdError error) {
        engine::log::error("Banner view failed to load an ad with error : {}", error.message);
    }));
    banner.onPaid(whileAlive([](platform::AdValue value) { logPaid("Banner view", value); }));
    banner.onImpression(whileAlive([] { engine::log::info("Banner view recorded an impression."); }));
    banner.onClicked(whileAlive([] {
        markClicked();
        engine::log::info("Banner view was clicked.");
    }));
    banner.onOpened(whileAlive([] { engine::log::info("Banner view full screen content opened."); }));
    banner.onClosed(whileAlive([] { engine::log::info("Banner view full screen content closed."); }));
}

// ---- Interstitial ----

void ReklamManager::LoadAd_Interstitial() {
    if (heldAdOnScreen<platform::InterstitialAd>()) return;
    // A ready ad that was not shown is discarded too, and the field stays empty until the new load
    // succeeds. InternetManager therefore calls this only when the field is empty.
    DestroyAd_Interstitial();
    startFullScreenLoad<platform::InterstitialAd>();
}

void ReklamManager::RequestInterstitial() { LoadAd_Interstitial(); }

void ReklamManager::ShowAd_Interstial() {
    auto& ad = GameInfo::interstitial();
    // Without a ready ad the call at most starts a load. Nothing is shown when that load finishes,
    // and neither the showing flag nor the reward is touched.
    if (!(ad && ad.canShowAd())) {
        LoadAd_Interstitial();
        return;
    }
    engine::log::info("Showing interstitial ad.");
    GameInfo::gecisReklamGosteriliyor() = true;
    ad.show();
    // The one-hint reward is owed as soon as the interstitial is shown.
    if (GameInfo::OdulAdet() == 1) GameInfo::odulDurum() = 1;
}

void ReklamManager::DestroyAd_Interstitial() { destroyHeld(GameInfo::interstitial(), "Destroying interstitial ad."); }

void ReklamManager::RegisterEventHandlers_Interstitial(platform::InterstitialAd ad) {
    ad.onPaid(whileAlive([](platform::AdValue value) { logPaid("Interstitial ad", value); }));
    ad.onImpression(whileAlive([] { engine::log::info("Interstitial ad recorded an impression."); }));
    ad.onClicked(whileAlive([] {
        markClicked();
        engine::log::info("Interstitial ad was clicked.");
    }));
    ad.onOpened(whileAlive([] {
        // If a pause has set AppBackground to 1 while this ad opens, clearing it leaves both flags
        // 0, so returning from an ad that was not clicked does not bring an app-open ad.
        GameInfo::AppBackground() = 0;
        engine::log::info("Interstitial ad full screen content opened.");
    }));
    ad.onClosed(whileAlive([this] {
        // The reload depends on isShowing() being false by the time this event is raised;
        // otherwise heldAdOnScreen() would skip it.
        LoadAd_Interstitial();
        engine::log::info("Interstitial ad full screen content closed.");
    }));
    ad.onFailedToShow(whileAlive([this](platform::AdError) { LoadAd_Interstitial(); }));
}

// ---- Rewarded ----

void ReklamManager::LoadAd_Rewarded() {
    if (heldAdOnScreen<platform::RewardedAd>()) return;
    DestroyAd_Rewarded();
    startFullScreenLoad<platform::RewardedAd>();
}

void ReklamManager::RequestRewardBasedVideo() { LoadAd_Rewarded(); }

bool ReklamManager::CanShowRewardedAd() const {
    const auto& ad = GameInfo::rewardedAd();
    return ad && ad.canShowAd();
}

void ReklamManager::ShowAd_Rewarded() {
    if (!CanShowRewardedAd()) {
        LoadAd_Rewarded();
        return;
    }
    engine::log::info("Showing rewarded ad.");
    // Here the reward is owed only when the service reports it, not when the ad is shown. The
    // callback needs no whileAlive() because it captures nothing and touches only GameInfo.
    GameInfo::rewardedAd().show([](platform::Reward reward) {
        GameInfo::odulDurum() = 1;
        GameInfo::OdulHakedildi() = true;
        logReward(reward);
    });
}

// Differs from ShowAd_Rewarded() in two ways: it starts no load when no ad is ready, and it leaves
// OdulHakedildi() unset.
void ReklamManager::ShowAd_Rewarded_InMiddle() {
    if (!CanShowRewardedAd()) return;
    engine::log::info("Showing rewarded ad.");
    GameInfo::rewardedAd().show([](platform::Reward reward) {
        GameInfo::odulDurum() = 1;
        logReward(reward);
    });
}

void ReklamManager::DestroyAd_Rewarded() { destroyHeld(GameInfo::rewardedAd(), "Destroying rewarded ad."); }

void ReklamManager::RegisterEventHandlers_Rewarded(platform::RewardedAd ad) {
    ad.onPaid(whileAlive([](platform::AdValue value) { logPaid("Rewarded ad", value); }));
    ad.onImpression(whileAlive([] { engine::log::info("Rewarded ad recorded an impression."); }));
    ad.onClicked(whileAlive([] {
        markClicked();
        engine::log::info("app open BANNER-CONTROL ARKA PLANDA-23 {}, {}", GameInfo::FullAdClicked(),
                          GameInfo::AppBackground());
        engine::log::info("Rewarded ad was clicked.");
    }));
    ad.onOpened(whileAlive([] {
        GameInfo::AppBackground() = 0;
        engine::log::info("app open BANNER-CONTROL ARKA PLANDA-24 {}, {}", GameInfo::FullAdClicked(),
                          GameInfo::AppBackground());
        engine::log::info("Rewarded ad full screen content opened.");
    }));
    ad.onClosed(whileAlive([this] {
        engine::log::info("Rewarded ad full screen content closed.");
        LoadAd_Rewarded();
    }));
    ad.onFailedToShow(whileAlive([this](platform::AdError) {
        // The character waiting for this video is not unlocked.
        GameInfo::videoIcinSecilenResimButon() = {};
        LoadAd_Rewarded();
    }));
}

// ---- App open ----

void ReklamManager::LoadAd_AppOpen() {
    if (heldAdOnScreen<platform::AppOpenAd>()) return;
    DestroyAd_AppOpen();
    startFullScreenLoad<platform::AppOpenAd>();
}

// A missing expiry counts as unavailable, and so does the expiry second itself: an ad that arrived
// at 1000 with a lifetime of 60 is available up to 1059, not at 1060.
bool ReklamManager::Is_OpenAdAvailable() const {
    const auto& ad = GameInfo::_appOpenAd();
    const auto& expires = GameInfo::_expireTime();
    return ad && ad.canShowAd() && expires && nowSeconds() < expires->toSeconds();
}

void ReklamManager::ShowAd_AppOpen() {
    engine::log::info("Showing app open will show ad.");
    if (Is_OpenAdAvailable()) {
        engine::log::info("Showing app open ad.");
        GameInfo::_appOpenAd().show();
    } else {
        // No ad will close in this branch, so the banner that the closed handler would have
        // renewed is renewed here.
        if (!GameInfo::uygulamaIlkAcilis()) {
            CreateBannerView();
            LoadAd_Banner();
        }
        engine::log::info("app open ReklamManager.ShowAd_AppOpen.ifnull.LoadAd_AppOpen");
        LoadAd_AppOpen();
    }
    setAdLoadedStatusActive(false);
}

void ReklamManager::DestroyAd_AppOpen() {
    destroyHeld(GameInfo::_appOpenAd(), "Destroying app open ad.");
    // The status goes off even when no ad was held; the next successful load switches it on again.
    setAdLoadedStatusActive(false);
}

void ReklamManager::LogResponseInfo() {
    if (const auto& ad = GameInfo::_appOpenAd()) engine::log::info("{}", ad.responseInfo().text());
}

void ReklamManager::RegisterEventHandlers(platform::AppOpenAd ad) {
    ad.onPaid(whileAlive([](platform::AdValue value) { logPaid("app open ad", value); }));
    ad.onImpression(whileAlive([] { engine::log::info("app open ad recorded an impression."); }));
    ad.onClicked(whileAlive([] { engine::log::info("app open ad was clicked."); }));
    ad.onOpened(whileAlive([] {
        engine::log::info("app open ad full screen content opened.");
        setAdLoadedStatusActive(false);
    }));
    ad.onClosed(whileAlive([this] {
        engine::log::info("app open ad full screen content closed.");
        // During the first launch the banner waits until the launch ad has been shown; afterwards
        // each close renews it.
        if (!GameInfo::uygulamaIlkAcilis() || GameInfo::ilkAcilisReklamiGosterildi()) {
            CreateBannerView();
            LoadAd_Banner();
        }
        // A pause during the ad may have left AppBackground at 1. Clearing it lets the second test
        // in InternetManager::ShowAppOpenAdWithDelay() fail, so this ad is not followed by
        // another.
        GameInfo::AppBackground() = 0;
        LoadAd_AppOpen();
    }));
    ad.onFailedToShow(whileAlive([this](platform::AdError) {
        // Clears a click left by an earlier ad, which would otherwise keep an app-open ad due at
        // the next resume without a pause in between.
        GameInfo::FullAdClicked() = 0;
        LoadAd_AppOpen();
    }));
}

}  // namespace ads
