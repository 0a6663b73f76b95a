#include "tovalin/core/settings/starter_content.h"

#include <array>
#include <map>
#include <mutex>
#include <utility>

#include "foundation/ascii_text.h"
#include "settings/shipped_documents.h"
#include "settings/taxonomy_reader.h"

namespace tovalin::core {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFallbackLanguage = "en";
constexpr std::size_t kMaxCodeLength = 64;

constexpr std::array<std::pair<TaxonomyKind, std::string_view>, 4> kKindTexts{{
    {TaxonomyKind::category, "category"},
    {TaxonomyKind::tag, "tag"},
    {TaxonomyKind::redFlag, "red_flag"},
    {TaxonomyKind::instruction, "instruction"},
}};

constexpr std::array<std::pair<Severity, std::string_view>, 3> kSeverityTexts{{
    {Severity::low, "low"},
    {Severity::medium, "medium"},
    {Severity::high, "high"},
}};

constexpr std::array<std::pair<TagSource, std::string_view>, 2> kTagSourceTexts{{
    {TagSource::llm, "llm"},
    {TagSource::manual, "manual"},
}};

template <typename Enum, std::size_t N>
std::optional<Enum> valueOf(const std::array<std::pair<Enum, std::string_view>, N>& texts, std::string_view text) {
    for (const auto& [value, name] : texts) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

template <typename Enum, std::size_t N>
std::string_view textOf(const std::array<std::pair<Enum, std::string_view>, N>& texts, Enum value,
                        std::string_view fallback) {
    for (const auto& [known, name] : texts) {
        if (known == value) {
            return name;
        }
    }
    return fallback;
}

bool isCodeCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

void dropTrailingDashes(std::string& code) {
    while (!code.empty() && code.back() == '-') {
        code.pop_back();
    }
}

std::string textMember(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) {
        return {};
    }
    return found->get<std::string>();
}

// Parsed documents stay in the map for the process, so references into it never dangle.
const Json& parsed(std::string_view key) {
    static std::mutex mutex;
    static std::map<std::string, Json, std::less<>> documents;
    const std::lock_guard lock(mutex);
    if (const auto found = documents.find(key); found != documents.end()) {
        return found->second;
    }
    Json document = Json::object();
    if (const std::string_view bytes = content::shippedBytes(key); !bytes.empty()) {
        Json candidate = Json::parse(bytes, nullptr, false);
        if (candidate.is_object()) {
            document = std::move(candidate);
        }
    }
    return documents.emplace(std::string(key), std::move(document)).first->second;
}

}  // namespace

std::optional<TaxonomyKind> parseTaxonomyKind(std::string_view text) {
    return valueOf(kKindTexts, text);
}

std::optional<Severity> parseSeverity(std::string_view text) {
    return valueOf(kSeverityTexts, text);
}

std::optional<TagSource> parseTagSource(std::string_view text) {
    return valueOf(kTagSourceTexts, text);
}

std::string_view toString(TaxonomyKind kind) {
    return textOf(kKindTexts, kind, "category");
}

std::string_view toString(Severity severity) {
    return textOf(kSeverityTexts, severity, "medium");
}

std::string_view toString(TagSource source) {
    return textOf(kTagSourceTexts, source, "llm");
}

bool validTaxonomyCode(std::string_view text) {
    if (text.empty() || text.size() > kMaxCodeLength || text.front() == '-' || text.back() == '-') {
        return false;
    }
    for (const char c : text) {
        if (!isCodeCharacter(c)) {
            return false;
        }
    }
    return true;
}

std::string suggestTaxonomyCode(std::string_view text) {
    std::string code;
    for (const char original : text) {
        const char c = ascii::lower(original);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            code.push_back(c);
        } else if (!code.empty() && code.back() != '-') {
            code.push_back('-');
        }
    }
    dropTrailingDashes(code);
    if (code.size() > kMaxCodeLength) {
        code.resize(kMaxCodeLength);
        dropTrailingDashes(code);
    }
    return code;
}

std::string joinCodes(const std::vector<std::string>& codes) {
    std::string joined;
    for (const std::string& code : codes) {
        if (!validTaxonomyCode(code)) {
            continue;
        }
        if (!joined.empty()) {
            joined.push_back(',');
        }
        joined += code;
    }
    return joined;
}

std::vector<std::string> splitCodes(std::string_view text) {
    std::vector<std::string> codes;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view piece = text.substr(start, end - start);
        if (validTaxonomyCode(piece)) {
            codes.emplace_back(piece);
        }
        start = end + 1;
    }
    return codes;
}

std::vector<TaxonomyEntry> taxonomyEntriesFrom(const Json& list) {
    std::vector<TaxonomyEntry> entries;
    if (!list.is_array()) {
        return entries;
    }
    for (const Json& element : list) {
        if (!element.is_object()) {
            continue;
        }
        const std::optional<TaxonomyKind> kind = parseTaxonomyKind(textMember(element, "kind"));
        std::string code = textMember(element, "code");
        if (!kind || !validTaxonomyCode(code)) {
            continue;
        }
        TaxonomyEntry entry;
        entry.kind = *kind;
        entry.code = std::move(code);
        entry.title = textMember(element, "title");
        entry.description = textMember(element, "description");
        entry.severity = parseSeverity(textMember(element, "severity"));
        entry.builtIn = true;
        // Ordinals count within a run of one kind, so each kind's entries keep their shipped order.
        if (!entries.empty() && entries.back().kind == entry.kind) {
            entry.ordinal = entries.back().ordinal + 1;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<TaxonomyEntry> starterTaxonomy(std::string_view language) {
    return taxonomyEntriesFrom(content::listOf(language, "taxonomy"));
}

std::optional<std::string> shippedLanguageOf(const TaxonomyEntry& entry, std::string_view first) {
    for (std::string& language : content::languages(first)) {
        for (const TaxonomyEntry& shipped : starterTaxonomy(language)) {
            if (shipped.kind == entry.kind && shipped.code == entry.code) {
                if (shipped.title == entry.title && shipped.description == entry.description) {
                    return std::move(language);
                }
                break;
            }
        }
    }
    return std::nullopt;
}

namespace content {

std::vector<std::string> languages(std::string_view first) {
    std::vector<std::string> found{std::string(first)};
    for (const ShippedDocument& document : shippedDocuments()) {
        if (!document.key.starts_with("countries") && document.key != first) {
            found.emplace_back(document.key);
        }
    }
    return found;
}

std::string_view shippedBytes(std::string_view key) {
    for (const ShippedDocument& document : shippedDocuments()) {
        if (document.key == key) {
            return document.bytes;
        }
    }
    return {};
}

const Json& shipped(std::string_view language) {
    const Json& document = parsed(language);
    if (!document.empty()) {
        return document;
    }
    return parsed(kFallbackLanguage);
}

const Json& listOf(std::string_view language, std::string_view listName) {
    static const Json empty = Json::array();
    const Json& document = shipped(language);
    const auto found = document.find(listName);
    if (found == document.end() || !found->is_array()) {
        return empty;
    }
    return *found;
}

}  // namespace content
}  // namespace tovalin::core
