#include "viewmodels/prompter_view_model.h"

#include <utility>

#include <QLocale>

#include "tovalin/core/speech/speech_records.h"

namespace tovalin::ui {

namespace {

const QString kText = QStringLiteral("text");
const QString kAt = QStringLiteral("at");
const QString kAtMs = QStringLiteral("atMs");
const QString kNear = QStringLiteral("near");
const QString kProvisional = QStringLiteral("provisional");
const QString kGap = QStringLiteral("gap");
const QString kBegan = QStringLiteral("began");
const QString kWhere = QStringLiteral("where");
const QString kRun = QStringLiteral("run");
const QString kCovers = QStringLiteral("covers");

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A row sorts before another by its time, then by the number drawn when its line began.
bool sortsBefore(const QVariantMap& row, const QVariantMap& other) {
    const qlonglong at = row.value(kAtMs).toLongLong();
    const qlonglong otherAt = other.value(kAtMs).toLongLong();
    if (at != otherAt)
        return at < otherAt;
    return row.value(kBegan).toULongLong() < other.value(kBegan).toULongLong();
}

}  // namespace

PrompterViewModel::PrompterViewModel(QObject* parent)
    : QObject(parent),
      lines_({"text", "at", "atMs", "near", "provisional", "gap", "began", "where", "run"}),
      answers_({"text", "at", "covers"}) {}

// Readiness.

bool PrompterViewModel::configured() const {
    return offered_ && canListen_ && !templates_.empty();
}

bool PrompterViewModel::available() const {
    return configured() && (conversationUp_ || (rehearsing_ && !rehearsalLoading_));
}

QString PrompterViewModel::unavailable() const {
    if (!offered_)
        return tr("Prompting is switched off. Settings → Prompter.");
    if (!canListen_)
        return tr("No recogniser here can listen while somebody is talking. Settings → Transcription.");
    if (!templates_.empty())
        return {};
    return tr("There is nothing to run. Settings → Prompter, and add an assistant.");
}

void PrompterViewModel::setReady(bool offered, bool conversationUp, bool canListen) {
    if (offered == offered_ && conversationUp == conversationUp_ && canListen == canListen_)
        return;
    offered_ = offered;
    conversationUp_ = conversationUp;
    canListen_ = canListen;
    Q_EMIT readyChanged();
}

// Templates and the chosen one.

QVariantList PrompterViewModel::templates() const {
    QVariantList rows;
    for (const core::PromptTemplate& kept : templates_) {
        rows.append(QVariantMap{{QStringLiteral("id"), fromUtf8(kept.id)},
                                {QStringLiteral("label"), fromUtf8(kept.name)},
                                {QStringLiteral("mode"), fromUtf8(core::toString(kept.realtimeMode))}});
    }
    return rows;
}

void PrompterViewModel::setTemplates(std::vector<core::PromptTemplate> templates) {
    std::vector<core::PromptTemplate> kept;
    for (core::PromptTemplate& given : templates) {
        if (given.kind == core::ArtifactKind::realtime && given.enabled)
            kept.push_back(std::move(given));
    }
    templates_ = std::move(kept);
    if (!chosen_.isEmpty() && chosenTemplate() == nullptr) {
        chosen_.clear();
        Q_EMIT chosenChanged();
    }
    if (chosen_.isEmpty() && !templates_.empty()) {
        chosen_ = fromUtf8(templates_.front().id);
        Q_EMIT chosenChanged();
    }
    Q_EMIT templatesChanged();
    Q_EMIT readyChanged();
}

void PrompterViewModel::choose(const QString& templateId) {
    if (templateId == chosen_)
        return;
    chosen_ = templateId;
    Q_EMIT chosenChanged();
}

const core::PromptTemplate* PrompterViewModel::chosenTemplate() const {
    for (const core::PromptTemplate& kept : templates_) {
        if (fromUtf8(kept.id) == chosen_)
            return &kept;
    }
    return nullptr;
}

bool PrompterViewModel::asksByHand() const {
    const core::PromptTemplate* found = chosenTemplate();
    return found != nullptr && found->turnPolicy == core::TurnPolicy::manual;
}

bool PrompterViewModel::suggesting() const {
    const core::PromptTemplate* found = chosenTemplate();
    return found == nullptr || core::wantsAModel(*found);
}

// The heading and the side words.

QString PrompterViewModel::heading() const {
    QStringList parts;
    for (const QString& name : names_) {
        if (!name.isEmpty())
            parts.append(name);
    }
    return parts.join(QStringLiteral(" · "));
}

void PrompterViewModel::setNames(const QString& first, const QString& second, const QString& third) {
    names_ = {first, second, third};
    Q_EMIT runningChanged();
}

void PrompterViewModel::setSubject(const QString& subject) {
    subject_ = subject;
}

void PrompterViewModel::setContentLanguage(const QString& language) {
    if (language == contentLanguage_)
        return;
    contentLanguage_ = language;
    Q_EMIT saidChanged();
}

QString PrompterViewModel::sideWord(const QString& side) const {
    const QByteArray language = contentLanguage_.toUtf8();
    const core::Voice voice = side == QLatin1String("near") ? core::Voice::near : core::Voice::far;
    return fromUtf8(core::speakerWord(voice, std::string_view(language.constData(), static_cast<std::size_t>(language.size()))));
}

// Running, waiting and the start.

QString PrompterViewModel::waitingLine() const {
    return waiting_ ? tr("Waiting for the call to be answered.") : QString();
}

void PrompterViewModel::dispatchWork(Work work) {
    dispatch_(std::move(work));
}

void PrompterViewModel::start() {
    if (running_ || waiting_ || startAsked_ || !available() || chosen_.isEmpty() || !dispatch_ || !startHook_)
        return;
    const std::uint64_t session = ++session_;
    startAsked_ = true;
    Q_EMIT runningChanged();
    troubleCode_.clear();
    troubleSaid_.clear();
    Q_EMIT troubleChanged();
    Q_EMIT started();
    // The work runs on another thread while the hooks may be replaced here: it carries copies.
    dispatchWork([hook = startHook_, templateId = chosen_, session] { hook(templateId, session); });
}

void PrompterViewModel::stopThePrompter() {
    startAsked_ = false;
    running_ = false;
    waiting_ = false;
    Q_EMIT runningChanged();
    dispatchWork([hook = stopHook_] { hook(); });
}

void PrompterViewModel::stop() {
    if (!dispatch_ || !stopHook_)
        return;
    stopThePrompter();
}

void PrompterViewModel::askNow() {
    if (!running_ || !dispatch_ || !askNowHook_)
        return;
    dispatchWork([hook = askNowHook_] { hook(); });
}

void PrompterViewModel::setRunning(bool running, std::uint64_t session) {
    if (stale(session))
        return;
    if (running) {
        if (running_ && !waiting_ && !startAsked_)
            return;
        if (!running_)
            ++runNumber_;
        running_ = true;
        waiting_ = false;
        startAsked_ = false;
    } else {
        if (!running_ && !startAsked_)
            return;
        running_ = false;
        startAsked_ = false;
    }
    Q_EMIT runningChanged();
}

void PrompterViewModel::setWaiting(bool waiting, std::uint64_t session) {
    if (stale(session) || waiting == waiting_)
        return;
    waiting_ = waiting;
    startAsked_ = false;
    Q_EMIT runningChanged();
}

// What was said.

int PrompterViewModel::provisionalOf(Side side) const {
    // A side shows a provisional line exactly while it holds the number drawn for it.
    const std::uint64_t began = openBegan_[side];
    if (began == 0)
        return -1;
    for (int i = lines_.count() - 1; i >= 0; --i) {
        const QVariantMap& row = lines_.at(i);
        if (row.value(kProvisional).toBool() && row.value(kBegan).toULongLong() == began)
            return i;
    }
    return -1;
}

void PrompterViewModel::dropProvisional(Side side) {
    const int shown = provisionalOf(side);
    if (shown >= 0)
        lines_.remove(shown);
}

void PrompterViewModel::place(QVariantMap row, int replacing) {
    // From the end, the row moves before every row that sorts after it; the row it replaces does not
    // count, and when the row lands where that one stood it is changed in place.
    int position = lines_.count();
    while (position > 0) {
        const int before = position - 1;
        if (before != replacing && !sortsBefore(row, lines_.at(before)))
            break;
        --position;
    }
    if (replacing >= 0 && (position == replacing || position == replacing + 1)) {
        lines_.replace(replacing, std::move(row));
        return;
    }
    if (replacing >= 0) {
        lines_.remove(replacing);
        if (position > replacing)
            --position;
    }
    lines_.insert(position, std::move(row));
}

void PrompterViewModel::heardPartial(bool near, const QString& text, Milliseconds at, std::uint64_t session) {
    if (stale(session))
        return;
    const Side side = near ? Near : Far;
    if (text.isEmpty()) {
        dropProvisional(side);
        openBegan_[side] = 0;
        Q_EMIT saidChanged();
        return;
    }
    if (openBegan_[side] == 0)
        openBegan_[side] = ++beganCounter_;
    place(QVariantMap{{kText, text},
                      {kAt, timeText(at)},
                      {kAtMs, static_cast<qlonglong>(at.count())},
                      {kNear, near},
                      {kProvisional, true},
                      {kGap, 0},
                      {kBegan, static_cast<qulonglong>(openBegan_[side])}},
          provisionalOf(side));
    Q_EMIT saidChanged();
}

void PrompterViewModel::heardTurn(bool near, const QString& text, Milliseconds at, std::uint64_t where,
                                  std::uint64_t session) {
    if (stale(session))
        return;
    // A turn the session numbered before in this run is a revision of its text; the revised line is
    // looked for from the end, where the turns being revised are.
    const bool revision = !finishedKeys_.emplace(runNumber_, where).second;
    for (int i = revision ? lines_.count() - 1 : -1; i >= 0; --i) {
        const QVariantMap& row = lines_.at(i);
        if (!row.value(kProvisional).toBool() && row.value(kRun).toULongLong() == runNumber_ &&
            row.value(kWhere).toULongLong() == where) {
            QVariantMap revised = row;
            revised.insert(kText, text);
            lines_.replace(i, std::move(revised));
            Q_EMIT saidChanged();
            return;
        }
    }
    const Side side = near ? Near : Far;
    const int provisional = provisionalOf(side);
    const std::uint64_t began = openBegan_[side] != 0 ? openBegan_[side] : ++beganCounter_;
    openBegan_[side] = 0;
    QVariantMap row{{kText, text},
                    {kAt, timeText(at)},
                    {kAtMs, static_cast<qlonglong>(at.count())},
                    {kNear, near},
                    {kProvisional, false},
                    {kGap, static_cast<int>(unheardMs_)},
                    {kBegan, static_cast<qulonglong>(began)},
                    {kWhere, static_cast<qulonglong>(where)},
                    {kRun, static_cast<qulonglong>(runNumber_)}};
    unheardMs_ = 0;
    ++finished_;
    // The finished line takes the place of the side's provisional one.
    place(std::move(row), provisional);
    Q_EMIT saidChanged();
}

QVariantList PrompterViewModel::finishedRows() const {
    QVariantList rows;
    for (const QVariantMap& row : lines_.rows()) {
        if (!row.value(kProvisional).toBool())
            rows.append(row);
    }
    return rows;
}

void PrompterViewModel::heardAnswer(const QString& text, int covers, Milliseconds at, std::uint64_t session) {
    if (stale(session))
        return;
    answers_.append(QVariantMap{{kText, text}, {kAt, timeText(at)}, {kCovers, covers}});
    Q_EMIT answersChanged();
}

void PrompterViewModel::heardGap(Milliseconds length, std::uint64_t session) {
    if (stale(session))
        return;
    unheardMs_ += length.count();
}

QString PrompterViewModel::timeText(Milliseconds at) {
    const std::int64_t ms = at.count();
    const std::int64_t minutes = ms / 60000;
    const std::int64_t seconds = ms / 1000 - 60 * minutes;
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

// Spending and trouble.

void PrompterViewModel::heardSpent(std::int64_t listening, std::int64_t asking, bool estimated, std::uint64_t session) {
    if (stale(session))
        return;
    if (listening == listeningMicros_ && asking == askingMicros_ && estimated == estimated_)
        return;
    listeningMicros_ = listening;
    askingMicros_ = asking;
    estimated_ = estimated;
    Q_EMIT spentChanged();
}

QString PrompterViewModel::costLine() const {
    if (listeningMicros_ == 0 && askingMicros_ == 0)
        return {};
    // In the locale's way of writing numbers, as the conversation's own cost is written.
    const auto amount = [](std::int64_t micros) {
        return QLocale().toString(static_cast<double>(micros) / 1000000.0, 'f', 2);
    };
    const QString line = tr("%1 listening, %2 asking").arg(amount(listeningMicros_), amount(askingMicros_));
    return estimated_ ? tr("%1 (estimated)").arg(line) : line;
}

void PrompterViewModel::heardTrouble(const QString& code, const QString& said, std::uint64_t session) {
    if (stale(session))
        return;
    if (code == troubleCode_ && said == troubleSaid_)
        return;
    troubleCode_ = code;
    troubleSaid_ = said;
    Q_EMIT troubleChanged();
}

QString PrompterViewModel::trouble() const {
    const QString& code = troubleCode_;
    if (code == QLatin1String("model-ceiling"))
        return tr("This month's allowance for models is used up. The words carry on; the prompting has stopped.");
    if (code == QLatin1String("recogniser-ceiling"))
        return tr("This month's allowance for recognisers is used up. This prompter stopped at the end of the last "
                  "reply.");
    if (code == QLatin1String("recogniser-refused"))
        return tr("The recogniser did not start listening. Check its live address and its model under Settings → "
                  "Transcription.");
    if (code == QLatin1String("recogniser-unavailable"))
        return tr("The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while "
                  "somebody is talking. Choose another on the prompt, under Settings → Prompter.");
    if (code == QLatin1String("no-recogniser"))
        return tr("No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.");
    if (code == QLatin1String("nobody-was-told"))
        return tr("The other party has to be told first. Start recording this conversation, or change what Settings "
                  "→ Recording says about consent.");
    if (code == QLatin1String("model-refused"))
        return tr("No suggestion came back this time. The words are still arriving.");
    if (code == QLatin1String("rehearsal-gone"))
        return tr("That conversation is not in the library any more. Choose another.");
    if (code == QLatin1String("rehearsal-unreadable"))
        return tr("There is no sound in that file this phone can read. It takes mp3 and wav.");
    return {};
}

// Clearing.

void PrompterViewModel::clear() {
    lines_.clear();
    finishedKeys_.clear();
    finished_ = 0;
    answers_.clear();
    openBegan_ = {0, 0};
    unheardMs_ = 0;
    listeningMicros_ = 0;
    askingMicros_ = 0;
    troubleCode_.clear();
    troubleSaid_.clear();
    Q_EMIT saidChanged();
    Q_EMIT answersChanged();
    Q_EMIT spentChanged();
    Q_EMIT troubleChanged();
}

void PrompterViewModel::freshConversation() {
    if (!running_)
        clear();
}

void PrompterViewModel::clearEverything() {
    clear();
    if (dispatch_ && forgetHook_)
        dispatchWork([hook = forgetHook_] { hook(); });
}

// The hooks.

void PrompterViewModel::setActions(Start start, Work stop, Work askNow, Work forget, Save save) {
    startHook_ = std::move(start);
    stopHook_ = std::move(stop);
    askNowHook_ = std::move(askNow);
    forgetHook_ = std::move(forget);
    saveHook_ = std::move(save);
}

void PrompterViewModel::setDispatch(Dispatch dispatch) {
    dispatch_ = std::move(dispatch);
}

}  // namespace tovalin::ui
