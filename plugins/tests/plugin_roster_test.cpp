#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "plugin_test_support.h"
#include "storage_test_support.h"
#include "tovalin/container/build_key.h"
#include "tovalin/container/host.h"
#include "tovalin/container/loader.h"
#include "tovalin/container/whole_file.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/plugins/capture/capture_control.h"
#include "tovalin/plugins/diagnostics/diagnostics_plugin.h"
#include "tovalin/plugins/didazuro/didazuro_plugin.h"
#include "tovalin/plugins/integration/integration_plugin.h"
#include "tovalin/plugins/realtime/collections.h"
#include "tovalin/plugins/storage/storage_plugin.h"
#include "tovalin/plugins/taxonomy/taxonomy_plugin.h"
#include "tovalin/plugins/tovalin/tovalin_manifest.h"

namespace tovalin::plugins {
namespace {

namespace fs = std::filesystem;
using container::Dependency;
using container::Loader;
using container::LoadState;
using container::Manifest;
using ::tovalin::storage::testing::RawDatabase;
using ::tovalin::storage::testing::TemporaryFolder;

const fs::path kBuiltPlugins = TOVALIN_TEST_PLUGIN_DIRECTORY;

std::vector<std::string> idsOf(const std::vector<Dependency>& dependencies) {
    std::vector<std::string> ids;
    for (const Dependency& dependency : dependencies) {
        ids.push_back(dependency.id);
        EXPECT_FALSE(dependency.version.lower.has_value() || dependency.version.upper.has_value()) << dependency.id;
    }
    return ids;
}

// A loaded plug-in's library, opened from the build's plug-in directory as the loader would.
class OpenedLibrary {
public:
    explicit OpenedLibrary(const std::string& id)
        : handle_(::dlopen((kBuiltPlugins / id / container::libraryFileName(id)).c_str(), RTLD_NOW | RTLD_LOCAL)) {
        EXPECT_NE(handle_, nullptr) << id << ": " << ::dlerror();
        if (handle_ != nullptr) {
            auto entryOf =
                reinterpret_cast<container::PluginEntryFunction>(::dlsym(handle_, container::kPluginEntryName));
            entry = entryOf == nullptr ? nullptr : entryOf();
            second = entryOf == nullptr ? nullptr : entryOf();
        }
    }
    ~OpenedLibrary() {
        if (handle_ != nullptr) {
            ::dlclose(handle_);
        }
    }
    OpenedLibrary(const OpenedLibrary&) = delete;
    OpenedLibrary& operator=(const OpenedLibrary&) = delete;

    Manifest manifest() const {
        Manifest read;
        EXPECT_EQ(container::parseManifest(entry->manifestText(), read), container::ManifestProblem::none);
        return read;
    }
    std::unique_ptr<container::IPlugin, void (*)(container::IPlugin*)> make() const {
        return {entry->create(), entry->destroy};
    }

