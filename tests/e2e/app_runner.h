// Runs the headless app binary with a script, as a person would from the
// command line, and reads back what it wrote: exit code, log, dumps and
// screenshots. Each run gets its own fresh folder.
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/devices/pixel_image.h"

namespace e2e {

struct AppRun {
    int exitCode = -1;
    std::string log;                                            // the --log file
    std::string output;                                         // stdout and stderr
    std::filesystem::path dir;                                  // the run's folder (data dir is dir/data)
    nlohmann::json dump(const std::string& name) const;         // dir/NAME.json
    platform::Image screenshot(const std::string& name) const;  // dir/NAME.png
    bool logHas(const std::string& text) const { return log.find(text) != std::string::npos; }
    // How many times the text stands in the log.
    int logCount(const std::string& text) const {
        int n = 0;
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++n;
        return n;
    }
};

class AppRunner {
public:
    // A new folder under the test temp dir; the same folder (and so the same
    // data dir) is reused by every run of this runner, like restarts of the app.
    explicit AppRunner(const std::string& name);
    // Writes the script (with the names dump/screenshot lines use turned into
    // paths in the run folder: "dump start" → dir/start.json,
    // "screenshot home" → dir/home.png) and runs the app with extra options.
    // Unless the options say otherwise, the run is online with an ad network whose
    // loads take an hour of app time (--network on --ad-latency 3600): the machine's
    // own connection does not decide what a test sees, and no ad covers a screen a
    // test walks through, nor logs a failed load.
    AppRun run(const std::string& script, const std::vector<std::string>& options = {});
    // Runs the app with these arguments alone (no script, log or data dir), as
    // `singcolor --version` is run; only exitCode and output are filled in.
    AppRun runWithArguments(const std::vector<std::string>& arguments);
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    int runs_ = 0;
};

}  // namespace e2e
