#include "platform/support/background_clock.h"

#include <algorithm>
#include <chrono>

namespace platform {

BackgroundClock& BackgroundClock::process() {
    // Never destroyed: worker threads may finish their tickets while the
    // process exits.
    static auto* clock = new BackgroundClock;
    return *clock;
}

void BackgroundClock::startFixedStep(double appTime, double waitLimitSeconds) {
    std::lock_guard lock(mutex_);
    fixedStep_ = true;
    mainThread_ = std::this_thread::get_id();
    now_ = appTime;
    waitLimit_ = std::max(0.0, waitLimitSeconds);
}

void BackgroundClock::stop() {
    std::vector<std::function<void()>> releases;
    {
        std::lock_guard lock(mutex_);
        fixedStep_ = false;
        for (auto& t : open_) {
            t->tracked = false;
            if (t->finished && t->release) releases.push_back(std::move(t->release));
        }
        open_.clear();
    }
    // Work that finished early is not lost with the clock: its results are
    // handed over now, the rest as it finishes.
    for (auto& r : releases) r();
}

bool BackgroundClock::fixedStep() const {
    std::lock_guard lock(mutex_);
    return fixedStep_;
}

BackgroundClock::TicketPtr BackgroundClock::take(std::string name, double appSeconds) {
    std::lock_guard lock(mutex_);
    if (!fixedStep_ || std::this_thread::get_id() != mainThread_) return nullptr;
    auto ticket = std::make_shared<Ticket>();
    ticket->name = std::move(name);
    ticket->start = now_;
    ticket->due = now_ + std::max(0.0, appSeconds);
    ticket->clock = this;
    open_.push_back(ticket);
    return ticket;
}

void BackgroundClock::finish(const TicketPtr& ticket, std::function<void()> release) {
    if (ticket) {
        BackgroundClock& clock = *ticket->clock;
        std::lock_guard lock(clock.mutex_);
        if (ticket->finished) return;
        ticket->finished = true;
        if (ticket->tracked) {
            ticket->release = std::move(release);
            clock.finished_.notify_all();
            return;
        }
    }
    if (release) release();
}

std::vector<std::string> BackgroundClock::settle(double appTime) {
    std::vector<std::string> late;
    std::vector<std::function<void()>> releases;
    {
        std::unique_lock lock(mutex_);
        if (!fixedStep_) return late;
        now_ = appTime;
        // Only this thread changes open_, so the walk survives the waits,
        // which let go of the lock while the work finishes.
        for (auto it = open_.begin(); it != open_.end();) {
            TicketPtr t = *it;
            // A microsecond of slack: app time is a sum of frame steps, and
            // 30 steps of 1/60 s must reach half a second.
            if (t->due > appTime + 1e-6) {
                ++it;
                continue;
            }
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitLimit_);
            bool done = finished_.wait_until(lock, deadline, [&] { return t->finished; });
            t->tracked = false;
            it = open_.erase(it);
            if (!done) {
                late.push_back(t->name);
                continue;
            }
            if (t->release) releases.push_back(std::move(t->release));
        }
    }
    for (auto& r : releases) r();
    return late;
}

double BackgroundClock::scheduledProgress(const TicketPtr& ticket) const {
    if (!ticket) return 0;
    std::lock_guard lock(mutex_);
    const double length = ticket->due - ticket->start;
    if (length <= 0) return 0;
    return std::clamp((now_ - ticket->start) / length, 0.0, 1.0);
}

std::size_t BackgroundClock::openTickets() const {
    std::lock_guard lock(mutex_);
    return open_.size();
}

}  // namespace platform