    const container::PluginEntry* entry = nullptr;
    const container::PluginEntry* second = nullptr;

private:
    void* handle_;
};

struct RosterRow {
    std::string id;
    std::string name;
    std::vector<std::string> requires_;
    std::vector<std::string> suggests;
    bool required;
    bool ui;
};

void expectRow(const Manifest& manifest, const RosterRow& row) {
    const auto version = container::parseVersion(core::versionString());
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(manifest.id, row.id);
    EXPECT_EQ(manifest.name, row.name) << row.id;
    EXPECT_FALSE(manifest.summary.empty()) << row.id;
    EXPECT_EQ(manifest.version, *version) << row.id;
    EXPECT_EQ(idsOf(manifest.requires_), row.requires_) << row.id;
    EXPECT_EQ(idsOf(manifest.suggests), row.suggests) << row.id;
    EXPECT_EQ(manifest.required, row.required) << row.id;
    EXPECT_EQ(manifest.ui, row.ui) << row.id;
}

TEST(PluginRoster, TheLinkedPluginsManifests) {
    expectRow(storage::storageManifest(), {"storage", "Local database", {}, {}, true, false});
    expectRow(didazuro::didazuroManifest(), {"application", "Application", {"storage"}, {}, true, true});
    expectRow(tovalin::tovalinManifest(), {"tovalin", "Telephone", {"storage"}, {"directory"}, false, true});
    expectRow(integration::integrationManifest(), {"integration", "Integration", {}, {}, false, true});
    expectRow(diagnostics::diagnosticsManifest(), {"diagnostics", "Diagnostics", {}, {"integration"}, false, true});
    EXPECT_EQ(storage::storageManifest(), storage::storageManifest());
}

// Each loaded library hands out one constant entry: its manifest text, built once, reads back as
// its manifest; its key is this build's; create makes an object that needs nothing to be destroyed.
TEST(PluginRoster, TheLoadedPluginsEntryRecords) {
    const std::vector<RosterRow> rows = {
        {"processing", "Processing", {"storage", "transcription"}, {"taxonomy"}, false, true},
        {"transcription", "Transcription", {"mediastorage"}, {"taxonomy"}, false, true},
        {"taxonomy", "Dictionaries", {"storage"}, {}, false, true},
        {"mediastorage", "Mediastorage", {"storage"}, {"taxonomy"}, false, true},
        {"directory", "Directory", {"storage"}, {}, false, true},
        {"blf", "Buttons", {"tovalin"}, {}, false, true},
        {"recording", "Recording", {"tovalin", "mediastorage"}, {}, false, true},
        {"webui", "Browser interface", {"integration"}, {"mediastorage", "transcription"}, false, true},
        {"capture", "Capture", {"mediastorage"}, {}, false, true},
        {"realtime", "Live prompter", {"transcription"}, {"processing"}, false, true},
    };
    for (const RosterRow& row : rows) {
        const OpenedLibrary library(row.id);
        ASSERT_NE(library.entry, nullptr) << row.id;
        EXPECT_EQ(library.entry, library.second) << row.id;
        EXPECT_EQ(library.entry->interfaceVersion, 1) << row.id;
        EXPECT_EQ(container::parseBuildKey(library.entry->buildKey), container::containerBuildKey()) << row.id;
        const char* text = library.entry->manifestText();
        EXPECT_EQ(text, library.entry->manifestText()) << row.id;
        expectRow(library.manifest(), row);

        container::EventBus bus;
        container::ServiceRegistry services;
        container::PluginContext context{library.manifest(), bus, services, nullptr};
        std::string reason = "as it was";
        EXPECT_TRUE(library.make()->ready(context, reason)) << row.id;
        EXPECT_EQ(reason, "as it was");
        library.entry->destroy(nullptr);
        EXPECT_TRUE(services.offered().empty()) << row.id;
    }
}

struct Refusal {
    std::string id;
    // Taken before the plug-in starts.
    std::string taken;
    std::string reason;
    // What it must not have offered once refused.
    std::vector<std::string> notOffered;
};

// Each plug-in that keeps tables says why it will not start.
TEST(TablePlugins, SayWhyTheyRefuse) {
    const std::vector<Refusal> refusals = {
        {"processing", "processing.usage", "something else already offers one of the processing services", {}},
        {"transcription", "transcription.jobs", "something else already offers one of the transcription services",
         {}},
        {"taxonomy", "taxonomy.store", "something else already offers taxonomy.store", {"taxonomy.announcer"}},
        {"taxonomy", "taxonomy.announcer", "something else already offers taxonomy.announcer", {}},
        {"mediastorage", "mediastorage.recordings", "something else already offers mediastorage.recordings", {}},
        {"directory", "directory.contacts", "something else already offers directory.contacts", {}},
    };
    for (const Refusal& refusal : refusals) {
        const OpenedLibrary library(refusal.id);
        ASSERT_NE(library.entry, nullptr) << refusal.id;
        container::EventBus bus;
        container::ServiceRegistry services;
        container::PluginContext context{library.manifest(), bus, services, nullptr};
        std::string why;
        EXPECT_FALSE(library.make()->initialize(context, why));
        EXPECT_EQ(why, "the storage service is not there") << refusal.id;

        storage::StorageHost host;
        ASSERT_TRUE(context.offer<storage::IStorageAccess>("storage.access", {1, 0, 0}, &host));
        int someone = 0;
        ASSERT_TRUE(services.record({refusal.taken, {1, 0, 0}, "someone"}, typeid(int), &someone));
        why.clear();
        EXPECT_FALSE(library.make()->initialize(context, why)) << refusal.taken;
        EXPECT_EQ(why, refusal.reason);
        for (const std::string& id : refusal.notOffered) {
            EXPECT_EQ(services.lookUp(id, typeid(taxonomy::IDictionaryAnnouncer), {}), nullptr) << id;
        }
    }
}

// Without the recordings library they refuse; with it they start: the recording plug-in offers
// nothing of its own without the telephone, the capture plug-in offers its controller.
TEST(RecordingsLibraryPlugins, NeedTheLibrary) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> rows = {
        {"recording", {"mediastorage.recordings"}},
        {"capture", {"mediastorage.recordings", "capture.controller"}},
    };
    for (const auto& [id, offered] : rows) {
        const OpenedLibrary library(id);
        ASSERT_NE(library.entry, nullptr);
        container::EventBus bus;
        container::ServiceRegistry services;
        container::PluginContext context{library.manifest(), bus, services, nullptr};
        std::string why;
        EXPECT_FALSE(library.make()->initialize(context, why)) << id;
        EXPECT_EQ(why, "the recordings library is not there") << id;
        int store = 0;
        ASSERT_TRUE(services.record({"mediastorage.recordings", {1, 0, 0}, "mediastorage"},
                                    typeid(core::IRecordingStore), &store));
        why.clear();
        auto plugin = library.make();
        EXPECT_TRUE(plugin->initialize(context, why)) << id;
        EXPECT_EQ(why, "") << id;
        std::vector<std::string> names;
        for (const container::ServiceOffer& offer : services.offered()) {
            names.push_back(offer.name);
        }
        EXPECT_EQ(names, offered) << id;
        plugin->leaving();
    }
}

TEST(CapturePlugin, SaysWhenItsControllerIsTaken) {
    const OpenedLibrary library("capture");
    ASSERT_NE(library.entry, nullptr);
    container::EventBus bus;
    container::ServiceRegistry services;
    int store = 0;
    ASSERT_TRUE(services.record({"mediastorage.recordings", {1, 0, 0}, "mediastorage"}, typeid(core::IRecordingStore),
                                &store));
    ASSERT_TRUE(services.record({"capture.controller", {1, 0, 0}, "someone"}, typeid(int), &store));
    container::PluginContext context{library.manifest(), bus, services, nullptr};
    std::string why;
    EXPECT_FALSE(library.make()->initialize(context, why));
    EXPECT_EQ(why, "something else already offers capture.controller");
    EXPECT_EQ(services.lookUp("capture.controller", typeid(capture::ICaptureControl), {}), nullptr);
}

// The live prompter keeps no service of its own: it needs the database only to declare its table.
TEST(RealtimePlugin, NeedsTheStorageAndOffersNothing) {
    const OpenedLibrary library("realtime");
    ASSERT_NE(library.entry, nullptr);
    container::EventBus bus;
    container::ServiceRegistry services;
    container::PluginContext context{library.manifest(), bus, services, nullptr};
    std::string why;
    EXPECT_FALSE(library.make()->initialize(context, why));
    EXPECT_EQ(why, "the storage service is not there");
    EXPECT_TRUE(services.offered().empty());
}

TEST(StoragePlugin, OffersTheDatabaseOnceAndIsRefusedWhenItIsTaken) {
    TemporaryFolder folder;
    container::EventBus bus;
    container::ServiceRegistry services;
    container::PluginContext context{storage::storageManifest(), bus, services, nullptr};
    std::vector<core::StoreStatus> told;
    storage::StoragePlugin first{folder.path() / "first.db", "en", [&told](core::StoreStatus status) {
                                     told.push_back(status);
                                 }};
    storage::StoragePlugin second{folder.path() / "second.db", "en", {}};
    std::string why;
    EXPECT_TRUE(first.initialize(context, why));
    EXPECT_TRUE(why.empty());
    EXPECT_FALSE(second.initialize(context, why));
    EXPECT_EQ(why, "something else already offers storage.access");
    auto* access = static_cast<storage::IStorageAccess*>(services.lookUp("storage.access", typeid(storage::IStorageAccess), {}));
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->file(), folder.path() / "first.db");
    first.leaving();
    second.leaving();
    EXPECT_EQ(told, std::vector<core::StoreStatus>{core::StoreStatus::ok});
}

