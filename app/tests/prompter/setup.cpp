// The Quick tests of the prompter window: the window, its columns, its rehearsal player and chooser as
// the realtime interface library carries them, over the real prompter view model fed through the face
// the shell's wiring uses, the real settings view model, and a loopback server that counts what a view
// would fetch from outside words.
#include <memory>

#include <QCoreApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "desktop/desktop.h"
#include "enrichment/prompter_wiring.h"
#include "support/counting_server.h"
#include "support/longer_language.h"
#include "support/file_dialogs.h"
#include "support/quick_setup.h"
#include "tovalin/core/processing/prompt_template.h"
#include "tovalin/plugins/realtime/realtime_interface.h"
#include "tovalin/shell/interface_registry.h"
#include "viewmodels/prompter_view_model.h"
#include "viewmodels/settings_view_model.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)

namespace {

std::vector<float> levels(const QVariantList& values) {
    std::vector<float> out;
    for (const QVariant& value : values) {
        out.push_back(value.toFloat());
    }
    return out;
}

}  // namespace

// What the shell's wiring would tell the prompter window, and what the window asked of it.
class Feed : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList asked MEMBER asked_ NOTIFY askedChanged)
    Q_PROPERTY(QString savedTo MEMBER savedTo_ NOTIFY askedChanged)
    // A folder of the test's own to export into.
    Q_PROPERTY(QString folder READ folder CONSTANT)

