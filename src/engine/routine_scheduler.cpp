/*
 * Runs coroutine routines and resumes each one when its wait is over. A routine enters through
 * start(), runs to its first suspension, and is then looked at by the per-frame passes, which ask
 * ready() and continue it through step(). Ending or stopping a routine marks its entry done;
 * sweep() destroys the marked coroutines once neither a pass nor a step is active.
 */
#include "engine/routine_scheduler.h"

#include <algorithm>

namespace engine {
namespace {
thread_local RoutineScheduler* tCurrent = nullptr;

// Restores the previous pointer on exit, so a routine that starts another one finds its own
// scheduler current again after the nested step returns.
struct CurrentScope {
    RoutineScheduler* saved;
    explicit CurrentScope(RoutineScheduler* s) : saved(tCurrent) { tCurrent = s; }
    ~CurrentScope() { tCurrent = saved; }
};
}  // namespace

RoutineScheduler* RoutineScheduler::current() { return tCurrent; }

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) e.handle.destroy();
    for (auto& e : pending_) e.handle.destroy();
}

void RoutineScheduler::beginWait(Routine::Handle h, RoutineWait wait) {
    wait.startFrame = frame();
    h.promise().wait = std::move(wait);
}

void RoutineScheduler::step(Entry& e) {
    CurrentScope scope(this);
    // Cleared before the resume, so afterwards the promise holds what this run recorded and not
    // the wait that has just ended.
    e.handle.promise().wait = {};
    ++depth_;
    // Steps nest when a routine starts another, perhaps on a different host. Without the restore,
    // a later startChild() would attach its child to that other host.
    Behaviour* savedHost = steppingHost_;
    steppingHost_ = e.host;
    e.handle.resume();
    steppingHost_ = savedHost;
    --depth_;
    if (e.handle.done()) e.done = true;
}

RoutineHandle RoutineScheduler::start(Behaviour* host, Routine routine) {
    if (!routine.valid()) return {};
    Entry e{nextId_++, host, routine.release()};
    e.handle.promise().scheduler = this;
    e.handle.promise().id = e.id;
    std::uint64_t id = e.id;
    // The routine runs at once up to its first wait, as a caller expects.
    step(e);
    if (inPass_) pending_.push_back(e);
    else entries_.push_back(e);
    if (!inPass_ && depth_ == 0) sweep();
    return RoutineHandle(id);
}

std::uint64_t RoutineScheduler::startChild(Routine::Handle, Routine child) {
    // The parent is the routine being stepped right now: the child joins its host.
    return start(steppingHost_, std::move(child)).id();
}

// Marks the entry and leaves destruction to sweep(), because a routine may stop itself while its
// own frame is executing. An id that matches no entry changes nothing.
void RoutineScheduler::stop(RoutineHandle handle) {
    for (auto* list : {&entries_, &pending_})
        for (auto& e : *list)
            if (e.id == handle.id()) e.done = true;
    if (!inPass_ && depth_ == 0) sweep();
}

void RoutineScheduler::stopAll(const Behaviour* host) {
    for (auto* list : {&entries_, &pending_})
        for (auto& e : *list)
            if (e.host == host) e.done = true;
    if (!inPass_ && depth_ == 0) sweep();
}

bool RoutineScheduler::running(std::uint64_t id) const {
    for (auto* list : {&entries_, &pending_})
        for (auto& e : *list)
            if (e.id == id) return !e.done;
    return false;
}

bool RoutineScheduler::ready(const Entry& e, bool endOfFrame) const {
    const RoutineWait& w = e.handle.promise().wait;
    using K = RoutineWait::Kind;
    if (endOfFrame) return w.kind == K::EndOfFrame;
    if (w.kind == K::EndOfFrame) return false;
    if (w.kind == K::Child) return !running(w.child);
    // Every other wait lasts at least until the next frame's pass.
    long now = frame();
    if (now <= w.startFrame) return false;
    switch (w.kind) {
        case K::None: return true;
        // A wait of 3 frames begun in frame 10 fails in frame 12 (2 >= 3) and passes in frame 13.
        case K::Frames: return now - w.startFrame >= w.frames;
        case K::Seconds: return scaledTime() >= w.until;
        case K::RealSeconds: return realTime() >= w.until;
        case K::Until: return !w.predicate || w.predicate();
        default: return false;
    }
}

void RoutineScheduler::resumePass(const std::function<bool(const Behaviour*)>& hostCanRun, bool endOfFrame) {
    inPass_ = true;
    // Index-based: routines started now go to pending_ and join after the pass.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].done) continue;
        if (!hostCanRun(entries_[i].host)) continue;
        if (!ready(entries_[i], endOfFrame)) continue;
        Entry copy = entries_[i];
        step(copy);
        // stop() called from inside the routine marks the stored entry, while step() marks the
        // copy when the coroutine ends; the OR keeps either mark.
        entries_[i].done = entries_[i].done || copy.done;
        if (copy.done) resumeWaitersOf(copy.id, hostCanRun);
    }
    inPass_ = false;
    if (depth_ == 0) sweep();
}

// Needed for parents at a lower index than the child, which the pass has already gone by. The
// recursion climbs the chain: if B waited on this routine and ends too, an A waiting on B also
// goes on now.
void RoutineScheduler::resumeWaitersOf(std::uint64_t id, const std::function<bool(const Behaviour*)>& hostCanRun) {
    // A parent waiting on a routine goes on in the same pass in which that routine ends.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        const RoutineWait& w = e.handle.promise().wait;
        if (e.done || w.kind != RoutineWait::Kind::Child || w.child != id || !hostCanRun(e.host)) continue;
        Entry copy = e;
        step(copy);
        entries_[i].done = entries_[i].done || copy.done;
        if (copy.done) resumeWaitersOf(copy.id, hostCanRun);
    }
}

void RoutineScheduler::resumeFrame(const std::function<bool(const Behaviour*)>& hostCanRun) {
    resumePass(hostCanRun, false);
}

void RoutineScheduler::resumeEndOfFrame(const std::function<bool(const Behaviour*)>& hostCanRun) {
    resumePass(hostCanRun, true);
}

void RoutineScheduler::sweep() {
    for (auto& e : pending_) entries_.push_back(e);
    pending_.clear();
    auto it = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.done; });
    // The handles leave entries_ before the first is destroyed, since destroying a frame runs the
    // destructors of its locals, and those may call back into the scheduler.
    std::vector<Routine::Handle> dead;
    for (auto d = it; d != entries_.end(); ++d) dead.push_back(d->handle);
    entries_.erase(it, entries_.end());
    for (auto h : dead) h.destroy();
}

}  // namespace engine
