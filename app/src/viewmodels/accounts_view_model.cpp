#include "viewmodels/accounts_view_model.h"

#include <algorithm>
#include <utility>

#include <QMetaObject>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::ui {
namespace {

AccountsViewModel::State stateFrom(core::RegistrationState state) {
    using State = AccountsViewModel::State;
    switch (state) {
        case core::RegistrationState::registering:
            return State::Registering;
        case core::RegistrationState::registered:
            return State::Registered;
        case core::RegistrationState::failed:
            return State::Failed;
        case core::RegistrationState::unregistering:
            return State::Unregistering;
        case core::RegistrationState::offline:
            break;
    }
    return State::Offline;
}

AccountsViewModel::Problem problemFrom(core::RegistrationErrorCategory category) {
    const auto value = static_cast<int>(category);
    const auto last = static_cast<int>(AccountsViewModel::Problem::KeyringLocked);
    return value >= 0 && value <= last ? static_cast<AccountsViewModel::Problem>(value)
                                       : AccountsViewModel::Problem::Unknown;
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Rows filled in order: a chip joins the row while the row, with one spacing before the chip,
// still fits; a chip of no width belongs to no row and stays at (0, 0).
QVariantMap placedInFilledRows(const QVariantList& widths, double available, double spacing, double rowHeight,
                               double rowSpacing) {
    available = std::max(available, 0.0);
    struct Row {
        std::vector<int> chips;
        double width = 0;
    };
    std::vector<Row> rows;
    std::vector<double> sizes;
    for (const QVariant& width : widths) {
        sizes.push_back(width.toDouble());
    }
    for (int chip = 0; chip < static_cast<int>(sizes.size()); ++chip) {
        const double size = sizes[static_cast<std::size_t>(chip)];
        if (!(size > 0)) {
            continue;
        }
        if (rows.empty() || rows.back().width + spacing + size > available) {
            rows.push_back(Row{{chip}, size});
        } else {
            rows.back().chips.push_back(chip);
            rows.back().width += spacing + size;
        }
    }
    std::vector<QVariantMap> places(sizes.size(), QVariantMap{{"x", 0.0}, {"y", 0.0}});
    for (std::size_t row = 0; row < rows.size(); ++row) {
        double x = std::max(0.0, (available - rows[row].width) / 2);
        const double y = static_cast<double>(row) * (rowHeight + rowSpacing);
        for (const int chip : rows[row].chips) {
            places[static_cast<std::size_t>(chip)] = QVariantMap{{"x", x}, {"y", y}};
            x += sizes[static_cast<std::size_t>(chip)] + spacing;
        }
    }
    QVariantList placeList;
    for (const QVariantMap& place : places) {
        placeList.append(place);
    }
    return QVariantMap{{"places", placeList}, {"rows", static_cast<int>(rows.size())}};
}

}  // namespace

AccountsViewModel::AccountsViewModel(core::Engine& engine, Post post, QObject* parent)
    : QObject(parent), engine_(engine), post_(std::move(post)) {
    engine_.setListener(this);
}

AccountsViewModel::~AccountsViewModel() {
    engine_.setListener(nullptr);
}

void AccountsViewModel::onRegistrationStateChanged(const std::string& accountId, core::RegistrationState state,
                                                   const core::RegistrationError& error) {
    report(accountId, state, error);
}

void AccountsViewModel::report(const std::string& accountId, core::RegistrationState state,
                               const core::RegistrationError& error, const core::AccountFault& fault) {
    Registration registration;
    registration.fault = faultOf(fault.problem);
    registration.field = fieldOf(fault.field);
    registration.state = stateFrom(state);
    registration.problem = problemFrom(error.category);
    registration.sipStatus = error.code;
    registration.detail = fromUtf8(error.reason);
    registration.retrying = engine_.retryPending(accountId);
    QMetaObject::invokeMethod(
        this, [this, accountId, registration] { applyReport(accountId, registration); }, Qt::QueuedConnection);
}

void AccountsViewModel::applyReport(const std::string& accountId, Registration registration) {
    if (registration.problem == Problem::AuthenticationRejected && withoutPasswords_.contains(accountId)) {
        core::Logger::instance().log(core::LogLevel::warning, "registration",
                                     "the registrar asks for a password the sealed file does not hold, and no "
                                     "keyring runs on this session to give it",
                                     {{"line", accountId}});
        registration.problem = Problem::PasswordUnavailable;
        registration.detail = QStringLiteral("not-found");
    }
    const bool waits = registration.problem == Problem::KeyringLocked;
    registrations_[accountId] = std::move(registration);
    Q_EMIT accountsChanged();
    if (waits) {
        Q_EMIT lineWaitsForTheKeyring(fromUtf8(accountId));
    }
}

void AccountsViewModel::couldNotReadThePassword(const std::string& accountId, std::string_view reason) {
    core::RegistrationError error;
    error.category = core::RegistrationErrorCategory::passwordUnavailable;
    error.reason = std::string(reason);
    // Said as the registration's own failures are, though no attempt was made.
    core::Logger::instance().log(core::LogLevel::warning, "registration",
                                 "failed: password-unavailable \u2014 " + error.reason + ", not trying again",
                                 {{"line", accountId}});
    // The retry flag belongs to the engine loop: the report is made there, as the engine's are.
    post_([this, accountId, error] { report(accountId, core::RegistrationState::failed, error); });
}

void AccountsViewModel::setWithoutItsPassword(const std::string& accountId, bool without) {
    if (without) {
        withoutPasswords_.insert(accountId);
    } else {
        withoutPasswords_.erase(accountId);
    }
}

void AccountsViewModel::applyAccounts(std::vector<core::AccountConfig> accounts, std::string dialAccount) {
    accounts_ = std::move(accounts);
    dialAccount_ = std::move(dialAccount);
    if (editing_ && !draft_.id.empty() && find(draft_.id) == nullptr) {
        openEditor(false, core::AccountConfig{});
    }
    Q_EMIT accountsChanged();
}

void AccountsViewModel::applyPending(const std::vector<core::SettingChange>& changes) {
    std::vector<std::string> waiting;
    for (const core::SettingChange& change : changes) {
        if (change.area == core::SettingArea::account && !change.subject.empty()) {
            waiting.push_back(change.subject);
        }
    }
    if (waiting == pending_) {
        return;
    }
    pending_ = std::move(waiting);
    Q_EMIT accountsChanged();
}

void AccountsViewModel::setWaitingMoves(std::vector<std::string> names) {
    if (names == waitingMoves_) {
        return;
    }
    waitingMoves_ = std::move(names);
    Q_EMIT accountsChanged();
}

void AccountsViewModel::setKeyring(Keyring keyring) {
    if (keyring == keyring_) {
        return;
    }
    keyring_ = keyring;
    Q_EMIT keyringChanged();
}

int AccountsViewModel::indexOf(const std::string& accountId) const {
    if (accountId.empty()) {
        return -1;
    }
    const auto found = std::find_if(accounts_.begin(), accounts_.end(),
                                    [&](const core::AccountConfig& account) { return account.id == accountId; });
    return found == accounts_.end() ? -1 : static_cast<int>(found - accounts_.begin());
}

const core::AccountConfig* AccountsViewModel::find(const std::string& accountId) const {
    const int index = indexOf(accountId);
    return index < 0 ? nullptr : &accounts_[static_cast<std::size_t>(index)];
}

AccountsViewModel::Registration AccountsViewModel::registrationOf(const std::string& accountId) const {
    const auto found = registrations_.find(accountId);
    return found == registrations_.end() ? Registration{} : found->second;
}

core::AccountConfig AccountsViewModel::accountRecord(const QString& accountId) const {
    const core::AccountConfig* account = find(accountId.toStdString());
    return account != nullptr ? *account : core::AccountConfig{};
}

QVariantMap AccountsViewModel::entryFor(const core::AccountConfig& account) const {
    const Registration registration = registrationOf(account.id);
    QVariantMap row;
    row.insert("id", fromUtf8(account.id));
    row.insert("label", fromUtf8(core::accountLabel(account)));
    row.insert("shortLabel", fromUtf8(core::shortAccountLabel(account)));
    row.insert("uri", fromUtf8(account.username + "@" + account.domain));
    row.insert("enabled", account.enabled);
    row.insert("state", QVariant::fromValue(registration.state));
    row.insert("problem", QVariant::fromValue(registration.problem));
    row.insert("sipStatus", registration.sipStatus);
    row.insert("detail", registration.detail);
    row.insert("retrying", registration.retrying);
    row.insert("dialsFrom", account.id == dialAccount_);
    row.insert("leaving", std::find(pending_.begin(), pending_.end(), account.id) != pending_.end());
    row.insert("moveWaits", std::find(waitingMoves_.begin(), waitingMoves_.end(),
                                      core::credentialName(account)) != waitingMoves_.end());
    return row;
}

std::vector<AccountsViewModel::Line> AccountsViewModel::lines() const {
    std::vector<Line> result;
    for (const core::AccountConfig& account : accounts_) {
        result.push_back(Line{core::shortAccountLabel(account), account.enabled, registrationOf(account.id).state});
    }
    return result;
}

std::string AccountsViewModel::spotlight() const {
    for (const core::AccountConfig& account : accounts_) {
        if (account.enabled && registrationOf(account.id).state == State::Failed) {
            return account.id;
        }
    }
    if (find(dialAccount_) != nullptr) {
        return dialAccount_;
    }
    for (const core::AccountConfig& account : accounts_) {
        if (account.enabled) {
            return account.id;
        }
    }
    return {};
}

QVariantList AccountsViewModel::accounts() const {
    QVariantList rows;
    for (const core::AccountConfig& account : accounts_) {
        rows.append(entryFor(account));
    }
    return rows;
}

int AccountsViewModel::count() const {
    return static_cast<int>(accounts_.size());
}

int AccountsViewModel::lineCount() const {
    return static_cast<int>(std::count_if(accounts_.begin(), accounts_.end(),
                                          [](const core::AccountConfig& account) { return account.enabled; }));
}

bool AccountsViewModel::severalLines() const {
    return lineCount() > 1;
}

bool AccountsViewModel::connected() const {
    return std::any_of(accounts_.begin(), accounts_.end(), [&](const core::AccountConfig& account) {
        return registrationOf(account.id).state == State::Registered;
    });
}

bool AccountsViewModel::busy() const {
    return std::any_of(accounts_.begin(), accounts_.end(), [&](const core::AccountConfig& account) {
        const State state = registrationOf(account.id).state;
        return state == State::Registering || state == State::Unregistering;
    });
}

int AccountsViewModel::failedCount() const {
    return static_cast<int>(std::count_if(accounts_.begin(), accounts_.end(), [&](const core::AccountConfig& account) {
        return account.enabled && registrationOf(account.id).state == State::Failed;
    }));
}

QString AccountsViewModel::spotlightLabel() const {
    const core::AccountConfig* account = find(spotlight());
    return account != nullptr ? fromUtf8(core::shortAccountLabel(*account)) : QString();
}

AccountsViewModel::State AccountsViewModel::spotlightState() const {
    return registrationOf(spotlight()).state;
}

AccountsViewModel::Problem AccountsViewModel::spotlightProblem() const {
    return registrationOf(spotlight()).problem;
}

int AccountsViewModel::spotlightSipStatus() const {
    return registrationOf(spotlight()).sipStatus;
}

QString AccountsViewModel::spotlightDetail() const {
    return registrationOf(spotlight()).detail;
}

bool AccountsViewModel::spotlightRetrying() const {
    return registrationOf(spotlight()).retrying;
}

AccountsViewModel::Fault AccountsViewModel::spotlightFault() const {
    return registrationOf(spotlight()).fault;
}

AccountsViewModel::Field AccountsViewModel::spotlightFaultField() const {
    return registrationOf(spotlight()).field;
}

QString AccountsViewModel::dialAccount() const {
    return fromUtf8(dialAccount_);
}

QString AccountsViewModel::dialLabel() const {
    const core::AccountConfig* account = find(dialAccount_);
    return account != nullptr ? fromUtf8(core::shortAccountLabel(*account)) : QString();
}

AccountsViewModel::Keyring AccountsViewModel::keyring() const {
    return keyring_;
}

QVariantMap AccountsViewModel::accountAt(int index) const {
    if (index < 0 || index >= count()) {
        return {};
    }
    return entryFor(accounts_[static_cast<std::size_t>(index)]);
}

AccountsViewModel::State AccountsViewModel::stateOf(const QString& accountId) const {
    return registrationOf(accountId.toStdString()).state;
}

QString AccountsViewModel::labelOf(const QString& accountId) const {
    const core::AccountConfig* account = find(accountId.toStdString());
    return account != nullptr ? fromUtf8(core::shortAccountLabel(*account)) : QString();
}

QVariantMap AccountsViewModel::chipPlaces(const QVariantList& widths, double available, double spacing,
                                          double rowHeight, double rowSpacing) const {
    return placedInFilledRows(widths, available, spacing, rowHeight, rowSpacing);
}

void AccountsViewModel::setAccountEnabled(const QString& accountId, bool enabled) {
    const core::AccountConfig* account = find(accountId.toStdString());
    if (account == nullptr || account->enabled == enabled) {
        return;
    }
    Q_EMIT accountSwitched(accountId, enabled);
}

void AccountsViewModel::removeAccount(const QString& accountId) {
    if (find(accountId.toStdString()) != nullptr) {
        Q_EMIT accountDropped(accountId);
    }
}

void AccountsViewModel::chooseDialAccount(const QString& accountId) {
    const std::string id = accountId.toStdString();
    const core::AccountConfig* account = find(id);
    if (account == nullptr || !account->enabled || id == dialAccount_) {
        return;
    }
    dialAccount_ = id;
    Q_EMIT accountsChanged();
    Q_EMIT dialAccountChosen(accountId);
}

void AccountsViewModel::moveAccount(const QString& accountId, int by) {
    const int from = indexOf(accountId.toStdString());
    if (by == 0 || from < 0) {
        return;
    }
    const long long to = static_cast<long long>(from) + by;
    if (to < 0 || to >= count()) {
        return;
    }
    std::swap(accounts_[static_cast<std::size_t>(from)], accounts_[static_cast<std::size_t>(to)]);
    QStringList order;
    for (const core::AccountConfig& account : accounts_) {
        order.append(fromUtf8(account.id));
    }
    Q_EMIT accountsChanged();
    Q_EMIT accountOrderChanged(order);
}

void AccountsViewModel::postRegistration(const core::AccountConfig& account) {
    post_([this, engine = &engine_, account] {
        if (engine->addAccount(account) != core::ConfigProblem::none) {
            // A hand-edited settings file may hold such a line: kept as stored, not registered, saying why.
            const core::AccountFault fault = core::findFault(account);
            core::RegistrationError error;
            error.category = core::RegistrationErrorCategory::invalidConfiguration;
            error.reason = core::describe(fault);
            core::Logger::instance().log(core::LogLevel::warning, "registration",
                                         "failed: invalid-configuration \u2014 " + error.reason +
                                             ", not trying again",
                                         {{"line", account.id}});
            report(account.id, core::RegistrationState::failed, error, fault);
            return;
        }
        engine->startRegistration(account.id);
    });
}

void AccountsViewModel::connectAccount(const QString& accountId) {
    const core::AccountConfig* account = find(accountId.toStdString());
    if (account != nullptr && account->enabled) {
        postRegistration(*account);
    }
}

void AccountsViewModel::disconnectAccount(const QString& accountId) {
    post_([engine = &engine_, id = accountId.toStdString()] { engine->stopRegistration(id); });
}

int AccountsViewModel::reconnectWhatIsDown() {
    int asked = 0;
    for (const core::AccountConfig& account : accounts_) {
        const State state = registrationOf(account.id).state;
        if (!account.enabled || state == State::Registering || state == State::Registered) {
            continue;
        }
        postRegistration(account);
        ++asked;
    }
    if (asked > 0) {
        const std::string lines = std::to_string(asked);
        core::Logger::instance().log(core::LogLevel::info, "registration",
                                     "something changed outside; asking the lines that are down to register again",
                                     {{"lines", lines}});
    }
    return asked;
}

int AccountsViewModel::theAddressesMoved() {
    post_([engine = &engine_] { engine->addressesChanged(); });
    return reconnectWhatIsDown();
}

}  // namespace tovalin::ui
