#include "viewmodels/buttons_view_model.h"

#include <algorithm>
#include <utility>

#include "viewmodels/row_terms.h"

namespace tovalin::ui {

namespace {

// A second press of the same key within this time is the same press.
constexpr std::chrono::nanoseconds kSecondPress{400'000'000};

}  // namespace

ButtonsViewModel::ButtonsViewModel(Clock now, QObject* parent)
    : QObject(parent), now_(now ? std::move(now) : Clock([] { return std::chrono::steady_clock::now(); })) {}

void ButtonsViewModel::applyButtons(std::vector<core::PhoneButton> buttons) {
    if (buttons == keys_) {
        return;
    }
    keys_ = std::move(buttons);
    std::erase_if(lamps_, [&](const auto& lamp) { return indexOf(lamp.first) < 0; });
    Q_EMIT buttonsChanged();
}

void ButtonsViewModel::applyAccounts(std::vector<core::AccountConfig> accounts, std::string dialAccount) {
    if (accounts == accounts_ && dialAccount == dialAccount_) {
        return;
    }
    accounts_ = std::move(accounts);
    dialAccount_ = std::move(dialAccount);
    Q_EMIT linesChanged();
    Q_EMIT buttonsChanged();
}

void ButtonsViewModel::applyState(const QString& buttonId, core::LampState state) {
    const std::string id = buttonId.toStdString();
    const auto known = lamps_.find(id);
    if (known != lamps_.end() && known->second == state) {
        return;
    }
    lamps_[id] = state;
    Q_EMIT buttonsChanged();
}

void ButtonsViewModel::refuseDial(Dialling::Refusal reason) {
    Q_EMIT dialRefused(reason);
}

void ButtonsViewModel::announce() {
    QVariantList stored;
    for (const core::PhoneButton& key : keys_) {
        if (!core::isUsable(key)) {
            continue;
        }
        stored.append(QVariantMap{{"id", fromUtf8(key.id)},
                                  {"title", fromUtf8(key.title)},
                                  {"number", fromUtf8(key.number)},
                                  {"accountId", fromUtf8(key.account)},
                                  {"watched", key.watched}});
    }
    Q_EMIT buttonsEdited(stored);
}

std::optional<core::PhoneButton> ButtonsViewModel::find(const QString& buttonId) const {
    const int at = indexOf(buttonId.toStdString());
    if (at < 0) {
        return std::nullopt;
    }
    return keys_[static_cast<std::size_t>(at)];
}

QVariantMap ButtonsViewModel::rowOf(const core::PhoneButton& button) const {
    QString lineLabel;
    if (accounts_.size() > 1) {
        for (const core::AccountConfig& account : accounts_) {
            if (account.id == button.account) {
                lineLabel = fromUtf8(core::accountLabel(account));
                break;
            }
        }
    }
    Lamp lamp = Lamp::Unknown;
    Trouble trouble = Trouble::None;
    if (const auto known = lamps_.find(button.id); known != lamps_.end()) {
        switch (known->second.line) {
        case core::LineState::idle:
            lamp = Lamp::Idle;
            break;
        case core::LineState::ringing:
            lamp = Lamp::Ringing;
            break;
        case core::LineState::busy:
            lamp = Lamp::Busy;
            break;
        default:
            break;
        }
        const auto value = static_cast<int>(known->second.trouble);
        trouble = value < 0 || value > static_cast<int>(Trouble::Silent) ? Trouble::Silent : static_cast<Trouble>(value);
    }
    return {
        {"id", fromUtf8(button.id)},
        {"title", fromUtf8(button.title)},
        {"number", fromUtf8(button.number)},
        {"accountId", fromUtf8(button.account)},
        {"watched", button.watched},
        {"label", fromUtf8(core::buttonLabel(button))},
        {"lineLabel", lineLabel},
        {"state", static_cast<int>(lamp)},
        {"trouble", static_cast<int>(trouble)},
    };
}

QVariantList ButtonsViewModel::buttons() const {
    QVariantList rows;
    for (const core::PhoneButton& key : keys_) {
        rows.append(rowOf(key));
    }
    return rows;
}

QVariantList ButtonsViewModel::panel() const {
    QVariantList rows;
    for (const core::PhoneButton& key : keys_) {
        if (!key.number.empty()) {
            rows.append(rowOf(key));
        }
    }
    return rows;
}

bool ButtonsViewModel::any() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const core::PhoneButton& key) { return core::isUsable(key); });
}

QVariantList ButtonsViewModel::lines() const {
    QVariantList rows{QVariantMap{{"id", QString()}, {"label", QString()}}};
    for (const core::AccountConfig& account : accounts_) {
        if (account.enabled) {
            rows.append(QVariantMap{{"id", fromUtf8(account.id)}, {"label", fromUtf8(core::accountLabel(account))}});
        }
    }
    return rows;
}

QString ButtonsViewModel::draftTitle() const {
    return fromUtf8(draft_.title);
}

QString ButtonsViewModel::draftNumber() const {
    return fromUtf8(draft_.number);
}

QString ButtonsViewModel::draftLine() const {
    return fromUtf8(draft_.account);
}

bool ButtonsViewModel::canWatch() const {
    return switchedOn(accounts_) <= 1 || !draft_.account.empty();
}

bool ButtonsViewModel::canSave() const {
    return editing_ && !draft_.number.empty();
}

