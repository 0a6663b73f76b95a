// The Quick tests of the busy-lamp keys and the address book: the panel, the buttons' settings section
// and the contacts tab as their interface libraries contribute them, over the real buttons and contacts
// view models and a telephone that runs: alice's line at kamailio, a SIPp notifier that reports the
// watched line's dialogs, and baresip answering the calls the keys and the contacts place.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

// The SIP library's conference bridge names a member "slots", which Qt's keyword would swallow.
#pragma push_macro("slots")
#undef slots
#include "sip_peers.h"
#include "../support/counting_server.h"
#include "../support/phrasebook.h"
#include "../support/quick_setup.h"
#include "../support/registered_telephone.h"
#pragma pop_macro("slots")
#include "call_wiring.h"
#include "desktop/desktop.h"
#include "support/on_telephone.h"
#include "tovalin/plugins/blf/blf_interface.h"
#include "tovalin/plugins/directory/directory_interface.h"
#include "tovalin/shell/interface_registry.h"
#include "viewmodels/buttons_view_model.h"
#include "viewmodels/contacts_view_model.h"
#include "viewmodels/settings_view_model.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)

namespace {

using tovalin::sip::testing::Sipp;

std::string dialogInfo(const std::string& state) {
    return "<?xml version=\"1.0\"?>\n<dialog-info xmlns=\"urn:ietf:params:xml:ns:dialog-info\" version=\"0\" "
           "state=\"full\" entity=\"sip:200@127.0.0.1\">" +
           (state.empty() ? std::string()
                          : "<dialog id=\"a\" direction=\"recipient\"><state>" + state + "</state></dialog>") +
           "</dialog-info>";
}

}  // namespace

// What the tests change around the keys and the book: the keys, the watched line's switch, the
// contacts, and the calls that reach the far end.
class Bench : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString farEnd READ farEnd CONSTANT)

