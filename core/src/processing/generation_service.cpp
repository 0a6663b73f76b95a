#include "tovalin/core/processing/generation_service.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/core/processing/answer_render.h"
#include "tovalin/core/processing/exchange_log.h"
#include "tovalin/core/processing/generation_plan.h"

namespace tovalin::core {
namespace {

constexpr std::string_view kComponent = "generation";
constexpr std::int64_t kReadTimeoutSeconds = 120;
constexpr double kMargin = 0.1;

constexpr std::string_view kOff = "the processing module is off";
constexpr std::string_view kNoMaker = "this build cannot reach a language model";
constexpr std::string_view kNoRecording = "the conversation is no longer there";
constexpr std::string_view kNotTranscribed = "the conversation has not been transcribed yet";
constexpr std::string_view kEmptyTranscript = "the transcript is empty";
constexpr std::string_view kNoTemplate = "the prompt this was queued with is no longer there";
constexpr std::string_view kNoProvider = "the model this was queued with is no longer configured";
constexpr std::string_view kProviderOff = "the model this was queued with is switched off";
constexpr std::string_view kUnknownType = "this build does not know that kind of model";
constexpr std::string_view kNoContext = "what the conversation already holds could not be read";
constexpr std::string_view kNotWritten = "the answer could not be written down";
constexpr std::string_view kCancelled = "cancelled";
constexpr std::string_view kNoFold = "the parts could not be brought together";
constexpr std::string_view kFoldTooLarge =
    "the parts' answers are longer together than one answer may be: raise the model's answer limit, or ask "
    "the "
    "prompt for less";
constexpr std::string_view kEndedUnanswered = "the job ended before the model answered";

constexpr std::string_view kTheProgramsOwn[] = {
    kOff,        kNoMaker,    kNoRecording, kNotTranscribed, kEmptyTranscript,
    kNoTemplate, kNoProvider, kProviderOff, kUnknownType,    kNoContext,
    kNotWritten, kCancelled,  kNoFold,      kEndedUnanswered};

// The question a job's parameters carry, when they are a JSON object with a text member "question".
std::string questionOf(const Job& job) {
    const nlohmann::json params = nlohmann::json::parse(job.params, nullptr, false);
    if (params.is_object()) {
        if (const auto found = params.find("question"); found != params.end() && found->is_string()) {
            return found->get<std::string>();
        }
    }
    return {};
}

std::string_view promptName(const PromptTemplate& prompt) {
    return prompt.code.empty() ? std::string_view(prompt.name) : std::string_view(prompt.code);
}

// The provider's configuration with the template's parameters over it: a name both have takes the
// template's value, the template's others follow in its order.
LlmEndpoint endpointFor(const ProviderConfig& configuration, const PromptTemplate& prompt, std::string key) {
    LlmEndpoint endpoint;
    endpoint.address = configuration.endpoint;
    endpoint.model = configuration.model;
    endpoint.region = configuration.region;
    endpoint.params = configuration.params;
    endpoint.key = std::move(key);
    endpoint.timeoutSeconds = kReadTimeoutSeconds;
    for (const auto& [name, value] : prompt.params) {
        bool replaced = false;
        for (auto& [held, heldValue] : endpoint.params) {
            if (held == name) {
                heldValue = value;
                replaced = true;
            }
        }
        if (!replaced) {
            endpoint.params.emplace_back(name, value);
        }
    }
    return endpoint;
}

JobOutcome notDone(std::string_view error, bool retry) {
    JobOutcome outcome;
    outcome.error = std::string(error);
    outcome.retry = retry;
    return outcome;
}

// The error may be a model service's own text, which must not forge or flood the log.
void logNotDone(std::string_view error, bool retry, const std::string& recordingId) {
    Logger::instance().log(LogLevel::warning, kComponent, loggableComplaint(error),
                           {{"recording", recordingId}, {"again", retry ? "yes" : "no"}});
}

JobOutcome refusal(std::string_view sentence, bool retry, const Job& job) {
    logNotDone(sentence, retry, job.recordingId);
    return notDone(sentence, retry);
}

// One run's state: the artifact it writes and what it books; kept in locals of `run`.
class Attempt {
public:
    Attempt(GenerationService& service, IArtifactStore& artifacts, IUsageStore& usage, const WallClock& clock,
            const Job& job, const ProviderConfig& configuration)
        : service_(service),
          artifacts_(artifacts),
          usage_(usage),
          clock_(clock),
          job_(job),
          configuration_(configuration) {}

    Artifact artifact;

