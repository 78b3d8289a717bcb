/*
 * Answers a request for a picture with a fixed file or with one the user picks in a separate
 * chooser program. A fixed file is handled on the calling thread; otherwise askUser starts a
 * thread that runs the choosers in turn, reads the path from a pipe and passes it to deliver,
 * which checks and copies the file. Both ways post the answer to the queue rather than calling
 * done directly. Two shared atomics link the threads: asking_ admits one chooser at a time, and
 * child holds the process id that a shutdown has to signal.
 */
#include "platform/desktop/desktop_native_image_picker.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include "platform/support/atomic_file.h"
#include "platform/support/thread_registry.h"

extern char** environ;

namespace platform {

namespace fs = std::filesystem;

namespace {

// What the program printed on its standard output, without the final line
// break; nothing when it could not be started or did not exit with 0. The
// running child's id is kept in `child` so that a shutdown can end it.
std::optional<std::string> runForOutput(const DesktopNativeImagePicker::Chooser& command,
                                        const std::shared_ptr<std::atomic<pid_t>>& child, const LogSink& log) {
    int fds[2];
    if (command.empty() || ::pipe(fds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in this order: the pipe's write end must become standard output
    // before the original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    // argv needs writable, null-terminated strings, so the words are copied; the copy must live
    // until the spawn call, since argv points into it.
    std::vector<std::string> words = command;
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself instead of setting errno, hence strerror(rc)
    // below.
    const int rc = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The write end is closed here too before reading: while this process held it open, read()
    // would never report the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        log(LogInfo, "Image picker: " + command[0] + " cannot be started: " + std::strerror(rc));
        return std::nullopt;
    }
    child->store(pid);
    std::string out;
    char buffer[4096];
    // The pipe is emptied before waitpid, because a child blocked on a full pipe would never exit.
    // A read interrupted by a signal is tried again.
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n > 0) out.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) break;
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    child->store(0);
    // An empty string, unlike nullopt, tells askUser that the chooser did run, so the next one is
    // not tried. Death by a signal ends here too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::string();  // started, then cancelled
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

}  // namespace

std::vector<DesktopNativeImagePicker::Chooser> DesktopNativeImagePicker::desktopChoosers() {
    return {
        {"zenity", "--file-selection", "--title=Pick a picture",
         "--file-filter=Pictures | *.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"},
        {"kdialog", "--title", "Pick a picture", "--getopenfilename", ".", "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"}};
}

DesktopNativeImagePicker::DesktopNativeImagePicker(MainThreadQueue& queue, fs::path pickPath, LogSink log,
                                                   std::vector<Chooser> choosers)
    : queue_(queue), pickPath_(std::move(pickPath)), log_(orStderr(std::move(log))), choosers_(std::move(choosers)) {}

void DesktopNativeImagePicker::showImagePicker(std::string destinationPath, std::function<void(ImagePickResult)> done) {
    if (pickPath_.empty() && !choosers_.empty()) return askUser(std::move(destinationPath), std::move(done));
    // The copy happens now; only the answer waits for the queue, as a phone's would.
    ImagePickResult result;
    if (pickPath_.empty()) log_(LogInfo, "Image picker: no picture to pick, cancelled");
    else result = deliver(pickPath_, destinationPath, log_);
    if (done) queue_.post([done = std::move(done), result = std::move(result)] { done(result); });
}

void DesktopNativeImagePicker::askUser(std::string destinationPath, std::function<void(ImagePickResult)> done) {
    // exchange sets the flag and returns its old value in one step, so of two simultaneous
    // requests just one goes on.
    if (asking_->exchange(true)) {
        log_(LogInfo, "Image picker: a file chooser is already open, cancelled");
        if (done) queue_.post([done = std::move(done)] { done({}); });
        return;
    }
    // Shared by the thread, which stores the id, and the stop callback below, which reads it; 0
    // means no child is running.
    auto child = std::make_shared<std::atomic<pid_t>>(0);
    // The thread holds copies only (and the queue, which outlives every
    // thread: the engine joins them before the services go).
    MainThreadQueue& queue = queue_;
    ThreadRegistry::process().start(
        [&queue, choosers = choosers_, log = log_, asking = asking_, child,
         destinationPath = std::move(destinationPath), done = std::move(done)]() mutable {
            ImagePickResult result;
            bool started = false;
            for (const Chooser& chooser : choosers) {
                std::optional<std::string> chosen = runForOutput(chooser, child, log);
                if (!chosen) continue;
                started = true;
                if (chosen->empty()) log(LogInfo, "Image picker: cancelled");
                else result = deliver(*chosen, destinationPath, log);
                break;
            }
            if (!started) log(LogWarning, "Image picker: no file chooser could be started, cancelled");
            // Cleared before the answer is posted, so that a done callback may open the picker
            // again without being refused.
            asking->store(false);
            if (done) queue.post([done = std::move(done), result = std::move(result)] { done(result); });
        },
        [child] {
            // kill() with 0 would signal this program's own process group, hence the check. Once
            // the chooser ends, its end of the pipe closes and the thread's read loop can finish.
            if (pid_t pid = child->load(); pid > 0) ::kill(pid, SIGTERM);
        });
}

ImagePickResult DesktopNativeImagePicker::deliver(const fs::path& source, const std::string& destinationPath,
                                                  const LogSink& log) {
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) {
        const bool folder = fs::is_directory(source, ec);
        log(LogWarning, "Image picker: " + source.string() + (folder ? " is a folder" : " is not a readable file") +
                            ", nothing picked");
        return {false, {}, folder ? "it is a folder, not a picture" : "it is not a file that can be read"};
    }
    if (destinationPath.empty()) return {true, source.string()};

    fs::path destination(destinationPath);
    std::string error;
    if (!copyFileAtomically(source, destination, error)) {
        log(LogError, "Image picker: " + error + ", nothing picked");
        // The writer's text ends with the system's reason ("No space left on device").
        const auto reason = error.rfind(": ");
        // The 2 skips the colon and the blank: "a: b: disk full" gives "disk full".
        const std::string why = reason == std::string::npos ? error : error.substr(reason + 2);
        return {false, {}, "it cannot be copied into the app's storage (" + why + ")"};
    }
    log(LogInfo, "Image picker: picked " + source.string());
    return {true, destination.string()};
}

}  // namespace platform
