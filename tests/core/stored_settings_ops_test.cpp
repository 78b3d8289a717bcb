// The stored settings of the sound test: what a fresh install and a second
// start leave behind, every read and write operation, the element rule of the
// video-unlock record, the toggles and their log lines.
#include <functional>

#include "core/core_fixture.h"
#include "core/stored_setting_keys.h"

namespace {

using core::GameInfo;
using coretest::CoreTest;

// What the file on disk holds: writes are followed by a save.
class StoredSettingsOps : public CoreTest {
protected:
    // Opens the directory afresh on each call, so it sees only what has been saved. A value set
    // through settings() without a save does not show up here.
    engine::StoredSettings onDisk() { return engine::StoredSettings(dir_ / "data"); }
};

TEST_F(StoredSettingsOps, FreshInstallWritesTheDefaultRecordsAndMirrors) {
    start();
    // Asking for the instance is what triggers the first-run work; the test itself writes no
    // record.
    core::GlobalVariable::Instance();
    auto disk = onDisk();
    // The default -9 is a value no record holds, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(disk.getInt("DMS", -9), 1);
    EXPECT_EQ(disk.getInt("DLS", -9), 0);
    EXPECT_EQ(disk.getInt("DRU", -9), 0);
    // The count and the unlock record are not created on a fresh install; they appear with their
    // first write.
    EXPECT_FALSE(disk.hasKey("DRB"));
    EXPECT_FALSE(disk.hasKey("DORK"));
    EXPECT_EQ(GameInfo::MusicOpenCloseBilgisi(), 1);
    // The record holds 0 while the mirror holds 2. Both mean that long sound is on, so the two
    // numbers must not be compared directly.
    EXPECT_EQ(GameInfo::LongSoundOpenCloseBilgisi(), 2);
    EXPECT_EQ(GameInfo::PuanlamaYapildiBilgisi(), 0);
    EXPECT_TRUE(logged("Music Açık-Kapalı:1"));
    EXPECT_TRUE(logged("Long Sound Acikk-Kapali:0"));
}

TEST_F(StoredSettingsOps, SecondStartReadsTheStoredValues) {
    start();
    core::GlobalVariable::Instance();
    // The data directory is kept, so this start finds the records written by the first one.
    start();  // a new process on the same device
    // Without this the first start's line would still be in the log and the last check would fail.
    logLines.clear();
    core::GlobalVariable::Instance();
    EXPECT_EQ(GameInfo::MusicOpenCloseBilgisi(), 1);
    EXPECT_EQ(GameInfo::LongSoundOpenCloseBilgisi(), 0) << "0 means long sound on, like 2";
    EXPECT_FALSE(logged("Music Açık-Kapalı:1")) << "an existing record is not written again";
}

TEST_F(StoredSettingsOps, TogglesStoreAndLogEachValue) {
    start();
    // A fresh record holds 1, so the first toggle gives 2 and the second goes back to 1.
    GameInfo::MusicOpenCloseKaydiOlustur(true);
    GameInfo::MusicOpenCloseKaydiOlustur(true);
    EXPECT_TRUE(logged("Music Açık-Kapalı:2"));
    EXPECT_EQ(loggedCount("Music Açık-Kapalı:1"), 2) << "the first read's default, then the second toggle";
    EXPECT_EQ(onDisk().getInt("DMS"), 1);
    EXPECT_EQ(GameInfo::CihazdanMusicOpenCloseBilgisiAl(), 1);

    GameInfo::LongSoundOpenCloseKaydiOlustur(true);  // mirror 2 -> 1 (off)
    EXPECT_TRUE(logged("Long Sound Acikk-Kapali:1"));
    EXPECT_EQ(onDisk().getInt("DLS"), 1);
    EXPECT_EQ(GameInfo::CihazdanLongSoundBilgisiAl(), 1);
    // With false the current mirror, 1, is written again, so the record keeps its value.
    GameInfo::LongSoundOpenCloseKaydiOlustur(false);  // stores without changing
    EXPECT_EQ(onDisk().getInt("DLS"), 1);
}

TEST_F(StoredSettingsOps, ReadsDoNotSetTheMirrors) {
    start();
    // The mirror has to be filled from the default 1 before the record changes; otherwise the
    // first use could pick up the 2 and the two values would not differ.
    GameInfo::ensureInitialised();
    settings().setInt("DMS", 2);
    EXPECT_EQ(GameInfo::CihazdanMusicOpenCloseBilgisiAl(), 2);
    EXPECT_EQ(GameInfo::MusicOpenCloseBilgisi(), 1);
}

// One row of the table below: an operation, the state it starts from, and what the record and the
// mirror must hold afterwards.
struct Op {
    const char* name;
    // Runs after ensureInitialised, so the values it puts into the mirrors are not overwritten by
    // the first read.
    std::function<void()> setUp;  // on an initialised record
    std::function<void()> run;
    const char* key;
    int stored;       // expected int under the key afterwards, on disk
    int mirrorAfter;  // expected mirror afterwards
    // A function and not a value, because the mirror has to be read after the operation has run.
    std::function<int()> mirror;
};

TEST_F(StoredSettingsOps, EachOperationWritesItsKeyAndSaves) {
    // Worked values: the count goes from 2 to 3 when raised, and from 0 to -1 when lowered, as
    // there is no floor at zero. The music toggle goes from 1 to 2, the long sound toggle from 2
    // to 1.
    const std::vector<Op> ops = {
        {"CihazaPuanlamaYapilmaKaydiOlustur", [] { GameInfo::PuanlamaYapildiBilgisi() = 1; },
         [] { GameInfo::CihazaPuanlamaYapilmaKaydiOlustur(); }, "DRU", 1, 1,
         [] { return GameInfo::PuanlamaYapildiBilgisi(); }},
        {"CihazaPuanlamaKaydiOlustur", [] {}, [] { GameInfo::CihazaPuanlamaKaydiOlustur(); }, "DRU", 1, 1,
         [] { return GameInfo::PuanlamaYapildiBilgisi(); }},
        {"CihazdanPuanlamaYapilmaBilgisiAl (missing)", [] {}, [] { GameInfo::CihazdanPuanlamaYapilmaBilgisiAl(); },
         "DRU", 0, 0, [] { return GameInfo::PuanlamaYapildiBilgisi(); }},
        {"CihazdanPuanlamaYapilmaBilgisiAl (stored)",
         [] {
             // The record is changed behind the mirror's back, which still holds 0, so a mirror of
             // 1 afterwards shows that this read does fill it. The save makes the value visible to
             // onDisk().
             engine::Runtime::current().settings().setInt("DRU", 1);
             engine::Runtime::current().settings().save();
         },
         [] { GameInfo::CihazdanPuanlamaYapilmaBilgisiAl(); }, "DRU", 1, 1,
         [] { return GameInfo::PuanlamaYapildiBilgisi(); }},
        {"CihazaResimBitirmeAdediKayitEt", [] { GameInfo::ResimBitirmeAdedi() = 5; },
         [] { GameInfo::CihazaResimBitirmeAdediKayitEt(); }, "DRB", 5, 5, [] { return GameInfo::ResimBitirmeAdedi(); }},
        {"ResimBitirmeAdediArttir", [] { GameInfo::ResimBitirmeAdedi() = 2; },
         [] { GameInfo::ResimBitirmeAdediArttir(); }, "DRB", 3, 3, [] { return GameInfo::ResimBitirmeAdedi(); }},
        {"ResimBitirmeAdediAzalt from 0", [] {}, [] { GameInfo::ResimBitirmeAdediAzalt(); }, "DRB", -1, -1,
         [] { return GameInfo::ResimBitirmeAdedi(); }},
        {"MusicOpenCloseKaydiOlustur(true)", [] {}, [] { GameInfo::MusicOpenCloseKaydiOlustur(true); }, "DMS", 2, 2,
         [] { return GameInfo::MusicOpenCloseBilgisi(); }},
        {"LongSoundOpenCloseKaydiOlustur(true)", [] {}, [] { GameInfo::LongSoundOpenCloseKaydiOlustur(true); }, "DLS",
         1, 1, [] { return GameInfo::LongSoundOpenCloseBilgisi(); }},
    };
    for (const Op& op : ops) {
        // The app is stopped before its data directory is removed and started again after, so
        // every operation begins from a fresh install and no row depends on the one before.
        stop();
        std::filesystem::remove_all(dir_ / "data");
        start();
        GameInfo::ensureInitialised();
        op.setUp();
        op.run();
        auto disk = onDisk();
        // An assertion, because the value checks below say little if the key is missing. The
        // default -99 differs from every expected value, including the -1 of the lowered count.
        ASSERT_TRUE(disk.hasKey(op.key)) << op.name;
        EXPECT_EQ(disk.getInt(op.key, -99), op.stored) << op.name;
        EXPECT_EQ(op.mirror(), op.mirrorAfter) << op.name;
    }
}

TEST_F(StoredSettingsOps, ReadsOfMissingKeysGiveZero) {
    start();
    EXPECT_EQ(GameInfo::CihazdanRateUsKaydiAl(), 0);
    EXPECT_EQ(GameInfo::ResimBitirmeAdediAl(), 0);
    // Set without a save: the reads below return the current stored settings, not a value
    // remembered from the first calls.
    settings().setInt("DRU", 1);
    settings().setInt("DRB", 9);
    EXPECT_EQ(GameInfo::CihazdanRateUsKaydiAl(), 1);
    EXPECT_EQ(GameInfo::ResimBitirmeAdediAl(), 9);
}

TEST_F(StoredSettingsOps, StartUpReadCopiesRatingAndStartsTheCountAtZero) {
    start();
    settings().setInt("DRU", 1);
    settings().setInt("DRB", 7);
    // The two records are treated differently: the rating is copied into its mirror, but the
    // count's mirror becomes 0 although 7 is stored.
    GameInfo::CihazdanKayitliBilgileriAl();
    EXPECT_EQ(GameInfo::PuanlamaYapildiBilgisi(), 1);
    EXPECT_EQ(GameInfo::ResimBitirmeAdedi(), 0);
    EXPECT_EQ(settings().getInt("DRB"), 7) << "kept until the count first changes";
    // The raise works on the mirror, 0 + 1, and stores the result, so the old 7 is replaced by 1
    // and not by 8.
    GameInfo::ResimBitirmeAdediArttir();
    EXPECT_EQ(onDisk().getInt("DRB"), 1);
}

TEST_F(StoredSettingsOps, VersionMarkerMinusOneRecreatesTheRecords) {
    start();
    settings().setInt("DRU", 1);
    settings().setInt("DRB", 7);
    // The marker has to be set before the read, which is where it is looked at.
    GameInfo::UygulamaVersiyonu() = -1;
    GameInfo::CihazdanKayitliBilgileriAl();
    auto disk = onDisk();
    // The default "x" tells a stored empty text from a missing key.
    EXPECT_EQ(disk.getString("DRU", "x"), "") << "the rating record becomes the empty text";
    // The 7 was set above without a save, so finding it on disk shows that the records were
    // written and saved.
    EXPECT_EQ(disk.getInt("DRB", -1), 7) << "the count read just before is written back";
    EXPECT_EQ(GameInfo::ResimBitirmeAdedi(), 0);
}

TEST(UnlockRecordElements, MatchWholeElementsOnly) {
    struct Case {
        const char* record;
        const char* element;
        bool held;
    };
    // An element is the whole text up to an &. So "1" is not found in "11&" or "21&", though the
    // character is there, and "11" is not found in "1&".
    const Case cases[] = {
        {"11&", "11", true},   {"11&", "1", false}, {"1&11&", "1", true}, {"1&11&", "11", true}, {"12&3&", "3", true},
        {"12&3&", "2", false}, {"", "1", false},    {"5", "5", false},  // text after the last & is no element
        {"21&", "1", false},   {"1&", "11", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::hasUnlockElement(c.record, c.element), c.held) << c.record << " / " << c.element;
}

TEST_F(StoredSettingsOps, VideoUnlocksAreRecordedNewestFirstAndOnce) {
    start();
    // The key can be passed as text, or left out, in which case the number in SecilenResimNo is
    // used, as below.
    GameInfo::CihazaOdulluReklamIzlendiKayitOlustur("11");
    EXPECT_EQ(onDisk().getString("DORK"), "11&");
    EXPECT_TRUE(GameInfo::CihazdaResimIcinOdulluReklamIzlendiKaydiVarmi(11));
    EXPECT_FALSE(GameInfo::CihazdaResimIcinOdulluReklamIzlendiKaydiVarmi(1));

    GameInfo::SecilenResimNo() = 1;
    // The new element goes in front: "1&" before "11&" gives "1&11&".
    GameInfo::CihazaOdulluReklamIzlendiKayitOlustur();
    EXPECT_EQ(onDisk().getString("DORK"), "1&11&");
    EXPECT_TRUE(GameInfo::CihazdaResimIcinOdulluReklamIzlendiKaydiVarmi(1));

    // Both forms are tried with an element already held. The 11 also stays in second place; it is
    // not moved to the front.
    GameInfo::CihazaOdulluReklamIzlendiKayitOlustur("11");
    GameInfo::CihazaOdulluReklamIzlendiKayitOlustur();
    EXPECT_EQ(onDisk().getString("DORK"), "1&11&") << "duplicates leave the record unchanged";
}

TEST_F(StoredSettingsOps, AnUnlockKeyThatIsNoNumberIsRefused) {
    start();
    // Stored as it is, this would read as the two elements 3 and 4, which is why the last check
    // asks for 4.
    GameInfo::CihazaOdulluReklamIzlendiKayitOlustur("3&4");
    GameInfo::CihazaOdulluReklamIzlendiKayitOlustur("");
    // Nothing is written for a refused key, not even an empty record.
    EXPECT_FALSE(settings().hasKey("DORK"));
    EXPECT_FALSE(GameInfo::CihazdaResimIcinOdulluReklamIzlendiKaydiVarmi(4));
}

}  // namespace