public:
    explicit Feed(tovalin::ui::PrompterViewModel& prompter) : prompter_(prompter) {
        prompter_.setDispatch([](tovalin::ui::PrompterViewModel::Work work) { work(); });
        prompter_.setActions([this](const QString& id, std::uint64_t) { note(QStringLiteral("start ") + id); },
                             [this] { note(QStringLiteral("stop")); }, [this] { note(QStringLiteral("ask")); },
                             [this] { note(QStringLiteral("forget")); },
                             [this](const QString& where, const QString& text) {
                                 savedTo_ = where;
                                 savedText_ = text;
                                 note(QStringLiteral("save"));
                                 // Written as the program writes it, and answered as it answers.
                                 prompter_.reportSaved(where, tovalin::shell::writePrompterFile(where, text));
                             });
        prompter_.setRehearsalActions(
            [this](const QString& id, const QString& file, std::uint64_t) {
                note(id.isEmpty() ? QStringLiteral("file ") + file : QStringLiteral("rehearse ") + id);
            },
            [this] { note(QStringLiteral("stop rehearsing")); },
            [this](bool wanted) { note(wanted ? QStringLiteral("play") : QStringLiteral("pause")); },
            [this](std::int64_t ms) { note(QStringLiteral("seek %1").arg(ms)); },
            [this] { note(QStringLiteral("list")); });
    }

    // Assistants as the templates' reload hands them: {id, name, asks (a model is asked)}.
    Q_INVOKABLE void assistants(const QVariantList& rows) {
        std::vector<tovalin::core::PromptTemplate> kept;
        for (const QVariant& value : rows) {
            const QVariantMap fields = value.toMap();
            tovalin::core::PromptTemplate prompt;
            prompt.id = fields.value("id").toString().toStdString();
            prompt.name = fields.value("name").toString().toStdString();
            prompt.kind = tovalin::core::ArtifactKind::realtime;
            if (fields.value("asks").toBool()) {
                prompt.body = "Suggest what to say to: {{reply}}";
                prompt.realtimeMode = tovalin::core::RealtimeMode::prompt;
            }
            kept.push_back(std::move(prompt));
        }
        prompter_.setTemplates(std::move(kept));
    }
    Q_INVOKABLE void ready(bool offered, bool up, bool canListen) { prompter_.setReady(offered, up, canListen); }
    Q_INVOKABLE void running(bool on) { prompter_.setRunning(on, prompter_.session()); }
    Q_INVOKABLE void waiting(bool on) { prompter_.setWaiting(on, prompter_.session()); }
    Q_INVOKABLE void names(const QString& first, const QString& second) { prompter_.setNames(first, second, {}); }
    Q_INVOKABLE void partial(bool near, const QString& text, int atMs) {
        prompter_.heardPartial(near, text, std::chrono::milliseconds(atMs), prompter_.session());
    }
    Q_INVOKABLE void turn(bool near, const QString& text, int atMs) {
        prompter_.heardTurn(near, text, std::chrono::milliseconds(atMs), ++where_, prompter_.session());
    }
    Q_INVOKABLE void answer(const QString& text, int covers, int atMs) {
        prompter_.heardAnswer(text, covers, std::chrono::milliseconds(atMs), prompter_.session());
    }
    Q_INVOKABLE void gap(int ms) { prompter_.heardGap(std::chrono::milliseconds(ms), prompter_.session()); }
    Q_INVOKABLE void trouble(const QString& code, const QString& said) {
        prompter_.heardTrouble(code, said, prompter_.session());
    }
    Q_INVOKABLE void forget() { prompter_.clear(); }
    // The pseudo-language of longer words, or English again; false when a catalogue did not load.
    Q_INVOKABLE bool speakLonger(bool longer) {
        return engine_ != nullptr && registry_ != nullptr && longer_.speak(*engine_, *registry_, longer);
    }
    void speaksThrough(QQmlEngine& engine, tovalin::shell::UiRegistry& registry) {
        engine_ = &engine;
        registry_ = &registry;
    }

    // A rehearsal opening (still read when `loading`), as the rehearsal's wiring answers the last ask.
    Q_INVOKABLE void opened(const QString& name, const QString& layout, qint64 lengthMs, const QVariantList& near,
                            const QVariantList& far, bool loading) {
        if (loading) {
            prompter_.rehearsalOpening(name, layout, lengthMs, levels(near), levels(far), !far.isEmpty(),
                                       prompter_.rehearsal());
        } else {
            prompter_.rehearsalChosen(name, layout, lengthMs, levels(near), levels(far), !far.isEmpty(),
                                      prompter_.rehearsal());
        }
    }
    Q_INVOKABLE void at(qint64 ms, bool playing) { prompter_.rehearsalAt(ms, playing); }
    Q_INVOKABLE void refused(const QString& code) { prompter_.rehearsalRefused(code, prompter_.rehearsal()); }
    Q_INVOKABLE void choices(const QVariantList& rows) { prompter_.setRehearsalChoices(rows); }

    QString folder() const { return saving_.path(); }
    // A file's text; empty when it cannot be read.
    Q_INVOKABLE QString readText(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // What this process last put on the clipboard.
    Q_INVOKABLE QString clipboard() const { return QGuiApplication::clipboard()->text(); }

    Q_INVOKABLE void forgetAsks() {
        asked_.clear();
        Q_EMIT askedChanged();
    }

Q_SIGNALS:
    void askedChanged();

private:
    void note(const QString& ask) {
        asked_.append(ask);
        Q_EMIT askedChanged();
    }

    tovalin::ui::PrompterViewModel& prompter_;
    QQmlEngine* engine_ = nullptr;
    tovalin::shell::UiRegistry* registry_ = nullptr;
    LongerLanguage longer_;
    QStringList asked_;
    QString savedTo_;
    QString savedText_;
    std::uint64_t where_ = 0;
    QTemporaryDir saving_;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        setenv("LANG", "en_GB.UTF-8", 1);
        keepToTheTestsFolders(folders_);
        drawLikeTheProgram();
        prompter_ = std::make_unique<tovalin::ui::PrompterViewModel>();
        settings_ = std::make_unique<tovalin::ui::SettingsViewModel>(
            tovalin::ui::SettingsViewModel::Post{}, nullptr, nullptr, nullptr, tovalin::ui::SettingsViewModel::AudioProbe{},
            nullptr, nullptr, nullptr, nullptr);
        // A run may say the phone is a strip along a screen edge, where drop-downs stand apart.
        if (qEnvironmentVariable("PROMPTER_TEST_LAYOUT") == QStringLiteral("bar")) {
            settings_->setRunningLayout(tovalin::core::Layout::bar);
        }
        registry_ = std::make_unique<tovalin::shell::UiRegistry>();
        tovalin::plugins::realtime::contributeInterface(*registry_);
        feed_ = std::make_unique<Feed>(*prompter_);
        peer_ = std::make_unique<CountingServer>();
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("prompter"), prompter_.get());
        context->setContextProperty(QStringLiteral("settings"), settings_.get());
        context->setContextProperty(QStringLiteral("uiRegistry"), registry_.get());
        context->setContextProperty(QStringLiteral("fileDialogs"), new FileDialogs(engine));
        context->setContextProperty(QStringLiteral("feed"), feed_.get());
        feed_->speaksThrough(*engine, *registry_);
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
    }

private:
    QTemporaryDir folders_;
    std::unique_ptr<tovalin::ui::PrompterViewModel> prompter_;
    std::unique_ptr<tovalin::ui::SettingsViewModel> settings_;
    std::unique_ptr<tovalin::shell::UiRegistry> registry_;
    std::unique_ptr<Feed> feed_;
    std::unique_ptr<CountingServer> peer_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
};

TOVALIN_QUICK_TEST_MAIN_WITH_WIDGETS(prompter, Setup)

#include "setup.moc"