int ButtonsViewModel::indexOf(const std::string& buttonId) const {
    const auto found = std::find_if(keys_.begin(), keys_.end(),
                                    [&](const core::PhoneButton& key) { return key.id == buttonId; });
    return found == keys_.end() ? -1 : static_cast<int>(found - keys_.begin());
}

void ButtonsViewModel::clearDraft() {
    draft_ = freshDraft();
}

void ButtonsViewModel::dial(const QString& buttonId) {
    const std::string id = buttonId.toStdString();
    const auto now = now_();
    if (id == lastPressed_ && now - lastPressAt_ < kSecondPress) {
        logUi(core::LogLevel::debug, "button dial: ignoring a second press of " + id);
        return;
    }
    const int at = indexOf(id);
    if (at < 0) {
        logUi(core::LogLevel::warning, "button dial: no key with id " + id);
        return;
    }
    const core::PhoneButton& key = keys_[static_cast<std::size_t>(at)];
    if (key.number.empty()) {
        logUi(core::LogLevel::warning, "button dial: the key carries no number");
        Q_EMIT dialRefused(Dialling::Refusal::NothingToDial);
        return;
    }
    const std::string account =
        key.account.empty() ? core::chooseAccount(accounts_, {}, {}, dialAccount_).accountId : key.account;
    if (account.empty()) {
        logUi(core::LogLevel::warning, "button dial: no account is switched on to call from");
        Q_EMIT dialRefused(Dialling::Refusal::NoLine);
        return;
    }
    lastPressed_ = id;
    lastPressAt_ = now;
    Q_EMIT dialRequested(fromUtf8(key.number), fromUtf8(account));
}

void ButtonsViewModel::select(const QString& buttonId) {
    if (editing_ && !addingNew_ && selectedId_ == buttonId) {
        cancel();
        return;
    }
    const int at = indexOf(buttonId.toStdString());
    if (at < 0) {
        return;
    }
    selectedId_ = buttonId;
    editing_ = true;
    addingNew_ = false;
    draft_ = keys_[static_cast<std::size_t>(at)];
    Q_EMIT selectionChanged();
    Q_EMIT editorChanged();
}

void ButtonsViewModel::addButton() {
    clearDraft();
    draft_.id = core::nextButtonId(keys_);
    draft_.watched = switchedOn(accounts_) < 2;
    selectedId_ = fromUtf8(draft_.id);
    editing_ = true;
    addingNew_ = true;
    Q_EMIT selectionChanged();
    Q_EMIT editorChanged();
}

void ButtonsViewModel::save() {
    if (!editing_ || draft_.number.empty()) {
        return;
    }
    core::PhoneButton copy = draft_;
    copy.watched = copy.watched && canWatch();
    copy.title = QString::fromStdString(copy.title).trimmed().toStdString();
    copy.number = QString::fromStdString(copy.number).trimmed().toStdString();
    if (const int at = indexOf(copy.id); at >= 0) {
        keys_[static_cast<std::size_t>(at)] = copy;
    } else {
        keys_.push_back(copy);
    }
    editing_ = false;
    addingNew_ = false;
    Q_EMIT selectionChanged();
    Q_EMIT buttonsChanged();
    announce();
}

void ButtonsViewModel::cancel() {
    if (!editing_) {
        return;
    }
    editing_ = false;
    addingNew_ = false;
    selectedId_.clear();
    clearDraft();
    Q_EMIT selectionChanged();
    Q_EMIT editorChanged();
}

void ButtonsViewModel::removeButton(const QString& buttonId) {
    const std::string id = buttonId.toStdString();
    if (std::erase_if(keys_, [&](const core::PhoneButton& key) { return key.id == id; }) == 0) {
        return;
    }
    lamps_.erase(id);
    if (selectedId_ == buttonId) {
        cancel();
    }
    Q_EMIT buttonsChanged();
    announce();
}

void ButtonsViewModel::moveButton(const QString& buttonId, int by) {
    const int at = indexOf(buttonId.toStdString());
    if (by == 0 || at < 0) {
        return;
    }
    const int target = at + by;
    if (target < 0 || target >= static_cast<int>(keys_.size())) {
        return;
    }
    std::swap(keys_[static_cast<std::size_t>(at)], keys_[static_cast<std::size_t>(target)]);
    Q_EMIT buttonsChanged();
    announce();
}

void ButtonsViewModel::setDraftTitle(const QString& title) {
    if (title == draftTitle()) {
        return;
    }
    draft_.title = title.toStdString();
    Q_EMIT editorChanged();
}

void ButtonsViewModel::setDraftNumber(const QString& number) {
    if (number == draftNumber()) {
        return;
    }
    draft_.number = number.toStdString();
    Q_EMIT editorChanged();
}

void ButtonsViewModel::setDraftLine(const QString& accountId) {
    if (accountId == draftLine()) {
        return;
    }
    draft_.account = accountId.toStdString();
    if (switchedOn(accounts_) >= 2 && draft_.account.empty()) {
        draft_.watched = false;
    }
    Q_EMIT editorChanged();
}

void ButtonsViewModel::setDraftWatched(bool watched) {
    if (watched == draft_.watched) {
        return;
    }
    draft_.watched = watched && (switchedOn(accounts_) < 2 || !draft_.account.empty());
    Q_EMIT editorChanged();
}

}  // namespace tovalin::ui
