#include "prompter_wiring.h"

#include <QObject>

#include <algorithm>
#include <chrono>

#include "capture_wiring.h"
#include "prompter_inside.h"
#include "shell/answer_within.h"
#include "tovalin/core/telephony/sip_address.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "tovalin/shell/interface_registry.h"
#include "viewmodels/call_view_model.h"
#include "viewmodels/capture_control_unkeyworded.h"
#include "viewmodels/settings_view_model.h"

namespace tovalin::shell {

namespace {
// A stop may wait out a model's answer of up to 20 s before the session's threads end.
constexpr std::chrono::seconds kClosingLimit{30};
}  // namespace

PrompterWiring::Inside::Inside(PrompterParts given) : parts(std::move(given)), rehearsal(*parts.rehearsal) {}

PrompterWiring::PrompterWiring(PrompterParts parts) : inside_(std::make_shared<Inside>(std::move(parts))) {
    Inside* inside = inside_.get();
    inside->thread = std::thread([inside] { inside->loop.run(); });
}

PrompterWiring::~PrompterWiring() {
    close();
    inside_->loop.stop();
    if (inside_->thread.joinable()) {
        inside_->thread.join();
    }
}

void PrompterWiring::install() {
    ui::PrompterViewModel* prompter = inside_->parts.prompter;
    plugins::storage::IStorageAccess* storage = inside_->parts.storage;
    // Every hook runs on the store thread, one after the other in the order the window asked.
    prompter->setDispatch([storage](std::function<void()> work) {
        storage->withRecordings([work = std::move(work)](core::IRecordingStore&) { work(); });
    });
    const std::shared_ptr<Inside> inside = inside_;
    prompter->setActions(
        [inside](const QString& templateId, std::uint64_t session) {
            inside->startThePrompter(inside, templateId.toStdString(), session);
        },
        [inside] { inside->askToStop(inside); }, [inside] { inside->askNow(inside); },
        [inside] { inside->askToForget(inside); },
        [inside](const QString& where, const QString& text) {
            const bool ok = writePrompterFile(where, text);
            ui::PrompterViewModel* window = inside->parts.prompter;
            inside->toTheWindow([window, where, ok] { window->reportSaved(where, ok); });
        });
    if (ui::SettingsViewModel* settings = inside_->parts.settings) {
        QObject::connect(settings, &ui::SettingsViewModel::realtimeChanged, prompter,
                         [inside] { inside->refreshReadiness(); });
    }
    // A call that comes, is answered or goes changes what there is to listen to and who it is.
    if (ui::CallViewModel* calls = inside_->parts.calls) {
        QObject::connect(calls, &ui::CallViewModel::callChanged, prompter,
                         [inside] { inside->refreshReadiness(); });
    }
    refreshPrompterReadiness();
}

void PrompterWiring::startThePrompter(const QString& templateId, std::uint64_t session) {
    inside_->startThePrompter(inside_, templateId.toStdString(), session);
}

void PrompterWiring::askThePrompterToStop() {
    inside_->askToStop(inside_);
}

void PrompterWiring::askThePrompterNow() {
    inside_->askNow(inside_);
}

void PrompterWiring::forgetWhatThePrompterHeard() {
    inside_->askToForget(inside_);
}

void PrompterWiring::stopThePrompterOnTheEngine() {
    inside_->post([inside = inside_] { inside->stopThePrompter(); });
}

void PrompterWiring::followTheCalls(const std::vector<core::CallInfo>& calls, bool conversationBegins) {
    const std::shared_ptr<Inside> inside = inside_;
    if (conversationBegins) {
        inside->post([inside] {
            inside->promptedSoFar = PromptedSoFar{};
            const std::lock_guard lock(inside->answersLock);
            inside->promptedAnswers.clear();
        });
    }
    const bool gone = calls.empty();
    if (gone) {
        stopThePrompterOnTheEngine();
    }
    const bool answered = std::any_of(calls.begin(), calls.end(), [](const core::CallInfo& call) {
        return call.state == core::CallState::active;
    });
    inside->toTheWindow([inside, conversationBegins, gone, answered] {
        inside->refreshReadiness();
        ui::PrompterViewModel* prompter = inside->parts.prompter;
        if (conversationBegins) {
            prompter->freshConversation();
        }
        if (!prompter->waiting() || (!gone && !answered)) {
            return;
        }
        prompter->setWaiting(false, prompter->session());
        if (answered) {
            prompter->start();
        }
    });
}

void PrompterWiring::setLiveRecogniserHere(bool here) {
    inside_->liveRecogniserHere = here;
}

void PrompterWiring::setContentLanguage(std::string language) {
    const std::lock_guard lock(inside_->languageLock);
    inside_->contentLanguage = std::move(language);
}

void PrompterWiring::refreshPrompterReadiness() {
    inside_->refreshReadiness();
}

void PrompterWiring::Inside::refreshReadiness() {
    plugins::capture::ICaptureControl::State capture;
    const plugins::capture::ICaptureControl* controller =
        parts.host != nullptr ? captureControllerOf(*parts.host) : nullptr;
    if (controller != nullptr) {
        capture = controller->state();
    }
    // The calls as the windows hold them: a copy the telephone's loop does not change under us.
    std::vector<core::CallInfo> calls;
    if (parts.calls != nullptr) {
        for (const core::CallInfo& call : parts.calls->heldCalls()) {
            if (call.state != core::CallState::ended) {
                calls.push_back(call);
            }
        }
    }
    ui::PrompterViewModel& prompter = *parts.prompter;
    const bool offered = parts.settings != nullptr && parts.settings->prompterOffered();
    prompter.setReady(offered, !calls.empty() || capture.recording, liveRecogniserHere.load());
    QString subject;
    if (!calls.empty()) {
        const core::CallInfo& first = calls.front();
        subject = QString::fromStdString(first.remoteName.empty() ? core::sipUserPart(first.remoteUri)
                                                                  : first.remoteName);
    } else if (controller != nullptr) {
        subject = QString::fromStdString(capture.name);
    }
    prompter.setSubject(subject);
    if (parts.registry != nullptr) {
        parts.registry->offerWindow(QStringLiteral("prompter"), prompter.offered() || prompter.running());
    }
}

void PrompterWiring::close() {
    (void)inside_->whenDone(
        inside_, [](Inside& inside) { inside.stopThePrompter(); }, kClosingLimit);
}

bool PrompterWiring::settled(int limitMs) {
    return inside_->whenDone(
        inside_, [](Inside&) {}, std::chrono::milliseconds(limitMs));
}

void PrompterWiring::Inside::askToStop(const std::shared_ptr<Inside>& self) {
    ui::PrompterViewModel* window = parts.prompter;
    toTheWindow([window] { window->setWaiting(false, window->session()); });
    post([self] { self->stopThePrompter(); });
}

void PrompterWiring::Inside::askNow(const std::shared_ptr<Inside>& self) {
    post([self] {
        if (self->prompterSession) {
            self->prompterSession->askNow();
        }
    });
}

void PrompterWiring::Inside::askToForget(const std::shared_ptr<Inside>& self) {
    post([self] { self->forget(); });
}

bool PrompterWiring::Inside::whenDone(const std::shared_ptr<Inside>& self,
                                      const std::function<void(Inside&)>& work,
                                      std::chrono::nanoseconds limit) {
    return answerWithin<bool>(std::function<void(std::function<void()>)>(
                                  [self](std::function<void()> task) { self->post(std::move(task)); }),
                              std::function<bool()>([self, work] {
                                  work(*self);
                                  return true;
                              }),
                              limit)
        .has_value();
}

}  // namespace tovalin::shell
