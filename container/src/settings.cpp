#include "tovalin/container/settings.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <limits>
#include <vector>

#include "json_text.h"
#include "tovalin/container/manifest.h"
#include "tovalin/container/whole_file.h"

namespace tovalin::container {
namespace {

using nlohmann::json;

constexpr std::string_view kContainerOwner = "@container";
constexpr std::int32_t kWrittenSchema = 3;
// Far above what any phone's settings hold; a larger file is not read, only kept aside.
constexpr std::uintmax_t kLargestDocument = std::uintmax_t{16} << 20;
constexpr std::size_t kNowhere = std::string_view::npos;

// Numbers are held to 32 bits, fractions cut toward zero; nothing else is a schema version.
std::optional<std::int32_t> schemaVersionOf(const json& value) {
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    if (value.is_number_unsigned()) {
        return static_cast<std::int32_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), highest));
    }
    if (value.is_number_integer()) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(value.get<std::int64_t>(), lowest, highest));
    }
    if (value.is_number_float()) {
        const double number = std::trunc(value.get<double>());
        return static_cast<std::int32_t>(std::clamp<double>(number, lowest, highest));
    }
    return std::nullopt;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// The new file's bytes reach the disk before the rename, so the rename can never put an
// empty or half-written file in place after a power cut.
bool writeFileDurably(const std::filesystem::path& path, std::string_view bytes) {
    // Owner-only from the first byte; the protection function still decides the final mode.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return false;
    }
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    // What the write said, and not the close, tells a full disk.
    const int error = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written) {
        errno = error;
    }
    return written && closed;
}

// Creates the missing folders of a path, each private to the owner.
bool makePrivateDirectories(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    for (auto at = directory; !at.empty() && !std::filesystem::exists(at, error); at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) {
            break;
        }
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return std::filesystem::is_directory(directory, error);
}

// The name a document that could not be read is kept under before a save replaces it.
std::filesystem::path keptAsideName(const std::filesystem::path& file) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    std::filesystem::path aside = file;
    aside += ".unreadable-" + std::to_string(seconds.count());
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = file;
        aside += ".unreadable-" + std::to_string(seconds.count()) + "-" + std::to_string(n);
    }
    return aside;
}

std::size_t skipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) {
        ++at;
    }
    return at;
}

// Just past the string that opens at `at`; nowhere when it never closes.
std::size_t endOfString(std::string_view text, std::size_t at) {
    for (std::size_t next = at + 1; next < text.size(); ++next) {
        if (text[next] == '\\') {
            ++next;
        } else if (text[next] == '"') {
            return next + 1;
        }
    }
    return kNowhere;
}

// Just past the value that starts at `at`, read for its extent only: strings and nesting are
// followed, nothing is checked; nowhere when it never ends.
std::size_t endOfValue(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return kNowhere;
    }
    if (text[at] == '"') {
        return endOfString(text, at);
    }
    if (text[at] == '{' || text[at] == '[') {
        std::size_t depth = 0;
        for (std::size_t next = at; next < text.size(); ++next) {
            const char c = text[next];
            if (c == '"') {
                next = endOfString(text, next);
                if (next == kNowhere) {
                    return kNowhere;
                }
                --next;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return next + 1;
            }
        }
        return kNowhere;
    }
    std::size_t end = at;
    while (end < text.size() && std::string_view(",}] \t\r\n").find(text[end]) == kNowhere) {
        ++end;
    }
    return end == at ? kNowhere : end;
}

// Walks the members of the object that opens at `at`, handing each name and value text over;
// stops where the text stops being an object's members.
template <typename Member>
void eachMember(std::string_view text, std::size_t at, Member member) {
    if (at >= text.size() || text[at] != '{') {
        return;
    }
    at = skipSpace(text, at + 1);
    while (at < text.size() && text[at] == '"') {
        const std::size_t nameEnd = endOfString(text, at);
        if (nameEnd == kNowhere) {
            return;
        }
        const json name = parseJson(text.substr(at, nameEnd - at));
        at = skipSpace(text, nameEnd);
        if (!name.is_string() || at >= text.size() || text[at] != ':') {
            return;
        }
        at = skipSpace(text, at + 1);
        // A value that never ends is still handed over, as far as it goes, and is the last.
        const std::size_t valueEnd = endOfValue(text, at);
        const std::string_view value = text.substr(at, valueEnd == kNowhere ? kNowhere : valueEnd - at);
        if (!member(name.get<std::string>(), value, at) || valueEnd == kNowhere) {
            return;
        }
        at = skipSpace(text, valueEnd);
        if (at >= text.size() || text[at] != ',') {
            return;
        }
        at = skipSpace(text, at + 1);
    }
}

// A value too large to be read whole is read member by member this many objects deep at most.
constexpr int kDeepestSalvage = 8;

json salvageObject(std::string_view text, int depth);

// A value that reads within the size of a whole document; a larger object by what of it reads; a
// discarded value otherwise.
json readWithin(std::string_view value, int depth) {
    if (value.size() <= kLargestDocument) {
        return parseWritableJson(value);
    }
    if (value.front() == '{' && depth < kDeepestSalvage) {
        return salvageObject(value, depth + 1);
    }
    return json(json::value_t::discarded);
}

