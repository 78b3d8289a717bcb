// A fixed-step run is repeatable on a busy machine: the same script, once on
// two idle cores and once on the same two cores shared with threads that spin
// the whole time, gives the same dumps, log and screenshots. The script looks
// while background work is under way: a level file being read and parsed, the
// library's thumbnails and pictures decoding, a photo import and its progress.
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "coloring/my_photos/photo_import_worker.h"
#include "e2e/app_runner.h"
#include "e2e/coloring_script.h"
#include "e2e/fixture_photo.h"

namespace {

// The first two processors this process may run on (one when it has only one).
cpu_set_t twoCores() {
    cpu_set_t allowed, chosen;
    CPU_ZERO(&chosen);
    sched_getaffinity(0, sizeof allowed, &allowed);
    int taken = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    return chosen;
}

// Runs `body` with this thread (and so the app it starts) on the two cores;
// with `busy`, four threads spin on the same cores meanwhile, so the app and
// its background threads get about a third of them.
template <class Body>
void onTwoCores(bool busy, Body body) {
    cpu_set_t before;
    sched_getaffinity(0, sizeof before, &before);
    cpu_set_t cores = twoCores();
    ASSERT_EQ(sched_setaffinity(0, sizeof cores, &cores), 0);
    std::atomic<bool> spin{busy};
    std::vector<std::thread> spinners;
    if (busy)
        for (int i = 0; i < 4; ++i)  // threads inherit the cores of the thread that starts them
            spinners.emplace_back([&spin] {
                volatile std::uint64_t n = 0;
                while (spin.load(std::memory_order_relaxed)) n = n + 1;
            });
    body();
    spin = false;
    for (auto& t : spinners) t.join();
    sched_setaffinity(0, sizeof before, &before);
}

// What a run wrote, with its own folder's path and the wall-clock figures
// (start-up time) and what the OS reports of the process (memory, open
// files) taken out: everything else must match.
struct Outcome {
    std::vector<std::string> dumps;
    std::string log;
    std::vector<std::vector<std::uint8_t>> screenshots;
};

std::string withoutFolder(std::string text, const std::string& folder) {
    for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
        text.replace(at, folder.size(), "<run>");
    return text;
}

Outcome outcomeOf(const e2e::AppRun& run, const std::vector<std::string>& dumps,
                  const std::vector<std::string>& screenshots) {
    Outcome o;
    const std::string folder = run.dir.string();
    for (const auto& name : dumps) {
        nlohmann::json d = run.dump(name);
        if (d.contains("process")) {
            d["process"].erase("residentBytes");  // what the OS reports of the process
            d["process"].erase("openFiles");
        }
        o.dumps.push_back(withoutFolder(d.dump(1), folder));
    }
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);)
        if (line.find("ms after start") == std::string::npos) o.log += withoutFolder(line, folder) + "\n";
    for (const auto& name : screenshots) {
        std::ifstream in(run.dir / (name + ".png"), std::ios::binary);
        o.screenshots.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return o;
}

// Empty when the texts match; otherwise their first differing line, with
// its number, from each.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream ia(a), ib(b);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(ia, la));
        const bool moreB = static_cast<bool>(std::getline(ib, lb));
        if (!moreA && !moreB) return {};
        if (moreA != moreB || la != lb)
            return "line " + std::to_string(line) + ": idle '" + (moreA ? la : "<end>") + "', busy '" +
                   (moreB ? lb : "<end>") + "'";
    }
}

TEST(RepeatableRunE2E, TheSameScriptGivesTheSameRunOnABusyMachineAsOnAnIdleOne) {
    const std::string untilImported = "seconds " +
                                      std::to_string(coloring::PhotoImportWorker::kScheduledSeconds + 0.1) + "\n";
    // Each dump or screenshot is taken a frame or a few after work was queued.
    const std::string script =
        e2e::kToCategory +
        "dump category\ntap 280 560\nframes 1\ndump opening\nframes 1\n"
        "dump parsing\nseconds 1.5\ndump game\nscreenshot game\n"
        "click BackButton\nseconds 1\ndump back\nclick AddPhoto\nseconds 0.5\nclick PhotoDetailMedium\n"
        "frames 2\ndump import_start\n"
        "seconds 1\ndump import_half\nscreenshot import_half\n" +
        untilImported + "dump imported\nscreenshot imported\n";
    const std::vector<std::string> dumps = {"category", "opening",      "parsing",     "game",
                                            "back",     "import_start", "import_half", "imported"};
    const std::vector<std::string> screenshots = {"game", "import_half", "imported"};

    auto runOnce = [&](const std::string& name, bool busy) {
        e2e::AppRunner runner(name);
        const auto photo = runner.dir() / "photo.png";
        e2e::writeFixturePhoto(photo);
        e2e::AppRun run;
        onTwoCores(busy, [&] {
            run = runner.run(script, {"--pick-image", photo.string(), "--now", "2026-06-01T10:00:00"});
        });
        EXPECT_EQ(run.exitCode, 0) << name << ": " << run.output;
        EXPECT_FALSE(run.logHas("E ")) << name << ": " << run.log;
        return outcomeOf(run, dumps, screenshots);
    };
    const Outcome idle = runOnce("repeatable_idle", false);
    const Outcome busy = runOnce("repeatable_busy", true);

    EXPECT_NE(idle.dumps[5].find("\"importing\": true"), std::string::npos) << "the import is under way";
    for (std::size_t i = 0; i < dumps.size(); ++i)
        EXPECT_EQ(firstDifference(idle.dumps[i], busy.dumps[i]), "") << "dump " << dumps[i];
    EXPECT_EQ(firstDifference(idle.log, busy.log), "") << "the log";
    for (std::size_t i = 0; i < screenshots.size(); ++i) {
        EXPECT_FALSE(idle.screenshots[i].empty()) << screenshots[i];
        EXPECT_TRUE(idle.screenshots[i] == busy.screenshots[i]) << "screenshot " << screenshots[i];
    }
}

}  // namespace
