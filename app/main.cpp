// singcolor: the app. Parses the options, picks the backend by name (a window
// with sound, headless, or test), builds the runtime with every module, loads
// the first scene and runs the frame loop or an automation script.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/app_modules.h"
#include "app/version.h"
#include "engine/automation/app_options.h"
#include "engine/automation/script.h"
#include "engine/engine_modules.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/support/atomic_file.h"
#include "platform/support/folder_lock.h"
#include "platform/support/termination.h"

namespace {

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "singcolor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/singcolor";
    return std::filesystem::temp_directory_path() / "singcolor";
}

// Generated content first, then the authored resources. Both are found next
// to the binary's build tree, or where the build put them.
std::vector<std::filesystem::path> resourceRoots(const engine::AppOptions& o, const char* argv0) {
    std::vector<std::filesystem::path> roots;
    for (auto& d : o.resourceDirs) roots.emplace_back(d);
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0);
    auto beside = exe.parent_path().parent_path() / "content";
    if (std::filesystem::is_directory(beside)) roots.push_back(beside);
    roots.emplace_back(SC_CONTENT_DIR);
    roots.emplace_back(SC_RESOURCES_DIR);
    return roots;
}

}  // namespace

int main(int argc, char** argv) {
    engine::AppOptions options;
    std::string error;
    if (!engine::AppOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "singcolor: %s\n%s", error.c_str(), engine::AppOptions::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(engine::AppOptions::usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(app::versionLine().c_str());
        return 0;
    }
    if (!options.logFile.empty() && !engine::log::openFile(options.logFile, error)) {
        std::fprintf(stderr, "singcolor: %s\n", error.c_str());
        return 2;
    }

    // A script is read and checked before anything starts.
    engine::Script script;
    if (!options.script.empty()) {
        auto text = engine::files::readText(options.script);
        if (!text) {
            engine::log::error("cannot read script '{}'", options.script);
            return 2;
        }
        if (!engine::Script::parse(*text, options.script, script, error)) {
            engine::log::error("{}", error);
            return 2;
        }
    }

    // One running app per data folder: a second one would write its own idea
    // of the progress and settings over the first one's. The lock goes with
    // the process, so an instance that was killed does not block the next.
    const std::filesystem::path dataDir = options.dataDir.empty() ? defaultDataDir()
                                                                  : std::filesystem::path(options.dataDir);
    platform::FolderLock dataLock;
    switch (dataLock.acquire(dataDir, error)) {
        case platform::FolderLock::Outcome::Held: break;
        case platform::FolderLock::Outcome::InUse:
            engine::log::error(
                "the data folder '{}' is in use by another instance of singcolor; close that one first, or start "
                "this one with --data-dir DIR",
                dataDir.string());
            engine::log::closeFile();
            return 1;
        case platform::FolderLock::Outcome::Unavailable:
            engine::log::warning("the data folder '{}' cannot be locked ({}); a second instance on it would go unseen",
                                 dataDir.string(), error);
            break;
    }

    const platform::BackendEntry* entry = platform::findBackend(options.backend);
    if (!entry) {
        engine::log::error("unknown backend '{}' (choices: {})", options.backend, platform::backendNames());
        return 1;
    }
    platform::BackendOptions bo = options.backendOptions(*entry);
    auto backend = entry->make(bo, error);
    if (!backend) {
        engine::log::error("cannot start the {} backend: {}", entry->name, error);
        return 1;
    }
    engine::log::info("backend '{}' at {}x{}", entry->name, bo.width, bo.height);
    // After the backend, so SIGTERM reaches our flag rather than only the window's event queue.
    platform::installTerminationHandlers();

    engine::RuntimeOptions ro;
    ro.resourceRoots = resourceRoots(options, argv[0]);
    ro.dataDir = dataDir;
    if (options.dataDir.empty())
        engine::log::info("data directory '{}' (the default; --data-dir DIR chooses another)", ro.dataDir.string());
    ro.fixedStep = options.fixedStep;
    ro.now = options.now;
    ro.seed = options.seed;
    ro.platformName = options.platform;
    // The backend's own services need the runtime's data folder, clock and
    // resources, so the app installs them (installAppModules) over the stand-in set.
    engine::Runtime rt(std::move(backend), platform::makeStandInDeviceServices(), ro);
    try {
        engine::installEngineModules(rt);
        app::installAppModules(rt, *entry, options);
    } catch (const std::logic_error&) {
        // A component name taken twice (logged by the registry): nothing may
        // run with a replaced class.
        return 1;
    }

    if (!rt.loadSceneNow(options.scene, error)) {
        if (platform::terminationRequested()) {
            engine::log::info("asked to quit while the first scene was loading");
            engine::log::closeFile();
            return 0;
        }
        engine::log::error("{}", error);
        return 1;
    }

    int code = 0;
    if (!options.script.empty()) {
        engine::ScriptRunner runner(
            rt, std::move(script), [&](bool on) { app::setNetworkOverride(rt, on); },
            [&](bool fill) { app::setAdFill(rt, fill); });
        code = runner.run();
    } else {
        while (!rt.quitRequested()) rt.frame();
    }
    // A run whose files could not all be written (an unwritable data directory,
    // a full disk) does not end as a success.
    if (std::size_t failed = platform::failedWriteCount(); failed > 0 && code == 0) {
        engine::log::error("{} file write(s) failed during the run; see the errors above", failed);
        code = 1;
    }
    engine::log::closeFile();
    return code;
}
