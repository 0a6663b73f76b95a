#include "tovalin/core/processing/job_runner.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string_view>
#include <utility>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/telephony/call_history.h"
#include "tovalin/core/telephony/registration.h"

namespace tovalin::core {
namespace {

constexpr std::string_view kComponent = "jobs";
constexpr std::string_view kNoHandler = "no handler for this kind of job";
constexpr std::string_view kCrashed = "this job stopped with an error nobody expected";
constexpr std::string_view kNoAttemptsLeft = "the program stopped while this job ran, and it has no attempts left";
constexpr auto kSettleSlice = std::chrono::milliseconds(5);

std::uint32_t atLeastOne(std::uint32_t value) { return value == 0 ? 1 : value; }

JobPolicy raised(JobPolicy policy) {
    policy.workers = atLeastOne(policy.workers);
    policy.attempts = atLeastOne(policy.attempts);
    return policy;
}

std::uint32_t lessOne(std::uint32_t attempts) { return attempts > 0 ? attempts - 1 : 0; }

WallTime later(WallTime now, std::int64_t milliseconds) {
    return now + std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::milliseconds(milliseconds));
}

}  // namespace

JobRunner::JobRunner(IJobStore& store, JobPolicy policy, Clock clock, Jitter jitter)
    : store_(store),
      policy_(raised(policy)),
      clock_(clock ? std::move(clock) : defaultWallClock()),
      jitter_(jitter ? std::move(jitter) : defaultJitterSource()) {}

JobRunner::~JobRunner() { stop(); }

void JobRunner::handle(JobKind kind, Handler handler) { handlers_[kind] = std::move(handler); }

void JobRunner::watch(Watcher watcher) { watcher_ = std::move(watcher); }

void JobRunner::start() {
    {
        const std::lock_guard lock(mutex_);
        if (!workers_.empty()) {
            return;
        }
        stopping_ = false;
    }

    bool owned = false;
    if (const StoreStatus status = store_.ownQueue(owned); status != StoreStatus::ok) {
        Logger::instance().log(LogLevel::warning, kComponent, "the job queue could not be claimed for this program",
                               {{"status", toString(status)}});
        return;
    }
    if (!owned) {
        Logger::instance().log(LogLevel::warning, kComponent,
                               "another program runs the jobs of this database, so this one runs none");
        return;
    }

    StoreStatus status = failLeftovers();
    std::int64_t revived = 0;
    if (status == StoreStatus::ok) {
        status = store_.reviveRunning(revived);
    }
    if (status != StoreStatus::ok) {
        Logger::instance().log(LogLevel::warning, kComponent, "the job queue could not be read at start",
                               {{"status", toString(status)}});
    } else if (revived > 0) {
        const std::string count = std::to_string(revived);
        Logger::instance().log(LogLevel::info, kComponent, "jobs left running by a previous start are queued again",
                               {{"jobs", count}});
    }

    const std::lock_guard lock(mutex_);
    for (std::uint32_t i = 0; i < policy_.workers; ++i) {
        workers_.emplace_back([this] { workerLoop(); });
    }
}

// A job found running at start was interrupted by the end of the program, perhaps by its own doing: its
// claim counts as an attempt, and one that has used them all fails instead of bringing the program
// down again at every start.
StoreStatus JobRunner::failLeftovers() {
    JobQuery query;
    query.state = JobState::running;
    query.limit = -1;
    std::vector<Job> running;
    if (const StoreStatus status = store_.jobs(query, running); status != StoreStatus::ok) {
        return status;
    }
    for (Job& job : running) {
        if (job.attempts < policy_.attempts) {
            continue;
        }
        job.state = JobState::failed;
        job.error = std::string(kNoAttemptsLeft);
        job.updatedAt = clock_();
        if (const StoreStatus status = store_.save(job); status != StoreStatus::ok) {
            return status;
        }
        {
            const std::lock_guard lock(mutex_);
            ++counts_.failed;
        }
        const std::string attempts = std::to_string(job.attempts);
        Logger::instance().log(LogLevel::warning, kComponent, kNoAttemptsLeft,
                               {{"job", job.id}, {"kind", toString(job.kind)}, {"attempts", attempts}});
        tellWatcher(job);
    }
    return StoreStatus::ok;
}

