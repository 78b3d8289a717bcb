// GameInfo: the process-wide record through which every part of the app
// meets (selected character, popup flags, reachability, ad objects, stored
// setting mirrors, pacing counters, the character table). A class of class-wide
// fields and operations only; there are no instances.
//
//   core::GameInfo::SecilenResimNo() = 7;                 // fields are accessors returning references
//   const auto& k = core::GameInfo::KarakterBilgileri()[core::GameInfo::SecilenResimNo() - 1];
//   core::GameInfo::MusicOpenCloseKaydiOlustur(true);    // operations are class operations
//
// The record initialises itself on first use of any field or operation, in a
// fixed order of nine steps (see game_info.cpp), and is never reset as a whole
// while the app runs. It needs the engine runtime (Runtime::current()) to
// exist at that moment: the local time, the stored settings and the resources
// come from it. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_info_record.h"
#include "core/randomize.h"
#include "engine/runtime.h"

namespace core {

class GameInfo {
public:
    GameInfo() = delete;

    // ---- Fields (initialised on first access) ----
    // Start-up and device.
    static bool& OyunBaslangic() { return record().OyunBaslangic; }
    static bool& uygulamaIlkAcilis() { return record().uygulamaIlkAcilis; }
    static bool& ilkAcilisReklamiGosterildi() { return record().ilkAcilisReklamiGosterildi; }
    static std::string& CihazTipi() { return record().CihazTipi; }
    static int& UygulamaVersiyonu() { return record().UygulamaVersiyonu; }

    // Mirrors of the stored settings.
    static int& MusicOpenCloseBilgisi() { return record().MusicOpenCloseBilgisi; }
    static int& LongSoundOpenCloseBilgisi() { return record().LongSoundOpenCloseBilgisi; }
    static int& PuanlamaYapildiBilgisi() { return record().PuanlamaYapildiBilgisi; }
    static int& ResimBitirmeAdedi() { return record().ResimBitirmeAdedi; }
    static int& rateUsCounter() { return record().rateUsCounter; }

    // Character sound test.
    static std::vector<KarakterBilgi>& KarakterBilgileri() { return record().KarakterBilgileri; }
    static int& KarakterSayisi() { return record().KarakterSayisi; }
    static int& ToplamFarkliSesAdedi() { return record().ToplamFarkliSesAdedi; }
    static int& SecilenResimNo() { return record().SecilenResimNo; }
    static int& SiblingIndex() { return record().SiblingIndex; }
    static int& SiblingCounter() { return record().SiblingCounter; }
    static int& StaticIndex() { return record().StaticIndex; }
    static float& ScrollYPosition() { return record().ScrollYPosition; }
    static engine::Ref<soundtest::ButonScript>& LastTouched() { return record().LastTouched; }
    static engine::Ref<soundtest::ResimButon>& videoIcinSecilenResimButon() {
        return record().videoIcinSecilenResimButon;
    }
    static int& LastVideoIzlenenResimNo() { return record().LastVideoIzlenenResimNo; }

    // Popup open flags.
    static bool& OyunaGecPopUpAcik() { return record().OyunaGecPopUpAcik; }
    static bool& PuanlaPopUpAcik() { return record().PuanlaPopUpAcik; }
    static bool& SettingsPopUpAcik() { return record().SettingsPopUpAcik; }
    static bool& InternetYokPopUpAcik() { return record().InternetYokPopUpAcik; }
    static bool& InternetYokPopUpAcik_boyama() { return record().InternetYokPopUpAcik_boyama; }
    static bool& OyundanCikisPopUpAcikInternetsiz() { return record().OyundanCikisPopUpAcikInternetsiz; }
    static bool& OyundanCikisPopUpAcikInternetli() { return record().OyundanCikisPopUpAcikInternetli; }

    // Advertising.
    static std::shared_ptr<AdOperations>& reklamManager() { return record().reklamManager; }
    static platform::BannerView& bannerView() { return record().bannerView; }
    static platform::InterstitialAd& interstitial() { return record().interstitial; }
    static platform::RewardedAd& rewardedAd() { return record().rewardedAd; }
    static platform::AppOpenAd& _appOpenAd() { return record()._appOpenAd; }
    static bool& isAdLoading_banner() { return record().isAdLoading_banner; }
    static bool& isAdLoading_Interstitial() { return record().isAdLoading_Interstitial; }
    static bool& isAdLoading_rewarded() { return record().isAdLoading_rewarded; }
    static TimeSpan& Banner_TIMEOUT() { return record().Banner_TIMEOUT; }
    static std::optional<engine::DateTime>& banner_expireTime() { return record().banner_expireTime; }
    static TimeSpan& TIMEOUT() { return record().TIMEOUT; }
    static std::optional<engine::DateTime>& _expireTime() { return record()._expireTime; }
    static engine::Ref<engine::Object>& AdLoadedStatus() { return record().AdLoadedStatus; }
    static int& FullAdClicked() { return record().FullAdClicked; }
    static int& AppBackground() { return record().AppBackground; }
    static bool& gecisReklamGosteriliyor() { return record().gecisReklamGosteriliyor; }
    static int& GecisReklamGosterimAdedi() { return record().GecisReklamGosterimAdedi; }
    static int& OdulAdet() { return record().OdulAdet; }
    static int& odulDurum() { return record().odulDurum; }
    static bool& OdulHakedildi() { return record().OdulHakedildi; }
    static int& ReklamYogunlugu() { return record().ReklamYogunlugu; }
    static int& ReklamIzlenecekGun() { return record().ReklamIzlenecekGun; }
    static bool& internetVar() { return record().internetVar; }

