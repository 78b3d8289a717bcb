// Worker: the base of a heavy, self-contained job that runs on a thread of
// its own while the main thread keeps drawing frames. The stop is
// cooperative: Stop() only raises a flag that the job reads between stages.
//
//   class LevelParser : public Quillon::Worker {
//   public:
//       std::vector<std::uint8_t> bytes;   // input, filled in before StartWorker()
//       LevelFileData result;              // output, read once Stopped() is true
//   protected:
//       void Begin() override {}
//       void DoWork() override { result = parse(bytes); Stop(); }   // one-shot job
//   };
//
//   auto parser = std::make_shared<LevelParser>();   // always held by std::shared_ptr
//   parser->bytes = ...;
//   parser->StartWorker();
//   // once a frame, on the main thread:
//   if (parser->Stopped()) parser->error.empty() ? take(parser->result) : report(parser->error);
//   // to cancel: parser->Stop(); parser.reset();   the thread keeps it alive until it ends
//
// The thread holds the worker until the thread ends, so the owner may drop it
// at any time; a subclass's destructor may therefore run on the worker
// thread. The engine stops and waits for every worker thread when it shuts
// down. A failure (a C++ exception) in Begin() or DoWork() ends the job: it
// is caught on the worker thread and becomes `error`, the worker logs nothing.
//
// In a fixed-step run the job is on the frame clock (platform/support/background_clock.h):
// Stopped() turns true, and OnStopped runs on the main thread, in the first
// frame at least ScheduledSeconds() of app time after StartWorker(), however
// fast the thread was; that frame waits for the thread if it is not done.
// Until then Progress() reads the share of that time that has passed.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/support/background_clock.h"

namespace Quillon {

class Worker : public std::enable_shared_from_this<Worker> {
public:
    virtual ~Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Empty until Begin() or DoWork() fails; then the failure's message, "\n"
    // and its trace text (empty: C++ exceptions carry none). Written by the
    // worker thread, read by the owner once Stopped() is true.
    std::string error;
    // Called right after Stopped() became true: on the worker thread, or on
    // the main thread in a fixed-step run; may be empty. Set it before
    // StartWorker().
    std::function<void()> OnStopped;

    // Starts the thread whose body is Run() and returns at once. Call it once,
    // on a worker held by std::shared_ptr.
    virtual void StartWorker();
    // Asks the job to stop; does not wait. Any thread.
    void Stop();
    bool Stopping() const;
    bool Stopped() const;
    // Job progress a subclass may report (0 at first). Any thread.
    float Progress() const;

    // The thread body: Begin(), then DoWork() until a stop is asked for, then
    // SetStopped(). Public, but only the worker thread calls it.
    void Run();

protected:
    Worker() = default;

    // One unit of the job; called again and again until a stop is asked for.
    virtual void DoWork() = 0;
    // Set-up on the worker thread before the first DoWork().
    virtual void Begin() = 0;
    // What the job is, for the error of a fixed-step run it holds up.
    virtual std::string WorkName() const { return "a worker"; }
    // App time a fixed-step run gives the job before its result shows: what it
    // takes on a phone, so that the progress a user sees is part of the run.
    virtual double ScheduledSeconds() const { return 0; }
    // Marks the worker stopped, then calls OnStopped (outside the lock).
    virtual void SetStopped();
    void Progress(float value);

private:
    // Makes the stop visible to the owner (Stopped()) and calls OnStopped.
    void Release();

    platform::BackgroundClock::TicketPtr ticket_;  // set before the thread starts
    mutable std::mutex stopLock;
    mutable std::mutex progressLock;
    bool stopping = false;
    bool stopped = false;   // the thread is done
    bool released = false;  // ... and the owner may see it
    float progress = 0;
    std::atomic<bool> started_{false};
};

}  // namespace Quillon