TEST(TaxonomyPlugin, AnnouncesNothingBeforeItStarts) {
    const OpenedLibrary library("taxonomy");
    ASSERT_NE(library.entry, nullptr);
    auto plugin = library.make();
    auto* announcer = dynamic_cast<taxonomy::IDictionaryAnnouncer*>(plugin.get());
    ASSERT_NE(announcer, nullptr);
    announcer->announceChange();
}

TEST(ApplicationPlugin, StartsWithoutAWordAndLogsThroughTheCore) {
    didazuro::DidazuroPlugin plugin;
    container::EventBus bus;
    container::ServiceRegistry services;
    container::PluginContext context{didazuro::didazuroManifest(), bus, services, nullptr};
    std::string why = "untouched";
    EXPECT_TRUE(plugin.initialize(context, why));
    EXPECT_EQ(why, "untouched");

    ::tovalin::storage::testing::LogCapture log;
    const container::LogFunction write = didazuro::logThroughTheCore();
    for (int severity : {0, 1, 2, 3, 9}) {
        write(static_cast<container::Severity>(severity), "container", "said " + std::to_string(severity));
    }
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 5u);
    const std::vector<core::LogLevel> levels = {core::LogLevel::error, core::LogLevel::warning, core::LogLevel::info,
                                                core::LogLevel::trace, core::LogLevel::info};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].level, levels[i]) << i;
        EXPECT_EQ(lines[i].component, "container");
    }
    EXPECT_EQ(lines[3].message, "said 3");
}