    // Coloring book.
    static bool& levelCompleted() { return record().levelCompleted; }
    static int& FinishedColorCounter() { return record().FinishedColorCounter; }
    static int& LastFinishedControl() { return record().LastFinishedControl; }
    static int& AdBreakColorModNumber() { return record().AdBreakColorModNumber; }

    // Sharing and cross-promotion.
    static bool& ShareMetotBaslatildi() { return record().ShareMetotBaslatildi; }
    static bool& MainMenuEkranKilitli() { return record().MainMenuEkranKilitli; }
    static std::array<std::string, 3>& UygulamaPaketAdresleri() { return record().UygulamaPaketAdresleri; }
    static int& UygulamaKendiIndexBilgisi() { return record().UygulamaKendiIndexBilgisi; }
    static std::string& UygulamaPaketAdresi() { return record().UygulamaPaketAdresi; }
    static std::string& OurGames() { return record().OurGames; }
    static int& oncekiRasgeleCikisIndex() { return record().oncekiRasgeleCikisIndex; }
    static std::shared_ptr<engine::Texture>& Yildiz1() { return record().Yildiz1; }
    static std::shared_ptr<engine::Texture>& Yildiz2() { return record().Yildiz2; }

    // ---- Initialisation ----
    // Runs the nine initialisation steps once; every accessor and operation calls it.
    static void ensureInitialised();
    static bool initialised();
    // The record as it is, without initialising it (diagnostics such as the dump).
    static const GameInfoRecord& recordAsItIs();
    // Test support: forgets the whole record (the next use initialises it
    // again, like a new process) and observes each initialisation step as it
    // finishes (step 1..9, with a short name).
    static void resetForTesting();
    using StepObserver = std::function<void(int step, std::string_view name)>;
    static void setInitialisationObserverForTesting(StepObserver observer);

    // ---- Scene changes ----
    // Clears the popup open flags and ShareMetotBaslatildi: the popups and
    // the share of the scene being left go with it. Does nothing (and does
    // not initialise the record) before the record's first use.
    static void ClearSceneFlags();

    // ---- Stored settings ----
    static void CihazdanKayitliBilgileriAl();
    static int CihazdanMusicOpenCloseBilgisiAl();
    static void MusicOpenCloseKaydiOlustur(bool toggle);
    static int CihazdanLongSoundBilgisiAl();
    static void LongSoundOpenCloseKaydiOlustur(bool toggle);
    static int CihazdanRateUsKaydiAl();
    static void CihazdanPuanlamaYapilmaBilgisiAl();
    static void CihazaPuanlamaYapilmaKaydiOlustur();
    static void CihazaPuanlamaKaydiOlustur();
    static void CihazaRateUsIlkKaydiOlustur();
    static int ResimBitirmeAdediAl();
    static void ResimBitirmeAdediArttir();
    static void ResimBitirmeAdediAzalt();
    static void CihazaResimBitirmeAdediKayitEt();
    static void CihazaOdulluReklamIzlendiKayitOlustur(const std::string& yeniKey);
    static void CihazaOdulluReklamIzlendiKayitOlustur();
    static bool CihazdaResimIcinOdulluReklamIzlendiKaydiVarmi(int resimNo);

    // ---- Display and device ----
    // Vertical sync off, target frame rate 20.
    static void SetFrameRate();
    // Logs calledMetot + " targetFrameRate:" + the current target frame rate.
    static void PrintFrameRate(const std::string& calledMetot);
    static void SetCihazTipi();
    // The screen never sleeps while the app runs.
    static void OyunuAyaktaTut();
    // The engine tells which platform the app runs on ("Android" unless
    // started with --platform); platform-specific behaviour asks here.
    static bool IsAndroidPlatform();
    // Loads the rate-us stars into Yildiz1 and Yildiz2.
    static void YildizResimleriniOlustur();

    // ---- Lists ----
    // Shuffles in place with a new clock-seeded generator (forward Fisher-Yates).
    template <class T>
    static void Randomize(std::vector<T>& items) {
        ensureInitialised();
        engine::Random rng = engine::Runtime::current().newClockSeededRandom();
        core::randomize(items, rng);
    }
    template <class T>
    static void Randomize(std::vector<T>& items, engine::Random& rng) {
        ensureInitialised();
        core::randomize(items, rng);
    }

    // ---- Ads (forwarded to reklamManager) ----
    static void Show_AppOpenAd();
    static void ShowInterstitial();
    static void ShowRewardedAd();
    static bool OdulluVideoHazirmi();
    static void SetOdulHakedildi(bool value);
    // Ad-break interval from the number of colours of a picture.
    static void SetAdBreakColorModNumber(int colorsCount);
    // Recomputes ReklamIzlenecekGun from today's day of the month.
    static void ReklamIzlemeModuBelirle();
    // Empties the "DeveloperName" label when online, else shows the banner text.
    static void BannerTextGizle();

private:
    static GameInfoRecord& record();
};

}  // namespace core
