#include "tovalin/core/speech/provider_params.h"

#include <nlohmann/json.hpp>

namespace tovalin::core {
namespace {

using Json = nlohmann::ordered_json;

// Never throws: a text that does not parse reads as discarded.
Json parsed(std::string_view text) {
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace

std::string_view toString(ProviderKind kind) {
    return kind == ProviderKind::llm ? "llm" : "asr";
}

std::optional<ProviderKind> parseProviderKind(std::string_view text) {
    if (text == "asr") {
        return ProviderKind::asr;
    }
    if (text == "llm") {
        return ProviderKind::llm;
    }
    return std::nullopt;
}

std::string encodeParams(const std::vector<std::pair<std::string, std::string>>& params) {
    if (params.empty()) {
        return {};
    }
    Json object = Json::object();
    for (const auto& [name, value] : params) {
        // An ordered object keeps a name at its first place when a later pair replaces its value.
        object[name] = value;
    }
    // Bytes that are not UTF-8 are replaced rather than thrown on; the rest of the text is kept.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<std::pair<std::string, std::string>> decodeParams(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> params;
    if (text.empty()) {
        return params;
    }
    const Json document = parsed(text);
    if (!document.is_object()) {
        return params;
    }
    for (const auto& [name, value] : document.items()) {
        if (!value.is_string()) {
            return {};
        }
        params.emplace_back(name, value.get<std::string>());
    }
    return params;
}

std::string encodeNames(const std::vector<std::string>& names) {
    if (names.empty()) {
        return {};
    }
    Json array = Json::array();
    for (const std::string& name : names) {
        array.push_back(name);
    }
    return array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<std::string> decodeNames(std::string_view text) {
    std::vector<std::string> names;
    if (text.empty()) {
        return names;
    }
    const Json document = parsed(text);
    if (!document.is_array()) {
        return names;
    }
    for (const Json& element : document) {
        if (!element.is_string()) {
            return {};
        }
        names.push_back(element.get<std::string>());
    }
    return names;
}

}  // namespace tovalin::core