// The real container over a copy of the build's plug-in directory, with the storage and application
// plug-ins built in as the desktop program builds them.
class LoadedPlugins : public ::testing::Test {
protected:
    void SetUp() override {
        plugins = folder.path() / "plugins";
        fs::create_directories(plugins);
        fs::permissions(plugins, fs::perms(0755));
    }

    void TearDown() override { loader.unload(); }

    void install(const std::string& id) { testing::installBuiltPlugin(plugins, id); }

    container::Loader::Report loadAndStart(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            install(id);
        }
        return loadInstalledAndStart();
    }

    container::Loader::Report loadInstalledAndStart() {
        host.add(storage::storageManifest(), &storagePlugin);
        container::Loader::Report report = loader.load(plugins, host, {});
        host.add(didazuro::didazuroManifest(), &application);
        host.start();
        return report;
    }

    template <typename T>
    T* service(std::string_view id) {
        return static_cast<T*>(host.services.lookUp(id, typeid(T), {}));
    }

    container::LogFunction log() {
        return [this](container::Severity, std::string_view, std::string_view message) {
            logged.emplace_back(message);
        };
    }

    TemporaryFolder folder;
    fs::path plugins;
    fs::path file = folder.path() / "tovalin.db";
    std::vector<std::string> logged;
    storage::StoragePlugin storagePlugin{file, "en", [](core::StoreStatus) {}};
    didazuro::DidazuroPlugin application;
    container::Host host{log()};
    container::Loader loader{log()};
};

