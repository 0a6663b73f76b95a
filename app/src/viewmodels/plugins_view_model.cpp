#include "plugins_view_model.h"

#include <QCollator>
#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>
#include <array>

namespace tovalin::ui {
namespace {

struct Shown {
    const char* id;
    const char* name;
    const char* summary;
};

// The shell's own plug-ins, named in the interface's words.
constexpr std::array<Shown, 15> kShown{{
    {"application", QT_TRANSLATE_NOOP("PluginsViewModel", "Application"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "Main window, settings, icons etc.")},
    {"blf", QT_TRANSLATE_NOOP("PluginsViewModel", "Buttons"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "The buttons beside the dialler, and the lamps on them")},
    {"capture", QT_TRANSLATE_NOOP("PluginsViewModel", "Capture"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "Recording a conversation happening in another application")},
    {"diagnostics", QT_TRANSLATE_NOOP("PluginsViewModel", "Diagnostics"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "The SIP trace, the media statistics and the counters")},
    {"directory", QT_TRANSLATE_NOOP("PluginsViewModel", "Directory"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "The address book")},
    {"integration", QT_TRANSLATE_NOOP("PluginsViewModel", "Integration"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "The local API, and webhooks")},
    {"mediastorage", QT_TRANSLATE_NOOP("PluginsViewModel", "Mediastorage"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "The library of conversations and how long they are kept")},
    {"processing", QT_TRANSLATE_NOOP("PluginsViewModel", "Processing"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "Prompts and the rules that fire them")},
    {"realtime", QT_TRANSLATE_NOOP("PluginsViewModel", "Prompter"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "Listening to a conversation in progress, and suggesting")},
    {"recording", QT_TRANSLATE_NOOP("PluginsViewModel", "Recording"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "Recording calls, and telling the other party about it")},
    {"tovalin", QT_TRANSLATE_NOOP("PluginsViewModel", "Telephone"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "SIP, accounts, calls, the dialler and the call history")},
    {"storage", QT_TRANSLATE_NOOP("PluginsViewModel", "Local database"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "The database used as a local storage")},
    {"taxonomy", QT_TRANSLATE_NOOP("PluginsViewModel", "Dictionaries"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "Categories, tags and red flags \u2014 the codes everything else points at")},
    {"transcription", QT_TRANSLATE_NOOP("PluginsViewModel", "Transcription"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "Recognisers, the queue that drives them, and the transcripts they produce")},
    {"webui", QT_TRANSLATE_NOOP("PluginsViewModel", "Browser interface"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "Some features in a local browser")},
}};

const Shown* shownFor(const std::string& id) {
    const auto found = std::find_if(kShown.begin(), kShown.end(), [&](const Shown& row) { return id == row.id; });
    return found != kShown.end() ? &*found : nullptr;
}

QString stateWord(container::LoadState state) {
    switch (state) {
        case container::LoadState::ready:
            return QStringLiteral("running");
        case container::LoadState::disabled:
            return QStringLiteral("off");
        case container::LoadState::blocked:
            return QStringLiteral("blocked");
        case container::LoadState::cycle:
            return QStringLiteral("cycle");
        case container::LoadState::failed:
            return QStringLiteral("failed");
        case container::LoadState::waiting:
            break;
    }
    return QStringLiteral("waiting");
}

void forget(std::vector<std::string>& ids, const std::string& id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

}  // namespace

PluginsViewModel::PluginsViewModel(QObject* parent) : QObject(parent) {}

void PluginsViewModel::observe(container::Host* host, container::Settings* settings) {
    host_ = host;
    settings_ = settings;
    disabled_ = settings != nullptr ? settings->disabledPlugins() : std::vector<std::string>{};
    emit rowsChanged();
}

void PluginsViewModel::wire(Hooks hooks) {
    hooks_ = std::move(hooks);
}

void PluginsViewModel::publish() {
    emit rowsChanged();
}

void PluginsViewModel::setStartFailure(const std::string& id, const QString& reason) {
    const auto known = startFailures_.find(id);
    if (reason.isEmpty() ? known == startFailures_.end()
                         : known != startFailures_.end() && known->second == reason) {
        return;
    }
    if (reason.isEmpty()) {
        startFailures_.erase(known);
    } else {
        startFailures_[id] = reason;
    }
    emit rowsChanged();
}

void PluginsViewModel::retranslated() {
    emit rowsChanged();
}

QString PluginsViewModel::nameOf(const container::Entry& entry) const {
    if (const Shown* shown = shownFor(entry.manifest.id)) {
        return QCoreApplication::translate("PluginsViewModel", shown->name);
    }
    return QString::fromStdString(entry.manifest.name.empty() ? entry.manifest.id : entry.manifest.name);
}

QString PluginsViewModel::summaryOf(const container::Entry& entry) const {
    if (const Shown* shown = shownFor(entry.manifest.id)) {
        return QCoreApplication::translate("PluginsViewModel", shown->summary);
    }
    return QString::fromStdString(entry.manifest.summary);
}

QString PluginsViewModel::wordsFor(const std::string& problem, container::ProblemCode code,
                                   const std::vector<std::string>& arguments) const {
    using container::ProblemCode;
    // A module named by its id is named as the list names it.
    const QString named = [&] {
        if (arguments.empty()) {
            return QString();
        }
        const container::Entry* entry = host_ != nullptr ? host_->registry.find(arguments.front()) : nullptr;
        return entry != nullptr ? nameOf(*entry) : QString::fromStdString(arguments.front());
    }();
    switch (code) {
        case ProblemCode::requirementFailed:
            return tr("Needs %1, which failed").arg(named);
        case ProblemCode::requirementMissing:
            return tr("Needs %1, which is not installed").arg(named);
        case ProblemCode::requirementNotRunning:
            return tr("Needs %1, which is not running").arg(named);
        case ProblemCode::wouldNotStart:
            return tr("It would not start");
        case ProblemCode::noSuchPlugin:
            return tr("There is no module called %1").arg(named);
        case ProblemCode::none:
            break;
    }
    return QString::fromStdString(problem);
}

QVariantList PluginsViewModel::rows() const {
    if (host_ == nullptr) {
        return {};
    }
    struct Row {
        bool required;
        QString name;
        QVariantMap map;
    };
    std::vector<Row> rows;
    for (const container::Entry& entry : host_->registry.entries) {
        const container::Manifest& manifest = entry.manifest;
        const bool enabled = std::find(disabled_.begin(), disabled_.end(), manifest.id) == disabled_.end();
        const QString name = nameOf(entry);
        const auto failedStart = startFailures_.find(manifest.id);
        const bool startFailed =
            failedStart != startFailures_.end() && entry.state == container::LoadState::ready;
        rows.push_back(
            {manifest.required, name,
             QVariantMap{
                 {QStringLiteral("id"), QString::fromStdString(manifest.id)},
                 {QStringLiteral("name"), name},
                 {QStringLiteral("summary"), summaryOf(entry)},
                 {QStringLiteral("version"), QStringLiteral("%1.%2.%3")
                                                 .arg(manifest.version.major)
                                                 .arg(manifest.version.minor)
                                                 .arg(manifest.version.patch)},
                 {QStringLiteral("state"), startFailed ? QStringLiteral("failed") : stateWord(entry.state)},
                 {QStringLiteral("problem"),
                  startFailed ? failedStart->second
                              : wordsFor(entry.problem, entry.problemCode, entry.problemArguments)},
                 {QStringLiteral("required"), manifest.required},
                 {QStringLiteral("enabled"), enabled},
                 {QStringLiteral("missing"), enabled && entry.plugin == nullptr},
             }});
    }
    QCollator collator;
    std::stable_sort(rows.begin(), rows.end(), [&collator](const Row& a, const Row& b) {
        if (a.required != b.required) {
            return a.required;
        }
        return collator.compare(a.name, b.name) < 0;
    });
    QVariantList list;
    for (const Row& row : rows) {
        list.append(row.map);
    }
    return list;
}

QStringList PluginsViewModel::dependentsOf(const QString& id) const {
    if (host_ == nullptr) {
        return {};
    }
    const container::PluginRegistry& registry = host_->registry;
    const std::vector<std::string> needing = registry.dependentsOf(id.toStdString());
    QStringList names;
    for (const container::Entry& entry : registry.entries) {
        if (entry.state == container::LoadState::ready &&
            std::find(needing.begin(), needing.end(), entry.manifest.id) != needing.end()) {
            names.append(nameOf(entry));
        }
    }
    return names;
}

QStringList PluginsViewModel::suggestersOf(const QString& id) const {
    if (host_ == nullptr) {
        return {};
    }
    QStringList names;
    for (const std::string& suggester : host_->registry.suggestersOf(id.toStdString())) {
        if (const container::Entry* entry = host_->registry.find(suggester)) {
            names.append(nameOf(*entry));
        }
    }
    return names;
}

void PluginsViewModel::setEnabled(const QString& id, bool on) {
    if (host_ == nullptr) {
        return;
    }
    const std::string wanted = id.toStdString();
    const container::Entry* entry = host_->registry.find(wanted);
    if (entry == nullptr) {
        return;
    }
    problem_.clear();
    if (on) {
        std::vector<std::string> order = host_->registry.requirementsOf(wanted);
        order.push_back(wanted);
        for (const std::string& each : order) {
            if (!turnOn(each)) {
                break;
            }
        }
        bringBackWhatWentAlong();
    } else {
        if (entry->manifest.required) {
            return;
        }
        container::Host::LiveChange change = host_->deactivate(wanted);
        problem_ = wordsFor(change.problem, change.problemCode, change.problemArguments);
        for (const std::string& off : change.changed) {
            if (hooks_.withdrawInterface) {
                hooks_.withdrawInterface(QString::fromStdString(off));
            }
            if (std::find(disabled_.begin(), disabled_.end(), off) == disabled_.end()) {
                disabled_.push_back(off);
            }
            if (off != wanted) {
                tookAlong_.emplace_back(off, wanted);
            }
        }
    }
    if (settings_ != nullptr) {
        settings_->setDisabledPlugins(disabled_);
        (void)settings_->save();
    }
    emit rowsChanged();
}

bool PluginsViewModel::running(const std::string& id) const {
    const container::Entry* entry = host_->registry.find(id);
    return entry != nullptr && entry->state == container::LoadState::ready;
}

void PluginsViewModel::bringBackWhatWentAlong() {
    // Earliest started first, and looked at again after each one: one brought back may be what the
    // next needs. One that still needs a module that is off waits for it; one that will not start
    // is let go.
    const auto nextBack = [this] {
        return std::find_if(tookAlong_.rbegin(), tookAlong_.rend(), [this](const auto& along) {
            const std::vector<std::string> needs = host_->registry.requirementsOf(along.first);
            return running(along.first) ||
                   (running(along.second) &&
                    std::all_of(needs.begin(), needs.end(),
                                [this](const std::string& need) { return running(need); }));
        });
    };
    for (auto along = nextBack(); along != tookAlong_.rend(); along = nextBack()) {
        const std::string id = along->first;
        tookAlong_.erase(std::next(along).base());
        if (!running(id)) {
            (void)turnOn(id);
        }
    }
}

bool PluginsViewModel::turnOn(const std::string& id) {
    const container::Entry* known = host_->registry.find(id);
    if (known == nullptr || known->state == container::LoadState::ready) {
        forget(disabled_, id);
        return true;
    }
    const QString name = QString::fromStdString(id);
    if (known->plugin == nullptr && hooks_.openLibrary) {
        const QString refused = hooks_.openLibrary(name);
        if (!refused.isEmpty()) {
            problem_ = refused;
            return false;
        }
    }
    const container::Host::LiveChange change = host_->activate(id);
    if (!change.problem.empty()) {
        problem_ = wordsFor(change.problem, change.problemCode, change.problemArguments);
        return false;
    }
    // A refused interface leaves the plug-in on; the refusal is told.
    if (const QString refused = hooks_.addInterface ? hooks_.addInterface(name) : QString();
        !refused.isEmpty()) {
        problem_ = refused;
    }
    if (hooks_.applyStored) {
        hooks_.applyStored(name);
    }
    forget(disabled_, id);
    return true;
}

}  // namespace tovalin::ui
