// The global record: initial values, the order of its initialisation, the
// values it takes from the local clock and from the build settings, and that
// it survives scene loads.
#include <map>

#include <nlohmann/json.hpp>
#include "core/core_fixture.h"
#include "core/game_info_dump.h"
#include "core/store_addresses.h"
#include "engine/object.h"

namespace {

using core::GameInfo;
using coretest::CoreTest;

// The order matters: initialised() can be asked without side effects, but reading a field fills
// the record, so the false check has to come first.
TEST_F(CoreTest, FirstUseGivesEveryFieldItsInitialValue) {
    start("2026-03-31T10:05:00");
    EXPECT_FALSE(GameInfo::initialised());
    nlohmann::json d;
    EXPECT_EQ(GameInfo::SecilenResimNo(), 1);  // the first access initialises
    EXPECT_TRUE(GameInfo::initialised());
    core::describeGameInfo(d);

    // References are dumped as true or false for set or empty, unset times as empty text, and
    // durations in seconds, so four hours read 14400. Two values depend on the start time: minute
    // 5 gives StaticIndex 10, and day 31 modulo the density 2 gives ReklamIzlenecekGun 1.
    const std::map<std::string, nlohmann::json> expected = {
        {"OyunBaslangic", true},
        {"uygulamaIlkAcilis", true},
        {"ilkAcilisReklamiGosterildi", false},
        {"CihazTipi", "android"},
        {"UygulamaVersiyonu", 0},
        {"MusicOpenCloseBilgisi", 1},
        {"LongSoundOpenCloseBilgisi", 2},
        {"PuanlamaYapildiBilgisi", 0},
        {"ResimBitirmeAdedi", 0},
        {"rateUsCounter", 3},
        {"KarakterSayisi", 112},
        {"ToplamFarkliSesAdedi", 3},
        {"SecilenResimNo", 1},
        {"SiblingIndex", 1},
        {"SiblingCounter", 10000},
        {"StaticIndex", 10},
        {"ScrollYPosition", 0.0},
        {"LastTouched", false},
        {"videoIcinSecilenResimButon", false},
        {"LastVideoIzlenenResimNo", -1},
        {"OyunaGecPopUpAcik", false},
        {"PuanlaPopUpAcik", false},
        {"SettingsPopUpAcik", false},
        {"InternetYokPopUpAcik", false},
        {"InternetYokPopUpAcik_boyama", false},
        {"OyundanCikisPopUpAcikInternetsiz", false},
        {"OyundanCikisPopUpAcikInternetli", false},
        {"reklamManager", true},
        {"bannerView", false},
        {"interstitial", false},
        {"rewardedAd", false},
        {"_appOpenAd", false},
        {"isAdLoading_banner", false},
        {"isAdLoading_Interstitial", false},
        {"isAdLoading_rewarded", false},
        {"Banner_TIMEOUT", 100},
        {"banner_expireTime", ""},
        {"TIMEOUT", 4 * 3600},
        {"_expireTime", ""},
        {"AdLoadedStatus", false},
        {"FullAdClicked", -1},
        {"AppBackground", -1},
        {"gecisReklamGosteriliyor", false},
        {"GecisReklamGosterimAdedi", 0},
        {"OdulAdet", 3},
        {"odulDurum", 0},
        {"OdulHakedildi", false},
        {"ReklamYogunlugu", 2},
        {"ReklamIzlenecekGun", 1},
        {"internetVar", false},
        {"levelCompleted", false},
        {"FinishedColorCounter", 0},
        {"LastFinishedControl", 0},
        {"AdBreakColorModNumber", 100},
        {"ShareMetotBaslatildi", false},
        {"MainMenuEkranKilitli", false},
        {"UygulamaKendiIndexBilgisi", 1},
        {"UygulamaPaketAdresi", "id=com.singcolor.app"},
        {"OurGames", "https://play.google.com/store/apps/dev?id=7305918264451093217"},
        {"oncekiRasgeleCikisIndex", -1},
        {"Yildiz1", false},
        {"Yildiz2", false},
        {"initialised", true}};
    for (auto& [name, value] : expected) {
        // Asserted before the lookup because operator[] on a non-const json object inserts a null
        // for a missing key, which would also upset the size check below.
        ASSERT_TRUE(d.contains(name)) << name;
        EXPECT_EQ(d[name], value) << name;
    }
    // Equal sizes catch the opposite gap: a field that is dumped but not listed above. The whole
    // dump is printed on failure.
    EXPECT_EQ(d.size(), expected.size()) << d.dump(1);
}

TEST_F(CoreTest, StoreAddressesComeFromTheBuildSettingsResource) {
    start();
    // Entry 0 is the developer's page and the later entries are package ids.
    // UygulamaKendiIndexBilgisi, initially 1, picks the app's own, so a[1] and UygulamaPaketAdresi
    // agree.
    const auto& a = GameInfo::UygulamaPaketAdresleri();
    // rfind with position 0 can match only at the start of the text, which makes it a prefix test.
    EXPECT_EQ(a[0].rfind("https://", 0), 0u) << a[0];
    EXPECT_EQ(a[1], "id=com.singcolor.app");
    EXPECT_EQ(a[2].rfind("id=", 0), 0u);
    EXPECT_NE(a[2], a[1]);
    EXPECT_EQ(GameInfo::UygulamaPaketAdresi(), a[GameInfo::UygulamaKendiIndexBilgisi()]);
    EXPECT_EQ(GameInfo::OurGames(), a[0]);
}

// A plain TEST without the fixture: the parser takes text and needs no runtime.
TEST(StoreAddresses, RejectsTextsThatAreNotTheExpectedForms) {
    // The first text is valid and the next five each break one thing: an http page, a missing
    // "id=", nothing after "id=", two entries in place of three, and a number among the texts. The
    // last two are not an array and not JSON.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"(["https://x.example/dev", "id=a.b", "id=c.d"])", true},
        {R"(["http://x.example/dev", "id=a.b", "id=c.d"])", false},
        {R"(["https://x.example/dev", "a.b", "id=c.d"])", false},
        {R"(["https://x.example/dev", "id=a.b", "id="])", false},
        {R"(["https://x.example/dev", "id=a.b"])", false},
        {R"(["https://x.example/dev", "id=a.b", 3])", false},
        {R"({"a": 1})", false},
        {"not json", false},
    };
    for (auto& [text, ok] : cases) {
        std::string error;
        auto a = core::parseStoreAddresses(text, error);
        EXPECT_EQ(a.has_value(), ok) << text;
        // The error text must be filled exactly when no value is returned, so a caller may rely on
        // either of them.
        EXPECT_EQ(error.empty(), ok) << text << ": " << error;
    }
}

TEST(StoreWebPagesSetting, AcceptsStoreLinkStartsWithHttpsPagesOnly) {
    struct Case {
        const char* json;
        bool ok;
    };
    // An empty object is valid and means no mappings, while an array is refused. The bad keys lack
    // the market scheme, the closing question mark or anything between the two; the bad pages are
    // not https, contain a space or are not text. The last text breaks off inside a string. The x
    // delimiter is needed where the text itself contains a parenthesis followed by a quote, which
    // would end a plain raw string.
    const Case cases[] = {
        {R"({"market://details?": "https://play.google.com/store/apps/details?"})", true},
        {R"({})", true},
        {R"([])", false},
        {R"({"market://details?": "http://play.google.com/store/apps/details?"})", false},
        {R"x({"market://details?": "javascript:alert(1)"})x", false},
        {R"({"market://details?": "https://a b/"})", false},
        {R"({"market://details?": 3})", false},
        {R"({"https://x?": "https://y/"})", false},
        {R"({"market://details": "https://y/"})", false},
        {R"({"market://?": "https://y/"})", false},
        {R"x({"market://details?": "https://)x", false},
    };
    for (const auto& c : cases) {
        std::string error;
        auto pages = core::parseStoreWebPages(c.json, error);
        EXPECT_EQ(pages.has_value(), c.ok) << c.json;
        EXPECT_EQ(error.empty(), c.ok) << c.json << ": " << error;
    }
    std::string error;
    auto pages = core::parseStoreWebPages(R"({"market://details?": "https://s.example/d?"})", error);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 1u);
    // Key and value come through whole, including the closing question mark of each.
    EXPECT_EQ((*pages)[0].linkPrefix, "market://details?");
    EXPECT_EQ((*pages)[0].webPage, "https://s.example/d?");
}

TEST_F(CoreTest, InitialisationRunsItsNineStepsInOrder) {
    start();
    // What each step must have done, and what must still be undone, when it finishes.
    std::vector<std::string> seen;
    // Set after start(), which clears any observer, and before the first access, since
    // initialisation runs once. The observer is called as each step finishes, while the later ones
    // are still to come.
    core::GameInfo::setInitialisationObserverForTesting([&](int step, std::string_view) {
        // recordAsItIs() reads the half-filled record without asking for initialisation. The
        // ordinary accessors would ask for it while it is still running.
        const core::GameInfoRecord& r = GameInfo::recordAsItIs();
        seen.push_back(std::to_string(step));
        // Steps 6 and 9 have no case here; for them only the position in the sequence is checked.
        switch (step) {
            case 1:
                EXPECT_TRUE(r.OurGames.empty());
                EXPECT_EQ(r.Banner_TIMEOUT, std::chrono::seconds(100));
                EXPECT_EQ(r.TIMEOUT, std::chrono::hours(4));
                break;
            case 2:
                EXPECT_FALSE(r.OurGames.empty());
                EXPECT_FALSE(r.reklamManager);
                break;
            case 3:
                EXPECT_TRUE(r.reklamManager);
                EXPECT_TRUE(r.KarakterBilgileri.empty());
                break;
            // The table is filled in step 4, but the count still reads 0 until step 5 sets it.
            // Code that runs between the two must use the table's own size.
            case 4:
                EXPECT_EQ(r.KarakterBilgileri.size(), 112u);
                EXPECT_EQ(r.KarakterSayisi, 0);
                break;
            case 5: EXPECT_EQ(r.KarakterSayisi, 112); break;
            // The scratch data folder is new for each test, so the key can be absent here and
            // present in step 8 only if step 8 wrote it.
            case 7: EXPECT_FALSE(settings().hasKey("DMS")); break;
            case 8:
                EXPECT_TRUE(settings().hasKey("DMS"));
                EXPECT_TRUE(settings().hasKey("DLS"));
                EXPECT_EQ(r.MusicOpenCloseBilgisi, 1);
                break;
        }
    });
    GameInfo::ensureInitialised();
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // 4 differs from the initial 1, so a second initialisation would show twice: as extra observer
    // calls and as a value set back to 1.
    GameInfo::SecilenResimNo() = 4;
    GameInfo::ensureInitialised();  // once per process
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(GameInfo::SecilenResimNo(), 4);
}

TEST_F(CoreTest, AnyOperationInitialisesTheRecordFirst) {
    start();
    // This is a query on the stored settings, not a field read, yet it too has to fill the record
    // before answering. Nothing is stored for number 3 on a new device, hence false.
    EXPECT_FALSE(GameInfo::CihazdaResimIcinOdulluReklamIzlendiKaydiVarmi(3));
    EXPECT_TRUE(GameInfo::initialised());
    EXPECT_EQ(GameInfo::KarakterSayisi(), 112);
}

TEST_F(CoreTest, CharacterTableHasEveryNumberAtItsIndex) {
    start();
    const auto& table = GameInfo::KarakterBilgileri();
    // Asserted because the loop below indexes up to entry 111 and would run past the end of a
    // shorter table.
    ASSERT_EQ(static_cast<int>(table.size()), GameInfo::KarakterSayisi());
    // Numbers count from 1 and the table from 0, so number c sits at c - 1.
    for (int c = 1; c <= 112; ++c) {
        EXPECT_EQ(table[c - 1].ResimNo, c);
        EXPECT_FALSE(table[c - 1].KarakterAdi.empty()) << c;
        EXPECT_FALSE(table[c - 1].MusicNumaralari.empty()) << c;
    }
}

TEST_F(CoreTest, RotationPointFollowsTheMinuteOfFirstUse) {
    // The index is ten times the minute divided by five, rounded up: minute 6 gives 2 and so 20,
    // minutes 56 and 59 both give 12 and so 120, and only minute 0 gives 0.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 10}, {5, 10}, {6, 20}, {12, 30}, {56, 120}, {59, 120}};
    for (auto [minute, index] : cases) {
        // Every case needs its own start(), which resets the record so that first use falls in
        // that minute. The padding turns 5 into "05" for the date text.
        start("2026-03-31T10:" + std::string(minute < 10 ? "0" : "") + std::to_string(minute) + ":30");
        EXPECT_EQ(GameInfo::StaticIndex(), index) << "minute " << minute;
        // Computed once: the clock moving on a minute does not change it.
        GameInfo::SetFrameRate();
        // 1200 frames at 20 a second are 60 seconds. From 10:05:30 the clock reaches 10:06:30,
        // where a new computation would give 20 in place of 10.
        frames(20 * 60);
        EXPECT_EQ(GameInfo::StaticIndex(), index) << "minute " << minute;
    }
}

TEST_F(CoreTest, LockDayIsTheDayOfMonthModuloTheDensity) {
    // With the initial density of 2 an odd day gives 1 and an even day 0. The 31st and the 1st are
    // both odd, so the value does not alternate across the end of a 31-day month.
    const std::vector<std::pair<std::string, int>> cases = {
        {"2026-03-30T12:00:00", 0}, {"2026-03-31T12:00:00", 1}, {"2026-04-01T12:00:00", 1}, {"2026-04-02T12:00:00", 0}};
    for (auto& [now, day] : cases) {
        // The day is taken while the record initialises, so each date needs a restart.
        start(now);
        EXPECT_EQ(GameInfo::ReklamIzlenecekGun(), day) << now;
    }
}

TEST_F(CoreTest, ReklamIzlemeModuBelirleRecomputesAndLogsTheLockDay) {
    start("2026-04-01T23:59:58");
    // This read also fixes the starting value while the clock still shows the 1st: 1 modulo 2 is
    // 1.
    EXPECT_EQ(GameInfo::ReklamIzlenecekGun(), 1);
    GameInfo::SetFrameRate();  // 20 frames a second
    frames(3 * 20);            // three seconds later it is the 2nd
    // Sixty frames have moved the clock from 23:59:58 to 00:00:01, so the recomputation works on
    // day 2, and 2 modulo 2 is 0.
    GameInfo::ReklamIzlemeModuBelirle();
    EXPECT_EQ(GameInfo::ReklamIzlenecekGun(), 0);
    EXPECT_TRUE(logged("ReklamIzlenecekGun : 0"));
}

// A scene change keeps the record, except what only the left scene's objects
// could clear again: the popups' open flags and a share in progress.
TEST_F(CoreTest, SceneLoadsKeepTheRecordButClearTheFlagsOfTheLeftScene) {
    start();
    writeScene("A", R"({"objects": [{"name": "X"}]})");
    writeScene("B", R"({"objects": [{"name": "Y"}]})");
    loadScene("A");
    GameInfo::SecilenResimNo() = 42;
    GameInfo::ScrollYPosition() = 123.5f;
    GameInfo::internetVar() = true;
    GameInfo::MainMenuEkranKilitli() = true;
    // The accessors return references, so one function pointer per flag serves both to set it and
    // to read it back; the name is only for failure messages.
    const std::vector<std::pair<const char*, bool& (*)()>> cleared = {
        {"OyunaGecPopUpAcik", &GameInfo::OyunaGecPopUpAcik},
        {"PuanlaPopUpAcik", &GameInfo::PuanlaPopUpAcik},
        {"SettingsPopUpAcik", &GameInfo::SettingsPopUpAcik},
        {"InternetYokPopUpAcik", &GameInfo::InternetYokPopUpAcik},
        {"InternetYokPopUpAcik_boyama", &GameInfo::InternetYokPopUpAcik_boyama},
        {"OyundanCikisPopUpAcikInternetsiz", &GameInfo::OyundanCikisPopUpAcikInternetsiz},
        {"OyundanCikisPopUpAcikInternetli", &GameInfo::OyundanCikisPopUpAcikInternetli},
        {"ShareMetotBaslatildi", &GameInfo::ShareMetotBaslatildi},
    };
    for (auto& [name, flag] : cleared) flag() = true;
    // Frames pass without a scene change, which shows that the change clears the flags and not the
    // mere passing of a frame.
    frames(2);
    for (auto& [name, flag] : cleared) EXPECT_TRUE(flag()) << name << " stays while its scene stays";

    // This goes through the runtime's request, not the fixture's immediate loadScene(), so the
    // switch happens during the frames that follow.
    rt().loadScene("B");
    frames(2);
    // Asserted because the checks for kept values would also pass if the scene had never changed.
    ASSERT_EQ(sceneName(), "B");
    EXPECT_EQ(GameInfo::SecilenResimNo(), 42);
    EXPECT_EQ(GameInfo::ScrollYPosition(), 123.5f);
    EXPECT_TRUE(GameInfo::internetVar());
    EXPECT_TRUE(GameInfo::MainMenuEkranKilitli());
    for (auto& [name, flag] : cleared) EXPECT_FALSE(flag()) << name;
}

// Clearing the popup flags on a scene change touches the record, but must not fill it early:
// initialisation takes values from the clock and writes stored settings. Two loads are needed so
// that a scene is actually left.
TEST_F(CoreTest, ASceneChangeBeforeTheRecordsFirstUseDoesNotInitialiseIt) {
    start();
    writeScene("A", R"({"objects": [{"name": "X"}]})");
    writeScene("B", R"({"objects": [{"name": "Y"}]})");
    loadScene("A");
    loadScene("B");
    EXPECT_FALSE(GameInfo::initialised());
}

TEST_F(CoreTest, DumpShowsReferencesAsSetOrEmptyAndDoesNotInitialise) {
    start();
    nlohmann::json before;
    core::describeGameInfo(before);
    EXPECT_EQ(before["initialised"], false);
    // Step 8 of initialisation stores this key, so its absence shows that none of that work ran.
    EXPECT_FALSE(settings().hasKey("DMS")) << "dumping must not write stored settings";

    writeScene("A", R"({"objects": [{"name": "Listener"}]})");
    loadScene("A");
    // The write goes through an accessor, so the record is initialised from here on. What it holds
    // is a reference to the scene object, which can outlive the object.
    GameInfo::AdLoadedStatus() = rt().find("Listener")->ref();
    GameInfo::banner_expireTime() = engine::DateTime::parse("2026-03-31T10:06:40");
    nlohmann::json d;
    core::describeGameInfo(d);
    EXPECT_EQ(d["AdLoadedStatus"], true);
    EXPECT_EQ(d["banner_expireTime"], "2026-03-31T10:06:40");
    rt().destroy(*rt().find("Listener"));
    // The destroyed object is given a frame to go away before the second dump, which writes into
    // the same json and replaces the earlier true.
    frames(1);
    core::describeGameInfo(d);
    EXPECT_EQ(d["AdLoadedStatus"], false) << "a destroyed object reads empty";
}

TEST_F(CoreTest, PlatformChecksFollowTheEnginesPlatformName) {
    start();
    EXPECT_TRUE(GameInfo::IsAndroidPlatform());
    EXPECT_EQ(GameInfo::CihazTipi(), "android");
    // The platform name is a runtime option, so changing it takes a restart, which also resets the
    // record. CihazTipi is therefore computed anew below and still reads "android".
    start(coretest::kDefaultNow, 1080, 1920, "iOS");
    EXPECT_FALSE(GameInfo::IsAndroidPlatform());
    EXPECT_EQ(GameInfo::CihazTipi(), "android") << "the device type stays android on every platform";
}

}  // namespace
