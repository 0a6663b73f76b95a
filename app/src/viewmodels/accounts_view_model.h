#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/settings/setting_changes.h"
#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/engine.h"
#include "tovalin/core/telephony/registration.h"

namespace tovalin::ui {

// The interface's view of the SIP accounts, on the GUI thread: the stored accounts with their
// registration state, the line summary for the footer and the tray, the keyring's state, and the
// actions on the list. It stores nothing itself: a change leaves as a signal for the shell to store,
// and the stored result comes back through applyAccounts. The engine reports registrations to it
// on the engine loop; those reports reach the GUI thread as queued copies.
class AccountsViewModel : public QObject, public core::EngineListener {
    Q_OBJECT
    QML_NAMED_ELEMENT(AccountsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `accounts`.")

    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY accountsChanged)
    Q_PROPERTY(int count READ count NOTIFY accountsChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY accountsChanged)
    Q_PROPERTY(bool severalLines READ severalLines NOTIFY accountsChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY accountsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY accountsChanged)
    Q_PROPERTY(int failedCount READ failedCount NOTIFY accountsChanged)
    Q_PROPERTY(QString spotlightLabel READ spotlightLabel NOTIFY accountsChanged)
    Q_PROPERTY(State spotlightState READ spotlightState NOTIFY accountsChanged)
    Q_PROPERTY(Problem spotlightProblem READ spotlightProblem NOTIFY accountsChanged)
    Q_PROPERTY(int spotlightSipStatus READ spotlightSipStatus NOTIFY accountsChanged)
    Q_PROPERTY(QString spotlightDetail READ spotlightDetail NOTIFY accountsChanged)
    Q_PROPERTY(bool spotlightRetrying READ spotlightRetrying NOTIFY accountsChanged)
    // What the account rules refuse in the spotlit line as stored, and in which field: None unless its
    // problem is InvalidConfiguration.
    Q_PROPERTY(Fault spotlightFault READ spotlightFault NOTIFY accountsChanged)
    Q_PROPERTY(Field spotlightFaultField READ spotlightFaultField NOTIFY accountsChanged)
    Q_PROPERTY(QString dialAccount READ dialAccount NOTIFY accountsChanged)
    Q_PROPERTY(QString dialLabel READ dialLabel NOTIFY accountsChanged)
    Q_PROPERTY(Keyring keyring READ keyring NOTIFY keyringChanged)

    // The editor: a draft of one stored account or of a new one. The typed password is write-only
    // (setPassword): QML learns only whether one was typed, so no other component can read it.
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectionChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY selectionChanged)
    Q_PROPERTY(bool addingNew READ addingNew NOTIFY selectionChanged)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY editorChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY editorChanged)
    Q_PROPERTY(QString domain READ domain WRITE setDomain NOTIFY editorChanged)
    Q_PROPERTY(bool passwordTyped READ passwordTyped NOTIFY editorChanged)
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY editorChanged)
    Q_PROPERTY(Dtmf dtmfTransport READ dtmfTransport WRITE setDtmfTransport NOTIFY editorChanged)
    Q_PROPERTY(bool autoAnswer READ autoAnswer WRITE setAutoAnswer NOTIFY editorChanged)
    Q_PROPERTY(int autoAnswerAfterSeconds READ autoAnswerAfterSeconds WRITE setAutoAnswerAfterSeconds NOTIFY
                   editorChanged)
    Q_PROPERTY(int maxAutoAnswerAfterSeconds READ maxAutoAnswerAfterSeconds CONSTANT)
    Q_PROPERTY(QString authUser READ authUser WRITE setAuthUser NOTIFY editorChanged)
    Q_PROPERTY(QString registrar READ registrar WRITE setRegistrar NOTIFY editorChanged)
    Q_PROPERTY(QString outboundProxy READ outboundProxy WRITE setOutboundProxy NOTIFY editorChanged)
    Q_PROPERTY(Transport transport READ transport WRITE setTransport NOTIFY editorChanged)
    Q_PROPERTY(bool verifyCertificate READ verifyCertificate WRITE setVerifyCertificate NOTIFY editorChanged)
    Q_PROPERTY(Encryption mediaEncryption READ mediaEncryption WRITE setMediaEncryption NOTIFY editorChanged)
    Q_PROPERTY(int expirySeconds READ expirySeconds WRITE setExpirySeconds NOTIFY editorChanged)
    Q_PROPERTY(Fault fault READ fault NOTIFY editorChanged)
    Q_PROPERTY(Field faultField READ faultField NOTIFY editorChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY editorChanged)
    Q_PROPERTY(State selectedState READ selectedState NOTIFY accountsChanged)