const std::vector<std::string> kTablePlugins = {"processing", "transcription", "taxonomy", "mediastorage",
                                                "directory"};

TEST_F(LoadedPlugins, StartInTheOrderOfTheirRequirementsAndOfferEveryStore) {
    std::vector<std::string> all = kTablePlugins;
    all.push_back("blf");
    const container::Loader::Report report = loadAndStart(all);
    std::vector<std::string> loaded = report.loaded;
    std::sort(loaded.begin(), loaded.end());
    std::vector<std::string> expected = all;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(loaded, expected);
    EXPECT_TRUE(report.refused.empty());

    const std::vector<std::string>& order = host.registry.order;
    const auto place = [&order](std::string_view id) {
        return std::find(order.begin(), order.end(), id) - order.begin();
    };
    for (const std::string_view id : {"processing", "transcription", "taxonomy", "mediastorage", "directory", "application"}) {
        const container::Entry* entry = host.registry.find(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->state, LoadState::ready) << id << ": " << entry->problem;
        for (const Dependency& needed : entry->manifest.requires_) {
            EXPECT_LT(place(needed.id), place(id)) << needed.id << " before " << id;
        }
    }
    // The busy lamps need the telephone, which is not there.
    EXPECT_EQ(host.registry.find("blf")->state, LoadState::blocked);

    auto* access = service<storage::IStorageAccess>("storage.access");
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(service<core::ITemplateStore>("processing.templates"), access->templates());
    EXPECT_EQ(service<core::IAutomationStore>("processing.automations"), access->automations());
    EXPECT_EQ(service<core::IArtifactStore>("processing.artifacts"), access->artifacts());
    EXPECT_EQ(service<core::IUsageStore>("processing.usage"), access->usage());
    EXPECT_EQ(service<core::ITranscriptStore>("transcription.transcripts"), access->transcripts());
    EXPECT_EQ(service<core::IProviderStore>("transcription.providers"), access->providers());
    EXPECT_EQ(service<core::IJobStore>("transcription.jobs"), access->jobs());
    EXPECT_EQ(service<core::ITaxonomyStore>("taxonomy.store"), access->taxonomy());
    EXPECT_EQ(service<core::IRecordingStore>("mediastorage.recordings"), access->library());
    EXPECT_EQ(service<core::IContactStore>("directory.contacts"), access->contacts());
    auto* announcer = service<taxonomy::IDictionaryAnnouncer>("taxonomy.announcer");
    ASSERT_NE(announcer, nullptr);

    // Dictionary changes reach whoever listens on the bus.
    int heard = 0;
    const std::uint64_t listening = container::subscribe<taxonomy::events::DictionariesChanged>(
        host.bus, container::inlineExecutor(), [&heard](taxonomy::events::DictionariesChanged&) { ++heard; });
    announcer->announceChange();
    EXPECT_EQ(heard, 1);
    host.bus.unsubscribe(listening);

    // Every plug-in's tables and the shipped content are in the file once the store thread is through.
    ASSERT_TRUE(testing::drained(*access));
    EXPECT_EQ(access->status(), core::StoreStatus::ok);
    RawDatabase raw(file);
    for (const char* table : {"prompt_templates", "artifacts", "automations", "usage_ledger", "providers", "jobs",
                              "transcripts", "transcript_segments", "taxonomy_entries", "recordings", "contacts"}) {
        EXPECT_EQ(raw.number(std::string("SELECT COUNT(*) FROM sqlite_master WHERE name = '") + table + "';"), 1)
            << table;
    }
    EXPECT_GT(raw.number("SELECT COUNT(*) FROM taxonomy_entries;"), 0);
    EXPECT_GT(raw.number("SELECT COUNT(*) FROM prompt_templates;"), 0);
    core::Contact contact;
    contact.name = "Ada";
    contact.number = "100";
    EXPECT_EQ(service<core::IContactStore>("directory.contacts")->save(contact), core::StoreStatus::ok);

    // Leaving goes last started first, and the storage host lets go of the file last.
    loader.unload();
    EXPECT_EQ(service<storage::IStorageAccess>("storage.access"), nullptr);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM contacts;"), 1);
}

