/*
 * Connects coroutines to the scheduler that resumes them. Each awaitable describes its condition
 * in a RoutineWait and passes it with the suspended handle to the current scheduler's beginWait().
 * A Routine owns its coroutine frame until it is moved from or released, while a RoutineHandle
 * carries only an id.
 */
#include "engine/routine.h"

#include <exception>

#include "engine/log.h"
#include "engine/routine_scheduler.h"

namespace engine {

// The exception stops here and the coroutine goes on to its final suspend as after a normal end,
// so an awaiting parent does not receive it.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::error("routine ended by an exception: {}", e.what());
    } catch (...) {
        log::error("routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The old frame is destroyed first, and the source is then emptied so that only one
        // Routine destroys the new one.
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

bool Routine::await_suspend(Handle parent) {
    RoutineScheduler* s = RoutineScheduler::current();
    if (!s) return false;
    RoutineWait w;
    w.kind = RoutineWait::Kind::Child;
    w.child = s->startChild(parent, std::move(*this));
    // startChild() may already have run the child to its end, so this is checked before the parent
    // is registered as waiting.
    if (!s->running(w.child)) return false;
    s->beginWait(parent, std::move(w));
    return true;
}

bool RoutineHandle::await_ready() const noexcept {
    RoutineScheduler* s = RoutineScheduler::current();
    return !s || !s->running(id_);
}

void RoutineHandle::await_suspend(Routine::Handle waiting) const noexcept {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Child;
    w.child = id_;
    if (auto* s = RoutineScheduler::current()) s->beginWait(waiting, std::move(w));
}

void WaitFrames::await_suspend(Routine::Handle h) const noexcept {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frames;
    w.frames = count;
    if (auto* s = RoutineScheduler::current()) s->beginWait(h, std::move(w));
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    if (auto* s = RoutineScheduler::current()) {
        // The wait stores an end time, not a duration: 1.5 seconds begun at scaled time 10 ends at
        // 11.5.
        w.until = s->scaledTime() + seconds;
        s->beginWait(h, std::move(w));
    }
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    if (auto* s = RoutineScheduler::current()) {
        w.until = s->realTime() + seconds;
        s->beginWait(h, std::move(w));
    }
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineWait w;
    w.kind = RoutineWait::Kind::EndOfFrame;
    if (auto* s = RoutineScheduler::current()) s->beginWait(h, std::move(w));
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    // The predicate is copied into the wait, which then does not depend on this awaiter;
    // await_ready() has already tried it once and got false.
    w.predicate = predicate;
    if (auto* s = RoutineScheduler::current()) s->beginWait(h, std::move(w));
}

}  // namespace engine
