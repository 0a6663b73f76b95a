#include "pulse_detector.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::capture {

using namespace std::chrono_literals;

namespace {

constexpr std::string_view component = "capture";
constexpr auto kConnectLimit = 1500ms;
constexpr auto kReconnectLimit = 500ms;
constexpr auto kPollEvery = 250ms;
constexpr std::uint64_t kTrailCapacity = 200;

// One application as its streams show it.
struct Application {
    std::string key;
    Conversation named;
    bool input = false;
    bool output = false;
};

}  // namespace

std::unique_ptr<IConversationDetector> makeConversationDetector() {
    // PulseDetector stands where the macOS build asks CoreAudio for its audio processes.
    return std::make_unique<PulseDetector>();
}

PulseDetector::~PulseDetector() {
    endTheThread();
}

CaptureError PulseDetector::start(const DetectorSettings& settings, std::function<void(const Conversation&)> begins,
                                  std::function<void()> ends) {
    endTheThread();
    talking_.store(false);
    {
        std::lock_guard lock(trailMutex_);
        trail_ = SignalTrail{kTrailCapacity, {}};
        trailSettings_ = settings;
        started_ = std::chrono::steady_clock::now();
    }
    auto client = PulseClient::connect("tovalin-detector", kConnectLimit);
    if (!client) {
        return CaptureError::noServer;
    }
    auto work = std::make_unique<Run>();
    work->generation = generation_.load();
    work->settings = settings;
    work->client = std::move(client);
    work->begins = std::move(begins);
    work->ends = std::move(ends);
    watch(*work);
    thread_ = std::thread([this, work = std::move(work)] { run(*work); });
    return CaptureError::none;
}

void PulseDetector::stop() {
    endTheThread();
}

void PulseDetector::endTheThread() {
    {
        std::lock_guard lock(wakeMutex_);
        generation_.fetch_add(1);
    }
    wake_.notify_all();
    if (!thread_.joinable()) {
        return;
    }
    // From inside a callback: the thread sees its generation is gone once the callback returns.
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();
    } else {
        thread_.join();
    }
}

std::string PulseDetector::trail() const {
    std::lock_guard lock(trailMutex_);
    return trail_.render(trailSettings_.settle, trailSettings_.holdOff);
}

void PulseDetector::run(Run& work) {
    ConversationGate gate(work.settings);
    bool logged = false;
    bool loggedHeld = false;
    bool loggedPlaying = false;
    for (;;) {
        {
            std::unique_lock lock(wakeMutex_);
            if (wake_.wait_for(lock, kPollEvery, [&] { return generation_.load() != work.generation; })) {
                return;
            }
        }
        const Poll seen = poll(work);
        if (!logged || seen.held != loggedHeld || seen.playing != loggedPlaying) {
            std::string text = "the machine: microphone ";
            text += seen.held ? "held" : "free";
            if (!seen.holder.process.empty()) {
                text += " by " + seen.holder.process;
            }
            text += ", output ";
            text += seen.playing ? "playing" : "quiet";
            core::Logger::instance().log(core::LogLevel::debug, component, text);
            logged = true;
            loggedHeld = seen.held;
            loggedPlaying = seen.playing;
        }
        const auto now = std::chrono::steady_clock::now();
        const GateTurn turn = gate.saw(seen.held, seen.holderPlays, seen.playing, now);
        talking_.store(gate.talking());
        {
            std::lock_guard lock(trailMutex_);
            const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(now - started_).count();
            trail_.saw(Reading{at, seen.held, seen.playing, seen.holderPlays, gate.talking()});
        }
        if (turn == GateTurn::ends && work.ends) {
            work.ends();
        } else if (turn == GateTurn::begins && work.begins) {
            work.begins(seen.holder);
        }
    }
}

void PulseDetector::watch(Run& work) {
    PulseClient::Lock lock(*work.client);
    work.changed.store(true);
    work.last.reset();
    work.watched = work.client->watchStreams([changed = &work.changed] { changed->store(true); });
}

PulseDetector::Poll PulseDetector::poll(Run& work) {
    if (!work.client || work.client->lost()) {
        work.client.reset();
        work.client = PulseClient::connect("tovalin-detector", kReconnectLimit);
        if (!work.client) {
            return {};
        }
        watch(work);
    }
    // Taken before asking, so a change while the server answers is asked about at the next poll.
    const bool changed = work.changed.exchange(false);
    if (!changed && work.watched && work.last) {
        return *work.last;
    }
    work.last = ask(work);
    if (!work.last) {
        work.changed.store(true);
        return {};
    }
    return *work.last;
}

std::optional<PulseDetector::Poll> PulseDetector::ask(Run& work) {
    std::vector<Application> applications;
    {
        PulseClient::Lock lock(*work.client);
        const auto machine = work.client->machine();
        const auto streams = work.client->streams();
        if (!machine || !streams) {
            return std::nullopt;
        }
        for (const PulseStream& stream : *streams) {
            // A recording of a monitor listens to the speakers, not to a microphone.
            if (stream.processId <= 0 || stream.processId == static_cast<std::int64_t>(work.settings.ownProcess) || stream.corked ||
                (stream.recording && machine->isMonitor(stream.source))) {
                continue;
            }
            const std::string key =
                stream.binary.empty() ? "process " + std::to_string(stream.processId) : stream.binary;
            auto application = std::find_if(applications.begin(), applications.end(),
                                            [&key](const Application& each) { return each.key == key; });
            if (application == applications.end()) {
                applications.push_back(Application{key, {stream.binary, {}}, false, false});
                application = applications.end() - 1;
            }
            if (application->named.title.empty()) {
                application->named.title = stream.application;
            }
            (stream.recording ? application->input : application->output) = true;
        }
    }
    Poll seen;
    for (const Application& application : applications) {
        const std::vector<std::string>& never = work.settings.neverReport;
        if (std::find(never.begin(), never.end(), application.named.process) != never.end()) {
            continue;
        }
        seen.playing = seen.playing || application.output;
        // The holder is the first that records and plays, failing that the first that records.
        if (application.input && application.output && !seen.holderPlays) {
            seen.held = true;
            seen.holderPlays = true;
            seen.holder = application.named;
        } else if (application.input && !seen.held) {
            seen.held = true;
            seen.holder = application.named;
        }
    }
    return seen;
}

}  // namespace tovalin::capture
