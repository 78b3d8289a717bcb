// MobileAdsManager: the framework's own ad manager. It has no ad network of
// its own: for a format its settings enable, its ad operations reach the
// app's ad manager (core::GameInfo::reklamManager()); for a disabled format
// (all of them in the shipped settings) they do nothing. Its ad events are
// never raised, and a rewarded video's reward is paid by the app's pacing
// (GameInfo's reward fields), not through callbacks. What it also does:
// it creates itself on first use and survives scene loads, keeps the consent
// status in the save file, answers whether each ad format is enabled from the
// "MobileAdsSettings" resource, and, while consent is unknown and only needed
// inside the EEA, asks the ad network's configuration service where the
// device is and logs the answer.
//
//   auto* ads = Quillon::MobileAdsManager::Instance();   // created if missing
//   if (ads->AreRewardAdsEnabled()) ...
//   platform::Subscription s = ads->OnInitialized.subscribe([this] { adjust(); });
//
// The check host is MobileAdsSettings::configServiceHost; the request goes
// to host + "/getconfig/pubvendors" through the device's HTTPS client.
// The kept manager registers with the save manager of every scene it lives
// through (SaveManagerArrivals), so its section is written from each of
// them. A second manager reports itself and destroys its own behaviour; it
// never registers, the kept one joins its save manager instead, so one save
// id never has two entries in one file.
#pragma once
#include <string>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "framework/save/saveable.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class SaveManager;

enum class ConsentType { Unknown = 0, Personalized = 1, NonPersonalized = 2 };
enum class UserLocation { Unknown = 0, InEEA = 1, NotInEEA = 2 };
enum class BannerPosition { Top = 0, TopLeft = 1, TopRight = 2, Bottom = 3, BottomLeft = 4, BottomRight = 5 };

class MobileAdsManager : public engine::Behaviour, public ISaveable {
public:
    // The manager: the registered one, else the first found in the loaded
    // scenes, else a new object "MobileAdsManager" with a new manager.
    // nullptr only when no runtime is running.
    static MobileAdsManager* Instance();

    bool IsInitialized() const { return isInstanceInitialized && isAdsInitialized; }
    bool AreAdsEnabled() const;
    bool AreBannerAdsEnabled() const;
    bool AreInterstitialAdsEnabled() const;
    bool AreRewardAdsEnabled() const;
    ConsentType ConsentStatus() const { return consentStatus; }
    UserLocation userLocationValue() const { return userLocation; }

    // Ad operations: forwarded to the app's ad manager when the format is
    // enabled in the settings, otherwise no effect.
    void LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void LoadInterstitialAd();
    void LoadRewardAd();
    // Takes no close or reward callbacks: nothing here would call them. The
    // reward of the video is paid by the app's pacing (GameInfo's reward
    // fields), so a caller states what it is worth there before asking.
    void ShowRewardAd();
    void SetConsentStatus(int) {}
    void SetConsentStatus(ConsentType) {}
    float GetBannerHeightInPixels() const { return 0; }
    BannerPosition GetBannerPosition() const { return BannerPosition::Bottom; }

    // Never raised here; subscribers exist for when an ad network is behind it.
    platform::ListenerList<> OnInitialized;
    platform::ListenerList<> OnRewardAdLoaded;

    // Save section "mobile_ads_manager": {"consent_status": int}.
    std::string SaveId() const override { return "mobile_ads_manager"; }
    SaveMap Save() override;
    // Reads the section; false (consent stays Unknown) when there is none.
    bool LoadSave();

    void awake() override;
    void start() override;

private:
    void InitializeInstance();
    // Asks the configuration service whether the device is in the EEA and
    // logs the answer; userLocation stays Unknown on any failure.
    engine::Routine CheckUserLocation();

    // Registers with the save manager unless it is the one already joined,
    // and reads the section there if none was read yet.
    void JoinSaveManager(SaveManager& saves);
    bool LoadSaveFrom(SaveManager& saves);

    engine::Ref<SaveManager> saveManager;        // the one this manager registered with last
    platform::Subscription saveManagerArrivals;  // set while this is the kept manager

    bool isInstanceInitialized = false;
    bool isAdsInitialized = false;
    bool sectionRead = false;  // a save section has been read
    UserLocation userLocation = UserLocation::Unknown;
    ConsentType consentStatus = ConsentType::Unknown;
};

}  // namespace Quillon
