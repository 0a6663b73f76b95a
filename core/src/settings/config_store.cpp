#include "tovalin/core/settings/config_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <map>
#include <system_error>

#include "settings/telephone_groups.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"

namespace tovalin::core {
namespace fs = std::filesystem;
namespace {

using config_json::Json;

constexpr std::int32_t kWrittenSchema = 2;
// In a section that keeps a newer version's number, the version of the form that wrote it: one
// this version wrote is read as its own.
constexpr std::string_view kWrittenBy = "writtenBy";
constexpr std::string_view kOlderOwner = "didazuro";
constexpr std::string_view kFileName = "settings.json";
constexpr std::string_view kLogComponent = "settings";

struct DepartedGroup {
    std::string_view name;
    std::string ConfigLayout::*owner;
};

// The groups other parts of the program keep in the document, with their default owners.
constexpr std::array<DepartedGroup, 11> kDepartedGroups{{
    {"appearance", &ConfigLayout::general},
    {"startup", &ConfigLayout::general},
    {"hotkeys", &ConfigLayout::general},
    {"updates", &ConfigLayout::general},
    {"buttons", &ConfigLayout::buttons},
    {"recording", &ConfigLayout::recording},
    {"transcription", &ConfigLayout::transcription},
    {"pipeline", &ConfigLayout::processing},
    {"webhooks", &ConfigLayout::integration},
    {"api", &ConfigLayout::integration},
    {"diagnostics", &ConfigLayout::diagnostics},
}};

// The owner the layout names for a group; nothing for a group no table knows.
std::optional<std::string> tableOwner(const ConfigLayout& layout, std::string_view group) {
    for (const auto& row : kGroups) {
        if (row.name == group) {
            return layout.*row.owner;
        }
    }
    for (const auto& row : kDepartedGroups) {
        if (row.name == group) {
            return layout.*row.owner;
        }
    }
    return std::nullopt;
}

bool isTelephoneGroup(std::string_view name) {
    return std::any_of(kGroups.begin(), kGroups.end(), [&](const auto& row) { return row.name == name; });
}

std::vector<std::string> sectionsOf(const ConfigLayout& layout) {
    const std::array<const std::string*, 8> members{&layout.general,   &layout.telephone,   &layout.buttons,
                                                    &layout.recording, &layout.transcription, &layout.processing,
                                                    &layout.integration, &layout.diagnostics};
    std::vector<std::string> names;
    for (const std::string* member : members) {
        if (!member->empty() && std::find(names.begin(), names.end(), *member) == names.end()) {
            names.push_back(*member);
        }
    }
    return names;
}

Json accountJson(const AccountConfig& account) {
    Json object = Json::object();
    object["authUser"] = account.authUser;
    object["autoAnswer"] = account.autoAnswer;
    object["autoAnswerAfterSeconds"] = account.autoAnswerAfterSeconds;
    object["consent"] = account.consent;
    object["displayName"] = account.displayName;
    object["domain"] = account.domain;
    object["dtmfTransport"] = std::string(toString(account.dtmfTransport));
    object["enabled"] = account.enabled;
    object["expirySeconds"] = account.expirySeconds;
    object["id"] = account.id;
    object["mediaEncryption"] = std::string(toString(account.mediaEncryption));
    object["outboundProxy"] = account.outboundProxy;
    object["port"] = account.port;
    object["registrar"] = account.registrar;
    object["transport"] = std::string(toString(account.transport));
    object["username"] = account.username;
    object["uuid"] = account.uuid;
    object["verifyCertificate"] = account.verifyCertificate;
    return object;
}

// Only JSON numbers count here; a flag where a number belongs is not a number of ours.
std::optional<std::int64_t> numberOf(const Json& object, std::string_view key) {
    const Json* member = config_json::memberOf(object, key);
    if (member == nullptr || !member->is_number()) {
        return std::nullopt;
    }
    return config_json::wholeNumberOf(object, key);
}

AccountConfig accountFrom(const Json& object, std::optional<DtmfTransport> callsDtmf) {
    using config_json::flagOf;
    using config_json::textOf;
    AccountConfig account;
    account.authUser = textOf(object, "authUser").value_or("");
    account.autoAnswer = flagOf(object, "autoAnswer").value_or(false);
    const std::int64_t delay = numberOf(object, "autoAnswerAfterSeconds").value_or(0);
    account.autoAnswerAfterSeconds = delay >= 0 && delay <= 20 ? delay : 0;
    account.consent = textOf(object, "consent").value_or("");
    account.displayName = textOf(object, "displayName").value_or("");
    account.domain = textOf(object, "domain").value_or("");
    const auto dtmf = parseDtmfTransport(textOf(object, "dtmfTransport").value_or(""));
    account.dtmfTransport = dtmf.value_or(callsDtmf.value_or(DtmfTransport::rfc2833));
    account.enabled = flagOf(object, "enabled").value_or(true);
    account.expirySeconds = numberOf(object, "expirySeconds").value_or(300);
    account.id = textOf(object, "id").value_or("");
    account.mediaEncryption =
        parseMediaEncryption(textOf(object, "mediaEncryption").value_or("")).value_or(MediaEncryption::offered);
    account.outboundProxy = textOf(object, "outboundProxy").value_or("");
    // A port no socket can have counts as missing rather than wrapping around.
    const std::int64_t port = numberOf(object, "port").value_or(5060);
    account.port = static_cast<std::uint16_t>(port >= 0 && port <= 65535 ? port : 5060);
    account.registrar = textOf(object, "registrar").value_or("");
    account.transport = parseTransport(textOf(object, "transport").value_or("")).value_or(SipTransport::udp);
    account.username = textOf(object, "username").value_or("");
    account.uuid = textOf(object, "uuid").value_or("");
    account.verifyCertificate = flagOf(object, "verifyCertificate").value_or(true);
    return account;
}

Json writeDocument(const StoredConfiguration& configuration) {
    Json accounts = Json::array();
    for (const AccountConfig& account : configuration.accounts) {
        accounts.push_back(accountJson(account));
    }
    Json settings = toJson(configuration.settings);
    for (const auto& [name, group] : configuration.owned) {
        Json value = config_json::parsed(group.text);
        // A text that is not JSON is kept as a string rather than lost.
        settings[name] = value.is_discarded() ? Json(group.text) : std::move(value);
    }
    Json document = Json::object();
    document["schemaVersion"] = kWrittenSchema;
    document["accounts"] = std::move(accounts);
    document["settings"] = std::move(settings);
    document["nextAccountNumber"] = configuration.nextAccountNumber;
    return document;
}

// Leniently, a document takes whatever of it reads: a newer version's groups as far as this one
// knows them, and no accounts where they are not a list of objects.
ConfigStoreStatus readDocument(const Json& value, const ConfigLayout& layout,
                               StoredConfiguration& configuration, bool lenient = false) {
    if (!value.is_object()) {
        return ConfigStoreStatus::malformed;
    }
    std::int32_t schema = config_json::int32Of(value, "schemaVersion").value_or(0);
    if (schema <= 0 && !lenient) {
        return ConfigStoreStatus::malformed;
    }
    if (schema > kWrittenSchema && !lenient) {
        return ConfigStoreStatus::unsupportedSchema;
    }
    schema = std::clamp(schema, 1, kWrittenSchema);
    const Json* accounts = config_json::memberOf(value, "accounts");
    if (accounts != nullptr && !accounts->is_array()) {
        if (!lenient) {
            return ConfigStoreStatus::malformed;
        }
        accounts = nullptr;
    }

    StoredConfiguration fresh;
    fresh.schemaVersion = static_cast<std::uint32_t>(schema);

    const Json* found = config_json::memberOf(value, "settings");
    const Json settings = found != nullptr && found->is_object() ? *found : Json::object();
    for (const auto& row : kGroups) {
        if (const Json* group = config_json::memberOf(settings, row.name)) {
            row.read(*group, fresh.settings);
        }
    }
    for (const auto& [name, group] : settings.items()) {
        if (isTelephoneGroup(name)) {
            continue;
        }
        fresh.owned[name] = OwnedSettings{tableOwner(layout, name).value_or(""), config_json::compact(group)};
    }

    fresh.nextAccountNumber = std::max(config_json::int32Of(value, "nextAccountNumber").value_or(1), 1);

    std::optional<DtmfTransport> callsDtmf;
    if (const Json* calls = config_json::memberOf(settings, "calls")) {
        callsDtmf = parseDtmfTransport(config_json::textOf(*calls, "dtmfTransport").value_or(""));
    }
    if (accounts != nullptr) {
        for (const Json& element : *accounts) {
            if (!element.is_object()) {
                if (lenient) {
                    continue;
                }
                return ConfigStoreStatus::malformed;
            }
            fresh.accounts.push_back(accountFrom(element, callsDtmf));
        }
    }
    configuration = std::move(fresh);
    return ConfigStoreStatus::ok;
}

// Plain reads: a stream over something that is not a file (a folder) throws where this fails.
bool readWhole(const fs::path& path, std::string& text) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    char buffer[16384];
    bool good = true;
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            good = false;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    return good;
}

// Two spellings of one file (a link, "..", a relative path) must still count as the same file.
bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    const fs::path first = fs::weakly_canonical(fs::absolute(a, error), error);
    const fs::path second = fs::weakly_canonical(fs::absolute(b, error), error);
    return !error && first == second;
}