    // Books the answer's tokens and cost and keeps the exchange, whatever the answer's status.
    void book(const LlmAnswer& answer, std::int32_t part, std::int32_t parts) {
        artifact.promptTokens += answer.usage.promptTokens;
        artifact.answerTokens += answer.usage.answerTokens;
        const std::int64_t cost =
            costMicros(answer.usage, configuration_.in_price_micros, configuration_.out_price_micros);
        artifact.costMicros += cost;

        UsageEntry entry;
        entry.at = clock_();
        entry.providerId = configuration_.id;
        entry.providerType = configuration_.type;
        entry.model = answer.model.empty() ? configuration_.model : answer.model;
        entry.kind = JobKind::generate;
        entry.jobId = job_.id;
        entry.recordingId = artifact.recordingId;
        entry.promptTokens = answer.usage.promptTokens;
        entry.answerTokens = answer.usage.answerTokens;
        entry.costMicros = cost;
        entry.currency = configuration_.currency;
        usage_.recordUsage(entry);

        exchange::keep(artifact.id, part, parts, answer.request, answer.response);
        for (const auto& [name, value] : answer.learned) {
            Logger::instance().log(LogLevel::info, kComponent,
                                   "the model refused a parameter, so it was sent without it",
                                   {{"provider", artifact.providerId},
                                    {"model", artifact.model},
                                    {"name", name},
                                    {"value", value}});
        }
    }

    // Marks the artifact failed and says so; the outcome's retry follows the model's status.
    JobOutcome fail(LlmStatus status, std::string_view sentence) {
        close(sentence.empty() ? toString(status) : sentence);
        const bool retry = worthRetrying(status);
        logNotDone(artifact.error, retry, artifact.recordingId);
        return notDone(artifact.error, retry);
    }

    // A run that ends early never leaves its artifact saying it is still running.
    JobOutcome refuseAfterStart(std::string_view sentence, bool retry) {
        close(sentence);
        logNotDone(sentence, retry, artifact.recordingId);
        return notDone(sentence, retry);
    }

private:
    void close(std::string_view error) {
        artifact.status = ArtifactStatus::failed;
        artifact.completedAt = clock_();
        artifact.error = std::string(error);
        artifacts_.save(artifact);
        service_.announce(artifact);
    }