void JobRunner::stop() {
    std::vector<std::thread> workers;
    {
        const std::lock_guard lock(mutex_);
        if (workers_.empty()) {
            return;
        }
        stopping_ = true;
        workers.swap(workers_);
        wakeAllLocked();
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
}

StoreStatus JobRunner::post(Job& job) {
    job.state = JobState::queued;
    const WallTime now = clock_();
    if (job.createdAt == WallTime{}) {
        job.createdAt = now;
    }
    job.updatedAt = now;
    if (const StoreStatus status = store_.save(job); status != StoreStatus::ok) {
        return status;
    }
    tellWatcher(job);
    const std::lock_guard lock(mutex_);
    ++changes_;
    wakeAllLocked();
    return StoreStatus::ok;
}

void JobRunner::pause(JobKind kind) {
    const std::lock_guard lock(mutex_);
    if (std::find(paused_.begin(), paused_.end(), kind) == paused_.end()) {
        paused_.push_back(kind);
    }
}

void JobRunner::resume(JobKind kind) {
    const std::lock_guard lock(mutex_);
    std::erase(paused_, kind);
    ++resumed_[kind];
    ++changes_;
    wakeAllLocked();
}

bool JobRunner::paused(JobKind kind) const {
    const std::lock_guard lock(mutex_);
    return std::find(paused_.begin(), paused_.end(), kind) != paused_.end();
}

bool JobRunner::pauseAfterPutBack(JobKind kind, std::uint64_t resumedBefore) {
    const std::lock_guard lock(mutex_);
    // Resumed while the job ran: the service is on again, and the job is due at once.
    if (resumed_[kind] != resumedBefore || std::find(paused_.begin(), paused_.end(), kind) != paused_.end()) {
        return false;
    }
    paused_.push_back(kind);
    return true;
}

void JobRunner::announce(const Job& job) const { tellWatcher(job); }

void JobRunner::wake() {
    const std::lock_guard lock(mutex_);
    wakeAllLocked();
}

StoreStatus JobRunner::cancel(const std::string& id) {
    {
        std::unique_lock lock(mutex_);
        // The worker writing the job's end has passed the mark: the store would hear of the cancellation
        // only for the worker to write over it.
        settleSignal_.wait(lock, [&] {
            const auto held = inHand_.find(id);
            return held == inHand_.end() || held->second != Hold::writing;
        });
        if (std::find(cancelledIds_.begin(), cancelledIds_.end(), id) == cancelledIds_.end()) {
            cancelledIds_.push_back(id);
        }
    }
    StoreStatus status = store_.cancelJob(id);
    bool nobodyTells = false;
    {
        std::unique_lock lock(mutex_);
        const bool marked = std::find(cancelledIds_.begin(), cancelledIds_.end(), id) != cancelledIds_.end();
        if (status == StoreStatus::missing) {
            if (!marked) {
                // A worker running the job took the mark and wrote the job's end before the store was
                // asked: the job was running when it was cancelled.
                status = StoreStatus::ok;
            } else {
                // Nothing runs a job that is neither queued nor running; a mark left behind would
                // cancel the job at once should it ever be posted again under the same id.
                std::erase(cancelledIds_, id);
            }
        } else if (status == StoreStatus::ok) {
            // A claim the store answered just before the cancellation may have handed the job to a
            // worker that has not said so yet.
            const std::uint64_t ticket = lastTicket_;
            settleSignal_.wait(lock, [&] {
                return std::none_of(claiming_.begin(), claiming_.end(), [ticket](std::uint64_t t) { return t <= ticket; });
            });
            // The worker that has the job (or took the mark when it ended) tells the watcher; a job that
            // waited in the queue has nobody else to tell of its end, and one queued again by a worker
            // still telling of that is told of by the worker next, so the watcher hears the two in order.
            const auto held = inHand_.find(id);
            const bool ended = held == inHand_.end() || held->second == Hold::telling;
            if (ended && std::erase(cancelledIds_, id) > 0) {
                ++counts_.cancelled;
                if (held == inHand_.end()) {
                    nobodyTells = true;
                } else {
                    held->second = Hold::cancelledWhileTelling;
                }
            }
        }
        wakeAllLocked();
    }
    if (nobodyTells) {
        tellCancelled(id);
    }
    return status;
}

bool JobRunner::drain(std::int64_t limitMs) {
    std::unique_lock lock(mutex_);
    if (workers_.empty()) {
        lock.unlock();
        JobQuery query;
        query.state = JobState::queued;
        query.limit = -1;
        std::vector<Job> queued;
        if (store_.jobs(query, queued) != StoreStatus::ok) {
            return true;
        }
        const WallTime now = clock_();
        return std::none_of(queued.begin(), queued.end(),
                            [this, now](const Job& job) { return job.nextAttemptAt <= now && !paused(job.kind); });
    }
    const std::uint64_t passesBefore = idlePasses_;
    // Only an idle pass that begins after this call proves the queue quiet: one that began earlier may
    // have looked with an older clock or before the last post.
    ++changes_;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max<std::int64_t>(limitMs, 0));
    for (;;) {
        if (busy_ == 0 && idlePasses_ != passesBefore && quietAt_ == changes_) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        // Woken only once every worker is at rest: waking them while some still claim sent them all
        // looking again, and on a slow machine one was always looking, so no pass ever proved it quiet.
        if (busy_ == 0) {
            wakeAllLocked();
        }
        settleSignal_.wait_for(lock, kSettleSlice);
    }
}