void logKeptAside(const fs::path& file, const fs::path& aside, fs::path& keptAt) {
    keptAt = aside;
    const std::string from = asUtf8(file);
    const std::string to = asUtf8(aside);
    Logger::instance().log(LogLevel::warning, kLogComponent, "kept the settings this version could not read",
                           {{"file", from}, {"kept", to}});
}

void logNotKeptAside(const fs::path& file) {
    const std::string path = asUtf8(file);
    Logger::instance().log(LogLevel::error, kLogComponent,
                           "settings not saved: the file this version could not read cannot be kept aside",
                           {{"file", path}});
}

}  // namespace

std::string_view toString(ConfigStoreStatus status) {
    switch (status) {
        case ConfigStoreStatus::ok:
            return "ok";
        case ConfigStoreStatus::notFound:
            return "not-found";
        case ConfigStoreStatus::unreadable:
            return "unreadable";
        case ConfigStoreStatus::malformed:
            return "malformed";
        case ConfigStoreStatus::unsupportedSchema:
            return "unsupported-schema";
        case ConfigStoreStatus::notWritable:
            return "not-writable";
        case ConfigStoreStatus::noRoom:
            return "no-room";
    }
    return "unknown";
}

bool ConfigDocument::complete() const {
    return readSection && writeSection && dropSection && saveDocument;
}

