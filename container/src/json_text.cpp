#include "json_text.h"

namespace tovalin::container {
namespace {

// Far beyond anything a person writes, and far below what a thread's stack holds.
constexpr int kDeepestNesting = 512;

bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestNesting) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

nlohmann::json parseJson(std::string_view text) {
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false, false);
}

nlohmann::json parseWritableJson(std::string_view text) {
    if (nestsTooDeep(text)) {
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return parseJson(text);
}

std::string prettyJson(const nlohmann::json& value) {
    return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tovalin::container
