#include "engine/automation/app_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/input_limits.h"

namespace engine {

std::string AppOptions::usage() {
    std::string backends;
    for (const auto& b : platform::backends()) {
        std::string name(b.name);
        name.resize(std::max<std::size_t>(name.size() + 1, 10), ' ');
        backends += "                            " + name + std::string(b.summary) + " (" +
                    std::to_string(b.defaultWidth) + "x" + std::to_string(b.defaultHeight) + ")\n";
    }
    return "Usage: singcolor [options]\n"
           "  --backend NAME          where the app runs (default desktop):\n" +
           backends +
           "  --headless              short for --backend headless\n"
           "  --size WxH              screen size in pixels (default: the backend's, above)\n"
           "  --data-dir DIR          persistent data directory (stored settings, save file, screenshots)\n"
           "  --fixed-step            every frame advances time by exactly 1 / target frame rate; nothing sleeps;\n"
           "                          background work arrives at frames fixed by app time (repeatable runs)\n"
           "  --full-redraw           draw every frame whole (headless draws only what changed)\n"
           "  --now YYYY-MM-DDTHH:MM:SS  local date-time at start (then advancing with the app's clock)\n"
           "  --network on|off        override network reachability\n"
           "  --ads fill|nofill|slow  whether the test ad network fills its loads (default fill)\n"
           "  --ad-latency SECONDS    how long a test ad load takes, in app time (default 0.5)\n"
           "  --scene NAME            first scene (default YeniAcilisEkran)\n"
           "  --log FILE              write every log line to FILE, prefixed I, W or E\n"
           "  --script FILE           run the automation script, then quit\n"
           "  --seed N                seed of the random numbers\n"
           "  --platform NAME         platform the app is told it runs on (default Android)\n"
           "  --resources DIR         an extra resource folder, searched first\n"
           "  --pick-image FILE       the picture the image picker returns, instead of asking\n"
           "  --help                  this list\n"
           "Script lines: frames N | seconds S | tap X Y | down ID X Y | move ID X Y | up ID X Y | wheel X Y STEPS |\n"
           "  click NAME | back | pause | resume | network on|off | ads fill|nofill | lowmemory |\n"
           "  screenshot PATH | dump PATH | quit   (# starts a comment)\n";
}

bool AppOptions::parse(int argc, const char* const* argv, AppOptions& out, std::string& error) {
    auto value = [&](int& i, const char* name) -> const char* {
        if (i + 1 >= argc) {
            error = std::string(name) + " needs a value";
            return nullptr;
        }
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = nullptr;
        if (a == "--headless") out.backend = "headless";
        else if (a == "--fixed-step") out.fixedStep = true;
        else if (a == "--full-redraw") out.fullRedraw = true;
        else if (a == "--help" || a == "-h") out.help = true;
        else if (a == "--size") {
            if (!(v = value(i, "--size"))) return false;
            int w = 0, h = 0;
            char x = 0, tail = 0;
            if (std::sscanf(v, "%d%c%d%c", &w, &x, &h, &tail) != 3 || (x != 'x' && x != 'X') || w <= 0 || h <= 0) {
                error = "--size expects WxH, e.g. 1080x1920 (got '" + std::string(v) + "')";
                return false;
            }
            if (std::max(w, h) > limits::kScreenSide.value) {
                error = "--size " + std::string(v) + ": " +
                        limits::limitMessage(limits::kScreenSide, "a side", std::max(w, h));
                return false;
            }
            if (std::int64_t(w) * h > limits::kScreenPixels.value) {
                error = "--size " + std::string(v) + ": " +
                        limits::limitMessage(limits::kScreenPixels, "the screen", std::int64_t(w) * h);
                return false;
            }
            out.width = w;
            out.height = h;
        } else if (a == "--backend") {
            if (!(v = value(i, "--backend"))) return false;
            out.backend = v;
        } else if (a == "--data-dir") {
            if (!(v = value(i, "--data-dir"))) return false;
            if (!*v) {
                error = "--data-dir needs a directory name (got an empty one)";
                return false;
            }
            out.dataDir = v;
        } else if (a == "--now") {
            if (!(v = value(i, "--now"))) return false;
            out.now = DateTime::parse(v);
            if (!out.now) {
                error = "--now expects YYYY-MM-DDTHH:MM:SS (got '" + std::string(v) + "')";
                return false;
            }
        } else if (a == "--network") {
            if (!(v = value(i, "--network"))) return false;
            if (std::strcmp(v, "on") == 0) out.network = true;
            else if (std::strcmp(v, "off") == 0) out.network = false;
            else {
                error = "--network expects on or off (got '" + std::string(v) + "')";
                return false;
            }
        } else if (a == "--ads") {
            if (!(v = value(i, "--ads"))) return false;
            out.adFill = platform::parseAdFill(v);
            if (!out.adFill) {
                error = "--ads expects fill, nofill or slow (got '" + std::string(v) + "')";
                return false;
            }
        } else if (a == "--ad-latency") {
            if (!(v = value(i, "--ad-latency"))) return false;
            char* end = nullptr;
            double seconds = std::strtod(v, &end);
            if (end == v || *end || !std::isfinite(seconds) || seconds < 0 || seconds > 3600) {
                error = "--ad-latency expects seconds from 0 to 3600 (got '" + std::string(v) + "')";
                return false;
            }
            out.adLatency = seconds;
        } else if (a == "--scene") {
            if (!(v = value(i, "--scene"))) return false;
            out.scene = v;
        } else if (a == "--log") {
            if (!(v = value(i, "--log"))) return false;
            out.logFile = v;
        } else if (a == "--script") {
            if (!(v = value(i, "--script"))) return false;
            out.script = v;
        } else if (a == "--seed") {
            if (!(v = value(i, "--seed"))) return false;
            std::uint64_t s = 0;
            auto [p, ec] = std::from_chars(v, v + std::strlen(v), s);
            if (ec != std::errc() || *p) {
                error = "--seed expects a whole number (got '" + std::string(v) + "')";
                return false;
            }
            out.seed = s;
        } else if (a == "--platform") {
            if (!(v = value(i, "--platform"))) return false;
            out.platform = v;
        } else if (a == "--resources") {
            if (!(v = value(i, "--resources"))) return false;
            std::error_code ec;
            if (!*v || !std::filesystem::is_directory(v, ec)) {
                error = "--resources expects an existing folder (got '" + std::string(v) + "')";
                return false;
            }
            out.resourceDirs.push_back(v);
        } else if (a == "--pick-image") {
            if (!(v = value(i, "--pick-image"))) return false;
            out.pickImage = v;
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return false;
        }
    }
    return true;
}

platform::BackendOptions AppOptions::backendOptions(const platform::BackendEntry& backend) const {
    platform::BackendOptions o;
    o.width = width.value_or(backend.defaultWidth);
    o.height = height.value_or(backend.defaultHeight);
    o.retainFrames = !fullRedraw;
    return o;
}

}  // namespace engine