fs::path defaultConfigDirectory() {
    return configDirectory();
}

fs::path defaultSettingsFile() {
    return configDirectory() / kFileName;
}

const ConfigLayout& defaultConfigLayout() {
    static const ConfigLayout layout{"application", "tovalin",    "blf",         "recording",
                                     "transcription", "processing", "integration", "diagnostics"};
    return layout;
}

ConfigStore::ConfigStore(fs::path directory) : directory_(std::move(directory)) {}

ConfigStore::ConfigStore(ConfigDocument document, ConfigLayout layout)
    : document_(std::move(document)), layout_(std::move(layout)) {}

bool ConfigStore::documentMode() const {
    return document_.complete();
}

fs::path ConfigStore::filePath() const {
    if (documentMode()) {
        return document_.documentPath;
    }
    // No directory means no file: a relative "settings.json" would land wherever the program runs.
    if (directory_.empty()) {
        return {};
    }
    return directory_ / kFileName;
}

ConfigStoreStatus ConfigStore::load(StoredConfiguration& configuration) const {
    keepAsideBeforeSave_ = false;
    const ConfigStoreStatus status = documentMode() ? loadDocument(configuration) : loadFile(configuration);
    noteLoad(status);
    lastLoad_ = status;
    return status;
}

ConfigStoreStatus ConfigStore::loadWhatReads(StoredConfiguration& configuration) const {
    const ConfigStoreStatus status = load(configuration);
    if (status == ConfigStoreStatus::ok || status == ConfigStoreStatus::notFound) {
        return status;
    }
    // One broken or newer section, or one member of the wrong kind, costs only itself.
    StoredConfiguration taken;
    ConfigStoreStatus lenient = ConfigStoreStatus::notFound;
    if (documentMode()) {
        const std::vector<std::string> owners =
            document_.listOwners ? document_.listOwners() : std::vector<std::string>{};
        lenient = readSectionsAs(document_.readSection, layout_, taken, owners, true);
    } else {
        std::string text;
        if (!filePath().empty() && readWhole(filePath(), text) && !config_json::nestsTooDeep(text)) {
            lenient = readDocument(config_json::parsed(text), layout_, taken, true);
        }
    }
    if (lenient == ConfigStoreStatus::ok) {
        configuration = std::move(taken);
    }
    return status;
}

