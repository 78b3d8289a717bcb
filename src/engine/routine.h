// Routines: C++20 coroutines that a behaviour starts and the engine resumes
// once per frame, after every behaviour's update.
//
//   engine::Routine Intro::fill() {
//       co_await engine::WaitForSeconds{1.5f};    // scaled time
//       co_await engine::WaitFrames{2};
//       co_await engine::WaitForEndOfFrame{};     // after the frame is drawn
//       co_await other();                         // runs another routine to its end
//   }
//   startRoutine(fill());
//
// A routine belongs to its host behaviour: it does not run while the host's
// object is inactive, it is stopped when the object is deactivated or the
// host destroyed, and stopRoutine()/stopAllRoutines() end it early.
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;
class RoutineScheduler;

struct RoutineWait {
    enum class Kind { None, Frames, Seconds, RealSeconds, EndOfFrame, Until, Child };
    Kind kind = Kind::None;
    int frames = 0;
    double until = 0;  // time at which a seconds wait ends
    std::function<bool()> predicate;
    std::uint64_t child = 0;  // id of the routine waited for
    long startFrame = 0;      // frame in which the wait began
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        std::uint64_t id = 0;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(h_); }

    // `co_await child()` inside a routine: start child on the same host and wait for it.
    bool await_ready() const noexcept { return !h_; }
    // Returns false (the parent goes on at once) when the child ended without waiting.
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// Identifies a started routine; reads as finished once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // `co_await handle`: wait for an already started routine.
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
private:
    std::uint64_t id_ = 0;
};

struct WaitFrames {
    int count = 1;
    bool await_ready() const noexcept { return count <= 0; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Unscaled (real) seconds: unaffected by the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
