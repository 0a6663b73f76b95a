#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/core/settings/stored_configuration.h"

namespace tovalin::core {

enum class ConfigStoreStatus : std::int32_t {
    ok = 0,
    notFound = 1,
    unreadable = 2,
    malformed = 3,
    unsupportedSchema = 4,
    notWritable = 5,
    noRoom = 6,  // the disk or the quota is full
};

std::string_view toString(ConfigStoreStatus status);

// The owner, a plug-in id, whose section of the shared document keeps each settings group.
struct ConfigLayout {
    std::string general;
    std::string telephone;
    std::string buttons;
    std::string recording;
    std::string transcription;
    std::string processing;
    std::string integration;
    std::string diagnostics;
};

// The way to the shared settings document; the core does not link the container that keeps it.
struct ConfigDocument {
    std::function<std::string(std::string_view owner)> readSection;
    std::function<std::vector<std::string>()> listOwners;  // may be unset
    std::function<void(std::string_view owner, std::string text)> writeSection;
    std::function<void(std::string_view owner)> dropSection;
    // ok, or why the document was not written (noRoom for a full disk).
    std::function<ConfigStoreStatus()> saveDocument;
    std::filesystem::path documentPath;

    // listOwners may be missing; everything else is needed to read and write sections.
    bool complete() const;
};

std::filesystem::path defaultConfigDirectory();
// The shared settings document.
std::filesystem::path defaultSettingsFile();
const ConfigLayout& defaultConfigLayout();

// Reads the phone's configuration from disk and writes it back, either as a stand-alone
// "settings.json" (file mode) or as owners' sections of the shared document (document mode).
// Takes no lock; one thread at a time.
class ConfigStore {
public:
    using SectionReader = std::function<std::string(std::string_view owner)>;
    using Sections = std::vector<std::pair<std::string, std::string>>;

    explicit ConfigStore(std::filesystem::path directory);
    // Document mode when the document is complete; otherwise a store without a file.
    ConfigStore(ConfigDocument document, ConfigLayout layout);

    // Empty when the store stands for no file.
    std::filesystem::path filePath() const;
    // On anything but ok the configuration is left exactly as it was.
    ConfigStoreStatus load(StoredConfiguration& configuration) const;
    // As load, but where the stored text does not read whole (a section broken or of a newer
    // version, a member of the wrong kind) the configuration takes every part that still reads;
    // the status is load's, and the next save keeps the old text aside first.
    ConfigStoreStatus loadWhatReads(StoredConfiguration& configuration) const;
    // The status of the last load.
    ConfigStoreStatus lastLoad() const { return lastLoad_; }
    // Where the last save kept the text this version could not read; empty when none was kept.
    std::filesystem::path keptAside() const { return keptAside_; }
    // The text the last load could not read whole is already kept elsewhere: no save copies it again.
    void keptElsewhere() const { keepAsideBeforeSave_ = false; }
    ConfigStoreStatus save(const StoredConfiguration& configuration) const;

    // The whole-file form.
    static ConfigStoreStatus read(std::string_view text, const ConfigLayout& layout,
                                  StoredConfiguration& configuration);
    static std::string write(const StoredConfiguration& configuration);
    static ConfigStoreStatus readSections(const SectionReader& reader, const ConfigLayout& layout,
                                          StoredConfiguration& configuration,
                                          const std::vector<std::string>& owners);
    static Sections writeSections(const StoredConfiguration& configuration, const ConfigLayout& layout);
    // Groups of the telephone's settings that no reader and no owner's section would take.
    static std::vector<std::string> groupsWithNoHome();

private:
    bool documentMode() const;
    ConfigStoreStatus loadDocument(StoredConfiguration& configuration) const;
    ConfigStoreStatus loadFile(StoredConfiguration& configuration) const;
    ConfigStoreStatus saveDocument(const StoredConfiguration& configuration) const;
    ConfigStoreStatus saveFile(const StoredConfiguration& configuration) const;
    // Remembers a document that exists but could not be taken, so the next save keeps it aside.
    void noteLoad(ConfigStoreStatus status) const;
    static ConfigStoreStatus readSectionsAs(const SectionReader& reader, const ConfigLayout& layout,
                                            StoredConfiguration& configuration,
                                            const std::vector<std::string>& owners, bool lenient);

    std::filesystem::path directory_;
    ConfigDocument document_;
    ConfigLayout layout_;
    // What the user had must not be overwritten just because this version could not read it.
    mutable bool keepAsideBeforeSave_ = false;
    mutable ConfigStoreStatus lastLoad_ = ConfigStoreStatus::notFound;
    mutable std::filesystem::path keptAside_;
};

}  // namespace tovalin::core
