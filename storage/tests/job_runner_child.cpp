// A job runner over a database file in a process of its own, for the tests that kill it mid-job.
//
//   job_runner_child <database file> hang|crash
//
// Its one worker takes transcribe jobs; the handler prints "running <id> <attempts>" and then, in hang
// mode, waits until its standard input ends, or, in crash mode, kills its own process. The runner's log
// lines are printed as "log <message>". Once the queue holds nothing due it prints "idle" and ends.

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "job_tables.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/processing/job_runner.h"
#include "tovalin/storage/sqlite_store.h"

namespace {

using namespace tovalin;

std::mutex printing;

void say(const std::string& line) {
    const std::lock_guard lock(printing);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

class PrintingSink : public core::ILogSink {
public:
    void write(const core::LogRecord& record) override { say("log " + std::string(record.message)); }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: job_runner_child <database file> hang|crash\n", stderr);
        return 2;
    }
    const std::string mode = argv[2];
    core::Logger::instance().setSink(std::make_shared<PrintingSink>());

    storage::SqliteStore store;
    if (store.open(argv[1]) != core::StoreStatus::ok ||
        store.declareCollections("transcription", 1, storage::testing::kJobTables) != core::StoreStatus::ok) {
        say("no database: " + store.lastError());
        return 3;
    }

    core::JobPolicy policy;
    policy.workers = 1;
    policy.attempts = 3;
    policy.idleWaitMs = 60'000;
    core::JobRunner runner(store, policy);
    runner.handle(core::JobKind::transcribe, [&mode](const core::Job& job, const std::function<bool()>&) {
        say("running " + job.id + " " + std::to_string(job.attempts));
        if (mode == "crash") {
            ::kill(::getpid(), SIGKILL);
        }
        char byte = 0;
        while (::read(STDIN_FILENO, &byte, 1) > 0) {
        }
        return core::JobOutcome{};
    });
    runner.start();
    say(runner.drain(20'000) ? "idle" : "busy");
    runner.stop();
    core::Logger::instance().setSink(nullptr);
    return 0;
}
