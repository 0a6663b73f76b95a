// The Quick tests of the telephone's pages: the real call, account and history view models over a telephone
// that is built but not started, whose reports the test hands in as the controllers would; the real
// desktop objects; and a loopback server that counts what a rich-text label would fetch.
#include <chrono>
#include <filesystem>
#include <memory>

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "support/counting_server.h"
#include "support/quick_setup.h"
#include "support/telephone_reports.h"
#include "support/written_taps.h"
#include "viewmodels/sound_view_model.h"

#include "desktop/desktop.h"
#include "desktop/glyphs_and_clipboard.h"
#include "tovalin/shell/interface_registry.h"
#include "viewmodels/history_view_model.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)
Q_IMPORT_QML_PLUGIN(Tovalin_TelephonePlugin)

// The start-up flag the pages are enabled by.
class Startup : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready WRITE setReady NOTIFY readyChanged)

public:
    bool ready() const { return ready_; }
    void setReady(bool ready) {
        ready_ = ready;
        Q_EMIT readyChanged();
    }

Q_SIGNALS:
    void readyChanged();

private:
    bool ready_ = true;
};

// Hands the history view model what the call log and the shell would: rows as the store answers,
// the lines, the store's availability and a missed call just recorded.
class HistoryReports : public QObject {
    Q_OBJECT

public:
    explicit HistoryReports(tovalin::ui::HistoryViewModel& history) : history_(history) {}

    // Lines a1, a2... as the telephone's helper makes them; the first dials.
    Q_INVOKABLE void lines(const QStringList& names) {
        std::vector<tovalin::core::AccountConfig> configs;
        for (int i = 0; i < names.size(); ++i) {
            tovalin::core::AccountConfig line;
            line.id = "a" + std::to_string(i + 1);
            line.displayName = names[i].toStdString();
            line.username = "user" + std::to_string(i + 1);
            line.domain = "127.0.0.1";
            configs.push_back(line);
        }
        history_.applyAccounts(configs, configs.empty() ? std::string() : configs.front().id);
    }

    // Rows of {id, name, number, incoming, answered, reason (a CallEndReason number), minutesAgo,
    // seconds, attempts, recordings, seance, line, autoAnswer}, newest first, for the list and the
    // short log alike; with `more`, older rows follow up to a page and one.
    Q_INVOKABLE void log(const QVariantList& rows, bool more) {
        std::vector<tovalin::core::CallRecord> records;
        const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
        for (const QVariant& value : rows) {
            const QVariantMap row = value.toMap();
            tovalin::core::CallRecord record;
            record.id = row.value("id").toString().toStdString();
            record.name = row.value("name").toString().toStdString();
            record.number = row.value("number").toString().toStdString();
            record.remoteUri = "sip:" + record.number + "@127.0.0.1";
            record.direction = row.value("incoming").toBool() ? tovalin::core::CallDirection::incoming
                                                              : tovalin::core::CallDirection::outgoing;
            record.answered = row.value("answered").toBool();
            record.endReason = static_cast<tovalin::core::CallEndReason>(row.value("reason").toInt());
            record.startedAt = now - std::chrono::minutes(row.value("minutesAgo").toInt());
            record.durationSeconds = row.value("seconds").toInt();
            record.attempts = row.value("attempts", 1).toInt();
            record.recordingCount = row.value("recordings").toInt();
            record.seanceId = row.value("seance").toString().toStdString();
            record.callId = "sip-" + record.id;
            record.accountAddress = row.value("line").toString().toStdString();
            record.autoAnswer = static_cast<tovalin::core::AutoAnswer>(row.value("autoAnswer").toInt());
            records.push_back(record);
        }
        if (more && !records.empty()) {
            const tovalin::core::CallRecord last = records.back();
            while (records.size() < 51) {
                records.push_back(last);
                records.back().id = "filler-" + std::to_string(records.size());
            }
        }
        history_.applyNewest(records);
        history_.applyCalls(std::move(records));
    }
    Q_INVOKABLE void unavailable(bool off) { history_.setAvailable(!off); }
    Q_INVOKABLE void missed() { history_.missedOne(); }

private:
    tovalin::ui::HistoryViewModel& history_;
};

// What the far end and this desk say, as the media side writes it into the signal taps, and the
// drawing the person chose; the prompter's one flag the card reads.
class Voice : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running MEMBER running_ NOTIFY runningChanged)

public:
    Voice(WrittenTaps& taps, tovalin::ui::SoundViewModel& sound) : taps_(taps), sound_(sound) {}

    Q_INVOKABLE void follow(const QString& id) { sound_.follow(id); }
    Q_INVOKABLE void choose(int drawing) {
        sound_.chooseDrawing(tovalin::ui::toVisualisation(static_cast<tovalin::ui::SoundViewModel::Drawing>(drawing)));
    }
    Q_INVOKABLE void speak(int milliseconds) { taps_.speak(milliseconds); }
    Q_INVOKABLE double nearLevel() const { return sound_.level(true); }

Q_SIGNALS:
    void runningChanged();

private:
    WrittenTaps& taps_;
    tovalin::ui::SoundViewModel& sound_;
    bool running_ = false;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        drawLikeTheProgram();
        telephone_ = std::make_unique<TelephoneUnderTest>(folders_);
        history_ = std::make_unique<tovalin::ui::HistoryViewModel>();
        historyReports_ = std::make_unique<HistoryReports>(*history_);
        registry_ = std::make_unique<tovalin::shell::UiRegistry>();
        settings_ = std::make_unique<tovalin::ui::GlyphsAndClipboard>();
        peer_ = std::make_unique<CountingServer>();
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
        sound_ = std::make_unique<tovalin::ui::SoundViewModel>(&taps_, [](std::function<void()> work) { work(); });
        voice_ = std::make_unique<Voice>(taps_, *sound_);
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("calls"), telephone_->calls.get());
        context->setContextProperty(QStringLiteral("accounts"), telephone_->accounts.get());
        context->setContextProperty(QStringLiteral("history"), history_.get());
        context->setContextProperty(QStringLiteral("historyLog"), historyReports_.get());
        context->setContextProperty(QStringLiteral("uiRegistry"), registry_.get());
        context->setContextProperty(QStringLiteral("telephone"), telephone_->reports.get());
        context->setContextProperty(QStringLiteral("startup"), &startup_);
        context->setContextProperty(QStringLiteral("settings"), settings_.get());
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        context->setContextProperty(QStringLiteral("sound"), sound_.get());
        context->setContextProperty(QStringLiteral("voice"), voice_.get());
        context->setContextProperty(QStringLiteral("prompter"), voice_.get());
    }

    void cleanupTestCase() {
        voice_.reset();
        sound_.reset();
        desktop_.reset();
        registry_.reset();
        historyReports_.reset();
        history_.reset();
        telephone_.reset();
    }

private:
    QTemporaryDir folders_;
    Startup startup_;
    std::unique_ptr<TelephoneUnderTest> telephone_;
    std::unique_ptr<tovalin::ui::HistoryViewModel> history_;
    std::unique_ptr<HistoryReports> historyReports_;
    std::unique_ptr<tovalin::shell::UiRegistry> registry_;
    std::unique_ptr<tovalin::ui::GlyphsAndClipboard> settings_;
    std::unique_ptr<CountingServer> peer_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
    WrittenTaps taps_;
    std::unique_ptr<tovalin::ui::SoundViewModel> sound_;
    std::unique_ptr<Voice> voice_;
};

QUICK_TEST_MAIN_WITH_SETUP(telephone, Setup)

#include "setup.moc"