void ConfigStore::noteLoad(ConfigStoreStatus status) const {
    keepAsideBeforeSave_ = status != ConfigStoreStatus::ok && status != ConfigStoreStatus::notFound;
    if (keepAsideBeforeSave_) {
        const std::string file = asUtf8(filePath());
        Logger::instance().log(LogLevel::warning, kLogComponent, "settings could not be read",
                               {{"file", file}, {"status", toString(status)}});
    }
}

ConfigStoreStatus ConfigStore::loadDocument(StoredConfiguration& configuration) const {
    const std::vector<std::string> owners = document_.listOwners ? document_.listOwners() : std::vector<std::string>{};
    const ConfigStoreStatus status = readSections(document_.readSection, layout_, configuration, owners);
    if (status != ConfigStoreStatus::notFound) {
        return status;
    }
    const ConfigStoreStatus older = read(document_.readSection(kOlderOwner), layout_, configuration);
    if (older == ConfigStoreStatus::ok) {
        // The adoption reports ok even when this save fails; the next save puts the sections in place.
        save(configuration);
    }
    return older;
}

ConfigStoreStatus ConfigStore::loadFile(StoredConfiguration& configuration) const {
    const fs::path path = filePath();
    if (path.empty()) {
        return ConfigStoreStatus::notFound;
    }
    std::error_code error;
    const auto status = fs::status(path, error);
    if (error || !fs::exists(status)) {
        return ConfigStoreStatus::notFound;
    }
    std::string text;
    if (!readWhole(path, text) || config_json::nestsTooDeep(text)) {
        return ConfigStoreStatus::unreadable;
    }
    return readDocument(config_json::parsed(text), layout_, configuration);
}

ConfigStoreStatus ConfigStore::save(const StoredConfiguration& configuration) const {
    return documentMode() ? saveDocument(configuration) : saveFile(configuration);
}

ConfigStoreStatus ConfigStore::saveDocument(const StoredConfiguration& configuration) const {
    const Sections sections = writeSections(configuration, layout_);
    // The container keeps no section without a name: the accounts would be lost without a word.
    if (std::any_of(sections.begin(), sections.end(), [](const auto& section) { return section.first.empty(); })) {
        return ConfigStoreStatus::notWritable;
    }
    if (keepAsideBeforeSave_) {
        // The container saves the document it could read as it is, so a section of a newer
        // version would be replaced; a copy of the whole file keeps it.
        const fs::path& file = document_.documentPath;
        std::error_code error;
        if (!file.empty() && fs::exists(file, error)) {
            const fs::path aside = keptAsideName(file);
            if (!fs::copy_file(file, aside, fs::copy_options::none, error) || error) {
                logNotKeptAside(file);
                return ConfigStoreStatus::notWritable;
            }
            logKeptAside(file, aside, keptAside_);
        }
        keepAsideBeforeSave_ = false;
    }
    for (const auto& [owner, text] : sections) {
        document_.writeSection(owner, text);
    }
    document_.dropSection(kOlderOwner);
    return document_.saveDocument();
}