public:
    Bench(RegisteredTelephone& telephone, tovalin::ui::ButtonsViewModel& buttons,
          tovalin::ui::ContactsViewModel& contacts, std::uint16_t baresipPort)
        : telephone_(telephone), buttons_(buttons), contacts_(contacts), baresipPort_(baresipPort) {
        // The book as a store keeps it: every contact handed on is stored, named and listed again.
        connect(&contacts_, &tovalin::ui::ContactsViewModel::contactSubmitted, this,
                [this](const tovalin::core::Contact& contact) {
                    tovalin::core::Contact kept = contact;
                    if (kept.id.empty()) {
                        kept.id = "contact-" + std::to_string(++made_);
                    }
                    std::erase_if(book_, [&kept](const tovalin::core::Contact& each) { return each.id == kept.id; });
                    book_.push_back(kept);
                    contacts_.contactStored(tovalin::core::StoreStatus::ok);
                    contacts_.applyContacts(book_);
                });
        connect(&contacts_, &tovalin::ui::ContactsViewModel::contactDropped, this, [this](const QString& id) {
            std::erase_if(book_, [&id](const tovalin::core::Contact& each) { return each.id == id.toStdString(); });
            contacts_.applyContacts(book_);
        });
    }

    QString farEnd() const { return QStringLiteral("far@127.0.0.1:%1").arg(baresipPort_); }

    // The keys as stored: {title, number, watched} each, on alice's line; the telephone watches the
    // watched ones.
    Q_INVOKABLE void keys(const QVariantList& list) {
        std::vector<tovalin::core::PhoneButton> keys;
        for (const QVariant& value : list) {
            const QVariantMap fields = value.toMap();
            tovalin::core::PhoneButton key;
            key.id = "button-" + std::to_string(keys.size() + 1);
            key.title = fields.value("title").toString().toStdString();
            key.number = fields.value("number").toString().toStdString();
            key.watched = fields.value("watched").toBool();
            keys.push_back(std::move(key));
        }
        buttons_.applyButtons(keys);
        telephone_.host->post([telephone = telephone_.host.get(), keys, alice = telephone_.alice] {
            telephone->setKnownAccounts({alice});
            telephone->setButtons(keys, alice.id);
            telephone->lamps->setAccountRegistered(alice.id, true);
        });
        telephone_.host->armLamps(!keys.empty());
    }

    // A switch that reports the watched line 200: busy, free, ringing, then free, each held for a
    // while; its address to put on a key.
    Q_INVOKABLE QString notifier() {
        std::map<std::string, std::string> fill = tovalin::sip::testing::dialogNotifies(
            {dialogInfo("confirmed"), dialogInfo("terminated"), dialogInfo("early"), dialogInfo("")});
        // Each state stands long enough to be seen on the screen.
        std::string& steps = fill["NOTIFIES"];
        const std::string answered = "<recv response=\"200\"/>\n";
        for (std::size_t at = steps.find(answered); at != std::string::npos; at = steps.find(answered, at)) {
            at += answered.size();
            steps.insert(at, "  <pause milliseconds=\"2500\"/>\n");
        }
        notifier_ = std::make_unique<Sipp>();
        if (!notifier_->launch("watch_notifier.xml", fill, 0)) {
            qWarning("SIPp would not play: %s", notifier_->output().c_str());
            return {};
        }
        return QStringLiteral("200@127.0.0.1:%1").arg(notifier_->port);
    }
    // A switch that will not report its line: it answers the dialog subscription 403.
    Q_INVOKABLE QString refuser() {
        refuser_ = std::make_unique<Sipp>();
        if (!refuser_->launch("watch_refused.xml", {{"CODE", "403"}, {"REASON", "Forbidden"}}, 0)) {
            qWarning("SIPp would not play: %s", refuser_->output().c_str());
            return {};
        }
        return QStringLiteral("201@127.0.0.1:%1").arg(refuser_->port);
    }
    // The interface changes language as the program changes it: [context, source, word] rows.
    Q_INVOKABLE void speak(const QString& language, const QVariantList& words) {
        phrasebook_.speak(*engine_, language, words);
    }
    void speaksThrough(QQmlEngine* engine) { engine_ = engine; }
    Q_INVOKABLE QString clipboard() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE QString notifierSaid() const {
        return notifier_ ? QString::fromStdString(notifier_->output()) : QString();
    }

    // The contacts as stored: {name, number, line} each.
    Q_INVOKABLE void book(const QVariantList& list) {
        book_.clear();
        for (const QVariant& value : list) {
            const QVariantMap fields = value.toMap();
            tovalin::core::Contact contact;
            contact.id = "contact-" + std::to_string(++made_);
            contact.name = fields.value("name").toString().toStdString();
            contact.number = fields.value("number").toString().toStdString();
            // "alice" names alice's line; anything else a line by that id and address.
            const std::string line = fields.value("line").toString().toStdString();
            contact.accountId = line == "alice" ? telephone_.alice.uuid : line;
            contact.accountAddress = line == "alice" || line.empty() ? std::string() : line + "@gone.example";
            book_.push_back(std::move(contact));
        }
        contacts_.applyContacts(book_);
    }
    Q_INVOKABLE QStringList names() const {
        QStringList names;
        for (const tovalin::core::Contact& contact : book_) {
            names.append(QString::fromStdString(contact.name));
        }
        return names;
    }

    Q_INVOKABLE void available(bool available) { contacts_.setAvailable(available); }

    // The lines the book and the keys may name: alice's alone, or hers and a second one.
    Q_INVOKABLE void lines(bool two) {
        std::vector<tovalin::core::AccountConfig> lines{telephone_.alice};
        if (two) {
            tovalin::core::AccountConfig other = telephone_.alice;
            other.id = "a2";
            other.uuid = "a2";
            other.displayName = "Home";
            lines.push_back(other);
        }
        contacts_.applyAccounts(lines, telephone_.alice.id);
        buttons_.applyAccounts(lines, telephone_.alice.id);
    }

    // The calls the telephone holds, and how many of them baresip has answered.
    Q_INVOKABLE int answered() {
        const auto held = onTelephone(*telephone_.host, [this] {
            return telephone_.host->calls->calls();
        });
        int count = 0;
        for (const tovalin::core::CallInfo& call : held) {
            count += call.state == tovalin::core::CallState::active && call.remoteUri.find(std::to_string(baresipPort_)) !=
                                                                             std::string::npos
                         ? 1
                         : 0;
        }
        return count;
    }
    Q_INVOKABLE int calls() {
        return static_cast<int>(onTelephone(*telephone_.host, [this] {
                                    return telephone_.host->calls->calls();
                                }).size());
    }
    Q_INVOKABLE void hangUpAll() {
        telephone_.host->post([telephone = telephone_.host.get()] {
            for (const tovalin::core::CallInfo& call : telephone->calls->calls()) {
                telephone->calls->hangUp(call.id);
            }
        });
    }

