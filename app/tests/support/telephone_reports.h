// Hands the call and account view models what the telephone's controllers and the registrar would
// report, over a telephone that is built but not started. Listed among a test's sources, so that it
// is moc'ed.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The SIP library's conference bridge names a member "slots", which Qt's keyword would swallow.
#pragma push_macro("slots")
#undef slots
#include "tovalin/plugins/tovalin/engine_host.h"
#pragma pop_macro("slots")
#include "viewmodels/accounts_view_model.h"
#include "viewmodels/call_terms.h"
#include "viewmodels/call_view_model.h"

class Telephone : public QObject {
    Q_OBJECT
    Q_PROPERTY(int posted READ posted NOTIFY postedChanged)

public:
    Telephone(tovalin::ui::CallViewModel& calls, tovalin::ui::AccountsViewModel& accounts, const int& posted,
              std::chrono::steady_clock::duration& passed)
        : calls_(calls), accounts_(accounts), posted_(posted), passed_(passed) {}

    int posted() const { return posted_; }
    void notePosted() { Q_EMIT postedChanged(); }

    // Lines a1, a2... with these names; the first dials. `up` lines register.
    Q_INVOKABLE void lines(const QStringList& names, bool up) {
        std::vector<tovalin::core::AccountConfig> configs;
        for (int i = 0; i < names.size(); ++i) {
            tovalin::core::AccountConfig line;
            line.id = "a" + std::to_string(i + 1);
            line.displayName = names[i].toStdString();
            line.username = "user" + std::to_string(i + 1);
            line.domain = "127.0.0.1";
            configs.push_back(line);
        }
        accounts_.applyAccounts(configs, configs.empty() ? std::string() : configs.front().id);
        calls_.setLines(configs);
        if (!configs.empty()) {
            calls_.setAccount(configs.front());
        }
        const auto state = up ? tovalin::core::RegistrationState::registered : tovalin::core::RegistrationState::offline;
        for (const auto& line : configs) {
            // The telephone is not started, so its loop runs nothing and the report is handed in here.
            accounts_.onRegistrationStateChanged(line.id, state, {});
        }
    }

    // The registrar refused the line, for the reason numbered as the registration's error categories.
    Q_INVOKABLE void refuse(const QString& id, int category) {
        tovalin::core::RegistrationError error;
        error.category = static_cast<tovalin::core::RegistrationErrorCategory>(category);
        error.code = 403;
        accounts_.onRegistrationStateChanged(id.toStdString(), tovalin::core::RegistrationState::failed, error);
    }

    Q_INVOKABLE void ringIn(const QString& id, const QString& name, const QString& number) {
        auto call = snapshot(id, tovalin::core::CallState::ringingIn, tovalin::core::CallDirection::incoming, number);
        call.remoteName = name.toStdString();
        calls_.apply(call);
    }
    Q_INVOKABLE void dialOut(const QString& id, const QString& number) {
        calls_.apply(snapshot(id, tovalin::core::CallState::ringingOut, tovalin::core::CallDirection::outgoing, number));
    }
    // The call answered ten seconds ago, held by one side or the other as asked.
    Q_INVOKABLE void talk(const QString& id, const QString& name, const QString& number, bool held, bool heldByThem) {
        auto call = snapshot(id, tovalin::core::CallState::active, tovalin::core::CallDirection::incoming, number);
        call.remoteName = name.toStdString();
        call.answeredAt = std::chrono::steady_clock::now() + passed_ - std::chrono::seconds(10);
        call.held = held;
        call.remoteHeld = heldByThem;
        calls_.apply(call);
    }
    Q_INVOKABLE void end(const QString& id, const QString& number) {
        auto call = snapshot(id, tovalin::core::CallState::ended, tovalin::core::CallDirection::incoming, number);
        call.end.reason = tovalin::core::CallEndReason::remoteHangup;
        calls_.apply(call);
    }
    // The view model's clock moves past the time an ended call stays shown, so the next case
    // starts without the last one's card.
    Q_INVOKABLE void letTheEndedGo() {
        passed_ += tovalin::ui::kLinger + std::chrono::seconds(1);
        calls_.tick();
    }

Q_SIGNALS:
    void postedChanged();

private:
    tovalin::core::CallInfo snapshot(const QString& id, tovalin::core::CallState state,
                                            tovalin::core::CallDirection direction, const QString& number) {
        tovalin::core::CallInfo call;
        call.id = id.toStdString();
        call.seanceId = "seance-" + call.id;
        call.accountId = "a1";
        call.direction = direction;
        call.remoteUri = "sip:" + number.toStdString() + "@127.0.0.1";
        call.state = state;
        call.createdAt = std::chrono::steady_clock::now() + passed_ - std::chrono::seconds(12);
        return call;
    }

    tovalin::ui::CallViewModel& calls_;
    tovalin::ui::AccountsViewModel& accounts_;
    const int& posted_;
    std::chrono::steady_clock::duration& passed_;
};

// The telephone's engine host in the folders' "config" and "data", with the call and line view
// models over it and the reports the tests hand in; the posts to its loop are counted.
class TelephoneUnderTest {
    int posted_ = 0;
    std::chrono::steady_clock::duration passed_{};

public:
    explicit TelephoneUnderTest(const QTemporaryDir& folders) {
        const std::filesystem::path config = folders.filePath(QStringLiteral("config")).toStdString();
        const std::filesystem::path data = folders.filePath(QStringLiteral("data")).toStdString();
        std::filesystem::create_directories(config);
        std::filesystem::create_directories(data);
        host = std::make_unique<tovalin::plugins::tovalin::EngineHost>(true, tovalin::core::LogLevel::info, config,
                                                                       data, "en", tovalin::core::ConfigDocument{});
        calls = std::make_unique<tovalin::ui::CallViewModel>(
            *host->calls, *host->redial,
            [this](std::function<void()> task) {
                ++posted_;
                host->post(std::move(task));
                if (reports) {
                    reports->notePosted();
                }
            },
            [this] { return std::chrono::steady_clock::now() + passed_; });
        accounts = std::make_unique<tovalin::ui::AccountsViewModel>(
            *host->engine, [this](std::function<void()> task) { host->post(std::move(task)); });
        reports = std::make_unique<Telephone>(*calls, *accounts, posted_, passed_);
    }

    // Gone in the reverse order of making: the view models name the host.
    std::unique_ptr<tovalin::plugins::tovalin::EngineHost> host;
    std::unique_ptr<tovalin::ui::CallViewModel> calls;
    std::unique_ptr<tovalin::ui::AccountsViewModel> accounts;
    std::unique_ptr<Telephone> reports;
};
