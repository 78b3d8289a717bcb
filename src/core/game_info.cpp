// The record behind GameInfo and its one-time initialisation.
#include "core/game_info.h"

#include <cassert>

#include "core/ad_manager_factory.h"
#include "core/character_table_reader.h"
#include "core/clock_rules.h"
#include "core/store_addresses.h"
#include "engine/assets.h"
#include "engine/log.h"

namespace core {
namespace {

constexpr const char* kCharacterTableResource = "Data/KarakterBilgileri";

// Running is separate from Done so that initialisation steps can use GameInfo's own operations
// without starting it again.
enum class InitState { NotStarted, Running, Done };

struct Storage {
    GameInfoRecord record;
    InitState state = InitState::NotStarted;
    GameInfo::StepObserver observer;
};

Storage& storage() {
    static Storage s;
    return s;
}

// Reads a packaged text resource once and lets it go again.
std::optional<std::string> readTextResource(const char* path) {
    return engine::Runtime::current().resources().readTextOnce(path);
}

// On a missing or unreadable resource the address fields keep their initial values and
// initialisation carries on.
void fillStoreAddresses(GameInfoRecord& r) {
    auto text = readTextResource(kStoreAddressesResource);
    if (!text) return;  // the loader has logged the missing resource
    std::string error;
    auto addresses = parseStoreAddresses(*text, error);
    if (!addresses) {
        engine::log::error("{}: {}", kStoreAddressesResource, error);
        return;
    }
    r.UygulamaPaketAdresleri = *addresses;
    // The app's own position in the list comes from the record, so it is range-checked before it
    // is used as an index.
    if (r.UygulamaKendiIndexBilgisi >= 0 && r.UygulamaKendiIndexBilgisi < static_cast<int>(addresses->size()))
        r.UygulamaPaketAdresi = (*addresses)[r.UygulamaKendiIndexBilgisi];
    r.OurGames = (*addresses)[0];
}

// Returns an empty table on any failure, which then makes KarakterSayisi 0 in step 5.
std::vector<KarakterBilgi> buildCharacterTable() {
    std::vector<KarakterBilgi> table;
    auto text = readTextResource(kCharacterTableResource);
    if (!text) return table;
    std::string error;
    auto entries = parseCharacterTable(*text, error);
    if (!entries) {
        engine::log::error("{}: {}", kCharacterTableResource, error);
        return table;
    }
    table.reserve(entries->size());
    for (const auto& e : *entries) table.emplace_back(e);
    return table;
}

// Fills the record in a fixed order that later steps depend on: step 1 overwrites the whole
// record, step 5 counts the table built in step 4, and step 8 goes back through GameInfo. The
// observer is told after each step, so the numbers passed to done must match the real order.
void runInitialisation(Storage& s) {
    GameInfoRecord& r = s.record;
    auto done = [&s](int step, std::string_view name) {
        if (s.observer) s.observer(step, name);
    };
    engine::Runtime& rt = engine::Runtime::current();
    // Read once, so that the rotation point and the lock day come from the same moment.
    const engine::DateTime now = rt.localNow();

    r = GameInfoRecord{};  // 1. initial values of every scalar field; Banner_TIMEOUT 100 s, TIMEOUT 4 h
    done(1, "initial values");

    fillStoreAddresses(r);
    done(2, "store addresses");

    // Stays empty when no factory is installed, so users of reklamManager must test it first.
    r.reklamManager = createAdManager();
    done(3, "ad manager");

    r.KarakterBilgileri = buildCharacterTable();
    done(4, "character table");

    r.SecilenResimNo = 1;
    r.SiblingIndex = 1;
    r.SiblingCounter = 10000;
    r.KarakterSayisi = static_cast<int>(r.KarakterBilgileri.size());
    done(5, "selection");

    // Minute 37 gives 7 * 10 + 10 = 80.
    r.StaticIndex = staticIndexForMinute(now.minute);
    done(6, "rotation point");

    r.OyunaGecPopUpAcik = r.PuanlaPopUpAcik = r.SettingsPopUpAcik = false;
    r.InternetYokPopUpAcik = r.InternetYokPopUpAcik_boyama = false;
    r.ReklamYogunlugu = 2;
    // Needs the density set just above as its divisor. With 2, day 15 gives 1 and day 16 gives 0,
    // so the residue alternates from day to day within a month.
    r.ReklamIzlenecekGun = lockDayResidue(now.day, r.ReklamYogunlugu);
    done(7, "popup flags and lock day");

    // These read (and on a fresh install write) the stored settings through the
    // record, which is already usable while it initialises.
    r.MusicOpenCloseBilgisi = GameInfo::CihazdanMusicOpenCloseBilgisiAl();
    r.LongSoundOpenCloseBilgisi = GameInfo::CihazdanLongSoundBilgisiAl();
    done(8, "sound settings");

    r.OyundanCikisPopUpAcikInternetsiz = r.OyundanCikisPopUpAcikInternetli = false;
    r.GecisReklamGosterimAdedi = 0;
    // Character numbers start at 1, so -1 matches none of them.
    r.LastVideoIzlenenResimNo = -1;
    done(9, "exit flags and counters");
}

}  // namespace

// Every access goes through here, so the finished case has to stay a cheap state test.
void GameInfo::ensureInitialised() {
    Storage& s = storage();
    if (s.state != InitState::NotStarted) return;  // done, or running (its own steps use the record)
    assert(engine::Runtime::currentOrNull() && "GameInfo needs the engine runtime");
    // Must be set before the steps run: step 8 calls GameInfo operations that come back here, and
    // they would otherwise start initialisation again without end.
    s.state = InitState::Running;
    runInitialisation(s);
    s.state = InitState::Done;
}

// False while the steps are still running, not only before the first use.
bool GameInfo::initialised() { return storage().state == InitState::Done; }

// May show initial or partly filled values, because it does not trigger initialisation.
const GameInfoRecord& GameInfo::recordAsItIs() { return storage().record; }

GameInfoRecord& GameInfo::record() {
    ensureInitialised();
    return storage().record;
}

void GameInfo::ClearSceneFlags() {
    // Uses the storage directly after this test, so a scene change never causes initialisation.
    if (!initialised()) return;
    GameInfoRecord& r = storage().record;
    r.OyunaGecPopUpAcik = r.PuanlaPopUpAcik = r.SettingsPopUpAcik = false;
    r.InternetYokPopUpAcik = r.InternetYokPopUpAcik_boyama = false;
    r.OyundanCikisPopUpAcikInternetsiz = r.OyundanCikisPopUpAcikInternetli = false;
    r.ShareMetotBaslatildi = false;
}

// Keeps the observer, so one set earlier also sees the steps of the next initialisation.
void GameInfo::resetForTesting() {
    Storage& s = storage();
    s.record = GameInfoRecord{};
    s.state = InitState::NotStarted;
}

// Set it before the first use of the record, or after a reset, since steps already finished are
// not reported again. An empty observer turns reporting off.
void GameInfo::setInitialisationObserverForTesting(StepObserver observer) { storage().observer = std::move(observer); }

}  // namespace core