public:
    enum class State { Offline, Registering, Registered, Failed, Unregistering };
    Q_ENUM(State)
    enum class Problem {
        None,
        InvalidConfiguration,
        PasswordUnavailable,
        AuthenticationRejected,
        Forbidden,
        AccountNotFound,
        RegistrarUnreachable,
        DomainNotResolved,
        ServerUnavailable,
        CertificateNotTrusted,
        Unknown,
        NoNetwork,
        KeyringLocked,
    };
    Q_ENUM(Problem)
    enum class Keyring { Working, Sealed, Locked, Unreadable, Unavailable };
    Q_ENUM(Keyring)
    enum class Dtmf { Rfc2833, SipInfo };
    Q_ENUM(Dtmf)
    enum class Transport { Udp, Tcp, Tls };
    Q_ENUM(Transport)
    enum class Encryption { Off, Offered, Required };
    Q_ENUM(Encryption)
    enum class Fault {
        None,
        MissingUsername,
        MissingDomain,
        InvalidPort,
        InvalidExpiry,
        ControlCharacter,
        InvalidHost,
        TooLong
    };
    Q_ENUM(Fault)
    // The field the fault is in, where it is in one.
    enum class Field { None, DisplayName, Username, AuthUser, Domain, Registrar, OutboundProxy };
    Q_ENUM(Field)

    // The last registration report of one account.
    struct Registration {
        State state = State::Offline;
        Problem problem = Problem::None;
        int sipStatus = 0;
        QString detail;
        bool retrying = false;
        Fault fault = Fault::None;
        Field field = Field::None;
    };

    // One line as the tray shows it.
    struct Line {
        std::string label;
        bool enabled = false;
        State state = State::Offline;
    };

    using Post = std::function<void(std::function<void()>)>;
    // Told of a saved account (its id empty when new) and the password typed for it (empty when
    // none was): a C++ hand-over rather than a signal, so that no QML handler sees the password.
    using Submitted = std::function<void(core::AccountConfig account, QString password)>;

    // Becomes the engine's listener; the post function runs a task on the engine loop. The view
    // model must outlive every task it posted and the engine's loop.
    AccountsViewModel(core::Engine& engine, Post post, QObject* parent = nullptr);
    ~AccountsViewModel() override;

    AccountsViewModel(const AccountsViewModel&) = delete;
    AccountsViewModel& operator=(const AccountsViewModel&) = delete;

    // For the shell, on the GUI thread.
    void applyAccounts(std::vector<core::AccountConfig> accounts, std::string dialAccount);
    void applyPending(const std::vector<core::SettingChange>& changes);
    void setKeyring(Keyring keyring);
    void couldNotReadThePassword(const std::string& accountId, std::string_view reason);
    // Whether the line registers without a password because the sealed file holds none for it, where a
    // keyring of another session may keep it: a registrar asking for one is then told as a password that
    // could not be read, not as one refused.
    void setWithoutItsPassword(const std::string& accountId, bool without);
    // The credential names whose lines' moves to another server wait for the keyring to erase their old
    // password; each such line's entry says so ("moveWaits").
    void setWaitingMoves(std::vector<std::string> names);
    std::vector<Line> lines() const;
    core::AccountConfig accountRecord(const QString& accountId) const;
    QVariantMap entryFor(const core::AccountConfig& account) const;
    Registration registrationOf(const std::string& accountId) const;
    void setSubmitter(Submitted submitter);
    // The draft as it would be saved: texts trimmed, the typed port and expiry.
    core::AccountConfig edited() const;
    const core::AccountConfig* find(const std::string& accountId) const;
    std::string spotlight() const;

    // The engine's report, on the engine loop.
    void onRegistrationStateChanged(const std::string& accountId, core::RegistrationState state,
                                    const core::RegistrationError& error) override;

    QVariantList accounts() const;
    int count() const;
    int lineCount() const;
    bool severalLines() const;
    bool connected() const;
    bool busy() const;
    int failedCount() const;
    QString spotlightLabel() const;
    State spotlightState() const;
    Problem spotlightProblem() const;
    int spotlightSipStatus() const;
    QString spotlightDetail() const;
    bool spotlightRetrying() const;
    Fault spotlightFault() const;
    Field spotlightFaultField() const;
    QString dialAccount() const;
    QString dialLabel() const;
    Keyring keyring() const;

    QString selectedId() const;
    bool editing() const;
    bool addingNew() const;
    QString displayName() const;
    void setDisplayName(const QString& text);
    QString username() const;
    void setUsername(const QString& text);
    QString domain() const;
    void setDomain(const QString& text);
    bool passwordTyped() const;
    int port() const;
    void setPort(int port);
    Dtmf dtmfTransport() const;
    void setDtmfTransport(Dtmf dtmf);
    bool autoAnswer() const;
    void setAutoAnswer(bool on);
    int autoAnswerAfterSeconds() const;
    void setAutoAnswerAfterSeconds(int seconds);
    static int maxAutoAnswerAfterSeconds() { return 20; }
    QString authUser() const;
    void setAuthUser(const QString& text);
    QString registrar() const;
    void setRegistrar(const QString& text);
    QString outboundProxy() const;
    void setOutboundProxy(const QString& text);
    Transport transport() const;
    void setTransport(Transport transport);
    bool verifyCertificate() const;
    void setVerifyCertificate(bool on);
    Encryption mediaEncryption() const;
    void setMediaEncryption(Encryption encryption);
    int expirySeconds() const;
    void setExpirySeconds(int seconds);
    Fault fault() const;
    Field faultField() const;
    bool canSave() const;
    State selectedState() const;

    // Write-only: the typed password is kept for save and never handed back.
    Q_INVOKABLE void setPassword(const QString& password);

    Q_INVOKABLE QVariantMap accountAt(int index) const;
    Q_INVOKABLE tovalin::ui::AccountsViewModel::State stateOf(const QString& accountId) const;
    Q_INVOKABLE QString labelOf(const QString& accountId) const;
    // Where line chips of these widths stand, rows filled in order and centred: "places" (one
    // map of "x" and "y" per chip) and "rows".
    Q_INVOKABLE QVariantMap chipPlaces(const QVariantList& widths, double available, double spacing, double rowHeight,
                                       double rowSpacing) const;

