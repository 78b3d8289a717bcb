// Start-up benchmark: the time from starting the headless app to its first frame on
// screen, for the home screen, the character list and the play screen, printed as
// multiples of the same time for a bare SDL program that opens the same window and
// shows one frame (bench_bare_window, built with the benchmarks). Each is the median
// of several runs, measured side by side in this run. The app marks its first frame
// with the log line "first frame shown ... ms after start"; the time to quit is not
// counted.
//
//   bench_startup [RUNS]        (default 9)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Target {
    const char* label;
    std::vector<std::string> args;  // after the program
};

// Seconds from spawning `argv` to the first output line that contains "first frame
// shown"; negative when the program fails or never shows a frame.
double timeToFirstFrame(const std::vector<std::string>& argv) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const auto began = Clock::now();
    int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    double seconds = -1;
    if (spawned == 0) {
        std::string pending;
        char buffer[4096];
        for (ssize_t n; seconds < 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
            pending.append(buffer, static_cast<size_t>(n));
            if (pending.find("first frame shown") != std::string::npos)
                seconds = std::chrono::duration<double>(Clock::now() - began).count();
        }
        // Drain the rest so the program can finish, then reap it.
        while (read(out[0], buffer, sizeof buffer) > 0) {}
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) seconds = -1;
    }
    close(out[0]);
    return seconds;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const fs::path bin = SC_BIN_DIR;
    const fs::path scratch = fs::temp_directory_path() / ("sc_bench_startup_" + std::to_string(getpid()));
    fs::create_directories(scratch);
    // One frame, then quit: the first frame is what is measured.
    std::ofstream(scratch / "one_frame.txt") << "frames 1\nquit\n";
    auto app = [&](const char* scene) {
        return std::vector<std::string>{(bin / "singcolor").string(),
                                        "--headless",
                                        "--fixed-step",
                                        "--scene",
                                        scene,
                                        "--data-dir",
                                        (scratch / "data").string(),
                                        "--script",
                                        (scratch / "one_frame.txt").string()};
    };
    const std::vector<Target> targets = {
        {"bare SDL window", {(bin / "bench_bare_window").string()}},
        {"home screen", app("YeniAcilisEkran")},
        {"character list", app("MainMod")},
        {"play screen", app("PlayMod")},
    };
    std::printf("Start-up to the first frame, headless at 1080 x 1920, median of %d runs\n", runs);
    double bare = -1;
    int failures = 0;
    for (const Target& t : targets) {
        std::vector<double> times;
        timeToFirstFrame(t.args);  // warms the file cache
        for (int r = 0; r < runs; ++r) {
            double s = timeToFirstFrame(t.args);
            if (s >= 0) times.push_back(s);
        }
        const double m = median(times);
        if (m < 0) {
            std::printf("  %-16s failed\n", t.label);
            ++failures;
            continue;
        }
        if (bare < 0) bare = m;
        std::printf("  %-16s %8.1f ms   %6.2f x bare\n", t.label, m * 1000, m / bare);
    }
    fs::remove_all(scratch);
    return failures ? 1 : 0;
}
