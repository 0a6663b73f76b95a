// Starting the live prompter: the prompt, the recogniser and the model are chosen on the store thread;
// what the conversation offers is looked at on the telephone's loop; the session is made on the
// prompter's own thread and reports to the window by queued calls.
#include <algorithm>
#include <chrono>

#include "capture_wiring.h"
#include "enrichment_services.h"
#include "prompter_inside.h"
#include "shell/answer_within.h"
#include "tovalin/container/host.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/processing/llm_provider.h"
#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/core/speech/recogniser_catalogue.h"
#include "tovalin/http/streaming_protocol.h"
#include "tovalin/http/yandex_streaming.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "viewmodels/capture_control_unkeyworded.h"

namespace tovalin::shell {

namespace {

using plugins::capture::ICaptureControl;
using plugins::realtime::Session;

constexpr const char* kComponent = "realtime";
// How long the prompter waits for the telephone's loop to look at the conversation.
constexpr std::chrono::seconds kTelephoneLimit{10};
constexpr std::int64_t kLiveLimitSeconds = 1200;

// What the telephone's loop found of the conversation to listen to.
struct Conversation {
    std::string refusal;   // the prompter does not start, for this reason
    bool waiting = false;  // calls, but none answered
    // The consent refusal, with what it was read from.
    core::PromptingRefused consent{};
    core::ConsentPosture posture = core::ConsentPosture::announce;
    bool postureFromRecorder = false;
    bool told = false;

