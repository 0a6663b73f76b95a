#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/busy_lamps.h"
#include "viewmodels/dialling.h"

namespace tovalin::ui {

// The interface's view of the phone's keys, on the GUI thread: speed-dial keys and busy-lamp keys
// with their lamps, the lines a key can be bound to, the key editor and the press of a key. It
// stores nothing: after every edit it announces the whole list, and the stored list comes back
// through applyButtons.
class ButtonsViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `buttons`.")

    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY buttonsChanged)
    Q_PROPERTY(QVariantList panel READ panel NOTIFY buttonsChanged)
    Q_PROPERTY(bool any READ any NOTIFY buttonsChanged)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY linesChanged)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectionChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY selectionChanged)
    Q_PROPERTY(bool addingNew READ addingNew NOTIFY selectionChanged)
    Q_PROPERTY(QString draftTitle READ draftTitle WRITE setDraftTitle NOTIFY editorChanged)
    Q_PROPERTY(QString draftNumber READ draftNumber WRITE setDraftNumber NOTIFY editorChanged)
    Q_PROPERTY(QString draftLine READ draftLine WRITE setDraftLine NOTIFY editorChanged)
    Q_PROPERTY(bool draftWatched READ draftWatched WRITE setDraftWatched NOTIFY editorChanged)
    Q_PROPERTY(bool canWatch READ canWatch NOTIFY editorChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY editorChanged)

public:
    enum class Lamp { Unknown, Idle, Ringing, Busy };
    Q_ENUM(Lamp)
    enum class Trouble { None, NoLine, Asking, NoSuchLine, Refused, Silent };
    Q_ENUM(Trouble)

    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit ButtonsViewModel(Clock now = {}, QObject* parent = nullptr);

    // For the shell, on the GUI thread.
    void applyButtons(std::vector<core::PhoneButton> buttons);
    void applyAccounts(std::vector<core::AccountConfig> accounts, std::string dialAccount);
    void applyState(const QString& buttonId, core::LampState state);
    void refuseDial(Dialling::Refusal reason);
    void announce();
    std::optional<core::PhoneButton> find(const QString& buttonId) const;

    QVariantList buttons() const;
    QVariantList panel() const;
    bool any() const;
    QVariantList lines() const;

    Q_INVOKABLE QString selectedId() const { return selectedId_; }
    Q_INVOKABLE bool editing() const { return editing_; }
    Q_INVOKABLE bool addingNew() const { return addingNew_; }
    Q_INVOKABLE QString draftTitle() const;
    Q_INVOKABLE QString draftNumber() const;
    Q_INVOKABLE QString draftLine() const;
    Q_INVOKABLE bool draftWatched() const { return draft_.watched; }
    Q_INVOKABLE bool canWatch() const;
    Q_INVOKABLE bool canSave() const;

public Q_SLOTS:
    void dial(const QString& buttonId);
    void select(const QString& buttonId);
    void addButton();
    void save();
    void cancel();
    void removeButton(const QString& buttonId);
    void moveButton(const QString& buttonId, int by);
    void setDraftTitle(const QString& title);
    void setDraftNumber(const QString& number);
    void setDraftLine(const QString& accountId);
    void setDraftWatched(bool watched);

Q_SIGNALS:
    void buttonsChanged();
    void linesChanged();
    void selectionChanged();
    void editorChanged();
    void buttonsEdited(const QVariantList& buttons);
    void dialRequested(const QString& target, const QString& accountId);
    void dialRefused(tovalin::ui::Dialling::Refusal reason);

private:
    QVariantMap rowOf(const core::PhoneButton& button) const;
    int indexOf(const std::string& buttonId) const;
    void clearDraft();
    static core::PhoneButton freshDraft() {
        core::PhoneButton draft;
        draft.watched = true;
        return draft;
    }

    Clock now_;
    std::vector<core::PhoneButton> keys_;
    std::vector<core::AccountConfig> accounts_;
    std::string dialAccount_;
    std::string lastPressed_;
    std::chrono::steady_clock::time_point lastPressAt_;
    std::map<std::string, core::LampState> lamps_;
    QString selectedId_;
    bool editing_ = false;
    bool addingNew_ = false;
    core::PhoneButton draft_ = freshDraft();
};

}  // namespace tovalin::ui
