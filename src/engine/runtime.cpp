/*
 * Drives the app one frame at a time, with frame() as the spine: clocks, window events, background
 * results, the behaviours' passes, routines, drawing, then destroys and scene changes. Calls such
 * as destroy(), loadScene(), captureScreenshot() and injectEvent() only queue a request, and a
 * fixed later point of the loop carries it out, so code running inside a pass does not lose
 * objects under its feet. Two scene trees exist side by side: a replaceable one, absent until the
 * first load, and a persistent one that lives as long as the runtime.
 */
#include "engine/runtime.h"

#include <cassert>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/back_key_owner.h"
#include "engine/behaviour.h"
#include "engine/files.h"
#include "engine/json_input.h"
#include "engine/lifecycle.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/scene_loader.h"
#include "platform/support/atomic_file.h"
#include "platform/support/background_clock.h"
#include "platform/support/termination.h"
#include "platform/support/thread_registry.h"

namespace engine {
namespace {

// Set in the constructor and cleared as the destructor's last step, so code run by the teardown
// can still call Runtime::current().
Runtime* gCurrent = nullptr;

// How long, in wall time, a fixed-step frame waits for one piece of background
// work that is due: far more than any job takes on a slow, busy machine.
constexpr double kBackgroundWaitLimit = 120;

double realSeconds() {
    using namespace std::chrono;
    // The steady clock never jumps back when the system time is changed. Its zero point is
    // arbitrary, so only differences between two readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Used only when the options carry no seed. A given seed of 0 counts as given, because the
// optional is tested and not its value.
std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

// Requires a live runtime. Code that may run before construction or after destruction asks
// currentOrNull() and tests the result.
Runtime& Runtime::current() {
    assert(gCurrent && "no engine runtime exists");
    return *gCurrent;
}

Runtime* Runtime::currentOrNull() { return gCurrent; }

// Members are initialised in the order the class declares them, not the order written here.
// options_ must stay declared before random_, resources_ and settings_, which read it, and
// services_ before resources_, which takes its job pool.
Runtime::Runtime(std::unique_ptr<platform::Backend> backend, platform::DeviceServices services, RuntimeOptions options)
    : backend_(std::move(backend)), services_(std::make_unique<platform::DeviceServices>(std::move(services))),
      options_(std::move(options)), random_(options_.seed ? *options_.seed : clockSeed()),
      resources_(std::make_unique<Resources>(options_.resourceRoots, services_->jobs.get())),
      settings_(options_.dataDir.empty() ? StoredSettings() : StoredSettings(options_.dataDir)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    assert(!gCurrent && "only one engine runtime at a time");
    gCurrent = this;
    if (options_.now) clock_.setStart(*options_.now);
    if (!options_.dataDir.empty()) {
        std::string problem = platform::checkWritableFolder(options_.dataDir);
        // An empty string means the folder is usable. A problem is not fatal: the run goes on and
        // dataDirWritable() reports false.
        if (!problem.empty()) {
            dataDirWritable_ = false;
            log::error("data directory '{}' cannot be used ({}): settings and progress will not be saved",
                       options_.dataDir.string(), problem);
        }
        // A kill in the middle of a save leaves its temporary beside the file.
        if (std::size_t stale = platform::removeStaleTemporaries(options_.dataDir))
            log::info("removed {} temporary file(s) left by an earlier run", stale);
    }
    // Background work joins the frame clock: a result arrives at a frame fixed
    // by app time, and the frame waits for it there.
    if (options_.fixedStep)
        platform::BackgroundClock::process().startFixedStep(time_.unscaledTime, kBackgroundWaitLimit);
    // The three lambdas read time_ when called, so a wait sees the current frame's values. They
    // capture this, which stays valid because a Runtime can be neither copied nor moved.
    routines_.scaledTime = [this] { return time_.time; };
    routines_.realTime = [this] { return time_.unscaledTime; };
    routines_.frame = [this] { return time_.frameCount; };
    realStart_ = lastFrameStart_ = realSeconds();
}

Runtime::~Runtime() {
    // From here on background results arrive as their work finishes.
    if (options_.fixedStep) platform::BackgroundClock::process().stop();
    // Tear the scenes down while every service still exists.
    if (scene_) Lifecycle::teardown(scene_->root());
    // Both trees are torn down before either Scene is freed, so teardown code in one can still
    // reach objects of the other.
    Lifecycle::teardown(persistent_->root());
    scene_.reset();
    persistent_.reset();
    // Background threads of their own (workers) end before anything they may
    // reach goes; their owners have asked them to stop by now.
    platform::ThreadRegistry::process().stopAndJoinAll();
    // Systems go first, then resources, then services: resources_ holds a raw pointer to the job
    // pool owned by services_, so it must not outlive it.
    systems_.clear();
    resources_.reset();
    services_.reset();
    gCurrent = nullptr;
}

Vec2 Runtime::screenSize() const {
    return {static_cast<float>(backend_->window->width()), static_cast<float>(backend_->window->height())};
}

Rect Runtime::safeArea() const {
    // Without an override the whole window counts as safe: a 1080 x 1920 window gives {0, 0, 1080,
    // 1920}, recomputed on each call so it follows a resize.
    if (safeArea_) return *safeArea_;
    Vec2 s = screenSize();
    return {0, 0, s.x, s.y};
}

// References taken earlier from services() are dead after this call. resources_ keeps its own
// pointer to the job pool and therefore has to be given the new one.
void Runtime::setServices(platform::DeviceServices services) {
    services_ = std::make_unique<platform::DeviceServices>(std::move(services));
    resources_->setJobPool(services_->jobs.get());
}

void Runtime::setSleepTimeout(int value) {
    sleepTimeout_ = value;
    // The window only hears yes or no: -1 forbids sleep, while -2 or 30 both allow it.
    // sleepTimeout() still returns the exact value given.
    backend_->window->setSleepAllowed(value != -1);
}

// The active scene comes first, so in find() its objects win over persistent ones of the same
// name, and its behaviours are collected ahead of the persistent ones.
std::vector<Scene*> Runtime::scenes() const {
    std::vector<Scene*> out;
    if (scene_) out.push_back(scene_.get());
    out.push_back(persistent_.get());
    return out;
}

// Holds one name only: when two calls are made in the same frame, the second replaces the first.
void Runtime::loadScene(const std::string& name) { pendingScene_ = name; }

BackKeyOwner* Runtime::backKeyOwner() const { return scene_ ? scene_->backKeyOwner() : nullptr; }

// Builds the scene without touching the current one. Each failure returns null with a message in
// error, so the caller can give up with nothing to undo.
std::unique_ptr<Scene> Runtime::buildScene(const std::string& name, std::string& error) {
    auto file = resources_->resolve("scenes/" + name, {".json"});
    if (!file) {
        error = "scene '" + name + "' not found (no scenes/" + name + ".json in the resource folders)";
        return nullptr;
    }
    auto text = files::readText(*file);
    if (!text) {
        error = "scene '" + name + "': cannot read " + file->string();
        return nullptr;
    }
    auto j = parseJsonInput(*text, error);
    if (!j) {
        error = file->string() + ": " + error;
        return nullptr;
    }
    SceneLoader loader(registry_, *resources_);
    auto holder = loader.buildScene(*j, file->string(), error);
    if (!holder) return nullptr;
    auto scene = std::make_unique<Scene>(name);
    // The children are copied into a vector of shared pointers first, so adopt() works on a list
    // of its own and not on the holder's while objects change parent.
    scene->adopt(std::vector<std::shared_ptr<Object>>(holder->children().begin(), holder->children().end()));
    return scene;
}

bool Runtime::loadSceneNow(const std::string& name, std::string& error) {
    // The new scene is built completely before the old one is touched; a missing or broken file
    // leaves the current scene running. The price is that both are in memory for a moment.
    auto next = buildScene(name, error);
    if (!next) return false;
    if (scene_) {
        // Systems are told while the old tree is still whole, so they can let go of its objects
        // before the teardown.
        for (auto& s : systems_) s->sceneUnloading(*this, *scene_);
        Lifecycle::teardown(scene_->root());
    }
    scene_ = std::move(next);
    log::info("scene '{}' loaded", name);
    settleBackKeyOwner(*scene_, scene_->root());
    // Everything of the scene exists and is bound; now it wakes, in tree order.
    Lifecycle::refresh(scene_->root());
    return true;
}

void Runtime::processSceneLoad() {
    if (!pendingScene_) return;
    std::string name = *pendingScene_;
    // Cleared before loading, because behaviours waking in the new scene may call loadScene()
    // themselves. Clearing afterwards would drop that request; this way it is served at the end of
    // the next frame.
    pendingScene_.reset();
    std::string error;
    if (!loadSceneNow(name, error)) log::error("{}", error);
}

void Runtime::dontDestroyOnLoad(Object& object) {
    // Climbs to the ancestor directly below the scene root, so the whole top-level tree moves:
    // called on C in A/B/C, it keeps A with everything under it.
    Object* top = &object;
    while (top->parent() && top->parent() != &top->scene()->root()) top = top->parent();
    if (top->scene() == persistent_.get()) return;
    persistent_->adopt({top->shared_from_this()});
}

Object* Runtime::find(std::string_view name) const {
    for (Scene* s : scenes()) {
        if (name.find('/') != std::string_view::npos) {
            Object* o = s->findPath(name);
            // An inactive match does not end the search; the next scene is still tried.
            if (o && o->activeInHierarchy()) return o;
            continue;
        }
        if (Object* o = s->findAnywhere(name, false)) return o;
    }
    return nullptr;
}

Object* Runtime::findIncludingInactive(std::string_view name) const {
    for (Scene* s : scenes()) {
        if (name.find('/') != std::string_view::npos) {
            if (Object* o = s->findPath(name)) return o;
            continue;
        }
        if (Object* o = s->findAnywhere(name, true)) return o;
    }
    return nullptr;
}

void Runtime::destroy(Object& object) {
    // The flag keeps an object from being queued twice. hostCanRun() reads it too, so routines
    // hosted on the object stop being resumable at once, although it stays in the tree until
    // processDestroys().
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyObjects_.push_back(object.ref());
}

void Runtime::destroy(Component& component) { destroyComponents_.push_back(component.weak_from_this()); }

Object* Runtime::instantiate(const TemplateRef& tmpl, Object* parent) {
    if (!tmpl) {
        log::error("instantiate: no template given");
        return nullptr;
    }
    SceneLoader loader(registry_, *resources_);
    std::string error;
    auto obj = loader.buildObject(tmpl->description, tmpl->source.empty() ? tmpl->resourcePath() : tmpl->source, error);
    if (!obj) {
        log::error("instantiate: {}", error);
        return nullptr;
    }
    // Without a parent the object goes to the active scene, or to the persistent one if no scene
    // is loaded yet.
    Object* target = parent ? parent : (scene_ ? &scene_->root() : &persistent_->root());
    obj->setParent(*target);
    if (Scene* s = obj->scene()) settleBackKeyOwner(*s, *obj);
    // The local shared pointer ends here, so the caller gets a non-owning pointer; the tree the
    // object was put into keeps it alive.
    return obj.get();
}

Object& Runtime::createObject(std::string name) {
    Scene& scene = scene_ ? *scene_ : *persistent_;
    return scene.createObject(std::move(name));
}

void Runtime::processDestroys() {
    // Destroying may queue more (onDestroy code destroying others): loop until quiet.
    for (int round = 0; round < 8 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        // The queue is emptied into a local vector before it is walked, since a destroy may append
        // to the member and invalidate an iteration over it.
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        // A component that was freed in the meantime no longer locks, and one that has no object
        // any more is passed over.
        for (auto& w : comps)
            if (auto c = w.lock())
                if (c->objectPtr()) c->object().removeComponent(c.get());
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& r : objs) {
            auto o = r.lock();
            if (!o) continue;
            // Teardown comes before detach(), so the object's closing code still finds it in its
            // place in the tree. The locked pointer keeps it alive through both steps.
            Lifecycle::teardown(*o);
            o->detach();
        }
    }
}

std::vector<Behaviour*> Runtime::behaviours() const {
    std::vector<Behaviour*> list;
    for (Scene* s : scenes()) Lifecycle::collect(s->root(), list);
    return list;
}

bool Runtime::hostCanRun(const Behaviour* b) const {
    return b && b->objectPtr() && b->object().activeInHierarchy() && !b->object().destroyRequested();
}

void Runtime::setPaused(bool paused) {
    // Repeated events are swallowed: two Pause events in a row reach listeners and audio once.
    if (paused_ == paused) return;
    paused_ = paused;
    backend_->audio->pauseAll(paused);
    Lifecycle::pause(behaviours(), paused);
    // Walks a copy, as a listener may add or remove listeners while it runs. One removed during
    // the round is therefore still called in that round.
    auto listeners = pauseListeners_;
    for (auto& [id, f] : listeners) f(paused);
    // The ad service's app-state listeners follow the whole app too; they hear it at the next drain.
    if (services_->ads)
        services_->ads->reportAppState(paused ? platform::AppState::Background : platform::AppState::Foreground);
}

void Runtime::handleBackKey() {
    // A full-screen ad covers the app like a screen of its own: while one shows, the key is its alone.
    if (services_->ads && services_->ads->takeBackKey()) return;
    if (scene_) deliverBackKey(*scene_);
}

void Runtime::handleEvents() {
    input_.beginFrame();
    std::vector<platform::WindowEvent> events = backend_->window->poll();
    // Injected events come after the window's and take the same path. The list is emptied before
    // handling starts, so an event injected by a handler waits for the next frame.
    events.insert(events.end(), injected_.begin(), injected_.end());
    injected_.clear();
    using T = platform::WindowEvent::Type;
    for (auto& e : events) {
        switch (e.type) {
            case T::PointerDown: input_.pointerDown(e.pointer, {e.x, e.y}); break;
            case T::PointerMove: input_.pointerMove(e.pointer, {e.x, e.y}); break;
            case T::PointerUp: input_.pointerUp(e.pointer, {e.x, e.y}); break;
            case T::Wheel: input_.wheel({e.x, e.y}, e.wheel); break;
            case T::BackKeyDown: input_.backDown(); break;
            case T::BackKeyUp: input_.backUp(); break;
            case T::KeyDown: input_.keyDown(e.key); break;
            case T::KeyUp: input_.keyUp(e.key); break;
            case T::Pause: setPaused(true); break;
            case T::Resume: setPaused(false); break;
            // Only raises a flag: the frame runs to its end, and the loop outside notices through
            // quitRequested().
            case T::Quit: quit_ = true; break;
            case T::LowMemory: notifyLowMemory(); break;
        }
    }
    if (input_.keyWentDown(Key::F11)) toggleFullscreen();
    // A request from outside the app is polled here and becomes an ordinary quit, so the app ends
    // between frames.
    if (platform::terminationRequested()) quit_ = true;
}

void Runtime::toggleFullscreen() {
    // The window keeps the app's shape in any size, so the layout follows as on a resize.
    platform::Window& window = *backend_->window;
    const bool on = !window.fullscreen();
    if (window.setFullscreen(on)) log::info("fullscreen {}", on ? "on" : "off");
    else log::info("fullscreen (F11) is not available in the {} backend", backend_->name);
}

void Runtime::frame() {
    // Clock.
    double nowReal = realSeconds();
    // A long stall counts as at most 0.25 s, so after a 3 s hang the app time moves on by 0.25 s
    // and not by 3.
    double dt = options_.fixedStep ? time_.fixedStepSeconds() : std::min(nowReal - lastFrameStart_, 0.25);
    lastFrameStart_ = nowReal;
    time_.frameCount += 1;
    time_.unscaledDeltaTime = static_cast<float>(dt);
    time_.deltaTime = static_cast<float>(dt * time_.timeScale);
    // Unscaled time takes the full step and scaled time a share of it: with dt 0.02 and a time
    // scale of 0.5 they grow by 0.02 and 0.01. At scale 0 scaled waits stand still while real-time
    // waits go on.
    time_.unscaledTime += dt;
    time_.time += dt * time_.timeScale;
    backend_->audio->advance(dt);
    for (const std::string& late : platform::BackgroundClock::process().settle(time_.unscaledTime))
        log::error(
            "background work '{}' did not finish within {:.0f} s of wall time after it was due (frame {}); "
            "this run is no longer repeatable",
            late, kBackgroundWaitLimit, time_.frameCount);

    handleEvents();
    services_->update();  // background results (resource loads among them) arrive here

    // The list is fixed here for the whole frame. Behaviours created later in the frame are not in
    // it and get their start() and first update in the next one.
    auto list = behaviours();
    // Shared ownership keeps the raw pointers in list valid through all passes, even if a
    // component is removed midway. A listed component is thus freed no earlier than the return of
    // frame().
    std::vector<std::shared_ptr<Component>> keep;
    keep.reserve(list.size());
    for (auto* b : list) keep.push_back(b->shared_from_this());
    Lifecycle::startPending(list);
    // A phone tells a starting app that it is in the foreground: the first scene's
    // behaviours hear that resume once, after their start().
    if (time_.frameCount == 1 && !paused_) Lifecycle::pause(list, false);
    for (auto& s : systems_) s->beginFrame(*this);

    fixedAccumulator_ += time_.deltaTime;
    // Runs as many whole fixed steps as fit and carries the rest: with a step of 0.02 and a frame
    // of 0.05, two run and 0.01 remains. A frame of 0.25 stops after ten, and the 0.05 left over
    // is dropped below.
    for (int steps = 0; fixedAccumulator_ >= time_.fixedDeltaTime && steps < 10; ++steps) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        Lifecycle::each(list, &Behaviour::fixedUpdate);
    }
    if (fixedAccumulator_ > time_.fixedDeltaTime) fixedAccumulator_ = 0;  // too far behind: drop the backlog

