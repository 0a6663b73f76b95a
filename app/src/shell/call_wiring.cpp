#include "call_wiring.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <map>
#include <utility>

#include "capture_wiring.h"
#include "desktop/shipped_sounds.h"
#include "tovalin/container/host.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/outward/telemetry_store.h"
#include "tovalin/core/telephony/sip_address.h"
#include "viewmodels/capture_control_unkeyworded.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "viewmodels/accounts_view_model.h"

namespace tovalin::shell {
namespace {

void warn(const std::string& message) {
    core::Logger::instance().log(core::LogLevel::warning, "ui", message);
}

bool aCallIsUp(const std::vector<core::CallInfo>& calls) {
    for (const core::CallInfo& call : calls) {
        if (call.state != core::CallState::ended) {
            return true;
        }
    }
    return false;
}

}  // namespace

TonePlayer enginesTones(plugins::tovalin::EngineHost& engine) {
    TonePlayer player;
    player.start = [&engine](const std::string& path, bool loops, core::ToneOutput output, core::ToneLevel level) {
        engine.startTone(path, loops, output, level);
    };
    player.stop = [&engine] { engine.stopTone(); };
    return player;
}

void playTheWishedTones(ui::CallViewModel& calls, QObject& context, ui::Runner onLoop, RingtoneNow ringtone,
                        TonePlayer player) {
    auto generation = std::make_shared<std::atomic<std::uint64_t>>(0);
    QObject::connect(&calls, &ui::CallViewModel::toneWanted, &context,
                     [generation, onLoop = std::move(onLoop), ringtone = std::move(ringtone),
                      player = std::move(player)](ui::CallViewModel::Tone wished) {
                         const core::CallTone tone = ui::toCoreTone(wished);
                         const core::RingtoneChoice ring = ringtone ? ringtone() : core::RingtoneChoice{};
                         const std::uint64_t mine = generation->fetch_add(1) + 1;
                         onLoop([generation, mine, tone, ring, player] {
                             if (generation->load() != mine) {
                                 return;
                             }
                             const std::string path = ui::toneFile(tone, ring);
                             // Another wish may have come while the file was found.
                             if (generation->load() != mine) {
                                 return;
                             }
                             if (path.empty()) {
                                 player.stop();
                                 return;
                             }
                             player.start(path, ui::toneLoops(tone), core::toneOutput(tone), core::toneLevel(tone));
                         });
                     });
}

char dtmfKeyOf(const QString& digit) {
    if (digit.isEmpty() || digit.front().unicode() >= 256) {
        return 0;
    }
    return static_cast<char>(digit.front().unicode());
}

void soundTheCues(ui::CallViewModel& calls, QObject& context, ui::Runner onLoop, RingtoneNow ringtone,
                  TonePlayer player) {
    QObject::connect(&calls, &ui::CallViewModel::redialGotThrough, &context, [onLoop, ringtone, player] {
        const core::RingtoneChoice ring = ringtone ? ringtone() : core::RingtoneChoice{};
        onLoop([ring, player] {
            const std::string path = ui::toneFile(core::CallTone::autoAnswer, ring);
            if (!path.empty()) {
                player.start(path, false, core::ToneOutput::ringer, core::ToneLevel::notice);
            }
        });
    });
    QObject::connect(&calls, &ui::CallViewModel::dtmfPressed, &context, [onLoop, player](const QString& digit) {
        const char key = dtmfKeyOf(digit);
        onLoop([key, player] {
            const std::string path = ui::dtmfFile(key);
            if (!path.empty()) {
                player.start(path, false, core::ToneOutput::speakers, core::ToneLevel::notice);
            }
        });
    });
}

std::function<void(const std::vector<core::RecordingController::State>&)> recordingStateRelay(
    ui::CallViewModel& calls, std::function<void()> reload) {
    auto seen = std::make_shared<std::set<std::string>>();
    ui::CallViewModel* view = &calls;
    return [view, seen, reload = std::move(reload)](const std::vector<core::RecordingController::State>& states) {
        QMetaObject::invokeMethod(
            view,
            [view, seen, reload, states] {
                std::set<std::string> now;
                for (const core::RecordingController::State& state : states) {
                    now.insert(state.recordingId);
                }
                const bool changed = now != *seen;
                *seen = std::move(now);
                view->setRecordingStates(states);
                if (changed && reload) {
                    reload();
                }
            },
            Qt::QueuedConnection);
    };
}

void relayTheRecordings(plugins::tovalin::EngineHost& engine, ui::CallViewModel& calls,
                        std::function<void()> reloadRecordings) {
    ui::CallViewModel* view = &calls;
    calls.setRecordingActions(
        [&engine](const QString& callId) {
            engine.post([&engine, id = callId.toStdString()] { engine.startRecording(id); });
        },
        [&engine](const QString& callId, bool paused) {
            engine.post([&engine, id = callId.toStdString(), paused] {
                if (engine.recorder) {
                    engine.recorder->setPaused(id, paused);
                }
            });
        });
    engine.post([&engine, view, relay = recordingStateRelay(calls, std::move(reloadRecordings))] {
        if (engine.recorder) {
            engine.recorder->setListener(relay);
        }
        engine.setRecordingAskListener([view](std::string callId) {
            QMetaObject::invokeMethod(
                view, [view, id = QString::fromStdString(callId)] { view->askAboutRecording(id); },
                Qt::QueuedConnection);
        });
        engine.setRecordingRefusalListener([&engine, view](const std::string& callId,
                                                           core::EncoderStatus status) {
            // The room is read here, on the telephone's loop that owns the library, as the refusal saw it.
            const qint64 bytesLeft = engine.library ? static_cast<qint64>(engine.library->freeBytes()) : 0;
            const int floorMegabytes = engine.library ? engine.library->policy.freeSpaceFloorMegabytes : 0;
            QMetaObject::invokeMethod(
                view,
                [view, id = QString::fromStdString(callId), status, bytesLeft, floorMegabytes] {
                    view->refuseRecording(id, status, bytesLeft, floorMegabytes);
                },
                Qt::QueuedConnection);
        });
        engine.addRecordingCutShortListener(
            [view](const std::vector<std::string>& callIds, const core::Recording&) {
                QStringList ids;
                for (const std::string& id : callIds) {
                    ids.push_back(QString::fromStdString(id));
                }
                QMetaObject::invokeMethod(
                    view, [view, ids] { view->recordingCutShort(ids); }, Qt::QueuedConnection);
            });
    });
}

std::optional<ui::Dialling::Refusal> placeFromAList(plugins::tovalin::EngineHost& engine, const std::string& number,
                                                    const std::string& accountId) {
    const core::AccountConfig* account = engine.accountById(accountId);
    if (account == nullptr) {
        warn("dial: the account " + accountId + " is no longer in the configuration");
        return ui::Dialling::Refusal::Vanished;
    }
    const std::string id = engine.calls->place(accountId, core::dialTarget(number, *account), number, 0, "", "");
    if (id.empty()) {
        warn("dial: refused, this phone is already carrying as many calls as it will");
        return ui::Dialling::Refusal::TooManyCalls;
    }
    return std::nullopt;
}

void feedTheLampRegistrations(ui::AccountsViewModel& accounts, QObject& context, plugins::tovalin::EngineHost& engine) {
    ui::AccountsViewModel* view = &accounts;
    QObject::connect(&accounts, &ui::AccountsViewModel::accountsChanged, &context, [view, &engine] {
        std::map<std::string, bool> registered;
        for (const QVariant& row : view->accounts()) {
            const QString id = row.toMap().value(QStringLiteral("id")).toString();
            registered.emplace(id.toStdString(), view->stateOf(id) == ui::AccountsViewModel::State::Registered);
        }
        engine.post([&engine, registered = std::move(registered)] {
            for (const auto& [id, on] : registered) {
                engine.lamps->setAccountRegistered(id, on);
            }
        });
    });
}

void followTheCalls(plugins::tovalin::EngineHost& engine, CallSideEffects effects) {
    engine.post([&engine, effects = std::move(effects)] {
        std::function<void(const core::CallInfo&)> earlier = engine.callListener;
        // Whether calls were listed at the last change; the engine loop's own.
        auto callsPresent = std::make_shared<bool>(false);
        engine.setCallListener([&engine, effects, earlier = std::move(earlier), callsPresent](const core::CallInfo& call) {
            if (earlier) {
                earlier(call);
            }
            if (effects.telemetry != nullptr && call.state == core::CallState::ended && call.answeredAt) {
                effects.telemetry->countCall();
            }
            const std::vector<core::CallInfo> calls = engine.calls->calls();
            const bool begins = !calls.empty() && !*callsPresent;
            *callsPresent = !calls.empty();
            if (effects.prompter) {
                effects.prompter(calls, begins);
            }
            if (effects.host == nullptr) {
                return;
            }
            const bool up = aCallIsUp(calls);
            if (effects.callsUp) {
                effects.callsUp(up);
            }
            // The controller is looked up where the plug-ins are switched, so it cannot go while it is told.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [host = effects.host, publish = effects.publishCaptureState, up] {
                    plugins::capture::ICaptureControl* capture = captureControllerOf(*host);
                    if (capture != nullptr && capture->suppressed() != up) {
                        capture->suppress(up);
                        if (publish) {
                            publish();
                        }
                    }
                },
                Qt::QueuedConnection);
        });
    });
}

std::function<void(core::ISipTraceSink*)> traceHook(plugins::tovalin::EngineHost& engine) {
    return [&engine](core::ISipTraceSink* sink) { engine.setTraceSink(sink); };
}

std::function<void(std::function<void(std::vector<core::CallMedia>)>)> pollHook(plugins::tovalin::EngineHost& engine,
                                                                                QObject& context) {
    QObject* receiver = &context;
    return [&engine, receiver](std::function<void(std::vector<core::CallMedia>)> deliver) {
        engine.pollMedia([receiver, deliver = std::move(deliver)](std::vector<core::CallMedia> media) {
            QMetaObject::invokeMethod(
                receiver, [deliver, media = std::move(media)]() mutable { deliver(std::move(media)); },
                Qt::QueuedConnection);
        });
    };
}

}  // namespace tovalin::shell
