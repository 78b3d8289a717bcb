// Two copies of the app on one data folder: the second one started while the
// first runs exits at once with a message and writes nothing, so the first
// one's progress and settings stay as it wrote them; once the first is
// killed, the next start runs normally.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "reliability/app_process.h"
#include "reliability/app_scripts.h"

namespace fs = std::filesystem;
using reliability::readFile;

namespace {

// Every file of the data folder (below it too) with its bytes.
std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec))
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = readFile(e.path()).value_or("");
    return files;
}

// Waits, without a clock, until the app has written `path` (true) or has
// ended without writing it (false, the process reaped). A busy machine only
// makes the wait longer.
bool waitForFileOrExit(const fs::path& path, pid_t pid) {
    while (!fs::exists(path)) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(TwoInstancesE2E, TheSecondAppOnOneDataFolderExitsWithAMessageAndWritesNothing) {
    const fs::path root = fs::temp_directory_path() / ("singcolor_two_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path data = root / "data";
    // The first one writes its settings and a save and says so by a dump. The
    // test then stops it (SIGSTOP): it keeps its lock on the folder and runs
    // no further frame, however fast this machine is, so the long tail of its
    // script only has to outlast the moment between the dump and the stop.
    ASSERT_TRUE(reliability::writeScript(root / "first.txt",
                                         reliability::kIntro + reliability::kHomeToSoundSettings +
                                             reliability::flipSettings(1, nlohmann::json::object()) +
                                             reliability::kSoundSettingsToHome + "pause\nframes 1\nresume\ndump " +
                                             (root / "ready.json").string() + "\nseconds 3600\n"));
    const pid_t first = reliability::startProcess(reliability::appCommand(data, root / "first.log", root / "first.txt"),
                                                  root / "first.out");
    ASSERT_GT(first, 0);
    if (!waitForFileOrExit(root / "ready.json", first)) FAIL() << readFile(root / "first.out").value_or("");
    ASSERT_EQ(::kill(first, SIGSTOP), 0);
    const auto before = filesOf(data);
    ASSERT_TRUE(before.count("settings.json")) << readFile(root / "first.log").value_or("");

    // A second one that would switch the music over and save.
    const auto stored = nlohmann::json::parse(before.at("settings.json"), nullptr, false);
    const bool musicOn = stored.value("DMS", 1) != 2;
    ASSERT_TRUE(reliability::writeScript(root / "second.txt", reliability::kIntro + reliability::kHomeToSoundSettings +
                                                                  "click " + (musicOn ? "MusicOn" : "MusicOf") +
                                                                  "\nframes 1\n" + reliability::kSoundSettingsToHome +
                                                                  "pause\nframes 1\nquit\n"));
    const pid_t second = reliability::startProcess(
        reliability::appCommand(data, root / "second.log", root / "second.txt"), root / "second.out");
    ASSERT_GT(second, 0);
    const int secondExit = reliability::waitProcess(second);
    const std::string said = readFile(root / "second.out").value_or("");
    EXPECT_NE(secondExit, 0) << said;
    EXPECT_NE(said.find("in use by another"), std::string::npos) << said;
    EXPECT_NE(said.find(data.string()), std::string::npos) << said;
    EXPECT_EQ(filesOf(data), before) << "the second one changed the first one's files";

    // Killed (a stopped process takes SIGKILL too), the first one leaves the folder free for the next start.
    ::kill(first, SIGKILL);
    EXPECT_EQ(reliability::waitProcess(first), -SIGKILL);
    const pid_t third = reliability::startProcess(
        reliability::appCommand(data, root / "third.log", root / "second.txt"), root / "third.out");
    EXPECT_EQ(reliability::waitProcess(third), 0) << readFile(root / "third.out").value_or("");
    if (!HasFailure()) fs::remove_all(root);
}

}  // namespace
