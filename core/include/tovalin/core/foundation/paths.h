#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tovalin::core {

// The four per-user directories. None of these creates anything.
std::filesystem::path configDirectory();      // settings
std::filesystem::path dataDirectory();        // database and recordings
std::filesystem::path stateDirectory();       // logs, crash reports, private state
std::filesystem::path cacheDirectory();       // material that can be fetched again
std::filesystem::path recordingsDirectory();  // the default recordings folder

// Sets the permission bits to exactly 0600; false on any error.
bool restrictToOwner(const std::filesystem::path& path);
// Creates the directory and its parents; every directory made here gets mode 0700.
// True when the directory exists afterwards.
bool makePrivateDirectories(const std::filesystem::path& directory);
// Writes the bytes as the whole file, readable by the owner alone from its first byte on, and
// flushes them to the disk before returning; false on any error.
bool writePrivateFile(const std::filesystem::path& path, std::string_view bytes);
// Writes every byte to the open file, through interruptions; false when it takes fewer.
bool writeAll(int descriptor, std::string_view bytes);
// Flushes the folder's entries to the disk, so a rename in it survives a power cut.
void syncDirectory(const std::filesystem::path& directory);
// Where a file this program could not read is kept aside: "<file>.unreadable-<seconds since the
// epoch>", numbered on ("-2", "-3" ...) past names already taken.
std::filesystem::path keptAsideName(const std::filesystem::path& file);

std::string forNarrowFileApi(const std::filesystem::path& path);
std::string asUtf8(const std::filesystem::path& path);
std::filesystem::path fromUtf8(std::string_view text);
// The path for people to read, with the home directory written as "~".
std::string readablePath(const std::filesystem::path& path);

struct ChosenLocations {
    std::filesystem::path profile;
    std::filesystem::path recordings;
};

// Reads {"profile": text, "recordings": text}; anything else leaves a field empty.
ChosenLocations locationsIn(std::string_view json);

}  // namespace tovalin::core
