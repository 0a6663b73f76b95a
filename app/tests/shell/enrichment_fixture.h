// A fresh profile with the storage plug-in and the chosen plug-ins from the build started by the
// container, as the program starts them; and, over the enrichment plug-ins, the shell's enrichment
// services built as the program builds them.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "enrichment_services.h"
#include "shell_test_support.h"
#include "support/temporary_folder.h"
#include "tovalin/container/host.h"
#include "tovalin/container/loader.h"
#include "tovalin/plugins/didazuro/didazuro_plugin.h"
#include "tovalin/plugins/storage/storage_plugin.h"
#include "viewmodels/jobs_view_model.h"
#include "viewmodels/settings_view_model.h"
#include "viewmodels/shell_settings_groups.h"
#include "vocabulary.h"

namespace tovalin::shell::testing {

class OverThePlugins : public ::testing::Test {
protected:
    OverThePlugins() = default;
    // A profile whose starter content is seeded in that language.
    explicit OverThePlugins(std::string language) : contentLanguage(std::move(language)) {}

    // Installs those plug-ins from the build and starts them over the storage on a fresh file.
    void startWith(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            installBuiltPlugin(plugins, id);
        }
        access = startOverTheStorage(host, loader, storage, application, plugins);
        ASSERT_NE(access, nullptr);
        ASSERT_TRUE(drained(*access));
    }

    std::string contentLanguage = "en";
    core::testing::TemporaryFolder folder{"tovalin-profile"};
    std::filesystem::path plugins = folder.path() / "plugins";
    plugins::storage::StoragePlugin storage{folder.path() / "tovalin.db", contentLanguage, [](core::StoreStatus) {}};
    plugins::didazuro::DidazuroPlugin application;
    container::Host host{[](container::Severity, std::string_view, std::string_view) {}};
    container::Loader loader{[](container::Severity, std::string_view, std::string_view) {}};
    plugins::storage::IStorageAccess* access = nullptr;
    // The dictionaries as the taxonomy plug-in offers them.
    ui::Vocabulary vocabulary{host.services};
};

class EnrichmentOverThePlugins : public OverThePlugins {
protected:
    using OverThePlugins::OverThePlugins;

    static constexpr int kWaitMs = 60'000;

    void SetUp() override { startWith({"mediastorage", "taxonomy", "transcription", "processing"}); }

    void TearDown() override {
        if (services) {
            services->stop();
            ASSERT_TRUE(drained(*access));
        }
        // Answers queued to the GUI thread name the settings, which go before the services.
        QCoreApplication::processEvents();
        services.reset();
        host.leave();
    }

    // What the services are built over in the program, over this profile; a test may change it before
    // `build`.
    EnrichmentParts parts(const core::StoredConfiguration& stored) {
        EnrichmentParts parts;
        parts.application = QCoreApplication::instance();
        parts.storage = access;
        parts.dictionaries = &vocabulary;
        parts.host = &host;
        parts.settings = &settingsPage;
        parts.jobs = &jobs;
        parts.stored = stored;
        parts.recordingsRoot = folder.path() / "recordings";
        parts.interfaceLanguage = "en";
        return parts;
    }

    // The services as the program builds them, over what is stored, started.
    void build(const core::StoredConfiguration& stored) { build(parts(stored)); }

    void build(EnrichmentParts made) {
        settingsPage.applyTranscription(ui::transcriptionFrom(core::groupText(made.stored, "transcription")));
        services = std::make_unique<EnrichmentServices>(std::move(made));
        services->arm();
        services->start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return services->started(); }, kWaitMs));
    }

    ui::SettingsViewModel settingsPage{{}, {}, {}, {}, {}, {}, {}, {}, {}};
    ui::JobsViewModel jobs;
    std::unique_ptr<EnrichmentServices> services;
};

}  // namespace tovalin::shell::testing
