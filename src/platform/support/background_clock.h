// BackgroundClock: makes background work part of a fixed-step run's clock, so
// that the same script gives the same frames on a busy machine as on an idle
// one.
//
// In real time (the default) it does nothing: work is handed over when it
// finishes. In a fixed-step run every piece of background work takes a ticket
// when it is queued, on the main thread. The ticket is due in the first frame
// whose app time has reached the ticket's start plus its app-time duration,
// and never in the frame that took it. At the start of every frame the frame
// loop calls settle(): it waits, in wall time, until every due ticket's work
// has finished, then releases their results in the order the tickets were
// taken. Work that finishes early waits for its frame; work that is not done
// when it is due holds the frame until it is.
//
//   auto ticket = platform::BackgroundClock::process().take("decode Levels/7");   // main thread
//   ... on a worker thread, when the work is done:
//   platform::BackgroundClock::finish(ticket, [=] { queue.post(deliver); });
//   ... every frame, main thread:
//   for (auto& late : clock.settle(appTime)) log("... {} ...", late);
//
// finish() with an empty ticket (real time) runs the release at once, on the
// finishing thread, so callers write one path for both modes. A ticket whose
// work is dropped before it ran must still be finished (with no release), or
// settle() waits for it until the limit: TicketGuard does that.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class BackgroundClock {
public:
    struct Ticket;
    using TicketPtr = std::shared_ptr<Ticket>;

    // The clock of the process, shared by the jobs pool and the workers.
    static BackgroundClock& process();

    BackgroundClock() = default;
    BackgroundClock(const BackgroundClock&) = delete;
    BackgroundClock& operator=(const BackgroundClock&) = delete;

    // Turns fixed-step tracking on from app time `appTime`, on the calling
    // thread, which becomes the one that takes tickets and settles.
    // waitLimitSeconds bounds how long (wall time) settle() waits for one job.
    void startFixedStep(double appTime, double waitLimitSeconds);
    // Back to real time: the open tickets are released as their work finishes.
    void stop();
    bool fixedStep() const;

    // A ticket for work queued now, due appSeconds of app time from now (at
    // the earliest the next frame). Empty in real time, and when called from
    // another thread than the one that started the clock (such work is not
    // part of the frame clock). `name` says what the work is, for the error
    // of work that does not finish in time.
    TicketPtr take(std::string name, double appSeconds = 0);

    // Any thread: the work of the ticket is done. release (may be empty) runs
    // at the ticket's frame, on the main thread, or at once when the ticket is
    // empty or no longer tracked. Finishing a ticket again does nothing.
    static void finish(const TicketPtr& ticket, std::function<void()> release);

    // Main thread, once at the start of a frame whose app time is `appTime`.
    // Waits for the work of every due ticket, then runs their releases in the
    // order the tickets were taken. Returns the names of due work that did not
    // finish within the wait limit; those tickets stop being tracked (their
    // results arrive whenever they finish, as in real time).
    std::vector<std::string> settle(double appTime);

    // Share of a ticket's app-time duration that has passed, 0 to 1 (0 for a
    // ticket with no duration, and for an empty one). What a fixed-step run
    // shows as a job's progress.
    double scheduledProgress(const TicketPtr& ticket) const;

    // Tickets taken and not yet released.
    std::size_t openTickets() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::deque<TicketPtr> open_;  // in the order taken
    std::thread::id mainThread_;
    double now_ = 0;
    double waitLimit_ = 0;
    bool fixedStep_ = false;
};

struct BackgroundClock::Ticket {
    std::string name;
    double start = 0;
    double due = 0;
    // Guarded by the clock's mutex.
    bool finished = false;
    bool tracked = true;
    std::function<void()> release;
    BackgroundClock* clock = nullptr;
};

// Finishes its ticket with no release when it goes without finish() having
// been called: work that a pool drops, or a job that throws before it gets
// there, never holds a frame.
class TicketGuard {
public:
    explicit TicketGuard(BackgroundClock::TicketPtr ticket) : ticket_(std::move(ticket)) {}
    TicketGuard(TicketGuard&& other) noexcept : ticket_(std::move(other.ticket_)) {}
    TicketGuard(const TicketGuard&) = delete;
    TicketGuard& operator=(const TicketGuard&) = delete;
    TicketGuard& operator=(TicketGuard&&) = delete;
    ~TicketGuard() {
        if (ticket_) BackgroundClock::finish(ticket_, {});
    }
    // Finishes the ticket with this release; the guard then holds nothing.
    void finish(std::function<void()> release) {
        BackgroundClock::finish(ticket_, std::move(release));
        ticket_.reset();
    }
    const BackgroundClock::TicketPtr& ticket() const { return ticket_; }

private:
    BackgroundClock::TicketPtr ticket_;
};

}  // namespace platform