    bool rehearsal = false;
    bool captureOnly = false;
    std::string callKey;
    std::string captureKey;
    std::int64_t offsetMs = 0;
    bool ringsRefused = false;
    core::RealtimeRing* far = nullptr;
    core::RealtimeRing* near = nullptr;
    std::uint32_t rate = 16000;
    // A capture's feed, held for the session that reads its rings.
    std::shared_ptr<core::RecordingFeed> captureFeed;
};

// The telephone's loop: the calls, the capture, the rehearsal and the consent, and the listening rings
// opened under the key when the prompter may listen to the calls or the capture.
Conversation lookAtTheConversation(plugins::tovalin::EngineHost& engine, container::Host* host,
                                   RehearsalState& rehearsal, const std::string& listenKey,
                                   core::ConsentPosture defaultPosture) {
    Conversation seen;
    const std::vector<core::CallInfo> calls =
        engine.calls ? engine.calls->calls() : std::vector<core::CallInfo>{};
    // The capture plug-in is switched on the GUI thread: its controller is only ever called here under
    // the registry's guard, which keeps a switch off waiting until the call is over.
    ICaptureControl::State captured;
    if (host != nullptr) {
        (void)useTheCaptureController(*host,
                                      [&captured](ICaptureControl& capture) { captured = capture.state(); });
    }
    seen.rehearsal = rehearsal.rehearsalOpen.load();
    if (seen.rehearsal && !rehearsal.rehearsalFeed.ready()) {
        seen.refusal = "there is nothing loaded to rehearse against";
        return seen;
    }
    if (!seen.rehearsal && !captured.recording && calls.empty()) {
        seen.refusal = "there is no conversation to listen to";
        return seen;
    }
    seen.captureOnly = captured.recording && calls.empty();
    const bool answered = std::any_of(calls.begin(), calls.end(), [](const core::CallInfo& call) {
        return call.state == core::CallState::active;
    });
    if (!answered && !seen.rehearsal && !seen.captureOnly) {
        seen.waiting = true;
        return seen;
    }
    if (seen.captureOnly) {
        seen.captureKey = captured.recordingId;
    } else if (!calls.empty()) {
        // Recordings name their calls by the lasting id.
        seen.callKey = calls.front().uuid.empty() ? calls.front().id : calls.front().uuid;
    }
    if (!seen.rehearsal && !seen.captureOnly) {
        const std::vector<core::RecordingController::State> states =
            engine.recorder ? engine.recorder->states() : std::vector<core::RecordingController::State>{};
        seen.posture = states.empty() ? defaultPosture : states.front().consent;
        seen.postureFromRecorder = !states.empty();
        seen.told = std::any_of(states.begin(), states.end(),
                                [](const core::RecordingController::State& state) { return state.keeping; });
        seen.consent = core::promptingAllowed(seen.posture, seen.told);
        if (seen.consent != core::PromptingRefused{}) {
            return seen;
        }
    }
    if (!calls.empty()) {
        seen.offsetMs = engine.recorder ? engine.recorder->elapsed(calls.front().id) : 0;
    } else if (seen.captureOnly) {
        seen.offsetMs = captured.elapsed;
    }
    if (seen.rehearsal) {
        return seen;
    }
    core::RecordingFeed* feed = nullptr;
    if (seen.captureOnly) {
        // Switched off since: nothing to listen to.
        (void)useTheCaptureController(
            *host, [&seen](ICaptureControl& capture) { seen.captureFeed = capture.listenTo(); });
        feed = seen.captureFeed.get();
    } else {
        std::vector<std::string> ids;
        for (const core::CallInfo& call : calls) {
            ids.push_back(call.id);
        }
        feed = engine.listenTo(listenKey, ids);
    }
    if (feed == nullptr || feed->listeningFar == nullptr) {
        seen.ringsRefused = true;
        return seen;
    }
    seen.far = feed->listeningFar.get();
    seen.near = feed->listeningNear.get();
    seen.rate = feed->sampleRate;
    return seen;
}

// The address the recogniser is opened at.
std::string liveAddressOf(const core::ProviderConfig& recogniser) {
    if (!recogniser.realtime_endpoint.empty()) {
        return recogniser.realtime_endpoint;
    }
    if (const std::string_view known = core::liveAddressFor(recogniser.type); !known.empty()) {
        return std::string(known);
    }
    return core::runsOnThisMachine(recogniser.type) ? recogniser.endpoint : std::string();
}

// The model chosen for a prompt: the one it names, else the first default, else the first, each enabled.
std::optional<core::ProviderConfig> modelFor(const std::vector<core::ProviderConfig>& models,
                                             const core::PromptTemplate& prompt) {
    const auto first = [&models](const std::function<bool(const core::ProviderConfig&)>& test) {
        const auto found =
            std::find_if(models.begin(), models.end(),
                         [&test](const core::ProviderConfig& model) { return model.enabled && test(model); });
        return found == models.end() ? std::optional<core::ProviderConfig>() : *found;
    };
    if (auto named =
            first([&prompt](const core::ProviderConfig& model) { return model.id == prompt.providerId; })) {
        return named;
    }
    if (auto preferred = first([](const core::ProviderConfig& model) { return model.is_default; })) {
        return preferred;
    }
    return first([](const core::ProviderConfig&) { return true; });
}

std::string said(const std::vector<core::LlmMessage>& messages) {
    std::string text;
    for (const core::LlmMessage& message : messages) {
        if (!text.empty()) {
            text += "\n";
        }
        text += message.text;
    }
    return text;
}

}  // namespace

ChoiceOrWhy choosePrompterParts(plugins::storage::IStorageAccess& storage, const std::string& templateId) {
    ChoiceOrWhy answer;
    std::vector<core::PromptTemplate> templates;
    if (core::ITemplateStore* store = storage.templates();
        store == nullptr || store->templates(templates) != core::StoreStatus::ok) {
        templates.clear();
    }
    const auto prompt =
        std::find_if(templates.begin(), templates.end(),
                     [&templateId](const core::PromptTemplate& kept) { return kept.id == templateId; });
    if (prompt == templates.end()) {
        answer.why = "no-template";
        return answer;
    }
    std::vector<core::ProviderConfig> recognisers;
    std::vector<core::ProviderConfig> models;
    if (core::IProviderStore* providers = storage.providers()) {
        if (providers->providers(core::ProviderKind::asr, recognisers) != core::StoreStatus::ok) {
            recognisers.clear();
        }
        if (providers->providers(core::ProviderKind::llm, models) != core::StoreStatus::ok) {
            models.clear();
        }
    }
    const auto [recogniser, reason] = core::recogniserForPrompter(
        recognisers, prompt->asrProviderId, [](const core::ProviderConfig& configuration) {
            return configuration.enabled && http::canStream(configuration.type);
        });
    if (recogniser == nullptr) {
        answer.why =
            reason == core::kPromptRecogniserChosenUnusable ? "recogniser-unavailable" : "no-recogniser";
        return answer;
    }
    PrompterChoice choice;
    choice.prompt = *prompt;
    choice.recogniser = *recogniser;
    choice.model = modelFor(models, *prompt);
    answer.choice = std::move(choice);
    return answer;
}

void PrompterWiring::Inside::prompterDidNotStart(const std::string& reason, std::uint64_t session) const {
    core::Logger::instance().log(core::LogLevel::warning, kComponent,
                                 "the prompter did not start: " + reason);
    ui::PrompterViewModel* prompter = parts.prompter;
    toTheWindow([prompter, session] { prompter->setRunning(false, session); });
}

void PrompterWiring::Inside::startThePrompter(const std::shared_ptr<Inside>& self,
                                              const std::string& templateId, std::uint64_t session) {
    ChoiceOrWhy chosen = choosePrompterParts(*parts.storage, templateId);
    if (chosen.why == "no-template") {
        prompterDidNotStart("there is no prompt with the chosen name", session);
        return;
    }
    if (!chosen.choice) {
        core::Logger::instance().log(core::LogLevel::warning, kComponent, "the prompter did not start",
                                     {{"why", chosen.why}, {"prompt", templateId}});
        ui::PrompterViewModel* prompter = parts.prompter;
        toTheWindow([prompter, code = QString::fromStdString(chosen.why), session] {
            prompter->heardTrouble(code, QString(), session);
            prompter->setRunning(false, session);
        });
        return;
    }
    chosen.choice->session = session;
    post([self, choice = std::move(*chosen.choice)]() mutable {
        self->openThePrompterSession(std::move(choice));
    });
}

void PrompterWiring::Inside::openThePrompterSession(PrompterChoice choice) {
    const std::uint64_t session = choice.session;
    stopThePrompter();
    // The keyring may sit on an unlock prompt: here it holds up only the prompter.
    if (parts.services != nullptr) {
        if (choice.recogniser.has_secret) {
            choice.recogniserKey = parts.services->secretOf(choice.recogniser.id);
        }
        if (choice.model && choice.model->has_secret) {
            choice.modelKey = parts.services->secretOf(choice.model->id);
        }
    }
    plugins::tovalin::EngineHost& engine = *parts.engine;
    const std::string key = "realtime:" + core::makeUuid();
    const core::ConsentPosture defaultPosture =
        parts.defaultConsent ? parts.defaultConsent() : core::ConsentPosture::announce;
    container::Host* host = parts.host;
    RehearsalState* rehearsing = &rehearsal;
    const std::optional<Conversation> found = answerWithin<Conversation>(
        std::function<void(std::function<void()>)>(
            [&engine](std::function<void()> task) { engine.post(std::move(task)); }),
        std::function<Conversation()>([&engine, host, rehearsing, key, defaultPosture] {
            return lookAtTheConversation(engine, host, *rehearsing, key, defaultPosture);
        }),
        kTelephoneLimit);
    if (!found) {
        prompterDidNotStart("the telephone did not answer", session);
        return;
    }
    const Conversation& seen = *found;
    if (!seen.refusal.empty()) {
        prompterDidNotStart(seen.refusal, session);
        return;
    }
    ui::PrompterViewModel* prompter = parts.prompter;
    if (seen.waiting) {
        core::Logger::instance().log(core::LogLevel::info, kComponent,
                                     "the prompter is waiting for the call to be answered");
        toTheWindow([prompter, session] { prompter->setWaiting(true, session); });
        return;
    }
    if (seen.consent != core::PromptingRefused{}) {
        const std::string why(core::toString(seen.consent));
        core::Logger::instance().log(
            core::LogLevel::warning, kComponent, "the prompter did not start",
            {{"why", why},
             {"posture", std::string(core::toString(seen.posture))},
             {"from", seen.postureFromRecorder ? "the recorder's own" : "nothing is recording"},
             {"announced", seen.told ? "yes" : "no"}});
        toTheWindow([prompter, code = QString::fromStdString(why), session] {
            prompter->heardTrouble(code, QString(), session);
            prompter->setRunning(false, session);
        });
        return;
    }
    listenKey = seen.captureOnly ? std::string() : key;
    if (seen.callKey != callKey || seen.captureKey != captureKey) {
        promptedSoFar = PromptedSoFar{};
        const std::lock_guard lock(answersLock);
        promptedAnswers.clear();
    }
    callKey = seen.callKey;
    captureKey = seen.captureKey;
    promptedWith = {choice.prompt, choice.recogniser.id, choice.recogniser.type,
                    choice.recogniser.realtime_model};
    promptedSoFar.turnsBefore = promptedSoFar.turns.size();
    if (seen.ringsRefused) {
        prompterDidNotStart("there is nothing to listen to on this conversation", session);
        listenKey.clear();
        return;
    }

    const std::string& type = choice.recogniser.type;
    std::unique_ptr<core::IStreamingAsr> recogniser;
    if (type == "yandex") {
        if (parts.grpc != nullptr) {
            recogniser = http::makeYandexStreaming(*parts.grpc);
        }
    } else if (parts.services != nullptr) {
        recogniser = http::makeStreamingAsr(type, parts.services->sockets);
    }
    if (!recogniser) {
        prompterDidNotStart("this build cannot open a live session of type " + type, session);
        stopListening();
        return;
    }
    core::AsrEndpoint asked;
    asked.timeout_seconds = kLiveLimitSeconds;
    const core::StreamingCapabilities capabilities = recogniser->capabilities(asked);

    std::string content;
    {
        const std::lock_guard lock(languageLock);
        content = contentLanguage;
    }
    Session::Opening opening;
    opening.prompt = choice.prompt;
    opening.recogniser.address = liveAddressOf(choice.recogniser);
    opening.recogniser.key = choice.recogniserKey;
    opening.recogniser.model = choice.recogniser.realtime_model;
    opening.recogniser.region = choice.recogniser.region;
    opening.recogniser.params = choice.recogniser.params;
    opening.recogniser.timeout_seconds = kLiveLimitSeconds;
    if (seen.rehearsal) {
        // A new listener, not the conversation, starts afresh: the feeding of a long one goes on.
        rehearsal.rehearsalFeed.freshListening();
        opening.far = &rehearsal.rehearsalFeed.farListening();
        opening.near = &rehearsal.rehearsalFeed.nearListening();
        opening.ringRate = rehearsal.rehearsalFeed.sampleRate();
    } else {
        opening.far = seen.far;
        opening.near = seen.near;
        opening.ringRate = seen.rate;
    }
    if (!choice.prompt.realtimeNear) {
        opening.near = nullptr;
    }
    opening.turnRules.policy = choice.prompt.turnPolicy;
    opening.turnRules.provider_marks = capabilities.marks_turns;
    opening.turnRules.takes_turn_ends = capabilities.takes_turn_ends;
    opening.turnRules.silence_ms = 700;
    opening.turnRules.asks_a_model = core::wantsAModel(choice.prompt);
    opening.turnRules.language = content;
    opening.spending.recogniser_price_per_minute = choice.recogniser.realtime_price_micros;
    opening.language = choice.recogniser.language;
    opening.intoLanguage =
        choice.prompt.languagePolicy == core::LanguagePolicy::fixed ? choice.prompt.language : std::string();
    opening.interfaceLanguage = content;
    opening.offsetMs = seen.offsetMs;

    windowSession = session;
    prompterSession.reset();
    listenedCapture = seen.captureFeed;
    prompterSession = std::make_unique<Session>(std::move(opening), std::move(recogniser), answerFor(choice),
                                                listenerFor(session, promptedSoFar.turnsBefore));
    if (seen.rehearsal) {
        engine.resumePlaying(kRehearsalPlayback);
    }
}

Session::Ask PrompterWiring::Inside::answerFor(const PrompterChoice& choice) const {
    if (!choice.model || parts.services == nullptr) {
        return {};
    }
    std::shared_ptr<core::ILlmProvider> provider = parts.services->makeModel(*choice.model);
    if (!provider) {
        return {};
    }
    core::LlmEndpoint endpoint;
    endpoint.address = choice.model->endpoint;
    endpoint.model = choice.model->model;
    endpoint.region = choice.model->region;
    endpoint.params = choice.model->params;
    endpoint.key = choice.modelKey;
    endpoint.timeoutSeconds = 20;
    return [provider, endpoint, in = choice.model->in_price_micros, out = choice.model->out_price_micros](
               const core::RenderedPrompt& prompt, const std::function<bool()>& cancelled) {
        const bool tracing = core::Logger::instance().level() == core::LogLevel::trace;
        if (tracing) {
            core::Logger::instance().log(core::LogLevel::trace, kComponent,
                                         "model → " + said(prompt.messages));
        }
        const core::LlmAnswer answer =
            provider->ask(endpoint, prompt.messages, core::LlmOptions{}, cancelled);
        if (tracing) {
            core::Logger::instance().log(
                core::LogLevel::trace, kComponent,
                "model ← " + (answer.status == core::LlmStatus::ok ? answer.text : answer.error));
        }
        Session::Answered answered;
        answered.answered = answer.status == core::LlmStatus::ok;
        answered.text = answered.answered ? answer.text : answer.error;
        answered.spentMicros = core::costMicros(answer.usage, in, out);
        return answered;
    };
}

Session::Listener PrompterWiring::Inside::listenerFor(std::uint64_t session, std::uint64_t turnsBefore) {
    using Milliseconds = ui::PrompterViewModel::Milliseconds;
    ui::PrompterViewModel* prompter = parts.prompter;
    const auto queue = [prompter](std::function<void()> work) {
        QMetaObject::invokeMethod(prompter, std::move(work), Qt::QueuedConnection);
    };
    Session::Listener listener;
    listener.onListening = [queue, prompter, session] {
        queue([prompter, session] { prompter->setRunning(true, session); });
    };
    listener.onPartial = [queue, prompter, session](core::Voice voice, const std::string& line,
                                                    std::int64_t momentMs) {
        queue([prompter, near = voice == core::Voice::near, text = QString::fromStdString(line), momentMs,
               session] { prompter->heardPartial(near, text, Milliseconds(momentMs), session); });
    };
    listener.onTurn = [queue, prompter, session](const core::AsrTurn& turn, std::uint64_t number) {
        queue([prompter, near = turn.voice == core::Voice::near, text = QString::fromStdString(turn.text),
               start = turn.start_ms, number,
               session] { prompter->heardTurn(near, text, Milliseconds(start), number, session); });
    };
    listener.onReply = [this, queue, prompter, session, turnsBefore](const std::string& text,
                                                                     std::uint64_t first, std::uint64_t last,
                                                                     std::int64_t momentMs) {
        {
            const std::lock_guard lock(answersLock);
            promptedAnswers.push_back({text, static_cast<std::int32_t>(first + turnsBefore),
                                       static_cast<std::int32_t>(last + turnsBefore), momentMs});
        }
        queue([prompter, answer = QString::fromStdString(text), covers = static_cast<int>(last - first + 1),
               momentMs,
               session] { prompter->heardAnswer(answer, covers, Milliseconds(momentMs), session); });
    };
    listener.onLoss = [queue, prompter, session](std::int64_t, std::int64_t lengthMs) {
        queue([prompter, lengthMs, session] { prompter->heardGap(Milliseconds(lengthMs), session); });
    };
    listener.onSpending = [queue, prompter, session](std::int64_t listening, std::int64_t asking,
                                                     bool estimated) {
        queue([prompter, listening, asking, estimated, session] {
            prompter->heardSpent(listening, asking, estimated, session);
        });
    };
    listener.onNotice = [queue, prompter, session](const std::string& code, const std::string& text) {
        queue([prompter, code = QString::fromStdString(code), text = QString::fromStdString(text), session] {
            prompter->heardTrouble(code, text, session);
        });
    };
    listener.onFinished = [queue, prompter, session](const core::AsrResult&) {
        queue([prompter, session] { prompter->setRunning(false, session); });
    };
    return listener;
}

}  // namespace tovalin::shell