JobTally JobRunner::tally() const {
    const std::lock_guard lock(mutex_);
    JobTally tally = counts_;
    tally.running = busy_;
    return tally;
}

void JobRunner::workerLoop() {
    std::uint64_t seen = 0;
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) {
            return;
        }
        seen = wakeups_;
    }
    for (;;) {
        const bool claimed = claimOnce();
        std::unique_lock lock(mutex_);
        if (stopping_) {
            return;
        }
        // A worker that claimed a job looks again at once; one that found nothing waits for a wake-up
        // unless one came while it looked.
        if (!claimed && policy_.idleWaitMs > 0) {
            workSignal_.wait_for(lock, std::chrono::milliseconds(policy_.idleWaitMs),
                                 [&] { return stopping_ || wakeups_ != seen; });
            if (stopping_) {
                return;
            }
        }
        seen = wakeups_;
    }
}

bool JobRunner::claimOnce() {
    std::uint64_t changesBefore = 0;
    std::uint64_t ticket = 0;
    std::vector<JobKind> skipped;
    {
        const std::lock_guard lock(mutex_);
        ++busy_;
        changesBefore = changes_;
        ticket = ++lastTicket_;
        claiming_.push_back(ticket);
        skipped = paused_;
    }
    Job job;
    const StoreStatus status = store_.claim(clock_(), job, skipped);
    std::uint64_t resumedBefore = 0;
    {
        const std::lock_guard lock(mutex_);
        std::erase(claiming_, ticket);
        if (status == StoreStatus::ok) {
            inHand_[job.id] = Hold::running;
            // Taken before the handler reads whether its service is on: a service turned on is on before
            // its kind is resumed.
            resumedBefore = resumed_[job.kind];
        }
    }
    settleSignal_.notify_all();
    if (status != StoreStatus::ok) {
        {
            const std::lock_guard lock(mutex_);
            --busy_;
            if (status == StoreStatus::missing) {
                ++idlePasses_;
                if (changes_ == changesBefore) {
                    quietAt_ = changes_;
                }
            }
        }
        settleSignal_.notify_all();
        if (status != StoreStatus::missing) {
            Logger::instance().log(LogLevel::warning, kComponent, "a job could not be claimed",
                                   {{"status", toString(status)}});
        }
        return false;
    }
    {
        const std::lock_guard lock(mutex_);
        ++counts_.claimed;
    }
    tellWatcher(job);
    finish(job, runHandler(job), resumedBefore);
    {
        const std::lock_guard lock(mutex_);
        --busy_;
        ++changes_;
    }
    settleSignal_.notify_all();
    return true;
}