public Q_SLOTS:
    void setAccountEnabled(const QString& accountId, bool enabled);
    void removeAccount(const QString& accountId);
    void chooseDialAccount(const QString& accountId);
    void moveAccount(const QString& accountId, int by);
    void connectAccount(const QString& accountId);
    void disconnectAccount(const QString& accountId);
    int reconnectWhatIsDown();
    int theAddressesMoved();
    void select(const QString& accountId);
    void addAccount();
    void cancelEdit();
    void save();

Q_SIGNALS:
    void accountsChanged();
    void keyringChanged();
    void selectionChanged();
    void editorChanged();
    void accountDropped(const QString& accountId);
    // Only the switch travels: the rest of the account may have changed since this list was
    // handed in, and a whole stale copy stored back would undo that.
    void accountSwitched(const QString& accountId, bool enabled);
    void dialAccountChosen(const QString& accountId);
    void accountOrderChanged(const QStringList& accountIds);
    // A line's password is in a keyring that has not given it up yet: the line registers once it does.
    void lineWaitsForTheKeyring(const QString& accountId);

private:
    // On the engine loop: reads the retry flag there and queues the report to the GUI thread.
    void report(const std::string& accountId, core::RegistrationState state, const core::RegistrationError& error,
                const core::AccountFault& fault = {});
    static Fault faultOf(core::ConfigProblem problem);
    static Field fieldOf(core::AccountField field);
    void applyReport(const std::string& accountId, Registration registration);
    void postRegistration(const core::AccountConfig& account);
    int indexOf(const std::string& accountId) const;
    // Opens the editor on the draft (editing) or closes it; the typed password is always wiped.
    void openEditor(bool editing, core::AccountConfig draft);
    void wipePassword();
    core::AccountFault draftFault() const;
    void editText(std::string core::AccountConfig::*field, const QString& text);

    core::Engine& engine_;
    Post post_;
    std::vector<core::AccountConfig> accounts_;
    std::string dialAccount_;
    std::map<std::string, Registration> registrations_;
    std::set<std::string> withoutPasswords_;
    std::vector<std::string> pending_;
    std::vector<std::string> waitingMoves_;
    Keyring keyring_ = Keyring::Working;
    bool editing_ = false;
    core::AccountConfig draft_;
    QString password_;
    int port_ = 5060;
    int expiry_ = 300;
    Submitted submitter_;
};

}  // namespace tovalin::ui
