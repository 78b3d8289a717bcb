/*
 * Writes the state of the GameInfo record into a JSON object for diagnostics, one key per dumped
 * field. The record is read through its uninitialised view, and a helper chooses at compile time
 * how each field's type is written. Keys are typed by hand beside the fields, so a new field
 * appears in the dump only after a line is added for it.
 */
#include "core/game_info_dump.h"

#include <nlohmann/json.hpp>

#include "core/game_info.h"
#include "engine/assets.h"
#include "engine/object.h"

namespace core {
namespace {

// Picks the JSON form from the type of the field. A type without its own branch ends in the last
// one and becomes true or false, so a long holding 5 would be written as true; give such a type a
// branch first. A vector or an array does not convert to bool and fails to compile.
template <class T>
void put(nlohmann::json& out, const char* name, const T& value) {
    // The optional date needs its branch ahead of the last one, since an optional also converts to
    // bool and would lose its value. An unset date is written as empty text, so the key is present
    // either way.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>)
        out[name] = value;
    else if constexpr (std::is_same_v<T, TimeSpan>) out[name] = value.count();
    else if constexpr (std::is_same_v<T, std::optional<engine::DateTime>>)
        out[name] = value ? value->toString() : std::string();
    else out[name] = static_cast<bool>(value);  // handles and pointers: set or empty
}

}  // namespace

void describeGameInfo(nlohmann::json& out) {
    // The ordinary accessors would initialise the record on first use, and taking a dump would
    // then change the state it reports.
    const GameInfoRecord& r = GameInfo::recordAsItIs();
    // Tells whether the values below come from an initialised record or are still those it was
    // created with.
    out["initialised"] = GameInfo::initialised();
    put(out, "OyunBaslangic", r.OyunBaslangic);
    put(out, "uygulamaIlkAcilis", r.uygulamaIlkAcilis);
    put(out, "ilkAcilisReklamiGosterildi", r.ilkAcilisReklamiGosterildi);
    put(out, "CihazTipi", r.CihazTipi);
    put(out, "UygulamaVersiyonu", r.UygulamaVersiyonu);
    put(out, "MusicOpenCloseBilgisi", r.MusicOpenCloseBilgisi);
    put(out, "LongSoundOpenCloseBilgisi", r.LongSoundOpenCloseBilgisi);
    put(out, "PuanlamaYapildiBilgisi", r.PuanlamaYapildiBilgisi);
    put(out, "ResimBitirmeAdedi", r.ResimBitirmeAdedi);
    put(out, "rateUsCounter", r.rateUsCounter);
    put(out, "KarakterSayisi", r.KarakterSayisi);
    put(out, "ToplamFarkliSesAdedi", r.ToplamFarkliSesAdedi);
    put(out, "SecilenResimNo", r.SecilenResimNo);
    put(out, "SiblingIndex", r.SiblingIndex);
    put(out, "SiblingCounter", r.SiblingCounter);
    // Derived from the minute: minute 7 gives 20, as 7 / 5 is 1 and the remainder adds another 10.
    put(out, "StaticIndex", r.StaticIndex);
    // JSON numbers are stored as double, so a float such as 0.1 shows up with extra digits.
    put(out, "ScrollYPosition", r.ScrollYPosition);
    put(out, "LastTouched", r.LastTouched);
    put(out, "videoIcinSecilenResimButon", r.videoIcinSecilenResimButon);
    put(out, "LastVideoIzlenenResimNo", r.LastVideoIzlenenResimNo);
    put(out, "OyunaGecPopUpAcik", r.OyunaGecPopUpAcik);
    put(out, "PuanlaPopUpAcik", r.PuanlaPopUpAcik);
    put(out, "SettingsPopUpAcik", r.SettingsPopUpAcik);
    put(out, "InternetYokPopUpAcik", r.InternetYokPopUpAcik);
    put(out, "InternetYokPopUpAcik_boyama", r.InternetYokPopUpAcik_boyama);
    put(out, "OyundanCikisPopUpAcikInternetsiz", r.OyundanCikisPopUpAcikInternetsiz);
    put(out, "OyundanCikisPopUpAcikInternetli", r.OyundanCikisPopUpAcikInternetli);
    // True means only that a manager is held; it says nothing about an ad being ready.
    put(out, "reklamManager", r.reklamManager);
    put(out, "bannerView", r.bannerView);
    put(out, "interstitial", r.interstitial);
    put(out, "rewardedAd", r.rewardedAd);
    put(out, "_appOpenAd", r._appOpenAd);
    put(out, "isAdLoading_banner", r.isAdLoading_banner);
    put(out, "isAdLoading_Interstitial", r.isAdLoading_Interstitial);
    put(out, "isAdLoading_rewarded", r.isAdLoading_rewarded);
    // Written as a bare count in TimeSpan's own unit.
    put(out, "Banner_TIMEOUT", r.Banner_TIMEOUT);
    put(out, "banner_expireTime", r.banner_expireTime);
    put(out, "TIMEOUT", r.TIMEOUT);
    put(out, "_expireTime", r._expireTime);
    put(out, "AdLoadedStatus", r.AdLoadedStatus);
    put(out, "FullAdClicked", r.FullAdClicked);
    put(out, "AppBackground", r.AppBackground);
    put(out, "gecisReklamGosteriliyor", r.gecisReklamGosteriliyor);
    put(out, "GecisReklamGosterimAdedi", r.GecisReklamGosterimAdedi);
    put(out, "OdulAdet", r.OdulAdet);
    put(out, "odulDurum", r.odulDurum);
    put(out, "OdulHakedildi", r.OdulHakedildi);
    put(out, "ReklamYogunlugu", r.ReklamYogunlugu);
    // Read it together with ReklamYogunlugu above: on day 17 with a density of 5 it is recomputed
    // as 2, and with a density of 0 as 0.
    put(out, "ReklamIzlenecekGun", r.ReklamIzlenecekGun);
    put(out, "internetVar", r.internetVar);
    put(out, "levelCompleted", r.levelCompleted);
    put(out, "FinishedColorCounter", r.FinishedColorCounter);
    put(out, "LastFinishedControl", r.LastFinishedControl);
    // A picture of 60 colours sets 17. One of 12 or fewer leaves the value alone, so the number
    // here may stem from an earlier picture.
    put(out, "AdBreakColorModNumber", r.AdBreakColorModNumber);
    put(out, "ShareMetotBaslatildi", r.ShareMetotBaslatildi);
    put(out, "MainMenuEkranKilitli", r.MainMenuEkranKilitli);
    put(out, "UygulamaKendiIndexBilgisi", r.UygulamaKendiIndexBilgisi);
    put(out, "UygulamaPaketAdresi", r.UygulamaPaketAdresi);
    put(out, "OurGames", r.OurGames);
    put(out, "oncekiRasgeleCikisIndex", r.oncekiRasgeleCikisIndex);
    put(out, "Yildiz1", r.Yildiz1);
    put(out, "Yildiz2", r.Yildiz2);
}

}  // namespace core