JobOutcome JobRunner::runHandler(const Job& job) {
    JobOutcome outcome;
    const auto found = handlers_.find(job.kind);
    if (found == handlers_.end() || !found->second) {
        outcome.error = std::string(kNoHandler);
        const std::lock_guard lock(mutex_);
        ++counts_.unhandled;
        return outcome;
    }
    const std::function<bool()> cancelled = [this, id = job.id] { return isCancelled(id); };
    try {
        return found->second(job, cancelled);
    } catch (const std::exception& exception) {
        outcome.error = std::string(kCrashed) + ": " + exception.what();
    } catch (...) {
        outcome.error = std::string(kCrashed);
    }
    Logger::instance().log(LogLevel::error, kComponent, outcome.error, {{"job", job.id}, {"kind", toString(job.kind)}});
    const std::lock_guard lock(mutex_);
    ++counts_.crashed;
    return outcome;
}

void JobRunner::finish(Job& job, const JobOutcome& outcome, std::uint64_t resumedBefore) {
    bool stopping = false;
    bool cancelled = false;
    {
        const std::lock_guard lock(mutex_);
        stopping = stopping_;
        cancelled = std::erase(cancelledIds_, job.id) > 0;
        inHand_[job.id] = Hold::writing;
    }
    job.costMicros += outcome.costMicros;
    const WallTime now = clock_();
    job.updatedAt = now;

    std::uint64_t JobTally::*counter = nullptr;
    if (outcome.done) {
        job.state = JobState::done;
        job.error.clear();
        counter = &JobTally::done;
    } else if (cancelled) {
        job.state = JobState::cancelled;
        job.error = outcome.error;
        counter = &JobTally::cancelled;
    } else if (stopping) {
        // Interrupted by shutdown: the attempt is given back and the job is first in line at the next start.
        job.state = JobState::queued;
        job.attempts = lessOne(job.attempts);
        job.nextAttemptAt = WallTime{};
    } else if (outcome.putBack) {
        // Due at once: its kind is paused until the service is on, so no worker takes it meanwhile.
        job.state = JobState::queued;
        job.attempts = lessOne(job.attempts);
        job.error = outcome.error;
        job.nextAttemptAt = WallTime{};
        if (pauseAfterPutBack(job.kind, resumedBefore)) {
            Logger::instance().log(LogLevel::info, kComponent,
                                   "jobs of this kind wait in the queue until their service is switched on",
                                   {{"kind", toString(job.kind)}, {"reason", outcome.error}});
        }
    } else if (outcome.retry && job.attempts < policy_.attempts) {
        job.state = JobState::queued;
        job.error = outcome.error;
        job.nextAttemptAt = later(now, backoffDelay(policy_.backoff, lessOne(job.attempts), jitter_()));
        counter = &JobTally::retried;
    } else {
        job.state = JobState::failed;
        job.error = outcome.error;
        counter = &JobTally::failed;
    }
    if (counter != nullptr) {
        const std::lock_guard lock(mutex_);
        ++(counts_.*counter);
    }

    if (const StoreStatus status = store_.save(job); status != StoreStatus::ok) {
        Logger::instance().log(LogLevel::warning, kComponent, "a finished job could not be written back",
                               {{"job", job.id}, {"status", toString(status)}});
    }
    {
        const std::lock_guard lock(mutex_);
        inHand_[job.id] = Hold::telling;
    }
    settleSignal_.notify_all();
    tellWatcher(job);
    bool cancelledMeanwhile = false;
    {
        const std::lock_guard lock(mutex_);
        if (const auto held = inHand_.find(job.id); held != inHand_.end()) {
            cancelledMeanwhile = held->second == Hold::cancelledWhileTelling;
            inHand_.erase(held);
        }
    }
    if (cancelledMeanwhile) {
        tellCancelled(job.id);
    }
}

bool JobRunner::isCancelled(const std::string& id) const {
    const std::lock_guard lock(mutex_);
    return stopping_ || std::find(cancelledIds_.begin(), cancelledIds_.end(), id) != cancelledIds_.end();
}

void JobRunner::tellWatcher(const Job& job) const {
    if (watcher_) {
        watcher_(job);
    }
}

void JobRunner::tellCancelled(const std::string& id) const {
    Job cancelled;
    if (const StoreStatus read = store_.job(id, cancelled); read == StoreStatus::ok) {
        tellWatcher(cancelled);
    } else {
        Logger::instance().log(LogLevel::warning, kComponent, "a cancelled job could not be read back",
                               {{"job", id}, {"status", toString(read)}});
    }
}

void JobRunner::wakeAllLocked() {
    ++wakeups_;
    workSignal_.notify_all();
}

}  // namespace tovalin::core
