/*
 * Shares a job list among threads through one atomic index and collects failures as text, so one
 * failing job does not stop the others.
 */
#include "job_runner.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/support/atomic_file.h"

namespace gen_art {

JobReport run_jobs(const std::vector<Job>& jobs, int threads) {
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Eight threads for three jobs become three; an empty list still gives one.
    threads = std::min<int>(threads, static_cast<int>(std::max<size_t>(1, jobs.size())));

    JobReport report;
    report.jobs = static_cast<int>(jobs.size());
    std::atomic<size_t> next{0};
    std::mutex errors_lock;

    auto worker = [&] {
        // The atomic increment hands each index to a single worker.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].run();
            } catch (const std::exception& e) {
                std::lock_guard lock(errors_lock);
                report.errors.push_back(jobs[i].name + ": " + e.what());
            }
        }
    };
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread works too.
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    // Failures arrive in varying order; sorting makes the output repeatable.
    std::sort(report.errors.begin(), report.errors.end());
    return report;
}

void write_output(const std::filesystem::path& path, std::string_view bytes) {
    std::string error;
    if (platform::writeFileIfChanged(path, bytes, error) == platform::WriteOutcome::Failed) {
        throw std::runtime_error(error);
    }
}

}  // namespace gen_art