ConfigStoreStatus ConfigStore::saveFile(const StoredConfiguration& configuration) const {
    const fs::path target = filePath();
    if (target.empty()) {
        return ConfigStoreStatus::notWritable;
    }
    // The whole-file form over the shared document would wipe every other owner's section.
    if (sameFile(target, defaultSettingsFile())) {
        const std::string path = asUtf8(target);
        Logger::instance().log(LogLevel::error, kLogComponent,
                               "settings not saved: the file is the shared settings document", {{"file", path}});
        return ConfigStoreStatus::notWritable;
    }
    if (!makePrivateDirectories(directory_)) {
        return ConfigStoreStatus::notWritable;
    }
    fs::path temporary = target;
    temporary += ".new";
    std::error_code ignored;
    // Owner-only from its first byte and on the disk before the rename: a kill or a power cut
    // leaves either the old file or the whole new one, and never a copy others may read.
    if (!writePrivateFile(temporary, write(configuration) + '\n')) {
        fs::remove(temporary, ignored);
        return ConfigStoreStatus::notWritable;
    }
    if (keepAsideBeforeSave_) {
        const fs::path aside = keptAsideName(target);
        if (std::rename(target.c_str(), aside.c_str()) != 0) {
            if (errno != ENOENT) {
                fs::remove(temporary, ignored);
                logNotKeptAside(target);
                return ConfigStoreStatus::notWritable;
            }
        } else {
            logKeptAside(target, aside, keptAside_);
        }
        keepAsideBeforeSave_ = false;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        fs::remove(temporary, ignored);
        return ConfigStoreStatus::notWritable;
    }
    syncDirectory(directory_);
    return ConfigStoreStatus::ok;
}

ConfigStoreStatus ConfigStore::read(std::string_view text, const ConfigLayout& layout,
                                    StoredConfiguration& configuration) {
    if (text.empty()) {
        return ConfigStoreStatus::notFound;
    }
    if (config_json::nestsTooDeep(text)) {
        return ConfigStoreStatus::unreadable;
    }
    return readDocument(config_json::parsed(text), layout, configuration);
}

std::string ConfigStore::write(const StoredConfiguration& configuration) {
    return config_json::indented(writeDocument(configuration));
}

ConfigStoreStatus ConfigStore::readSections(const SectionReader& reader, const ConfigLayout& layout,
                                            StoredConfiguration& configuration,
                                            const std::vector<std::string>& owners) {
    return readSectionsAs(reader, layout, configuration, owners, false);
}