private:
    RegisteredTelephone& telephone_;
    tovalin::ui::ButtonsViewModel& buttons_;
    tovalin::ui::ContactsViewModel& contacts_;
    std::uint16_t baresipPort_;
    std::unique_ptr<Sipp> notifier_;
    std::unique_ptr<Sipp> refuser_;
    Phrasebook phrasebook_;
    QQmlEngine* engine_ = nullptr;
    std::vector<tovalin::core::Contact> book_;
    int made_ = 0;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        drawLikeTheProgram();
        keepToTheTestsFolders(folders_);
        qputenv("TOVALIN_PROFILE", folders_.filePath(QStringLiteral("profile")).toUtf8());
        if (!registrar_.start()) {
            qFatal("kamailio would not start: %s", registrar_.log().c_str());
        }
        if (!baresip_.start()) {
            qFatal("baresip would not start: %s", baresip_.log().c_str());
        }
        telephone_ = std::make_unique<RegisteredTelephone>(folders_, registrar_.port);
        settings_ = std::make_unique<tovalin::ui::SettingsViewModel>(
            telephone_->post(), nullptr, nullptr, nullptr, tovalin::ui::SettingsViewModel::AudioProbe{}, nullptr,
            nullptr, nullptr, nullptr);
        buttons_ = std::make_unique<tovalin::ui::ButtonsViewModel>();
        contacts_ = std::make_unique<tovalin::ui::ContactsViewModel>();
        contacts_->setAvailable(true);
        // As the shell wires them: lamps lit on the telephone's loop reach the keys queued, and a key or
        // a contact dials through the telephone.
        tovalin::ui::ButtonsViewModel* const keys = buttons_.get();
        telephone_->host->post([telephone = telephone_->host.get(), keys] {
            telephone->setLampListener([keys](const std::string& key, const tovalin::core::LampState& lamp) {
                QMetaObject::invokeMethod(
                    keys, [keys, id = QString::fromStdString(key), lamp] { keys->applyState(id, lamp); },
                    Qt::QueuedConnection);
            });
        });
        tovalin::shell::dialFor(*buttons_, *QCoreApplication::instance(), *telephone_->host);
        tovalin::shell::dialFor(*contacts_, *QCoreApplication::instance(), *telephone_->host);
        registry_ = std::make_unique<tovalin::shell::UiRegistry>();
        tovalin::plugins::blf::contributeInterface(*registry_);
        tovalin::plugins::directory::contributeInterface(*registry_);
        bench_ = std::make_unique<Bench>(*telephone_, *buttons_, *contacts_, baresip_.port);
        bench_->lines(false);
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
        peer_ = std::make_unique<CountingServer>();
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("settings"), settings_.get());
        context->setContextProperty(QStringLiteral("buttons"), buttons_.get());
        context->setContextProperty(QStringLiteral("contacts"), contacts_.get());
        context->setContextProperty(QStringLiteral("calls"), telephone_->calls.get());
        context->setContextProperty(QStringLiteral("uiRegistry"), registry_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
        context->setContextProperty(QStringLiteral("bench"), bench_.get());
        bench_->speaksThrough(engine);
    }

    void cleanupTestCase() {
        telephone_->host->stop();
        bench_.reset();
        registry_->stopAnnouncing();
        contacts_.reset();
        buttons_.reset();
        settings_.reset();
        telephone_.reset();
    }

private:
    QTemporaryDir folders_;
    tovalin::sip::testing::Registrar registrar_;
    tovalin::sip::testing::Baresip baresip_;
    std::unique_ptr<RegisteredTelephone> telephone_;
    std::unique_ptr<tovalin::ui::SettingsViewModel> settings_;
    std::unique_ptr<tovalin::ui::ButtonsViewModel> buttons_;
    std::unique_ptr<tovalin::ui::ContactsViewModel> contacts_;
    std::unique_ptr<tovalin::shell::UiRegistry> registry_;
    std::unique_ptr<Bench> bench_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
    std::unique_ptr<CountingServer> peer_;
};

QUICK_TEST_MAIN_WITH_SETUP(people, Setup)

#include "setup.moc"
