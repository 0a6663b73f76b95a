// The prompter wiring's own state and thread, shared by its start, stop and hooks.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "prompter_wiring.h"
#include "rehearsal_wiring.h"
#include "tovalin/core/foundation/event_loop.h"
#include "tovalin/core/processing/artifact.h"
#include "tovalin/core/processing/prompt_template.h"
#include "tovalin/core/speech/speech_records.h"
#include "tovalin/core/speech/streaming_asr.h"
#include "tovalin/plugins/realtime/session.h"
#include "viewmodels/prompter_view_model.h"

namespace tovalin::shell {

// What the running prompter was started with.
struct PromptedWith {
    core::PromptTemplate prompt;
    std::string recogniserId;
    std::string recogniserType;
    std::string recogniserModel;
};

// What has been heard on this conversation so far, and where it is filed.
struct PromptedSoFar {
    std::vector<core::AsrTurn> turns;
    std::string transcriptId;
    std::string suggestionsId;
    // How many turns `turns` held when the running session began: the session numbers its own from 0.
    std::uint64_t turnsBefore = 0;
};

// What a start chose on the store thread, carried to the prompter's thread, which reads the keys.
struct PrompterChoice {
    std::uint64_t session = 0;  // the window's number for this start
    core::PromptTemplate prompt;
    core::ProviderConfig recogniser;
    std::string recogniserKey;
    std::optional<core::ProviderConfig> model;
    std::string modelKey;
};

struct PrompterWiring::Inside {
    explicit Inside(PrompterParts given);

    PrompterParts parts;
    RehearsalState& rehearsal;

    // The prompter's thread: every field below the line is its own.
    core::EventLoop loop;
    std::thread thread;

    std::atomic<bool> liveRecogniserHere{false};
    mutable std::mutex languageLock;
    std::string contentLanguage = "en";
    // Shared with the session's threads: its answer callback appends, the stop copies, a forget or a
    // new conversation clears.
    std::mutex answersLock;
    std::vector<core::PromptedAnswer> promptedAnswers;

    // ---- the prompter's thread only
    // The capture's rings the session reads; declared first, so that they outlive it.
    std::shared_ptr<core::RecordingFeed> listenedCapture;
    std::unique_ptr<plugins::realtime::Session> prompterSession;
    std::uint64_t windowSession = 0;  // the window's number of the running session
    std::string listenKey;
    std::string callKey;
    std::string captureKey;
    PromptedWith promptedWith;
    PromptedSoFar promptedSoFar;

    // Any thread: runs the work on the prompter's thread, in order.
    void post(std::function<void()> work) { loop.post(std::move(work)); }
    // Any thread: a queued call on the prompter window.
    void toTheWindow(std::function<void()> work) const {
        QMetaObject::invokeMethod(parts.prompter, std::move(work), Qt::QueuedConnection);
    }

    // Store thread: chooses what the start opens and hands it to the prompter's thread.
    void startThePrompter(const std::shared_ptr<Inside>& self, const std::string& templateId,
                          std::uint64_t session);

    // Any thread: the window's stop, ask-now and forget, carried to the prompter's thread.
    void askToStop(const std::shared_ptr<Inside>& self);
    void askNow(const std::shared_ptr<Inside>& self);
    void askToForget(const std::shared_ptr<Inside>& self);
    // Any thread: runs the work on the prompter's thread and waits for it until the limit passes;
    // false when it did not run in time.
    bool whenDone(const std::shared_ptr<Inside>& self, const std::function<void(Inside&)>& work,
                  std::chrono::nanoseconds limit);

    // GUI thread: the readiness, as the window is told it.
    void refreshReadiness();

    // The prompter's thread.
    void openThePrompterSession(PrompterChoice choice);
    void stopListening();
    void stopThePrompter();
    void forget();
    void prompterDidNotStart(const std::string& reason, std::uint64_t session) const;
    plugins::realtime::Session::Listener listenerFor(std::uint64_t session, std::uint64_t turnsBefore);
    plugins::realtime::Session::Ask answerFor(const PrompterChoice& choice) const;
};

// Store thread: the template, the recogniser and the model of a start; the reason it cannot start
// otherwise ("no-template", "recogniser-unavailable", "no-recogniser").
struct ChoiceOrWhy {
    std::optional<PrompterChoice> choice;
    std::string why;
};
ChoiceOrWhy choosePrompterParts(plugins::storage::IStorageAccess& storage, const std::string& templateId);

// Store thread: files the turns as the conversation's live transcript and the answers as its
// suggestions, then reads the recordings again.
struct PrompterFiling {
    std::vector<core::AsrTurn> turns;
    std::vector<core::PromptedAnswer> answers;
    std::string callKey;
    std::string captureKey;
    PromptedWith with;
    std::string transcriptId;
    std::string suggestionsId;
    std::function<void()> reloadRecordings;
};
void fileWhatThePrompterHeard(plugins::storage::IStorageAccess& storage, core::IRecordingStore& recordings,
                              const PrompterFiling& filing);

}  // namespace tovalin::shell