    Lifecycle::each(list, &Behaviour::update);
    // Handled between update() and the routines, so behaviours have had their update first and
    // routines resumed next already see the effect.
    if (input_.backKeyReleased()) handleBackKey();
    routines_.resumeFrame([this](const Behaviour* b) { return hostCanRun(b); });
    for (auto& s : systems_) s->afterUpdate(*this);
    Lifecycle::each(list, &Behaviour::lateUpdate);

    render();
    resources_->warmUpPictures();
    // Runs after render(), so a screenshot requested by a routine resumed here is taken in the
    // next frame.
    routines_.resumeEndOfFrame([this](const Behaviour* b) { return hostCanRun(b); });
    for (auto& s : systems_) s->endFrame(*this);

    // Destroys come before the scene change, and both after the last use of list. Behaviours of a
    // scene loaded here wake now but get start() in the next frame.
    processDestroys();
    processSceneLoad();
    pace();
}

void Runtime::render() {
    auto& device = *backend_->render;
    device.beginFrame(clearColor.r8(), clearColor.g8(), clearColor.b8());
    for (auto& s : systems_) s->render(*this, device);
    if (!captures_.empty()) {
        // Taking the queue out first lets a done callback request another capture, which then
        // belongs to the next frame.
        auto captures = std::move(captures_);
        captures_.clear();
        platform::Image image;
        // Read once for all waiting captures, after every system has drawn and before the frame is
        // ended.
        bool ok = device.readPixels(image);
        for (auto& c : captures) {
            std::string error;
            std::vector<std::uint8_t> png;
            // The chain stops at the first step that fails, so error holds that step's message.
            bool written = ok && encodePng(image, png, error) && platform::writeFileAtomically(c.file, png, error);
            if (!ok) error = "the " + backend_->name + " backend cannot read the screen back";
            if (written) log::info("screenshot written to {}", c.file.string());
            else log::error("screenshot '{}' failed: {}", c.file.string(), error);
            if (c.done) c.done(written, error);
        }
    }
    device.endFrame();
    // Start-up cost as the user sees it; the start-up benchmark waits for this line.
    if (time_.frameCount == 1)
        log::info("first frame shown {:.1f} ms after start", (realSeconds() - realStart_) * 1000);
}

void Runtime::pace() {
    // Fixed-step runs go as fast as they can, and with vertical sync on the display sets the pace;
    // neither sleeps here.
    if (options_.fixedStep || time_.vSyncCount > 0) return;
    int fps = time_.targetFrameRate > 0 ? time_.targetFrameRate : 60;
    // Measured from the start of the frame, so work already done counts: at 60 fps a 10 ms frame
    // sleeps about 6.7 ms, and a 20 ms frame not at all.
    double target = lastFrameStart_ + 1.0 / fps;
    double now = realSeconds();
    if (target > now) std::this_thread::sleep_for(std::chrono::duration<double>(target - now));
}

void Runtime::captureScreenshot(const std::filesystem::path& file, std::function<void(bool, const std::string&)> done) {
    captures_.push_back({file, std::move(done)});
}

bool Runtime::encodePng(const platform::Image& image, std::vector<std::uint8_t>& out, std::string& error) {
    return backend_->images->encodePng(image, out, error);
}

std::shared_ptr<Texture> Runtime::loadImageFile(const std::filesystem::path& file, std::string& error) {
    auto bytes = files::readBytes(file);
    if (!bytes) {
        error = "cannot read '" + file.string() + "'";
        return nullptr;
    }
    platform::Image image;
    if (!backend_->images->decode(*bytes, image, error)) {
        error = "'" + file.string() + "': " + error;
        return nullptr;
    }
    return std::make_shared<Texture>(std::move(image));
}

int Runtime::onLowMemory(std::function<void()> f) {
    // Both kinds of listener draw ids from one counter, so an id is unique across the two maps and
    // removeListener() can erase from both. Ids begin at 1.
    int id = nextListener_++;
    lowMemoryListeners_[id] = std::move(f);
    return id;
}

int Runtime::onPause(std::function<void(bool)> f) {
    int id = nextListener_++;
    pauseListeners_[id] = std::move(f);
    return id;
}

void Runtime::removeListener(int id) {
    lowMemoryListeners_.erase(id);
    pauseListeners_.erase(id);
}

void Runtime::notifyLowMemory() {
    log::warning("low memory");
    // Copied for the same reason as in setPaused(): a callback may change the map.
    auto listeners = lowMemoryListeners_;
    for (auto& [id, f] : listeners) f();
}

void Runtime::addDumpSection(const std::string& name, std::function<void(nlohmann::json&)> fill) {
    // Adding a section under an existing name replaces the earlier one.
    dumpSections_[name] = std::move(fill);
}

}  // namespace engine
