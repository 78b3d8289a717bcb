// Runtime: the engine of one process. It owns the backend, the frame clock,
// the scenes, resources, stored settings, input and the engine systems, and
// runs the frame loop. There is one at a time; behaviours reach it through
// Runtime::current().
//
//   engine::Runtime rt(std::move(backend), std::move(services), options);
//   rt.loadSceneNow("YeniAcilisEkran", error);
//   while (!rt.quitRequested()) rt.frame();
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/component_registry.h"
#include "engine/engine_system.h"
#include "engine/fields.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/routine_scheduler.h"
#include "engine/scene.h"
#include "engine/stored_settings.h"
#include "engine/time.h"
#include "platform/devices/backend.h"
#include "platform/devices/device_services.h"

namespace engine {

struct RuntimeOptions {
    std::vector<std::filesystem::path> resourceRoots;
    std::filesystem::path dataDir;         // empty: settings are kept in memory only
    bool fixedStep = false;                // every frame advances by exactly 1 / target frame rate
    std::optional<DateTime> now;           // local date-time at start
    std::optional<std::uint64_t> seed;     // random seed (default: from the clock)
    std::string platformName = "Android";  // what the app is told it runs on
};

class Runtime {
public:
    // The device services come from whoever creates the runtime (tests give the
    // stand-in set of platform::makeStandInDeviceServices()); setServices swaps them.
    Runtime(std::unique_ptr<platform::Backend> backend, platform::DeviceServices services, RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static Runtime* currentOrNull();

    // Services.
    platform::Backend& backend() { return *backend_; }
    // What the device offers besides window, input and sound (URL opener,
    // reachability, share sheet, native classes, HTTPS, ads). The test set
    // until the app installs the desktop one.
    platform::DeviceServices& services() { return *services_; }
    void setServices(platform::DeviceServices services);
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    DateTime localNow() const { return clock_.now(time_.unscaledTime); }
    Random& random() { return random_; }
    // A fresh generator, as code that "creates a generator seeded from the clock" wants.
    Random newClockSeededRandom() { return Random(random_.next()); }
    Input& input() { return input_; }
    Resources& resources() { return *resources_; }
    StoredSettings& settings() { return settings_; }
    ComponentRegistry& registry() { return registry_; }
    RoutineScheduler& routines() { return routines_; }
    const RuntimeOptions& options() const { return options_; }
    const std::filesystem::path& dataDir() const { return options_.dataDir; }
    // false when the data directory could not be created or written at start
    // (logged then); saves into it will fail.
    bool dataDirWritable() const { return dataDirWritable_; }

    // Display.
    Vec2 screenSize() const;
    // The part of the screen clear of notches and bars, in screen pixels with
    // y down like every screen position (y is the inset from the top); the
    // whole screen unless set.
    Rect safeArea() const;
    void setSafeArea(std::optional<Rect> area) { safeArea_ = area; }
    // Sleep time-out: -1 never sleeps (as the usual "never" constant), otherwise the system default.
    void setSleepTimeout(int value);
    int sleepTimeout() const { return sleepTimeout_; }
    const std::string& platformName() const { return options_.platformName; }

    // Scenes.
    // Replaces the current scene at the end of this frame.
    void loadScene(const std::string& name);
    // Loads a scene right away (start-up); false with an error naming the file.
    bool loadSceneNow(const std::string& name, std::string& error);
    Scene* activeScene() { return scene_.get(); }
    // The active scene's handler of the device back key (back_key_owner.h), or nullptr.
    BackKeyOwner* backKeyOwner() const;
    Scene& persistentScene() { return *persistent_; }
    // Keeps a top-level object across scene loads.
    void dontDestroyOnLoad(Object& object);
    // First active object with the name in the loaded scenes ("A/B" walks down from a top-level A).
    Object* find(std::string_view name) const;
    Object* findIncludingInactive(std::string_view name) const;
    template <class T>
    std::vector<T*> findComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : scenes())
            for (auto& top : s->root().children())
                if (includeInactive || top->activeSelf()) top->collectComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* findComponent(bool includeInactive = false) const {
        auto all = findComponents<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    std::vector<Scene*> scenes() const;

    // Objects.
    void destroy(Object& object);
    void destroy(Component& component);
    // A new object from a template under parent (the active scene's top level when null).
    Object* instantiate(const TemplateRef& tmpl, Object* parent = nullptr);
    // A new empty top-level object of the active scene (of the persistent one
    // before any scene is loaded). Behaviours added to it wake at once.
    Object& createObject(std::string name);

    // Frame loop.
    void frame();
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    bool paused() const { return paused_; }
    // Events that do not come from the window: automation scripts, tests.
    void injectEvent(const platform::WindowEvent& e) { injected_.push_back(e); }

    // Engine systems.
    template <class T>
    T* addSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systems_.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Screen capture: the next rendered frame is written as PNG (atomically).
    void captureScreenshot(const std::filesystem::path& file,
                           std::function<void(bool ok, const std::string& error)> done = {});
    bool encodePng(const platform::Image& image, std::vector<std::uint8_t>& out, std::string& error);
    // A picture file from the device (not a packaged resource); nullptr with an error.
    std::shared_ptr<Texture> loadImageFile(const std::filesystem::path& file, std::string& error);

    // Listeners of application events; the returned id removes them. A pause
    // or resume also reaches the ad service (AdService::reportAppState).
    int onLowMemory(std::function<void()> f);
    int onPause(std::function<void(bool paused)> f);
    void removeListener(int id);
    void notifyLowMemory();

    // Sections of the automation dump, added by subsystems (e.g. "gameInfo").
    void addDumpSection(const std::string& name, std::function<void(nlohmann::json&)> fill);
    const std::map<std::string, std::function<void(nlohmann::json&)>>& dumpSections() const { return dumpSections_; }

    // Clear colour behind everything.
    Color clearColor = {0.08f, 0.08f, 0.12f, 1};

private:
    void handleEvents();
    // The back key released in this frame: to a full-screen ad on screen, else to the scene's owner.
    void handleBackKey();
    // F11: the desktop window fills the display, or goes back to a window.
    void toggleFullscreen();
    void setPaused(bool paused);
    void processDestroys();
    void processSceneLoad();
    std::unique_ptr<Scene> buildScene(const std::string& name, std::string& error);
    void render();
    std::vector<Behaviour*> behaviours() const;
    bool hostCanRun(const Behaviour* b) const;
    void pace();

    std::unique_ptr<platform::Backend> backend_;
    std::unique_ptr<platform::DeviceServices> services_;
    RuntimeOptions options_;
    Time time_;
    LocalClock clock_;
    Random random_;
    Input input_;
    std::unique_ptr<Resources> resources_;
    StoredSettings settings_;
    ComponentRegistry registry_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pendingScene_;
    std::vector<Ref<Object>> destroyObjects_;
    std::vector<std::weak_ptr<Component>> destroyComponents_;
    std::vector<platform::WindowEvent> injected_;
    struct Capture {
        std::filesystem::path file;
        std::function<void(bool, const std::string&)> done;
    };
    std::vector<Capture> captures_;
    std::map<int, std::function<void()>> lowMemoryListeners_;
    std::map<int, std::function<void(bool)>> pauseListeners_;
    int nextListener_ = 1;
    std::map<std::string, std::function<void(nlohmann::json&)>> dumpSections_;
    std::optional<Rect> safeArea_;
    int sleepTimeout_ = -2;  // system default
    bool quit_ = false;
    bool dataDirWritable_ = true;
    bool paused_ = false;
    double fixedAccumulator_ = 0;
    double lastFrameStart_ = 0;  // real clock, seconds
    double realStart_ = 0;
};

}  // namespace engine
