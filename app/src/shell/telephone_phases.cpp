#include "telephone_phases.h"

#include <QMetaObject>

#include "desktop_program.h"
#include "tovalin/core/settings/stored_configuration.h"

namespace tovalin::shell {

void recordTheCalls(DesktopProgram& program) {
    // The lines as they are in force, once the settings are wired; the loaded ones until then.
    program.callRecords = std::make_unique<CallRecords>(
        *program.container.engine, *program.hosted.storageAccess->callLog(),
        &program.container.host->services, *program.keyring, [&program] {
            return program.settings ? program.settings->configuration() : program.container.engine->stored;
        });
    program.callRecords->listen();
}

void feedTheLists(DesktopProgram& program) {
    program.desk.buttons->applyButtons(
        core::buttonsFrom(core::groupText(program.container.engine->stored, "buttons")).buttons);
    program.settings->wireTheButtons(*program.desk.buttons);
    CallRecords* records = program.callRecords.get();
    program.storeFeed = std::make_unique<StoreFeed>(
        *program.hosted.storageAccess, program.desk.history.get(), program.desk.contacts.get(),
        [records](std::vector<core::Contact> contacts) { records->contactsRead(std::move(contacts)); });
    // The call card, the banner, the tray and the quit question name callers as the history does.
    program.storeFeed->nameTheCallers(program.desk.calls.get());
    program.storeFeed->reloadContacts();
    program.storeFeed->reloadHistory();
    ui::HistoryViewModel* history = program.desk.history.get();
    StoreFeed* feed = program.storeFeed.get();
    // A database made again holds none of the old file's rows, and every list shows it.
    QObject::connect(program.settings->storage.get(), &ui::StorageViewModel::startedAgain,
                     program.application.get(), [&program, feed] {
                         feed->reloadContacts();
                         feed->reloadHistory();
                         if (program.enrichment.library) {
                             program.enrichment.library->reloadRecordings();
                             program.enrichment.library->reloadFacets();
                         }
                     });
    program.settings->sweepTheCallLogWith([feed](std::int32_t days) { feed->keepCallsFor(days); });
    // Told of a row before its write is handed to the store thread, later in the same task of the
    // telephone's loop: the reload is asked for from the loop's next task, so it reads behind the write.
    plugins::tovalin::EngineHost* engine = program.container.engine.get();
    program.callRecords->setOnRecorded([history, feed, engine](const core::CallRecord& record) {
        const bool missed = record.direction == core::CallDirection::incoming &&
                            core::outcome(record) == core::CallOutcome::missed;
        engine->post([history, feed, missed] {
            QMetaObject::invokeMethod(
                history,
                [history, feed, missed] {
                    if (missed) {
                        history->missedOne();
                    }
                    feed->reloadHistory();
                },
                Qt::QueuedConnection);
        });
    });
}

void makeTheAccountsViewModel(DesktopProgram& program) {
    plugins::tovalin::EngineHost& engine = *program.container.engine;
    // Before anything registers: the engine reports registrations to it from now on.
    program.accounts = std::make_unique<ui::AccountsViewModel>(
        *engine.engine, [&engine](std::function<void()> task) { engine.post(std::move(task)); });
    program.accounts->applyAccounts(engine.stored.accounts, core::dialingAccount(engine.stored));
}

void wireTheAccounts(DesktopProgram& program) {
    AccountParts parts;
    parts.application = program.application.get();
    parts.engine = program.container.engine.get();
    parts.host = program.container.host.get();
    parts.settings = program.settings.get();
    parts.accounts = program.accounts.get();
    parts.contacts = program.desk.contacts.get();
    parts.history = program.desk.history.get();
    parts.buttons = program.desk.buttons.get();
    parts.recordings = program.enrichment.recordings.get();
    parts.keyring = program.keyring.get();
    program.accountWiring = std::make_unique<AccountWiring>(parts);
    AccountWiring& accounts = *program.accountWiring;
    accounts.setCalls(program.desk.calls.get());
    accounts.handOutTheAccounts(program.container.engine->stored);
    accounts.showTheKeyring();
    accounts.connectTheEnabledAccounts();
    program.settings->pendingMoved = [&accounts] { accounts.refresh(); };

    TelephoneSwitchParts telephone;
    telephone.engine = program.container.engine.get();
    telephone.startup = program.hosted.startup.get();
    telephone.thread = &program.hosted.startupThread;
    // The sink is the loop's, like the re-application that follows.
    telephone.forgetTheAudio = [&program] {
        program.container.engine->post([sink = program.settings->sink.get()] { sink->forgetTheAudio(); });
    };
    telephone.reapplyStoredSettings = [&program] { program.settings->reapplyStoredSettings(); };
    telephone.connectTheEnabledAccounts = [&accounts] { accounts.connectTheEnabledAccounts(); };
    program.telephoneSwitch = std::make_unique<TelephoneSwitch>(std::move(telephone));
    program.later.switchTheTelephone = [&program](bool on) { (*program.telephoneSwitch)(on); };

    accounts.listen();
    accounts.followTheNetwork();
}

}  // namespace tovalin::shell
