#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "kit.h"
#include "temporary_folder.h"
#include "tovalin/container/host.h"
#include "tovalin/container/loader.h"

namespace tovalin::container::testing {

// What the plug-ins noted, as "<id> <what>".
class RecordingJournal : public IJournal {
public:
    void note(std::string_view who, std::string_view what) override {
        std::lock_guard lock(mutex_);
        notes_.push_back(std::string(who) + " " + std::string(what));
    }

    std::vector<std::string> notes() const {
        std::lock_guard lock(mutex_);
        return notes_;
    }

    // Only the notes that end in the given word, as "initialize" or "leaving".
    std::vector<std::string> whoDid(std::string_view what) const {
        std::vector<std::string> who;
        for (const std::string& note : notes()) {
            if (note.size() > what.size() && note.ends_with(" " + std::string(what))) {
                who.push_back(note.substr(0, note.size() - what.size() - 1));
            }
        }
        return who;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> notes_;
};

// A temporary plug-in directory with a host and a loader over it. The journal is offered to the
// plug-ins before anything is loaded; members are declared so that the loader goes first.
class PluginFolder : public TemporaryFolder {
protected:
    void SetUp() override {
        TemporaryFolder::SetUp();
        plugins = folder / "plugins";
        std::filesystem::create_directory(plugins);
        std::filesystem::permissions(plugins, std::filesystem::perms(0755));
        ASSERT_TRUE(host.services.record({"test.journal", {1, 0, 0}, "test"}, typeid(IJournal),
                                         static_cast<IJournal*>(&journal)));
    }

    void TearDown() override {
        loader.unload();
        TemporaryFolder::TearDown();
    }

    // The plug-in's directory, named after id, with its manifest and a copy of the library.
    std::filesystem::path install(const std::string& id, const std::string& library,
                                  const std::string& manifestText) {
        const std::filesystem::path directory = plugins / id;
        std::filesystem::create_directories(directory);
        std::filesystem::permissions(directory, std::filesystem::perms(0755));
        writeFile(directory / "manifest.json", manifestText);
        if (!library.empty()) {
            std::filesystem::copy_file(library, directory / libraryFileName(id),
                                       std::filesystem::copy_options::overwrite_existing);
            std::filesystem::permissions(directory / libraryFileName(id), std::filesystem::perms(0755));
        }
        return directory;
    }

    // A kit plug-in with the manifest its library carries, or with requires changed.
    std::filesystem::path installKit(const std::string& id, const std::string& library,
                                     std::vector<std::string> needs = {}) {
        return install(id, library, toJson(kitManifest(id, std::move(needs))));
    }

    static Manifest kitManifest(const std::string& id, std::vector<std::string> needs = {}) {
        Manifest manifest;
        manifest.id = id;
        manifest.version = Version{1, 0, 0};
        for (auto& needed : needs) {
            manifest.requires_.push_back({std::move(needed), {}});
        }
        return manifest;
    }

    LoadState stateOf(std::string_view id) const { return host.registry.find(id)->state; }

    // Whether the process still has the library at that path open.
    static bool isLoaded(const std::filesystem::path& path) {
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle == nullptr) {
            return false;
        }
        ::dlclose(handle);
        return true;
    }

    LogFunction log() {
        return [this](Severity severity, std::string_view component, std::string_view message) {
            logged.push_back(std::string(toString(severity)) + " " + std::string(component) + " | " +
                             std::string(message));
        };
    }

    std::filesystem::path plugins;
    RecordingJournal journal;
    std::vector<std::string> logged;
    Host host{log()};
    Loader loader{log()};
};

}  // namespace tovalin::container::testing
