// GameInfoRecord: the fields of the process-wide record behind core::GameInfo,
// with their initial values. Only game_info.cpp owns an instance; everyone
// else reaches the fields through GameInfo's accessors, which make sure the
// record has been initialised first.
#pragma once
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ad_operations.h"
#include "core/karakter_bilgi.h"
#include "engine/clock.h"
#include "engine/handle.h"
#include "platform/devices/ad_handles.h"

namespace engine {
class Object;
class Texture;
}  // namespace engine
namespace soundtest {
class ButonScript;  // arrow button of the play screen
class ResimButon;   // character button of the selection list
}  // namespace soundtest

namespace core {

using TimeSpan = std::chrono::seconds;

struct GameInfoRecord {
    // Start-up and device.
    bool OyunBaslangic = true;                // the once-per-process start-up work is still to do
    bool uygulamaIlkAcilis = true;            // the launch intro has not finished
    bool ilkAcilisReklamiGosterildi = false;  // the intro showed an app-open ad
    std::string CihazTipi = "android";
    int UygulamaVersiyonu = 0;  // -1 makes the start-up read re-create the records

    // Mirrors of the stored settings.
    int MusicOpenCloseBilgisi = 0;      // 1 on, 2 off; read from "DMS" while initialising
    int LongSoundOpenCloseBilgisi = 0;  // 1 off, 0 or 2 on; read from "DLS" while initialising
    int PuanlamaYapildiBilgisi = 0;     // 1 once rated
    int ResimBitirmeAdedi = 0;          // finished-picture events of this process
    int rateUsCounter = 3;              // interval of the rate-us prompt

    // Character sound test.
    std::vector<KarakterBilgi> KarakterBilgileri;  // entry i is character i + 1
    int KarakterSayisi = 0;                        // length of the table once built
    int ToplamFarkliSesAdedi = 3;
    int SecilenResimNo = 1;
    int SiblingIndex = 1;
    int SiblingCounter = 10000;
    int StaticIndex = 0;  // rotation point of the character list
    float ScrollYPosition = 0.0f;
    engine::Ref<soundtest::ButonScript> LastTouched;
    engine::Ref<soundtest::ResimButon> videoIcinSecilenResimButon;
    int LastVideoIzlenenResimNo = -1;

    // Popup open flags.
    bool OyunaGecPopUpAcik = false;
    bool PuanlaPopUpAcik = false;
    bool SettingsPopUpAcik = false;
    bool InternetYokPopUpAcik = false;
    bool InternetYokPopUpAcik_boyama = false;
    bool OyundanCikisPopUpAcikInternetsiz = false;
    bool OyundanCikisPopUpAcikInternetli = false;

    // Advertising.
    std::shared_ptr<AdOperations> reklamManager;  // the ReklamManager in use
    platform::BannerView bannerView;
    platform::InterstitialAd interstitial;
    platform::RewardedAd rewardedAd;
    platform::AppOpenAd _appOpenAd;
    bool isAdLoading_banner = false;
    bool isAdLoading_Interstitial = false;
    bool isAdLoading_rewarded = false;
    TimeSpan Banner_TIMEOUT = std::chrono::seconds(100);
    std::optional<engine::DateTime> banner_expireTime;
    TimeSpan TIMEOUT = std::chrono::hours(4);
    std::optional<engine::DateTime> _expireTime;
    engine::Ref<engine::Object> AdLoadedStatus;
    int FullAdClicked = -1;
    int AppBackground = -1;
    bool gecisReklamGosteriliyor = false;
    int GecisReklamGosterimAdedi = 0;
    int OdulAdet = 3;
    int odulDurum = 0;
    bool OdulHakedildi = false;
    int ReklamYogunlugu = 2;
    int ReklamIzlenecekGun = 0;  // day of month mod ReklamYogunlugu
    bool internetVar = false;

    // Coloring book.
    bool levelCompleted = false;
    int FinishedColorCounter = 0;
    int LastFinishedControl = 0;  // FinishedColorCounter at the last ad break
    int AdBreakColorModNumber = 100;

    // Sharing and cross-promotion.
    bool ShareMetotBaslatildi = false;
    bool MainMenuEkranKilitli = false;
    std::array<std::string, 3> UygulamaPaketAdresleri;  // developer page, this app, one other app
    int UygulamaKendiIndexBilgisi = 1;
    std::string UygulamaPaketAdresi;  // this app's store query
    std::string OurGames;             // the maker's developer page
    int oncekiRasgeleCikisIndex = -1;
    std::shared_ptr<engine::Texture> Yildiz1;  // empty star of the rate-us popup
    std::shared_ptr<engine::Texture> Yildiz2;  // filled star
};

}  // namespace core
