#include "ads/internet_manager.h"

#include "core/game_info.h"
#include "core/open_link.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/controls/button.h"

namespace ads {
namespace {

using core::GameInfo;

constexpr int kSamplePeriod = 11;        // frames between reachability samples
constexpr int kFullCheckAbove = 300;     // a full-check step once the counter passes this
constexpr int kAfterFullCheck = 50;      // counter after a full-check step (next one 251 frames later)
constexpr int kAfterOfflineCheck = 0;    // ... while offline (301 frames)
constexpr int kAfterAdsRequested = -80;  // ... after the connection came back (381 frames)
constexpr float kResumeDelaySeconds = 0.1f;
constexpr const char* kHomeScene = "YeniAcilisEkran";
constexpr const char* kHomeButton = "Panel/Window/HomeButton";  // in the popup template

core::AdOperations* ads() { return GameInfo::reklamManager().get(); }

bool bannerMissing() {
    const auto& banner = GameInfo::bannerView();
    return !banner || banner.isDestroyed();
}

void createAndLoadBanner() {
    if (auto* m = ads()) {
        m->CreateBannerView();
        m->LoadAd_Banner();
    }
}

}  // namespace

void InternetManager::visitFields(engine::FieldVisitor& v) {
    v.field("internetPopUp", internetPopUpTemplate);
    v.field("popupManager", popupManager);
    v.field("internetType", internetType);
    v.field("internetType_Boyama", internetType_Boyama);
    v.field("internetCounter", internetCounter);
}

void InternetManager::start() {
    GameInfo::InternetYokPopUpAcik() = false;
    GameInfo::levelCompleted() = false;
    GameInfo::FinishedColorCounter() = 0;
    GameInfo::LastFinishedControl() = 0;
    GameInfo::AdBreakColorModNumber() = 100;

    if (!internetPopUpTemplate) return;
    engine::Object* instance = engine::Runtime::current().instantiate(internetPopUpTemplate, &object());
    if (!instance) return;  // instantiate has logged why
    if (auto* popup = instance->getComponentInChildren<InternetPopUp>(true))
        internetPopUp = popup->ref<InternetPopUp>();
    else engine::log::error("InternetManager: the popup template has no InternetPopUp");
    if (engine::Object* home = instance->findPath(kHomeButton)) {
        if (auto* button = home->getComponent<engine::Button>()) {
            engine::Ref<InternetManager> self = ref<InternetManager>();
            button->onClick.add([self] {
                if (auto* m = self.get()) m->OpenHomePage();
            });
        }
    }
}

bool InternetManager::adsMissing() {
    return bannerMissing() || !GameInfo::interstitial() || !GameInfo::rewardedAd() || !GameInfo::_appOpenAd();
}

void InternetManager::InternetYokkenInternetKontrolEt() {
    ++internetCounter;
    // C++'s remainder takes the dividend's sign, so a negative counter never samples.
    if (internetCounter % kSamplePeriod == 1) {
        const bool online = core::DeviceReachableNow();
        GameInfo::internetVar() = online;
        if (drivesPopup()) {
            if (online && GameInfo::InternetYokPopUpAcik()) PanelKapat();
            else if (!online && !GameInfo::InternetYokPopUpAcik() && !GameInfo::uygulamaIlkAcilis()) PanelAc();
        }
    }
    if (internetCounter <= kFullCheckAbove) return;

    internetCounter = kAfterFullCheck;
    if (GameInfo::internetVar()) {
        if (adsMissing()) InternetKontrol2021();
    } else {
        internetCounter = kAfterOfflineCheck;
        InternetKontrol2021();
    }

    // The banner is renewed after its lifetime, online or not (an offline
    // check destroys it again); an unset expiry counts as long past.
    const auto& expires = GameInfo::banner_expireTime();
    if (!expires || engine::Runtime::current().localNow().toSeconds() > expires->toSeconds()) {
        engine::log::info("Banner view call");
        createAndLoadBanner();
    }
}

void InternetManager::InternetKontrol2021() {
    auto* m = ads();
    if (core::DeviceReachableNow()) {
        if (GameInfo::internetVar()) {
            if (bannerMissing() && !GameInfo::uygulamaIlkAcilis()) createAndLoadBanner();
            if (m && !GameInfo::interstitial()) m->LoadAd_Interstitial();
            if (m && !GameInfo::rewardedAd()) m->LoadAd_Rewarded();
        } else {
            GameInfo::internetVar() = true;
            internetCounter = kAfterAdsRequested;
            if (m) m->RequestAllAdsAfterInternet();
        }
        GameInfo::BannerTextGizle();  // the banner comes back: its stand-in text goes
        if (auto* popup = internetPopUp.get()) popup->PanelKapat();
        return;
    }
    if (GameInfo::bannerView() && m) m->HideAd_Banner_Destroy_Null();
    GameInfo::internetVar() = false;
    GameInfo::BannerTextGizle();  // the text stands where the banner was
    if (!GameInfo::uygulamaIlkAcilis() && drivesPopup()) PanelAc();
}

bool InternetManager::appOpenDueOnReturn() {
    const int clicked = GameInfo::FullAdClicked();
    const int background = GameInfo::AppBackground();
    return (clicked == 1 && background == 0) || (background == 1 && clicked == 0);
}

void InternetManager::onApplicationPause(bool paused) {
    InternetKontrol2021();
    if (paused) {
        GameInfo::FullAdClicked() = 0;
        GameInfo::AppBackground() = 1;
        return;
    }
    if (appOpenDueOnReturn()) startRoutine(ShowAppOpenAdWithDelay());
}

engine::Routine InternetManager::ShowAppOpenAdWithDelay() {
    // Real time: a paused game clock (time scale 0) must not hold the ad back.
    co_await engine::WaitForSecondsRealtime{kResumeDelaySeconds};
    if (appOpenDueOnReturn()) GameInfo::Show_AppOpenAd();
}

void InternetManager::OpenHomePage() { engine::Runtime::current().loadScene(kHomeScene); }

void InternetManager::PanelAc() {
    if (auto* popup = internetPopUp.get()) popup->PanelAc();
}

void InternetManager::PanelKapat() {
    if (auto* popup = internetPopUp.get()) popup->SadecePanelKapat();
}

}  // namespace ads