    GenerationService& service_;
    IArtifactStore& artifacts_;
    IUsageStore& usage_;
    const WallClock& clock_;
    const Job& job_;
    const ProviderConfig& configuration_;
};

}  // namespace

GenerationService::GenerationService(IRecordingStore& recordings, ITranscriptStore& transcripts,
                                     ITemplateStore& templates, IArtifactStore& artifacts,
                                     IProviderStore& providers, ITaxonomyStore& taxonomy, IUsageStore& usage,
                                     JobRunner& runner, WallClock clock)
    : recordings_(recordings),
      transcripts_(transcripts),
      templates_(templates),
      artifacts_(artifacts),
      providers_(providers),
      taxonomy_(taxonomy),
      usage_(usage),
      runner_(runner),
      clock_(clock ? std::move(clock) : defaultWallClock()) {}

void GenerationService::arm(bool on) {
    if (armed_.exchange(on) == on) {
        return;
    }
    // Switched on first, resumed after: a worker that takes a job once its kind is resumed finds the
    // service on.
    if (on) {
        runner_.resume(JobKind::generate);
    } else {
        runner_.pause(JobKind::generate);
    }
    Logger::instance().log(
        LogLevel::info, kComponent,
        on ? "Processing is on" : "Processing is off; nothing will be queued and nothing claimed will run");
}

bool GenerationService::armed() const {
    return armed_.load();
}

void GenerationService::setSettings(Settings settings) {
    const std::lock_guard lock(settingsMutex_);
    settings_ = std::move(settings);
}

void GenerationService::setInterfaceLanguage(std::string language) {
    const std::lock_guard lock(settingsMutex_);
    settings_.interfaceLanguage = std::move(language);
}

GenerationService::Settings GenerationService::settings() const {
    const std::lock_guard lock(settingsMutex_);
    return settings_;
}

void GenerationService::setProviderMaker(ProviderMaker maker) {
    providerMaker_ = std::move(maker);
}

void GenerationService::setSecretLookup(SecretLookup lookup) {
    secretLookup_ = std::move(lookup);
}

void GenerationService::watch(Watcher watcher) {
    watcher_ = std::move(watcher);
}

void GenerationService::attach() {
    runner_.handle(JobKind::generate, [this](const Job& job, const std::function<bool()>& cancelled) {
        return run(job, cancelled);
    });
}

StoreStatus GenerationService::generate(const std::string& recordingId, const std::string& templateId,
                                        const std::string& providerId, std::int32_t priority,
                                        const std::string& question, const std::string& automationId) {
    if (!armed()) {
        return StoreStatus::missing;
    }
    Recording recording;
    if (const StoreStatus read = recordings_.recording(recordingId, recording); read != StoreStatus::ok) {
        return read;
    }
    PromptTemplate prompt;
    if (const StoreStatus read = templates_.prompt(templateId, prompt); read != StoreStatus::ok) {
        return read;
    }
    std::string provider = providerId.empty() ? prompt.providerId : providerId;
    if (provider.empty()) {
        ProviderConfig chosen;
        if (const StoreStatus found = providers_.defaultProvider(ProviderKind::llm, chosen);
            found != StoreStatus::ok) {
            return found;
        }
        provider = chosen.id;
    }
    Job job;
    job.kind = JobKind::generate;
    job.recordingId = recordingId;
    job.templateId = templateId;
    job.providerId = provider;
    job.priority = priority;
    job.automationId = automationId;
    if (!question.empty()) {
        job.params = nlohmann::json{{"question", question}}.dump(-1, ' ', false,
                                                                 nlohmann::json::error_handler_t::replace);
    }
    return runner_.post(job);
}

JobOutcome GenerationService::run(const Job& job, const std::function<bool()>& cancelled) {
    if (!armed()) {
        // Not failed: the job waits in the queue, without spending an attempt, until the module is on;
        // the runner takes no more of its kind meanwhile.
        JobOutcome outcome = notDone(kOff, false);
        outcome.putBack = true;
        return outcome;
    }
    // One reading of the settings for the whole run, whatever the interface does meanwhile.
    const Settings settings = this->settings();
    const auto isCancelled = [&cancelled] { return cancelled && cancelled(); };
    if (!providerMaker_) {
        return refusal(kNoMaker, false, job);
    }
    Recording recording;
    if (recordings_.recording(job.recordingId, recording) != StoreStatus::ok) {
        return refusal(kNoRecording, false, job);
    }
    Transcript transcript;
    if (transcripts_.primaryTranscript(job.recordingId, transcript) != StoreStatus::ok) {
        return refusal(kNotTranscribed, false, job);
    }
    if (transcript.segments.empty()) {
        return refusal(kEmptyTranscript, false, job);
    }
    PromptTemplate prompt;
    if (templates_.prompt(job.templateId, prompt) != StoreStatus::ok) {
        return refusal(kNoTemplate, false, job);
    }
    ProviderConfig configuration;
    if (providers_.provider(job.providerId, configuration) != StoreStatus::ok) {
        return refusal(kNoProvider, false, job);
    }
    if (!configuration.enabled) {
        return refusal(kProviderOff, false, job);
    }
    const std::shared_ptr<ILlmProvider> provider = providerMaker_(configuration);
    if (!provider) {
        return refusal(kUnknownType, false, job);
    }
    Logger::instance().log(LogLevel::info, kComponent, "asking a model",
                           {{"recording", job.recordingId},
                            {"prompt", promptName(prompt)},
                            {"kind", toString(prompt.kind)},
                            {"shape", toString(prompt.shape)},
                            {"model", configuration.name.empty() ? configuration.id : configuration.name}});

    PromptContext context;
    if (contextFor(recording, transcript, context) != StoreStatus::ok) {
        return refusal(kNoContext, true, job);
    }
    context.question = questionOf(job);

    const LlmEndpoint endpoint =
        endpointFor(configuration, prompt, secretLookup_ ? secretLookup_(configuration.id) : std::string());
    const LlmCapabilities capabilities = provider->capabilities(endpoint);
    FoldBudget budget;
    budget.margin = kMargin;
    budget.answerTokens = settings.answerTokens;
    if (capabilities.answerTokens > 0) {
        budget.answerTokens = std::min(budget.answerTokens, capabilities.answerTokens);
    }
    budget.answerTokens = std::max(budget.answerTokens, 1);

    const GenerationPlan plan =
        planGeneration(prompt, context, capabilities, settings.interfaceLanguage, budget);
    if (!plan.refusal.empty() || plan.steps.empty()) {
        return refusal(plan.refusal, false, job);
    }

    Attempt attempt(*this, artifacts_, usage_, clock_, job, configuration);
    Artifact& artifact = attempt.artifact;
    // The job's id: a later attempt of the same job writes over this artifact rather than beside it.
    artifact.id = job.id;
    artifact.recordingId = recording.id;
    artifact.transcriptId = transcript.id;
    artifact.templateId = prompt.id;
    artifact.templateCode = prompt.code;
    artifact.templateName = prompt.name;
    artifact.templateVersion = prompt.version;
    artifact.kind = prompt.kind;
    artifact.shape = prompt.shape;
    artifact.providerId = configuration.id;
    artifact.providerType = configuration.type;
    artifact.model = configuration.model;
    artifact.currency = configuration.currency;
    artifact.status = ArtifactStatus::running;
    artifact.language = answerLanguage(prompt, context, settings.interfaceLanguage);
    artifact.parts = static_cast<std::int32_t>(plan.steps.size());
    artifact.requestedAt = clock_();
    artifact.question = context.question;
    artifact.turnFrom = -1;
    artifact.turnTo = -1;
    if (artifacts_.save(artifact) != StoreStatus::ok) {
        return refusal(kNotWritten, true, job);
    }
    announce(artifact);

    LlmOptions options;
    options.json = prompt.shape != AnswerShape::plain;
    std::vector<std::string> texts;
    for (const GenerationStep& step : plan.steps) {
        if (isCancelled()) {
            return attempt.refuseAfterStart(kCancelled, true);
        }
        options.answerTokens = answerRoomFor(step.prompt, capabilities, budget);
        const LlmAnswer answer = provider->ask(endpoint, step.prompt.messages, options, cancelled);
        attempt.book(answer, step.part, step.parts);
        if (answer.status != LlmStatus::ok) {
            return attempt.fail(answer.status, answer.error);
        }
        texts.push_back(answer.text);
        artifact.raw = answer.response;
        if (!answer.model.empty()) {
            artifact.model = answer.model;
        }
    }

    std::string text = texts.front();
    if (plan.folded) {
        const RenderedPrompt fold = foldAnswers(prompt, texts, context, settings.interfaceLanguage);
        if (!fold.notPlaceholders.empty() || fold.messages.empty()) {
            return attempt.fail(LlmStatus::failed, kNoFold);
        }
        options.answerTokens = answerRoomFor(fold, capabilities, budget);
        const LlmAnswer answer = provider->ask(endpoint, fold.messages, options, cancelled);
        const auto parts = static_cast<std::int32_t>(plan.steps.size()) + 1;
        attempt.book(answer, parts, parts);
        if (answer.status == LlmStatus::tooLarge) {
            return attempt.fail(answer.status, kFoldTooLarge);
        }
        if (answer.status != LlmStatus::ok) {
            return attempt.fail(answer.status, answer.error);
        }
        text = answer.text;
        artifact.raw = answer.response;
        if (!answer.model.empty()) {
            artifact.model = answer.model;
        }
    }

    const Answer answer = readAnswer(prompt.shape, text);
    if (!answer.error.empty()) {
        return attempt.fail(LlmStatus::malformed, answer.error);
    }
    artifact.structured = answer.json;
    artifact.content = renderAnswer(answer, AnswerWords{});
    artifact.status = ArtifactStatus::done;
    artifact.completedAt = clock_();
    if (artifacts_.save(artifact) != StoreStatus::ok) {
        return attempt.refuseAfterStart(kNotWritten, true);
    }
    applyDigest(artifact, answer, recording, context);
    announce(artifact);

    const std::string chars = std::to_string(artifact.content.size());
    const std::string tokensIn = std::to_string(artifact.promptTokens);
    const std::string tokensOut = std::to_string(artifact.answerTokens);
    const std::string cost = std::to_string(artifact.costMicros);
    Logger::instance().log(LogLevel::info, kComponent, "a model answered",
                           {{"recording", artifact.recordingId},
                            {"prompt", promptName(prompt)},
                            {"kind", toString(artifact.kind)},
                            {"chars", chars},
                            {"tokens_in", tokensIn},
                            {"tokens_out", tokensOut},
                            {"cost_micros", cost}});
    JobOutcome outcome;
    outcome.done = true;
    outcome.costMicros = artifact.costMicros;
    return outcome;
}

void GenerationService::settle(const Job& job) {
    if (job.kind != JobKind::generate || job.id.empty() ||
        (job.state != JobState::failed && job.state != JobState::cancelled)) {
        return;
    }
    Artifact artifact;
    if (artifacts_.artifact(job.id, artifact) != StoreStatus::ok ||
        (artifact.status != ArtifactStatus::running && artifact.status != ArtifactStatus::queued)) {
        return;
    }
    artifact.status = ArtifactStatus::failed;
    artifact.completedAt = clock_();
    if (!job.error.empty()) {
        artifact.error = job.error;
    } else {
        artifact.error = std::string(job.state == JobState::cancelled ? kCancelled : kEndedUnanswered);
    }
    if (artifacts_.save(artifact) == StoreStatus::ok) {
        announce(artifact);
    }
}

void GenerationService::announce(const Artifact& artifact) const {
    Logger::instance().log(LogLevel::debug, kComponent, "an artefact changed state",
                           {{"recording", artifact.recordingId},
                            {"kind", toString(artifact.kind)},
                            {"status", toString(artifact.status)}});
    if (watcher_) {
        watcher_(artifact);
    }
}

bool theServicesDoing(std::string_view reason) {
    return !reason.empty() && std::find(std::begin(kTheProgramsOwn), std::end(kTheProgramsOwn), reason) ==
                                  std::end(kTheProgramsOwn);
}

}  // namespace tovalin::core