// Loaded from the plug-in directory after the recognisers it requires, the live prompter declares
// its sessions table in the storage host's file, where a row the shell writes takes the defaults.
TEST_F(LoadedPlugins, TheLivePrompterDeclaresItsSessionsTable) {
    const container::Loader::Report report = loadAndStart({"mediastorage", "transcription", "realtime"});
    EXPECT_TRUE(report.refused.empty());
    const container::Entry* entry = host.registry.find("realtime");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->state, LoadState::ready) << entry->problem;
    auto* access = service<storage::IStorageAccess>("storage.access");
    ASSERT_NE(access, nullptr);
    ASSERT_TRUE(testing::drained(*access));
    EXPECT_EQ(access->status(), core::StoreStatus::ok);

    RawDatabase raw(file);
    ASSERT_EQ(raw.run("INSERT INTO realtime_sessions (id) VALUES ('s-1');"), SQLITE_OK) << raw.error();
    EXPECT_EQ(raw.text("SELECT realtime_mode || ' ' || turn_policy || ' ' || backlog || ' ' || status || ' [' || "
                       "seance_id || template_code || currency || error || ']' FROM realtime_sessions;"),
              "subtitles provider coalesce running []");
    EXPECT_EQ(raw.number("SELECT started_at + ended_at + listened_ms + drops_ms + turns + asked + asr_cost_micros + "
                         "model_cost_micros FROM realtime_sessions;"),
              0);
    EXPECT_NE(raw.run("INSERT INTO realtime_sessions (id) VALUES ('s-1');"), SQLITE_OK);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                         "('realtime_sessions_by_seance', 'realtime_sessions_by_month');"),
              2);
    // Declared again on a file that has it, the table keeps its rows.
    access->declareCollections("realtime", 1, std::string(realtime::collectionsDdl));
    ASSERT_TRUE(testing::drained(*access));
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM realtime_sessions;"), 1);
}

TEST_F(LoadedPlugins, RefuseALibraryThatWasTamperedWith) {
    for (const std::string& id : kTablePlugins) {
        install(id);
    }
    // Another version's manifest beside this library, and a library that others may rewrite.
    Manifest claimed;
    std::string written;
    ASSERT_TRUE(container::readWholeFile(plugins / "taxonomy" / "manifest.json", written));
    ASSERT_EQ(container::parseManifest(written, claimed), container::ManifestProblem::none);
    claimed.version = container::Version{9, 9, 9};
    std::ofstream(plugins / "taxonomy" / "manifest.json", std::ios::trunc) << container::toJson(claimed);
    fs::permissions(plugins / "directory", fs::perms(0775));

    const container::Loader::Report report = loadInstalledAndStart();
    std::vector<std::pair<std::string, Loader::Refused>> refused;
    for (const Loader::Refusal& refusal : report.refused) {
        refused.emplace_back(refusal.id, refusal.why);
    }
    std::sort(refused.begin(), refused.end());
    EXPECT_EQ(refused, (std::vector<std::pair<std::string, Loader::Refused>>{
                           {"directory", Loader::Refused::unsafePlace},
                           {"taxonomy", Loader::Refused::notTheSamePlugin}}));
    EXPECT_NE(host.registry.find("taxonomy")->state, LoadState::ready);
    EXPECT_EQ(service<taxonomy::IDictionaryAnnouncer>("taxonomy.announcer"), nullptr);
    EXPECT_EQ(service<core::IContactStore>("directory.contacts"), nullptr);
    // The others still start; what only suggested the dictionaries does without them.
    EXPECT_NE(service<core::ITemplateStore>("processing.templates"), nullptr);
    EXPECT_NE(service<core::IRecordingStore>("mediastorage.recordings"), nullptr);
}

}  // namespace
}  // namespace tovalin::plugins