// The members of an object that read, each as readWithin takes it; the rest are left out.
json salvageObject(std::string_view text, int depth) {
    json kept = json::object();
    eachMember(text, 0, [&kept, depth](const std::string& name, std::string_view value, std::size_t) {
        json read = value.empty() ? json(json::value_t::discarded) : readWithin(value, depth);
        if (!read.is_discarded()) {
            kept[name] = std::move(read);
        }
        return true;
    });
    return kept;
}

// The owners' sections of a document that does not read whole: each member of its "sections"
// object that reads, up to where the text breaks off; of a section too large to be read whole, what
// of it reads.
void salvageSections(std::string_view text, Settings::Sections& out) {
    eachMember(text, skipSpace(text, 0), [&](const std::string& name, std::string_view, std::size_t at) {
        if (name != "sections") {
            return true;
        }
        eachMember(text, at, [&out](const std::string& owner, std::string_view value, std::size_t) {
            const json section = value.empty() ? json(json::value_t::discarded) : readWithin(value, 0);
            if (!owner.empty() && !section.is_discarded()) {
                out.emplace_back(owner, prettyJson(section));
            }
            return true;
        });
        return false;
    });
}

// A file's bytes mapped for reading, for a file too large to be copied into memory; empty when it
// could not be mapped.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file) {
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            return;
        }
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
            void* bytes = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE,
                                 descriptor, 0);
            if (bytes != MAP_FAILED) {
                bytes_ = static_cast<const char*>(bytes);
                size_ = static_cast<std::size_t>(status.st_size);
            }
        }
        ::close(descriptor);
    }
    ~MappedFile() {
        if (bytes_ != nullptr) {
            ::munmap(const_cast<char*>(bytes_), size_);
        }
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view text() const { return {bytes_, size_}; }

private:
    const char* bytes_ = nullptr;
    std::size_t size_ = 0;
};

// A full disk or quota is no room; anything else leaves the file not writable.
SettingsStatus failureOf(int error) {
    return error == ENOSPC || error == EDQUOT ? SettingsStatus::noRoom : SettingsStatus::notWritable;
}

void syncDirectory(const std::filesystem::path& directory) {
    const int descriptor =
        ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

}  // namespace

std::string_view toString(SettingsStatus status) {
    switch (status) {
        case SettingsStatus::ok:
            return "ok";
        case SettingsStatus::notFound:
            return "not found";
        case SettingsStatus::unreadable:
            return "unreadable";
        case SettingsStatus::malformed:
            return "malformed";
        case SettingsStatus::unsupportedSchema:
            return "unsupported schema";
        case SettingsStatus::notWritable:
            return "not writable";
        case SettingsStatus::noRoom:
            return "no room";
    }
    return "unknown";
}

Protection noProtection() {
    return [](const std::filesystem::path&) { return true; };
}

Settings::Settings(std::filesystem::path file, Protection protect)
    : file_(std::move(file)), protect_(std::move(protect)) {}

void Settings::adoptOlderDocumentsAs(std::string owner) {
    std::lock_guard lock(mutex_);
    olderOwner_ = std::move(owner);
}

SettingsStatus Settings::readDocument(std::string_view text, const std::string& olderOwner, Sections& out) {
    const json document = parseWritableJson(text);
    if (!document.is_object()) {
        return SettingsStatus::malformed;
    }
    std::int32_t schema = 0;
    if (const auto found = document.find("schemaVersion"); found != document.end()) {
        const auto read = schemaVersionOf(*found);
        if (!read) {
            return SettingsStatus::malformed;
        }
        schema = *read;
    }
    if (schema < 1) {
        return SettingsStatus::malformed;
    }
    const auto sections = document.find("sections");
    if (sections == document.end()) {
        if (olderOwner.empty()) {
            return SettingsStatus::malformed;
        }
        out.emplace_back(olderOwner, std::string(text));
        return SettingsStatus::ok;
    }
    if (schema > kWrittenSchema) {
        return SettingsStatus::unsupportedSchema;
    }
    if (!sections->is_object()) {
        return SettingsStatus::malformed;
    }
    for (const auto& [owner, value] : sections->items()) {
        if (owner.empty()) {
            return SettingsStatus::malformed;
        }
        out.emplace_back(owner, prettyJson(value));
    }
    return SettingsStatus::ok;
}

SettingsStatus Settings::readInto(std::string_view text, Sections& out) const {
    std::lock_guard lock(mutex_);
    return readDocument(text, olderOwner_, out);
}

SettingsStatus Settings::load() {
    std::error_code error;
    const auto status = std::filesystem::status(file_, error);
    if (error || !std::filesystem::exists(status)) {
        return SettingsStatus::notFound;
    }
    std::string text;
    if (!readWholeFile(file_, text)) {
        return SettingsStatus::unreadable;
    }
    std::lock_guard lock(mutex_);
    Sections fresh;
    const SettingsStatus result = readDocument(text, olderOwner_, fresh);
    if (result == SettingsStatus::ok) {
        sections_ = std::move(fresh);
    }
    // What the user had must not be overwritten by the next save just because we could not read it.
    unreadableOnDisk_ = result != SettingsStatus::ok;
    return result;
}

