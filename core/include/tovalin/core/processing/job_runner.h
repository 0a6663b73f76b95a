#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tovalin/core/foundation/store_status.h"
#include "tovalin/core/foundation/time_texts.h"
#include "tovalin/core/processing/job_records.h"
#include "tovalin/core/processing/job_store.h"

namespace tovalin::core {

// The runner's counters, read together under its lock.
struct JobTally {
    std::uint64_t claimed = 0;
    std::uint64_t done = 0;
    std::uint64_t failed = 0;  // for good
    std::uint64_t retried = 0;
    std::uint64_t cancelled = 0;
    std::uint64_t unhandled = 0;  // claimed jobs of a kind without a handler
    std::uint64_t running = 0;    // workers inside a claim attempt right now
    std::uint64_t crashed = 0;    // handlers that ended by throwing

    friend bool operator==(const JobTally&, const JobTally&) = default;
};

// Works off the persistent job queue with a small pool of worker threads: claims due jobs, runs the
// handler of their kind and writes the outcome back (done, failed, queued again after a growing delay,
// or cancelled). A job interrupted by stop goes back without spending an attempt.
//
// One process owns a database's queue. The store allows several connections, in one process or in
// several, but `start` queues again every job it finds running, which is only sound when no other
// program is running them. So `start` first makes its store the queue's owner (IJobStore::ownQueue):
// the first program to do so runs the jobs, and a second one on the same database (the command-line
// phone beside the desktop program) runs none and says so in its log. Both may still post and cancel.
class JobRunner {
public:
    using Clock = std::function<WallTime()>;
    using Jitter = std::function<double()>;
    using Handler = std::function<JobOutcome(const Job& job, const std::function<bool()>& cancelled)>;
    using Watcher = std::function<void(const Job& job)>;

    // Nothing runs yet. An empty clock or jitter source is replaced by the default one.
    JobRunner(IJobStore& store, JobPolicy policy, Clock clock = {}, Jitter jitter = {});
    ~JobRunner();

    JobRunner(const JobRunner&) = delete;
    JobRunner& operator=(const JobRunner&) = delete;

    // Set before `start`: the workers read them without a lock.
    void handle(JobKind kind, Handler handler);
    void watch(Watcher watcher);

    // Revives the jobs a previous run left running and starts the workers; nothing when they run.
    void start();
    // Stops the workers and waits for their handlers to return; nothing when none run.
    void stop();

    // A kind paused is claimed no more until it is resumed: its handler's service is off. A handler
    // that puts a job back (JobOutcome::putBack) pauses its kind too, unless the kind was resumed
    // while the job ran; so a service that is off sees each job of its kind at most once.
    void pause(JobKind kind);
    void resume(JobKind kind);
    bool paused(JobKind kind) const;

    StoreStatus post(Job& job);
    // Tells the watcher of a change made outside the runner.
    void announce(const Job& job) const;
    void wake();
    StoreStatus cancel(const std::string& id);
    // Waits up to the limit until the queue holds nothing the workers could take right now.
    bool drain(std::int64_t limitMs);
    JobTally tally() const;

private:
    void workerLoop();
    bool claimOnce();
    JobOutcome runHandler(const Job& job);
    // resumedBefore: the kind's resumptions when the job was claimed.
    void finish(Job& job, const JobOutcome& outcome, std::uint64_t resumedBefore);
    // Pauses the kind of a job put back unless it was resumed since; true when this paused it.
    bool pauseAfterPutBack(JobKind kind, std::uint64_t resumedBefore);
    StoreStatus failLeftovers();
    bool isCancelled(const std::string& id) const;
    void tellWatcher(const Job& job) const;
    void tellCancelled(const std::string& id) const;
    void wakeAllLocked();

    IJobStore& store_;
    JobPolicy policy_;
    Clock clock_;
    Jitter jitter_;
    std::map<JobKind, Handler> handlers_;
    Watcher watcher_;

    mutable std::mutex mutex_;
    std::condition_variable workSignal_;
    std::condition_variable settleSignal_;
    bool stopping_ = false;
    std::uint32_t busy_ = 0;
    JobTally counts_;
    std::uint64_t idlePasses_ = 0;
    // Raised by every wake-up, so a worker that was woken while it looked for work does not sleep.
    std::uint64_t wakeups_ = 0;
    // Raised whenever something may have become due (a post, a finished claim); an idle pass proves the
    // queue quiet only if nothing changed while it looked.
    std::uint64_t changes_ = 0;
    std::uint64_t quietAt_ = 0;  // changes_ as the last undisturbed idle pass saw it
    std::vector<std::string> cancelledIds_;
    std::vector<JobKind> paused_;
    std::map<JobKind, std::uint64_t> resumed_;  // how often each kind was resumed
    // Where a worker is with a job it holds: a cancellation waits while its end is written, and one that
    // comes while the watcher hears of that end is told by the worker once the watcher has heard it.
    enum class Hold { running, writing, telling, cancelledWhileTelling };
    std::map<std::string, Hold> inHand_;        // the jobs the workers run right now, by id
    std::vector<std::uint64_t> claiming_;       // the tickets of claims the store has not answered yet
    std::uint64_t lastTicket_ = 0;
    std::vector<std::thread> workers_;
};

}  // namespace tovalin::core
