#pragma once

#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "thread_runners.h"
#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/telephony/call_tones.h"
#include "tovalin/core/telephony/sip_trace.h"
#include "viewmodels/call_view_model.h"
#include "viewmodels/dialling.h"

namespace tovalin::container {
class Host;
}
namespace tovalin::core {
class TelemetryStore;
}
namespace tovalin::plugins::tovalin {
class EngineHost;
}
namespace tovalin::ui {
class AccountsViewModel;
}

namespace tovalin::shell {

// Where the call side's sounds go: the engine host's tone in the program. Both run on the engine loop.
struct TonePlayer {
    std::function<void(const std::string& path, bool loops, core::ToneOutput output, core::ToneLevel level)> start;
    std::function<void()> stop;
};

TonePlayer enginesTones(plugins::tovalin::EngineHost& engine);

// The ring chosen now; read on the GUI thread when a tone is wished.
using RingtoneNow = std::function<core::RingtoneChoice()>;

// The tone the call view model wishes plays on the engine loop, the last wish winning: each wish takes
// a new generation, and a task that finds a newer one on arrival does nothing. The file is looked up
// in the task, since reading the shipped sound and its kept copy is file work.
void playTheWishedTones(ui::CallViewModel& calls, QObject& context, ui::Runner onLoop, RingtoneNow ringtone,
                        TonePlayer player);

// A redial that got through sounds the auto-answer notice once on the ringer; each keypad key sounds
// its own tone once on the call's speakers. The files are looked up on the engine loop as well.
void soundTheCues(ui::CallViewModel& calls, QObject& context, ui::Runner onLoop, RingtoneNow ringtone,
                  TonePlayer player);

// The key a DTMF text stands for: its first character, or 0 when it is empty or not a byte.
char dtmfKeyOf(const QString& digit);

// The recording controller's sessions, brought to the call view model on the GUI thread; the
// recordings are read again only when a session began or ended. `reload` may be empty.
std::function<void(const std::vector<core::RecordingController::State>&)> recordingStateRelay(
    ui::CallViewModel& calls, std::function<void()> reload);

// The recording relays and actions and the redial relay between the engine host and the call view
// model; the engine's loop may already run.
void relayTheRecordings(plugins::tovalin::EngineHost& engine, ui::CallViewModel& calls,
                        std::function<void()> reloadRecordings);

// Places the number a view model asks to dial on the engine loop, or hands the view model the reason
// it could not: the line went from the configuration (Vanished) or the phone carries all it will
// (TooManyCalls). ViewModel has dialRequested(number, accountId) and refuseDial(reason).
template <typename ViewModel>
void dialFor(ViewModel& viewModel, QObject& context, plugins::tovalin::EngineHost& engine);

// The dial itself, on the engine loop; the refusal when there is one. Public for the dial adapters.
std::optional<ui::Dialling::Refusal> placeFromAList(plugins::tovalin::EngineHost& engine, const std::string& number,
                                                    const std::string& accountId);

// Every accounts change tells the busy lamps which lines are registered, in the order of their ids.
void feedTheLampRegistrations(ui::AccountsViewModel& accounts, QObject& context, plugins::tovalin::EngineHost& engine);

// What a call's change does besides the history, webhooks and windows: an answered call that ended
// is counted for the usage reports, and the capture of other applications' conversations stands
// aside while a call is up. Any of the three may be missing.
struct CallSideEffects {
    core::TelemetryStore* telemetry = nullptr;
    container::Host* host = nullptr;
    // Run on the GUI thread after the capture controller was switched.
    std::function<void()> publishCaptureState;
    // Told on the engine loop, after every change, whether some call is up.
    std::function<void(bool)> callsUp;
    // Told on the engine loop after every change: the calls as they stand, and whether this change began
    // a conversation (the first call after none).
    std::function<void(const std::vector<core::CallInfo>& calls, bool conversationBegins)> prompter;
};

// Joins the engine's call listener after whoever listened before; the loop may already run.
void followTheCalls(plugins::tovalin::EngineHost& engine, CallSideEffects effects);

// The diagnostics window's hooks: the trace is attached on the calling thread; a poll is answered on
// the engine loop and delivered on the context's thread.
std::function<void(core::ISipTraceSink*)> traceHook(plugins::tovalin::EngineHost& engine);
std::function<void(std::function<void(std::vector<core::CallMedia>)>)> pollHook(plugins::tovalin::EngineHost& engine,
                                                                                QObject& context);

template <typename ViewModel>
void dialFor(ViewModel& viewModel, QObject& context, plugins::tovalin::EngineHost& engine) {
    ViewModel* asking = &viewModel;
    QObject::connect(&viewModel, &ViewModel::dialRequested, &context,
                     [asking, &engine](const QString& number, const QString& accountId) {
                         ui::Runner onLoop = ui::engineRunner(engine);
                         onLoop([asking, &engine, number = number.toStdString(), accountId = accountId.toStdString()] {
                             const std::optional<ui::Dialling::Refusal> refused =
                                 placeFromAList(engine, number, accountId);
                             if (refused) {
                                 QMetaObject::invokeMethod(
                                     asking, [asking, why = *refused] { asking->refuseDial(why); },
                                     Qt::QueuedConnection);
                             }
                         });
                     });
}

}  // namespace tovalin::shell
