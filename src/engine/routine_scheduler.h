// RoutineScheduler: keeps every running routine and resumes those whose wait
// is over. The Runtime owns one and calls resumeFrame() after the update pass
// and resumeEndOfFrame() after drawing.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/routine.h"

namespace engine {

class RoutineScheduler {
public:
    // Clocks the waits read; set by the Runtime.
    std::function<double()> scaledTime = [] { return 0.0; };
    std::function<double()> realTime = [] { return 0.0; };
    std::function<long()> frame = [] { return 0L; };

    ~RoutineScheduler();

    // Takes the routine, runs it to its first wait, and returns its handle.
    RoutineHandle start(Behaviour* host, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const Behaviour* host);
    bool running(std::uint64_t id) const;
    std::size_t count() const { return entries_.size(); }

    // hostCanRun(host) says whether the host's object is active this frame.
    void resumeFrame(const std::function<bool(const Behaviour*)>& hostCanRun);
    void resumeEndOfFrame(const std::function<bool(const Behaviour*)>& hostCanRun);

    // The scheduler that the routine being resumed belongs to (awaiters use it).
    static RoutineScheduler* current();
    // Records a wait on the routine being suspended.
    void beginWait(Routine::Handle h, RoutineWait wait);

    // Used by awaiters to start a child routine on the same host as its parent.
    std::uint64_t startChild(Routine::Handle parent, Routine child);

private:
    struct Entry {
        std::uint64_t id;
        Behaviour* host;
        Routine::Handle handle;
        bool done = false;
    };
    void step(Entry& e);
    bool ready(const Entry& e, bool endOfFrame) const;
    void sweep();
    void resumeWaitersOf(std::uint64_t id, const std::function<bool(const Behaviour*)>& hostCanRun);
    void resumePass(const std::function<bool(const Behaviour*)>& hostCanRun, bool endOfFrame);

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;  // started during a pass
    bool inPass_ = false;
    int depth_ = 0;
    Behaviour* steppingHost_ = nullptr;  // routines being resumed right now
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
