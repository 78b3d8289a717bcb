// GameInfo's operations on the stored settings. Every write is followed by a save.
#include <string>

#include "core/game_info.h"
#include "core/stored_setting_keys.h"
#include "engine/log.h"

namespace core {
namespace {

// Fetched from the current runtime at each use, so no reference outlives a change of runtime.
engine::StoredSettings& settings() { return engine::Runtime::current().settings(); }

// Does not initialise the record; callers do so beforehand, by ensureInitialised or by reading an
// accessor.
void storeInt(const char* key, int value) {
    settings().setInt(key, value);
    settings().save();
}

int readIntOrZero(const char* key) { return settings().hasKey(key) ? settings().getInt(key) : 0; }

// Any value other than 1 becomes 1, so an unset 0 goes to 1, then 2, then 1 again.
int toggled(int value) { return value == 1 ? 2 : 1; }

}  // namespace

// A missing record is created by toggling the mirror: from its initial 0 that stores 1, the value
// returned here. An existing record is returned without touching the mirror.
int GameInfo::CihazdanMusicOpenCloseBilgisiAl() {
    ensureInitialised();
    if (settings().hasKey(kKeyMusic)) return settings().getInt(kKeyMusic);
    MusicOpenCloseKaydiOlustur(true);
    return 1;
}

void GameInfo::MusicOpenCloseKaydiOlustur(bool toggle) {
    int& mirror = MusicOpenCloseBilgisi();
    if (toggle) mirror = toggled(mirror);
    engine::log::info("Music Açık-Kapalı:{}", mirror);
    storeInt(kKeyMusic, mirror);
}

// Unlike music, a missing record is created without toggling, so the initial 0 is stored while 2
// is returned; both mean on.
int GameInfo::CihazdanLongSoundBilgisiAl() {
    ensureInitialised();
    if (settings().hasKey(kKeyLongSound)) return settings().getInt(kKeyLongSound);
    LongSoundOpenCloseKaydiOlustur(false);
    return 2;
}

// For this setting 1 means off, so the first toggle from 0 switches the sound off and the next
// one, to 2, switches it on.
void GameInfo::LongSoundOpenCloseKaydiOlustur(bool toggle) {
    int& mirror = LongSoundOpenCloseBilgisi();
    if (toggle) mirror = toggled(mirror);
    engine::log::info("Long Sound Acikk-Kapali:{}", mirror);
    storeInt(kKeyLongSound, mirror);
}

int GameInfo::CihazdanRateUsKaydiAl() {
    ensureInitialised();
    return readIntOrZero(kKeyRated);
}

void GameInfo::CihazaPuanlamaYapilmaKaydiOlustur() { storeInt(kKeyRated, PuanlamaYapildiBilgisi()); }

void GameInfo::CihazaPuanlamaKaydiOlustur() {
    PuanlamaYapildiBilgisi() = 1;
    storeInt(kKeyRated, 1);
}

// Syncs in whichever direction is possible: a missing record is written from the mirror, an
// existing one is read into it.
void GameInfo::CihazdanPuanlamaYapilmaBilgisiAl() {
    ensureInitialised();
    if (!settings().hasKey(kKeyRated)) CihazaPuanlamaYapilmaKaydiOlustur();
    else PuanlamaYapildiBilgisi() = settings().getInt(kKeyRated);
}

void GameInfo::CihazaRateUsIlkKaydiOlustur() {
    ensureInitialised();
    settings().setString(kKeyRated, "");
    settings().save();
}

int GameInfo::ResimBitirmeAdediAl() {
    ensureInitialised();
    return readIntOrZero(kKeyFinishedPictures);
}

void GameInfo::CihazaResimBitirmeAdediKayitEt() { storeInt(kKeyFinishedPictures, ResimBitirmeAdedi()); }

// Changes the mirror, then overwrites the stored count with it rather than adding to the stored
// number.
void GameInfo::ResimBitirmeAdediArttir() {
    ResimBitirmeAdedi() += 1;
    CihazaResimBitirmeAdediKayitEt();
}

void GameInfo::ResimBitirmeAdediAzalt() {
    ResimBitirmeAdedi() -= 1;
    CihazaResimBitirmeAdediKayitEt();
}

// The record is one string of elements, each followed by '&', newest first: adding 7 and then 12
// gives "12&7&". A key already present causes no write.
void GameInfo::CihazaOdulluReklamIzlendiKayitOlustur(const std::string& yeniKey) {
    ensureInitialised();
    // A key with the separator in it would record several elements at once.
    if (yeniKey.empty() || yeniKey.find('&') != std::string::npos) {
        engine::log::error("unlock record key '{}' is not a character number", yeniKey);
        return;
    }
    const std::string old = settings().getString(kKeyVideoUnlocks);
    if (hasUnlockElement(old, yeniKey)) return;
    settings().setString(kKeyVideoUnlocks, yeniKey + "&" + old);
    settings().save();
}

void GameInfo::CihazaOdulluReklamIzlendiKayitOlustur() {
    CihazaOdulluReklamIzlendiKayitOlustur(std::to_string(SecilenResimNo()));
}

bool GameInfo::CihazdaResimIcinOdulluReklamIzlendiKaydiVarmi(int resimNo) {
    ensureInitialised();
    return hasUnlockElement(settings().getString(kKeyVideoUnlocks), std::to_string(resimNo));
}

// The finished count must be read before the version check, because re-creating the records saves
// the mirror back.
void GameInfo::CihazdanKayitliBilgileriAl() {
    PuanlamaYapildiBilgisi() = CihazdanRateUsKaydiAl();
    ResimBitirmeAdedi() = ResimBitirmeAdediAl();
    if (UygulamaVersiyonu() == -1) {  // build marker: re-create the records
        CihazaRateUsIlkKaydiOlustur();
        CihazaResimBitirmeAdediKayitEt();
    }
    // Only the mirror is cleared. With 7 stored, the record still says 7 until the next finished
    // picture writes 1.
    ResimBitirmeAdedi() = 0;
}

}  // namespace core
