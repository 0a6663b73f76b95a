#include "call_view_model_support.h"

#include <algorithm>

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/stored_configuration.h"

namespace tovalin::ui::testing {

bool waitFor(const std::function<bool()>& holds, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Reports arrive as queued calls: the GUI thread's events run until one comes; the timer looks
    // again every 50 ms for what changes on the telephone thread without telling.
    QTimer wake;
    wake.setSingleShot(true);
    while (!holds()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= 0ms) {
            return holds();
        }
        wake.start(std::min(left, std::chrono::milliseconds(50)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

core::CallInfo snapshot(const std::string& id, core::CallState state, core::CallDirection direction,
                        const std::string& remoteUri) {
    core::CallInfo call;
    call.id = id;
    call.seanceId = "seance-" + id;
    call.accountId = "a1";
    call.direction = direction;
    call.remoteUri = remoteUri;
    call.state = state;
    call.createdAt = std::chrono::steady_clock::now();
    return call;
}

core::CallInfo answered(core::CallInfo call, std::chrono::steady_clock::time_point at) {
    call.state = core::CallState::active;
    call.answeredAt = at;
    return call;
}

core::CallInfo endedAs(core::CallInfo call, core::CallEndReason reason) {
    call.state = core::CallState::ended;
    call.end.reason = reason;
    return call;
}

QVariantMap rowOf(const CallViewModel& calls, const std::string& callId) {
    for (const QVariant& row : calls.callList()) {
        if (row.toMap().value("callId").toString().toStdString() == callId) {
            return row.toMap();
        }
    }
    return {};
}

std::vector<std::string> listedIds(const CallViewModel& calls) {
    std::vector<std::string> ids;
    for (const QVariant& row : calls.callList()) {
        ids.push_back(row.toMap().value("callId").toString().toStdString());
    }
    return ids;
}

std::string described(const CallViewModel& calls) {
    std::string text = "in front: " + calls.currentCallId().toStdString() + "\n";
    for (const QVariant& row : calls.callList()) {
        const QVariantMap map = row.toMap();
        for (auto field = map.begin(); field != map.end(); ++field) {
            text += field.key().toStdString() + "=" + field.value().toString().toStdString() + " ";
        }
        text += "\n";
    }
    return text;
}

std::vector<CallViewModel::Tone> tonesIn(const QSignalSpy& spy) {
    std::vector<CallViewModel::Tone> tones;
    for (const QList<QVariant>& arguments : spy) {
        tones.push_back(arguments.at(0).value<CallViewModel::Tone>());
    }
    return tones;
}

core::AccountConfig aliceAt(std::uint16_t registrarPort) {
    core::AccountConfig line;
    line.id = "a1";
    line.username = "alice";
    line.domain = "127.0.0.1";
    line.port = registrarPort;
    line.expirySeconds = 120;
    return line;
}

void CallViewModelTest::SetUp() {
    alice = aliceAt(sip::testing::RegistrarEnvironment::peer().port);
    core::StoredConfiguration configuration;
    configuration.accounts = {alice};
    ASSERT_EQ(core::ConfigStore(configFolder.path()).save(configuration), core::ConfigStoreStatus::ok);

    host = std::make_unique<plugins::tovalin::EngineHost>(true, core::LogLevel::debug, configFolder.path(),
                                                          dataFolder.path(), "en", core::ConfigDocument{});
    calls = std::make_unique<CallViewModel>(
        *host->calls, *host->redial,
        [this](std::function<void()> task) {
            ++posted;
            host->post(std::move(task));
        },
        [this] { return std::chrono::steady_clock::now() + skew; });

    // As the shell's wiring will: every report is copied and queued to the GUI thread.
    CallViewModel* const view = calls.get();
    host->setCallListener([view](const core::CallInfo& call) {
        QMetaObject::invokeMethod(view, [view, call] { view->apply(call); }, Qt::QueuedConnection);
    });
    host->setRedialListener([view](const core::RedialController::State& state) {
        QMetaObject::invokeMethod(view, [view, state] { view->applyRedial(state); }, Qt::QueuedConnection);
    });
    host->recorder->setListener([view](const std::vector<core::RecordingController::State>& states) {
        QMetaObject::invokeMethod(view, [view, states] { view->setRecordingStates(states); }, Qt::QueuedConnection);
    });
    host->setRecordingAskListener([view](std::string callId) {
        QMetaObject::invokeMethod(
            view, [view, callId] { view->askAboutRecording(QString::fromStdString(callId)); }, Qt::QueuedConnection);
    });
    host->setRecordingRefusalListener([view](const std::string& callId, core::EncoderStatus status) {
        QMetaObject::invokeMethod(
            view, [view, callId, status] { view->refuseRecording(QString::fromStdString(callId), status); },
            Qt::QueuedConnection);
    });
    calls->setLines({alice});
    calls->setAccount(alice);
}

void CallViewModelTest::TearDown() {
    // The telephone first: its listeners name the view model.
    host->stop();
    calls.reset();
    host.reset();
}

void CallViewModelTest::startWithAlice() {
    ASSERT_EQ(host->rememberPassword(alice, "alice-secret"), secrets::SecretStatus::ok);
    ASSERT_EQ(host->start(), std::nullopt);
    onTelephone(*host, [&] {
        EXPECT_EQ(host->engine->addAccount(alice), core::ConfigProblem::none);
        return host->engine->startRegistration(alice.id);
    });
    ASSERT_TRUE(waitFor([&] {
        return onTelephone(*host, [&] { return host->engine->registrationState(alice.id); }) ==
               core::RegistrationState::registered;
    }))
        << sip::testing::RegistrarEnvironment::peer().log();
}

bool CallViewModelTest::shows(const std::string& callId, CallViewModel::State state,
                              std::chrono::milliseconds limit) {
    return waitFor(
        [&] {
            const QVariantMap row = rowOf(*calls, callId);
            return !row.isEmpty() && row.value("state").value<CallViewModel::State>() == state;
        },
        limit);
}

std::vector<core::CallInfo> CallViewModelTest::heldByTheController() {
    return onTelephone(*host, [&] { return host->calls->calls(); });
}

std::string CallViewModelTest::newCallId(std::chrono::milliseconds limit) {
    std::string found;
    waitFor(
        [&] {
            const std::vector<std::string> listed = listedIds(*calls);
            for (const core::CallInfo& call : heldByTheController()) {
                if (std::find(listed.begin(), listed.end(), call.id) == listed.end()) {
                    found = call.id;
                    return true;
                }
            }
            return false;
        },
        limit);
    return found;
}

}  // namespace tovalin::ui::testing