ConfigStoreStatus ConfigStore::readSectionsAs(const SectionReader& reader, const ConfigLayout& layout,
                                              StoredConfiguration& configuration,
                                              const std::vector<std::string>& owners, bool lenient) {
    if (!reader) {
        return ConfigStoreStatus::notFound;
    }
    Json merged = Json::object();
    Json settings = Json::object();
    std::map<std::string, std::string, std::less<>> cameFrom;
    std::map<std::string, std::int32_t> versions;
    std::int32_t highest = 0;
    bool found = false;

    const std::vector<std::string> layoutOwners = sectionsOf(layout);
    for (const std::string& owner : layoutOwners) {
        const std::string text = reader(owner);
        if (text.empty()) {
            continue;
        }
        if (config_json::nestsTooDeep(text)) {
            if (lenient) {
                continue;
            }
            return ConfigStoreStatus::unreadable;
        }
        const Json section = config_json::parsed(text);
        std::int32_t schema =
            section.is_object() ? config_json::int32Of(section, "schemaVersion").value_or(0) : 0;
        if (schema <= 0) {
            if (lenient) {
                continue;
            }
            return ConfigStoreStatus::malformed;
        }
        if (schema > kWrittenSchema) {
            const std::int32_t writtenBy = config_json::int32Of(section, kWrittenBy).value_or(0);
            if (!lenient && (writtenBy < 1 || writtenBy > kWrittenSchema)) {
                return ConfigStoreStatus::unsupportedSchema;
            }
            versions[owner] = schema;
            schema = kWrittenSchema;
        }
        for (const std::string_view key : {"accounts", "nextAccountNumber"}) {
            if (const Json* member = config_json::memberOf(section, key)) {
                if (lenient && key == "accounts" && !member->is_array()) {
                    continue;
                }
                merged[std::string(key)] = *member;
            }
        }
        // A "settings" that is not an object brings no groups, and does not stop the read.
        if (const Json* groups = config_json::memberOf(section, "settings"); groups != nullptr && groups->is_object()) {
            for (const auto& [name, value] : groups->items()) {
                settings[name] = value;
                cameFrom[name] = owner;
            }
        }
        highest = std::max(highest, schema);
        found = true;
    }

    for (const std::string& owner : owners) {
        if (owner.empty() || owner == kOlderOwner ||
            std::find(layoutOwners.begin(), layoutOwners.end(), owner) != layoutOwners.end()) {
            continue;
        }
        const Json section = config_json::parsed(reader(owner));
        const Json* groups = config_json::memberOf(section, "settings");
        if (groups == nullptr || !groups->is_object()) {
            continue;
        }
        if (const std::int32_t schema = config_json::int32Of(section, "schemaVersion").value_or(0);
            schema > kWrittenSchema) {
            versions[owner] = schema;
        }
        for (const auto& [name, value] : groups->items()) {
            if (isTelephoneGroup(name)) {
                continue;
            }
            settings[name] = value;
            cameFrom[name] = owner;
        }
        found = true;
    }

    if (!found) {
        return ConfigStoreStatus::notFound;
    }
    merged["schemaVersion"] = highest > 0 ? highest : kWrittenSchema;
    merged["settings"] = std::move(settings);

    StoredConfiguration fresh;
    const ConfigStoreStatus status = readDocument(merged, layout, fresh, lenient);
    if (status != ConfigStoreStatus::ok) {
        return status;
    }
    for (auto& [name, group] : fresh.owned) {
        if (const auto from = cameFrom.find(name); from != cameFrom.end()) {
            group.owner = from->second;
        }
    }
    fresh.sectionVersions = std::move(versions);
    configuration = std::move(fresh);
    return ConfigStoreStatus::ok;
}

ConfigStore::Sections ConfigStore::writeSections(const StoredConfiguration& configuration,
                                                 const ConfigLayout& layout) {
    const Json whole = writeDocument(configuration);
    std::vector<std::pair<std::string, Json>> sections;
    const auto sectionFor = [&](const std::string& owner) -> Json& {
        for (auto& [name, section] : sections) {
            if (name == owner) {
                return section;
            }
        }
        Json fresh = Json::object();
        fresh["schemaVersion"] = kWrittenSchema;
        if (const auto kept = configuration.sectionVersions.find(owner);
            kept != configuration.sectionVersions.end() && kept->second > kWrittenSchema) {
            fresh["schemaVersion"] = kept->second;
            fresh[std::string(kWrittenBy)] = kWrittenSchema;
        }
        return sections.emplace_back(owner, std::move(fresh)).second;
    };
    for (const std::string& owner : sectionsOf(layout)) {
        sectionFor(owner);
    }

    // Without an owner of its own the telephone's part goes where the unnamed groups go.
    Json& telephone = sectionFor(layout.telephone.empty() ? layout.general : layout.telephone);
    telephone["accounts"] = whole["accounts"];
    telephone["nextAccountNumber"] = whole["nextAccountNumber"];

    for (const auto& [name, value] : whole["settings"].items()) {
        std::string owner;
        if (const auto group = configuration.owned.find(name);
            group != configuration.owned.end() && !group->second.owner.empty()) {
            owner = group->second.owner;
        } else {
            owner = tableOwner(layout, name).value_or("");
            if (owner.empty()) {
                owner = layout.general;
            }
        }
        sectionFor(owner)["settings"][name] = value;
    }

    Sections written;
    written.reserve(sections.size());
    for (const auto& [owner, section] : sections) {
        written.emplace_back(owner, config_json::indented(section));
    }
    return written;
}

std::vector<std::string> ConfigStore::groupsWithNoHome() {
    std::vector<std::string> homeless;
    const Json written = toJson(Settings{});
    for (const auto& [name, value] : written.items()) {
        if (!isTelephoneGroup(name)) {
            homeless.push_back(name);
        }
    }
    return homeless;
}

}  // namespace tovalin::core