SettingsStatus Settings::loadWhatReads() {
    keptAside_.clear();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    SettingsStatus result = SettingsStatus::unreadable;
    std::string text;
    if (error || size <= kLargestDocument) {
        result = load();
        if (result == SettingsStatus::ok || result == SettingsStatus::notFound ||
            (result != SettingsStatus::malformed && result != SettingsStatus::unsupportedSchema) ||
            !readWholeFile(file_, text)) {
            return result;
        }
    }
    Sections salvaged;
    if (text.empty()) {
        // Too large to be read into memory: read where it lies.
        const MappedFile mapped(file_);
        salvageSections(mapped.text(), salvaged);
    } else {
        salvageSections(text, salvaged);
    }
    const std::filesystem::path aside = keptAsideName(file_);
    {
        std::lock_guard lock(mutex_);
        sections_ = std::move(salvaged);
        if (!std::filesystem::copy_file(file_, aside, std::filesystem::copy_options::none, error) || error) {
            // Not copied: the file stays as it was until a save can set it aside.
            unreadableOnDisk_ = true;
            return result;
        }
        ::chmod(aside.c_str(), 0600);
        keptAside_ = aside;
        unreadableOnDisk_ = false;
    }
    // The copy is the file as it was; what reads takes its place at once, so that the next start
    // reads it whole and keeps no second copy.
    (void)save();
    return result;
}

std::filesystem::path Settings::keptAside() const {
    std::lock_guard lock(mutex_);
    return keptAside_;
}

SettingsStatus Settings::save() const {
    std::lock_guard saving(saving_);
    const std::filesystem::path parent = file_.parent_path();
    if (!parent.empty() && !makePrivateDirectories(parent)) {
        return failureOf(errno);
    }

    json document = json::object();
    document["schemaVersion"] = kWrittenSchema;
    json& sections = document["sections"] = json::object();
    {
        std::lock_guard lock(mutex_);
        for (const auto& [owner, text] : sections_) {
            json value = parseWritableJson(text);
            // A text that is not JSON is kept as a string rather than lost.
            sections[owner] = value.is_discarded() ? json(text) : std::move(value);
        }
    }

    std::filesystem::path temporary = file_;
    temporary += ".new";
    std::error_code ignored;
    if (!writeFileDurably(temporary, prettyJson(document) + "\n")) {
        const int error = errno;
        std::filesystem::remove(temporary, ignored);
        return failureOf(error);
    }
    if (!protect_ || !protect_(temporary)) {
        std::filesystem::remove(temporary, ignored);
        return SettingsStatus::notWritable;
    }
    {
        std::lock_guard lock(mutex_);
        if (unreadableOnDisk_) {
            const std::filesystem::path aside = keptAsideName(file_);
            if (::rename(file_.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
                const int error = errno;
                std::filesystem::remove(temporary, ignored);
                return failureOf(error);
            }
            unreadableOnDisk_ = false;
        }
    }
    if (::rename(temporary.c_str(), file_.c_str()) != 0) {
        const int error = errno;
        std::filesystem::remove(temporary, ignored);
        return failureOf(error);
    }
    syncDirectory(parent);
    return SettingsStatus::ok;
}

std::string Settings::section(std::string_view owner) const {
    std::lock_guard lock(mutex_);
    for (const auto& [name, text] : sections_) {
        if (name == owner) {
            return text;
        }
    }
    return {};
}

void Settings::setSection(std::string_view owner, std::string text) {
    if (owner.empty()) {
        return;
    }
    std::lock_guard lock(mutex_);
    for (auto& [name, held] : sections_) {
        if (name == owner) {
            held = std::move(text);
            return;
        }
    }
    sections_.emplace_back(std::string(owner), std::move(text));
}

void Settings::removeSection(std::string_view owner) {
    std::lock_guard lock(mutex_);
    std::erase_if(sections_, [&](const auto& section) { return section.first == owner; });
}

std::vector<std::string> Settings::owners() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const auto& section : sections_) {
        names.push_back(section.first);
    }
    return names;
}

std::vector<std::string> Settings::disabledPlugins() const {
    const json own = parseJson(section(kContainerOwner));
    if (!own.is_object()) {
        return {};
    }
    const auto disabled = own.find("disabled");
    if (disabled == own.end() || !disabled->is_array()) {
        return {};
    }
    std::vector<std::string> ids;
    for (const json& element : *disabled) {
        if (element.is_string() && isValidPluginId(element.get_ref<const std::string&>())) {
            ids.push_back(element.get<std::string>());
        }
    }
    return ids;
}

void Settings::setDisabledPlugins(const std::vector<std::string>& ids) {
    json list = json::array();
    for (const std::string& id : ids) {
        if (isValidPluginId(id)) {
            list.push_back(id);
        }
    }
    setSection(kContainerOwner, prettyJson(json{{"disabled", std::move(list)}}));
}

}  // namespace tovalin::container
