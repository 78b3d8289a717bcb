/*
 * Turns a test script into files and one shell command, runs the app, and gathers what it left
 * behind. Exit code, log and output are read as soon as a run ends, while dumps and screenshots
 * are read from disk only when asked for. Runs of one AppRunner share a folder, so a later run
 * that writes the same dump name replaces what an earlier AppRun would return.
 */
#include "e2e/app_runner.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace e2e {
namespace {

// A file that cannot be opened reads as empty text, the same as an empty file.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Inside single quotes the shell expands nothing, so only the quote itself needs care: it's
// becomes 'it'\''s'.
std::string quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

std::string appBinary() { return quote(std::string(SC_BIN_DIR) + "/singcolor"); }

// Runs the shell command with stdout and stderr into outFile; the exit code.
int runInto(std::string cmd, const std::filesystem::path& outFile) {
    // The order matters: stdout goes to the file first, then stderr is pointed at the same place.
    cmd += " > " + quote(outFile.string()) + " 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

nlohmann::json AppRun::dump(const std::string& name) const {
    std::string text = readAll(dir / (name + ".json"));
    if (text.empty()) return nullptr;
    // With exceptions off, malformed JSON gives a discarded value; like the null above, it fails
    // is_object().
    return nlohmann::json::parse(text, nullptr, false);
}

platform::Image AppRun::screenshot(const std::string& name) const {
    platform::Image image;
    std::string file = (dir / (name + ".png")).string();
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row because pitch, the bytes from one row to the next, may exceed width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
    SDL_FreeSurface(rgba);
    return image;
}

AppRunner::AppRunner(const std::string& name) {
    dir_ = std::filesystem::temp_directory_path() / ("singcolor_e2e_" + name + "_" + std::to_string(::getpid()));
    // Clears leftovers of an earlier process that had the same pid.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

AppRun AppRunner::run(const std::string& script, const std::vector<std::string>& options) {
    ++runs_;
    AppRun r;
    r.dir = dir_;
    // Short names in dump/screenshot lines become files of the run folder.
    std::istringstream in(script);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        for (const char* word : {"dump ", "screenshot "}) {
            std::size_t n = std::strlen(word);
            // A rewritten line holds a slash, so the second prefix cannot change it again.
            if (line.rfind(word, 0) == 0 && line.find('/') == std::string::npos) {
                std::string arg = line.substr(n);
                line = word + (dir_ / (arg + (word[0] == 'd' ? ".json" : ".png"))).string();
            }
        }
        out << line << "\n";
    }
    std::filesystem::path scriptFile = dir_ / ("script" + std::to_string(runs_) + ".txt");
    std::filesystem::path logFile = dir_ / ("log" + std::to_string(runs_) + ".txt");
    std::filesystem::path outFile = dir_ / ("out" + std::to_string(runs_) + ".txt");
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the app starts.
    std::ofstream(scriptFile) << out.str();
    std::string cmd = appBinary() + " --headless --fixed-step --data-dir " + quote((dir_ / "data").string()) +
                      " --log " + quote(logFile.string()) + " --script " + quote(scriptFile.string());
    auto given = [&](const char* option) { return std::find(options.begin(), options.end(), option) != options.end(); };
    if (!given("--network")) cmd += " --network on";
    if (!given("--ads") && !given("--ad-latency")) cmd += " --ad-latency 3600";
    // The caller's options come last, so a repeated one such as --backend can override the
    // --headless above.
    for (auto& o : options) cmd += " " + quote(o);
    r.exitCode = runInto(cmd, outFile);
    r.log = readAll(logFile);
    r.output = readAll(outFile);
    return r;
}

AppRun AppRunner::runWithArguments(const std::vector<std::string>& arguments) {
    ++runs_;
    AppRun r;
    r.dir = dir_;
    std::string cmd = appBinary();
    for (auto& a : arguments) cmd += " " + quote(a);
    std::filesystem::path outFile = dir_ / ("out" + std::to_string(runs_) + ".txt");
    r.exitCode = runInto(cmd, outFile);
    r.output = readAll(outFile);
    return r;
}

}  // namespace e2e
