// The editor half of the accounts view model: a draft of one account, judged after every change,
// handed to the shell with the typed password when saved.
#include <algorithm>
#include <utility>

#include "viewmodels/accounts_view_model.h"

namespace tovalin::ui {
namespace {

constexpr int kDefaultPort = 5060;
constexpr int kDefaultTlsPort = 5061;

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string trimmed(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed().toStdString();
}

int defaultPortOf(core::SipTransport transport) {
    return transport == core::SipTransport::tls ? kDefaultTlsPort : kDefaultPort;
}

bool portInRange(int port) {
    return port >= 1 && port <= 65535;
}

}  // namespace

void AccountsViewModel::setSubmitter(Submitted submitter) {
    submitter_ = std::move(submitter);
}

void AccountsViewModel::wipePassword() {
    // Overwritten before it is let go, so the freed buffer does not keep it.
    password_.fill(QChar(u'\0'));
    password_.clear();
}

void AccountsViewModel::openEditor(bool editing, core::AccountConfig draft) {
    editing_ = editing;
    port_ = draft.port;
    expiry_ = static_cast<int>(draft.expirySeconds);
    draft_ = std::move(draft);
    wipePassword();
    Q_EMIT selectionChanged();
    Q_EMIT editorChanged();
}

void AccountsViewModel::select(const QString& accountId) {
    const core::AccountConfig* account = find(accountId.toStdString());
    if (account == nullptr || (editing_ && draft_.id == account->id)) {
        cancelEdit();
        return;
    }
    openEditor(true, *account);
}

void AccountsViewModel::addAccount() {
    openEditor(true, core::AccountConfig{});
}

void AccountsViewModel::cancelEdit() {
    if (editing_) {
        openEditor(false, core::AccountConfig{});
    }
}

core::AccountConfig AccountsViewModel::edited() const {
    core::AccountConfig account = draft_;
    for (std::string core::AccountConfig::*field :
         {&core::AccountConfig::username, &core::AccountConfig::domain, &core::AccountConfig::displayName,
          &core::AccountConfig::authUser, &core::AccountConfig::registrar, &core::AccountConfig::outboundProxy}) {
        account.*field = trimmed(account.*field);
    }
    account.port = portInRange(port_) ? static_cast<std::uint16_t>(port_) : 0;
    account.expirySeconds = expiry_;
    return account;
}

core::AccountFault AccountsViewModel::draftFault() const {
    core::AccountConfig judged = edited();
    if (judged.id.empty()) {
        judged.id = "unsaved";
    }
    return core::findFault(judged);
}

AccountsViewModel::Fault AccountsViewModel::faultOf(core::ConfigProblem problem) {
    switch (problem) {
        case core::ConfigProblem::missingUsername:
            return Fault::MissingUsername;
        case core::ConfigProblem::missingDomain:
            return Fault::MissingDomain;
        case core::ConfigProblem::invalidPort:
            return Fault::InvalidPort;
        case core::ConfigProblem::invalidExpiry:
            return Fault::InvalidExpiry;
        case core::ConfigProblem::controlCharacter:
            return Fault::ControlCharacter;
        case core::ConfigProblem::invalidHost:
            return Fault::InvalidHost;
        case core::ConfigProblem::tooLong:
            return Fault::TooLong;
        case core::ConfigProblem::none:
        case core::ConfigProblem::missingId:
            break;
    }
    return Fault::None;
}

AccountsViewModel::Field AccountsViewModel::fieldOf(core::AccountField field) {
    switch (field) {
        case core::AccountField::displayName:
            return Field::DisplayName;
        case core::AccountField::username:
            return Field::Username;
        case core::AccountField::authUser:
            return Field::AuthUser;
        case core::AccountField::domain:
            return Field::Domain;
        case core::AccountField::registrar:
            return Field::Registrar;
        case core::AccountField::outboundProxy:
            return Field::OutboundProxy;
        case core::AccountField::none:
            break;
    }
    return Field::None;
}

AccountsViewModel::Fault AccountsViewModel::fault() const {
    if (!portInRange(port_)) {
        return Fault::InvalidPort;
    }
    return faultOf(draftFault().problem);
}

AccountsViewModel::Field AccountsViewModel::faultField() const {
    if (!portInRange(port_)) {
        return Field::None;
    }
    return fieldOf(draftFault().field);
}

bool AccountsViewModel::canSave() const {
    return editing_ && fault() == Fault::None;
}

void AccountsViewModel::save() {
    if (!canSave()) {
        return;
    }
    QString password = password_;
    if (submitter_) {
        submitter_(edited(), password);
    }
    password.fill(QChar(u'\0'));
    openEditor(false, core::AccountConfig{});
}

void AccountsViewModel::setPassword(const QString& password) {
    if (password == password_) {
        return;
    }
    wipePassword();
    password_ = password;
    Q_EMIT editorChanged();
}

bool AccountsViewModel::passwordTyped() const {
    return !password_.isEmpty();
}

QString AccountsViewModel::selectedId() const {
    return fromUtf8(draft_.id);
}

bool AccountsViewModel::editing() const {
    return editing_;
}

bool AccountsViewModel::addingNew() const {
    return editing_ && draft_.id.empty();
}

AccountsViewModel::State AccountsViewModel::selectedState() const {
    return registrationOf(draft_.id).state;
}

void AccountsViewModel::editText(std::string core::AccountConfig::*field, const QString& text) {
    if (text == fromUtf8(draft_.*field)) {
        return;
    }
    draft_.*field = text.toStdString();
    Q_EMIT editorChanged();
}

QString AccountsViewModel::displayName() const {
    return fromUtf8(draft_.displayName);
}

void AccountsViewModel::setDisplayName(const QString& text) {
    editText(&core::AccountConfig::displayName, text);
}

QString AccountsViewModel::username() const {
    return fromUtf8(draft_.username);
}

void AccountsViewModel::setUsername(const QString& text) {
    editText(&core::AccountConfig::username, text);
}

QString AccountsViewModel::domain() const {
    return fromUtf8(draft_.domain);
}

void AccountsViewModel::setDomain(const QString& text) {
    editText(&core::AccountConfig::domain, text);
}

QString AccountsViewModel::authUser() const {
    return fromUtf8(draft_.authUser);
}

void AccountsViewModel::setAuthUser(const QString& text) {
    editText(&core::AccountConfig::authUser, text);
}

QString AccountsViewModel::registrar() const {
    return fromUtf8(draft_.registrar);
}

void AccountsViewModel::setRegistrar(const QString& text) {
    editText(&core::AccountConfig::registrar, text);
}

QString AccountsViewModel::outboundProxy() const {
    return fromUtf8(draft_.outboundProxy);
}

void AccountsViewModel::setOutboundProxy(const QString& text) {
    editText(&core::AccountConfig::outboundProxy, text);
}

int AccountsViewModel::port() const {
    return port_;
}

void AccountsViewModel::setPort(int port) {
    if (port != port_) {
        port_ = port;
        Q_EMIT editorChanged();
    }
}

int AccountsViewModel::expirySeconds() const {
    return expiry_;
}

void AccountsViewModel::setExpirySeconds(int seconds) {
    if (seconds != expiry_) {
        expiry_ = seconds;
        Q_EMIT editorChanged();
    }
}

AccountsViewModel::Dtmf AccountsViewModel::dtmfTransport() const {
    return draft_.dtmfTransport == core::DtmfTransport::sipInfo ? Dtmf::SipInfo : Dtmf::Rfc2833;
}

void AccountsViewModel::setDtmfTransport(Dtmf dtmf) {
    const core::DtmfTransport wanted = dtmf == Dtmf::SipInfo ? core::DtmfTransport::sipInfo : core::DtmfTransport::rfc2833;
    if (wanted != draft_.dtmfTransport) {
        draft_.dtmfTransport = wanted;
        Q_EMIT editorChanged();
    }
}

bool AccountsViewModel::autoAnswer() const {
    return draft_.autoAnswer;
}

void AccountsViewModel::setAutoAnswer(bool on) {
    if (on != draft_.autoAnswer) {
        draft_.autoAnswer = on;
        Q_EMIT editorChanged();
    }
}

int AccountsViewModel::autoAnswerAfterSeconds() const {
    return static_cast<int>(draft_.autoAnswerAfterSeconds);
}

void AccountsViewModel::setAutoAnswerAfterSeconds(int seconds) {
    const int clamped = std::clamp(seconds, 0, maxAutoAnswerAfterSeconds());
    if (clamped != draft_.autoAnswerAfterSeconds) {
        draft_.autoAnswerAfterSeconds = clamped;
        Q_EMIT editorChanged();
    }
}

AccountsViewModel::Transport AccountsViewModel::transport() const {
    switch (draft_.transport) {
        case core::SipTransport::tcp:
            return Transport::Tcp;
        case core::SipTransport::tls:
            return Transport::Tls;
        case core::SipTransport::udp:
            break;
    }
    return Transport::Udp;
}

void AccountsViewModel::setTransport(Transport transport) {
    const core::SipTransport wanted = transport == Transport::Tcp   ? core::SipTransport::tcp
                                      : transport == Transport::Tls ? core::SipTransport::tls
                                                                    : core::SipTransport::udp;
    if (wanted == draft_.transport) {
        return;
    }
    // A port left at its transport's default follows the transport; one the user chose stays.
    if (port_ == defaultPortOf(draft_.transport)) {
        port_ = defaultPortOf(wanted);
    }
    draft_.transport = wanted;
    Q_EMIT editorChanged();
}

bool AccountsViewModel::verifyCertificate() const {
    return draft_.verifyCertificate;
}

void AccountsViewModel::setVerifyCertificate(bool on) {
    if (on != draft_.verifyCertificate) {
        draft_.verifyCertificate = on;
        Q_EMIT editorChanged();
    }
}

AccountsViewModel::Encryption AccountsViewModel::mediaEncryption() const {
    switch (draft_.mediaEncryption) {
        case core::MediaEncryption::off:
            return Encryption::Off;
        case core::MediaEncryption::required:
            return Encryption::Required;
        case core::MediaEncryption::offered:
            break;
    }
    return Encryption::Offered;
}

void AccountsViewModel::setMediaEncryption(Encryption encryption) {
    const core::MediaEncryption wanted = encryption == Encryption::Off        ? core::MediaEncryption::off
                                         : encryption == Encryption::Required ? core::MediaEncryption::required
                                                                              : core::MediaEncryption::offered;
    if (wanted != draft_.mediaEncryption) {
        draft_.mediaEncryption = wanted;
        Q_EMIT editorChanged();
    }
}

}  // namespace tovalin::ui
