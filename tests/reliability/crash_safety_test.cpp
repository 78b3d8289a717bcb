// The app killed (SIGKILL) at random moments while it keeps writing the
// stored settings and the save file: after every kill each file is whole
// (it parses and is exactly what the writer writes), holds the values from
// before the run or newer ones (nothing already kept goes missing), no
// damaged copy appears, and the temporaries of a killed writer do not pile up.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/save/save_manager.h"
#include "framework/utilities/utilities.h"
#include "reliability/app_process.h"
#include "reliability/app_scripts.h"

namespace fs = std::filesystem;
using reliability::readFile;

namespace {

// What the files held after a run, to compare the next run's files with.
struct Kept {
    std::set<std::string> settingKeys;
    std::set<std::string> saveSections;
    std::map<std::string, std::set<std::string>> coloredRegions;  // level id -> region ids
};

std::set<std::string> split(const std::string& text, char separator) {
    std::set<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find(separator, start), text.size());
        if (end > start) parts.insert(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Checks one data directory after a kill against what it held before; returns
// what it holds now. Failures name the run.
Kept checkFiles(const fs::path& data, const Kept& before, const std::string& run) {
    Kept now;
    SCOPED_TRACE(run);
    if (auto text = readFile(data / "settings.json")) {
        const auto settings = nlohmann::json::parse(*text, nullptr, false);
        EXPECT_TRUE(settings.is_object()) << "settings.json does not parse:\n" << *text;
        if (settings.is_object()) {
            EXPECT_EQ(settings.dump(2) + "\n", *text) << "settings.json is not one whole write";
            for (const auto& [key, value] : settings.items()) now.settingKeys.insert(key);
            if (settings.contains("DMS")) {
                EXPECT_TRUE(settings["DMS"] == 1 || settings["DMS"] == 2) << *text;
            }
        }
    } else {
        EXPECT_TRUE(before.settingKeys.empty()) << "settings.json went missing";
    }
    for (const auto& key : before.settingKeys) EXPECT_TRUE(now.settingKeys.count(key)) << "setting lost: " << key;

    if (auto text = readFile(data / "save.txt")) {
        const auto plain = Quillon::Utilities::EncryptDecrypt(*text, Quillon::SaveManager::key);
        EXPECT_TRUE(plain) << "save.txt does not unscramble";
        const auto save = nlohmann::ordered_json::parse(plain.value_or(""), nullptr, false);
        EXPECT_TRUE(save.is_object()) << "save.txt does not parse:\n" << plain.value_or("");
        if (save.is_object()) {
            EXPECT_EQ(save.dump(), *plain) << "save.txt is not one whole write";
            for (const auto& [key, value] : save.items()) now.saveSections.insert(key);
            if (save.contains("game_manager") && save["game_manager"].contains("levels"))
                for (const auto& level : save["game_manager"]["levels"])
                    now.coloredRegions[level["key"].get<std::string>()] = split(
                        level["data"]["colored_regions"].get<std::string>(), ';');
        }
    } else {
        EXPECT_TRUE(before.saveSections.empty()) << "save.txt went missing";
    }
    for (const auto& section : before.saveSections)
        EXPECT_TRUE(now.saveSections.count(section)) << "save section lost: " << section;
    for (const auto& [level, regions] : before.coloredRegions)
        for (const auto& region : regions)
            EXPECT_TRUE(now.coloredRegions[level].count(region)) << "level " << level << " lost region " << region;

    EXPECT_TRUE(reliability::namesContaining(data, ".damaged").empty()) << "a kill left a file that reads as damaged";
    // At most the temporaries of the one killed writer; the next start removes them.
    EXPECT_LE(reliability::namesContaining(data, ".tmp-").size(), 2u);
    return now;
}

class CrashSafetyE2E : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("singcolor_crash_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(root_);
    }
    fs::path root_;
};

TEST_F(CrashSafetyE2E, KilledWhileWritingSettingsAndSaveEveryFileIsOldOrNewAndTemporariesDoNotPileUp) {
    // Where the cat's regions and swatches show, from a first run's dump.
    const fs::path probe = root_ / "probe";
    ASSERT_TRUE(reliability::writeScript(probe / "script.txt", reliability::kIntro + reliability::kHomeToCat + "dump " +
                                                                   (probe / "game.json").string() + "\n"));
    const pid_t probing = reliability::startProcess(
        reliability::appCommand(probe / "data", probe / "log.txt", probe / "script.txt"), probe / "out.txt");
    ASSERT_EQ(reliability::waitProcess(probing), 0) << readFile(probe / "out.txt").value_or("");
    const auto game = nlohmann::json::parse(readFile(probe / "game.json").value_or(""), nullptr, false);
    ASSERT_EQ(game.value("coloring", nlohmann::json::object()).value("screen", ""), "game");

    // The settings switches flipped 100 times, then the cat painted with a
    // pause (a save) after every tap. A run to be killed goes on saving long
    // after that, so no run ends before its kill moment however busy the
    // machine is.
    const std::string paint = reliability::paintEveryRegion(game, "pause\nframes 1\nresume\nframes 1\n");
    auto writeRunScript = [&](const fs::path& script, const fs::path& data, bool goOn) {
        auto stored = nlohmann::json::parse(readFile(data / "settings.json").value_or("{}"), nullptr, false);
        if (!stored.is_object()) stored = nlohmann::json::object();
        std::string more;
        for (int i = 0; i < 3000; ++i) more += "pause\nframes 1\nresume\nframes 1\n";
        return reliability::writeScript(script, reliability::kIntro + reliability::kHomeToSoundSettings +
                                                    reliability::flipSettings(25, stored) +
                                                    reliability::kSoundSettingsToHome + reliability::kHomeToCat +
                                                    paint + (goOn ? more : "") + "quit\n");
    };
    const fs::path script = root_ / "script.txt";
    ASSERT_TRUE(writeRunScript(script, root_ / "calibration/data", false));

    // A whole run first: the script works, and how long it takes sets the kill moments.
    const fs::path calibration = root_ / "calibration";
    const auto started = std::chrono::steady_clock::now();
    const pid_t first = reliability::startProcess(
        reliability::appCommand(calibration / "data", calibration / "log.txt", script), root_ / "calibration.out");
    ASSERT_GT(first, 0);
    ASSERT_EQ(reliability::waitProcess(first), 0)
        << readFile(root_ / "calibration.out").value_or("") << readFile(calibration / "log.txt").value_or("");
    const auto wholeRun = std::chrono::steady_clock::now() - started;
    const Kept calibrated = checkFiles(calibration / "data", {}, "calibration");
    ASSERT_TRUE(calibrated.settingKeys.count("DMS")) << "the script did not write the music setting";
    ASSERT_TRUE(calibrated.saveSections.count("game_manager")) << "the script did not write the progress";
    EXPECT_EQ(calibrated.coloredRegions.at("animals_cat").size(), game["coloring"]["regions"].size());
    EXPECT_TRUE(reliability::namesContaining(calibration / "data", ".tmp-").empty());

    // Four data directories killed in parallel, 50 times each, at moments
    // spread evenly over most of a whole run's length (in random order).
    constexpr int kWorkers = 4;
    constexpr int kKillsEach = 50;
    std::vector<std::thread> workers;
    std::vector<int> killed(kWorkers, 0);
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            const fs::path dir = root_ / ("worker" + std::to_string(w));
            std::mt19937 random(1234 + w);
            std::vector<double> moments;
            for (int k = 0; k < kKillsEach; ++k)
                moments.push_back((k + std::uniform_real_distribution<double>(0, 1)(random)) / kKillsEach);
            std::shuffle(moments.begin(), moments.end(), random);
            Kept kept;
            // A run that ended before its kill moment would not count; its moment is tried again.
            for (int k = 0; killed[w] < kKillsEach && k < 2 * kKillsEach; ++k) {
                const std::string run = "worker " + std::to_string(w) + " run " + std::to_string(k);
                writeRunScript(dir / "script.txt", dir / "data", true);
                const pid_t pid = reliability::startProcess(
                    reliability::appCommand(dir / "data", dir / "log.txt", dir / "script.txt"), dir / "out.txt");
                if (pid <= 0) {
                    ADD_FAILURE() << run << ": the app did not start";
                    return;
                }
                std::this_thread::sleep_for(
                    std::chrono::duration_cast<std::chrono::microseconds>(wholeRun * 0.9 * moments[killed[w]]));
                ::kill(pid, SIGKILL);
                const int end = reliability::waitProcess(pid);
                if (end == -SIGKILL) {
                    ++killed[w];
                } else {
                    EXPECT_EQ(end, 0) << run << "\n" << readFile(dir / "out.txt").value_or("");
                }
                kept = checkFiles(dir / "data", kept, run);
            }
            // A last run that ends by itself clears what the kills left.
            writeRunScript(dir / "script.txt", dir / "data", false);
            const pid_t last = reliability::startProcess(
                reliability::appCommand(dir / "data", dir / "log.txt", dir / "script.txt"), dir / "out.txt");
            EXPECT_EQ(reliability::waitProcess(last), 0) << readFile(dir / "out.txt").value_or("");
            checkFiles(dir / "data", kept, "worker " + std::to_string(w) + " last run");
            EXPECT_TRUE(reliability::namesContaining(dir / "data", ".tmp-").empty());
        });
    }
    for (auto& t : workers) t.join();
    for (int w = 0; w < kWorkers; ++w) EXPECT_EQ(killed[w], kKillsEach) << "worker " << w;
}

}  // namespace
