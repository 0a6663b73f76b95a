// A telephone that runs with alice's line at the test's registrar: the line stored in the folders'
// "config", its password kept, registering; the call and line view models over it, each report of a
// call queued to the GUI thread as the shell's wiring does.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <QMetaObject>
#include <QTemporaryDir>

// The SIP library's conference bridge names a member "slots", which Qt's keyword would swallow.
#pragma push_macro("slots")
#undef slots
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#pragma pop_macro("slots")
#include "viewmodels/accounts_view_model.h"
#include "viewmodels/call_view_model.h"

class RegisteredTelephone {
public:
    RegisteredTelephone(const QTemporaryDir& folders, int registrarPort) {
        alice.id = "a1";
        alice.displayName = "Office";
        alice.username = "alice";
        alice.domain = "127.0.0.1";
        alice.port = registrarPort;
        alice.expirySeconds = 120;
        const std::filesystem::path config = folders.filePath(QStringLiteral("config")).toStdString();
        const std::filesystem::path data = folders.filePath(QStringLiteral("data")).toStdString();
        std::filesystem::create_directories(config);
        std::filesystem::create_directories(data);
        tovalin::core::StoredConfiguration stored;
        stored.accounts = {alice};
        if (tovalin::core::ConfigStore(config).save(stored) != tovalin::core::ConfigStoreStatus::ok) {
            qFatal("the settings would not be written");
        }
        host = std::make_unique<tovalin::plugins::tovalin::EngineHost>(true, tovalin::core::LogLevel::info, config,
                                                                       data, "en", tovalin::core::ConfigDocument{});
        calls = std::make_unique<tovalin::ui::CallViewModel>(*host->calls, *host->redial, post(), nullptr);
        // Before the telephone starts: the engine takes its listener on this thread only then.
        accounts = std::make_unique<tovalin::ui::AccountsViewModel>(*host->engine, post());
        tovalin::ui::CallViewModel* const view = calls.get();
        host->setCallListener([view](const tovalin::core::CallInfo& call) {
            QMetaObject::invokeMethod(view, [view, call] { view->apply(call); }, Qt::QueuedConnection);
        });
        if (host->rememberPassword(alice, "alice-secret") != tovalin::secrets::SecretStatus::ok) {
            qFatal("the password would not be kept");
        }
        if (const auto problem = host->start()) {
            qFatal("the telephone would not start: %s", problem->c_str());
        }
        accounts->applyAccounts({alice}, alice.id);
        calls->setLines({alice});
        calls->setAccount(alice);
        host->post([telephone = host.get(), line = alice] {
            (void)telephone->engine->addAccount(line);
            telephone->engine->startRegistration(line.id);
        });
    }

    // Hands a task to the telephone's loop.
    std::function<void(std::function<void()>)> post() {
        return [this](std::function<void()> task) { host->post(std::move(task)); };
    }

    tovalin::core::AccountConfig alice;
    // Gone in the reverse order of making: the view models name the host.
    std::unique_ptr<tovalin::plugins::tovalin::EngineHost> host;
    std::unique_ptr<tovalin::ui::CallViewModel> calls;
    std::unique_ptr<tovalin::ui::AccountsViewModel> accounts;
};
