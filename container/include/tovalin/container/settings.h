#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovalin::container {

enum class SettingsStatus : std::int32_t {
    ok = 0,
    notFound = 1,
    unreadable = 2,
    malformed = 3,
    unsupportedSchema = 4,
    notWritable = 5,
    noRoom = 6,  // the disk or the quota is full
};

std::string_view toString(SettingsStatus status);

// Applied to a freshly written settings file before it takes the old one's place; false stops
// the save.
using Protection = std::function<bool(const std::filesystem::path&)>;

// A protection that does nothing and agrees.
Protection noProtection();

// The one settings file that every owner of settings shares, one section per owner, held as
// JSON texts. Any thread may use it; saving replaces the file as a whole, so the file always
// holds either the previous document or the complete new one.
class Settings {
public:
    using Sections = std::vector<std::pair<std::string, std::string>>;

    // Nothing is read yet.
    Settings(std::filesystem::path file, Protection protect);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // A document of the form written before owners had sections is then taken up whole as
    // this owner's section.
    void adoptOlderDocumentsAs(std::string owner);

    // Replaces the sections only when the file is a document; otherwise they stay as they were.
    SettingsStatus load();
    // As load; but a file that cannot be read whole (it does not parse, a newer build wrote it, it
    // is larger than any settings file) gives every section that still reads, and a copy of the
    // file as it was is kept aside at once, under the name keptAside() then gives. The status is
    // load's.
    SettingsStatus loadWhatReads();
    // Where the last loadWhatReads kept the file it could not read whole; empty when it kept none.
    std::filesystem::path keptAside() const;
    // Appends the sections of a document text to out.
    SettingsStatus readInto(std::string_view text, Sections& out) const;
    // Writes a temporary neighbour, protects it and renames it over the file. A file that the
    // last load could not read is first kept aside as "<file>.unreadable-<seconds>". A full disk
    // is noRoom, any other failure notWritable; the file stays as it was either way.
    SettingsStatus save() const;

    // The empty text when the owner has no section.
    std::string section(std::string_view owner) const;
    // A new owner goes to the end; an empty owner name is ignored.
    void setSection(std::string_view owner, std::string text);
    void removeSection(std::string_view owner);
    // In section order.
    std::vector<std::string> owners() const;

    // The valid plug-in ids listed as disabled in the container's own section.
    std::vector<std::string> disabledPlugins() const;
    // Makes the container's section hold exactly these ids (invalid ones dropped); not saved.
    void setDisabledPlugins(const std::vector<std::string>& ids);

    const std::filesystem::path& file() const { return file_; }

private:
    static SettingsStatus readDocument(std::string_view text, const std::string& olderOwner, Sections& out);

    const std::filesystem::path file_;
    const Protection protect_;
    mutable std::mutex mutex_;
    std::string olderOwner_;
    Sections sections_;
    mutable bool unreadableOnDisk_ = false;
    std::filesystem::path keptAside_;
    // Two saves would share one temporary file; they take turns.
    mutable std::mutex saving_;
};

}  // namespace tovalin::container
