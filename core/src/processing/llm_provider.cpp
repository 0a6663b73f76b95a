#include "tovalin/core/processing/llm_provider.h"

#include <array>
#include <limits>

#include "foundation/enum_fallback.h"
#include "foundation/enum_texts.h"

namespace tovalin::core {
namespace {

__extension__ typedef __int128 WideMicros;

constexpr std::array<std::string_view, 3> kRoleTexts{"system", "user", "assistant"};
constexpr std::array<std::string_view, 10> kStatusTexts{"ok",          "unauthorised", "rate-limited", "too-large",
                                                        "unreachable", "refused",      "unsupported",  "malformed",
                                                        "cancelled",   "failed"};

char partnerOf(char opening) {
    return opening == '{' ? '}' : ']';
}

// The value opened at `start`, through its partner, counting only that kind of bracket; npos when
// the stretch ends first.
std::size_t closingOf(std::string_view text, std::size_t start) {
    const char opening = text[start];
    const char closing = partnerOf(opening);
    int depth = 0;
    bool inString = false;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == opening) {
            ++depth;
        } else if (c == closing) {
            if (depth == 1) {
                return i;
            }
            --depth;
        }
    }
    return std::string_view::npos;
}

std::string balancedIn(std::string_view text) {
    // Every opening that never closes costs a scan to the end, so an answer of many unclosed brackets
    // would take time quadratic in its length; past this many bytes scanned the search gives up.
    const std::size_t budget = 64 * text.size() + 65536;
    std::size_t spent = 0;
    for (std::size_t start = text.find_first_of("{["); start != std::string_view::npos;
         start = text.find_first_of("{[", start + 1)) {
        const std::size_t end = closingOf(text, start);
        if (end != std::string_view::npos) {
            return std::string{text.substr(start, end - start + 1)};
        }
        spent += text.size() - start;
        if (spent > budget) {
            return {};
        }
    }
    return {};
}

// The first "```" at or after `from` that begins a line, blanks before it allowed; npos when none
// does. JSON strings hold no line breaks, so a line's start is outside any string: backquotes
// inside an item's text never open or close a fence.
std::size_t fenceFrom(std::string_view text, std::size_t from) {
    for (std::size_t line = from; line < text.size();) {
        if (line == 0 || text[line - 1] == '\n') {
            std::size_t at = line;
            while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
                ++at;
            }
            if (text.substr(at, 3) == "```") {
                return at;
            }
        }
        const std::size_t next = text.find('\n', line);
        if (next == std::string_view::npos) {
            break;
        }
        line = next + 1;
    }
    return std::string_view::npos;
}

}  // namespace

std::string_view toString(LlmRole role) {
    return enum_texts::textOr(role, kRoleTexts, 1);
}

std::optional<LlmRole> parseLlmRole(std::string_view text) {
    return enum_texts::valueOf<LlmRole>(text, kRoleTexts);
}

std::string_view toString(LlmStatus status) {
    return enum_texts::textOr(status, kStatusTexts, 9);
}

bool worthRetrying(LlmStatus status) {
    return status == LlmStatus::rateLimited || status == LlmStatus::unreachable || status == LlmStatus::failed;
}

std::size_t estimateTokens(std::string_view text) {
    return (text.size() + 2) / 3;
}

std::int32_t estimateTokens(const std::vector<LlmMessage>& messages) {
    std::size_t total = 8;
    for (const LlmMessage& message : messages) {
        total += estimateTokens(message.text) + 4;
    }
    constexpr auto most = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(total < most ? total : most);
}

std::int64_t costMicros(const LlmUsage& usage, std::int64_t inPrice, std::int64_t outPrice) {
    if (inPrice <= 0 && outPrice <= 0) {
        return 0;
    }
    // Wide enough that no configured price can overflow; the result is held to 64 bits.
    const WideMicros cost = (static_cast<WideMicros>(usage.promptTokens) * inPrice +
                             static_cast<WideMicros>(usage.answerTokens) * outPrice + 500000) /
                            1000000;
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    constexpr auto least = std::numeric_limits<std::int64_t>::min();
    return cost > most ? most : cost < least ? least : static_cast<std::int64_t>(cost);
}

std::string firstJsonValue(std::string_view text) {
    const std::size_t fence = fenceFrom(text, 0);
    if (fence != std::string_view::npos) {
        const std::size_t lineEnd = text.find('\n', fence + 3);
        if (lineEnd != std::string_view::npos) {
            const std::size_t from = lineEnd + 1;
            const std::size_t close = fenceFrom(text, from);
            const std::string_view block =
                close == std::string_view::npos ? text.substr(from) : text.substr(from, close - from);
            std::string found = balancedIn(block);
            if (!found.empty()) {
                return found;
            }
        }
    }
    return balancedIn(text);
}

std::vector<std::string> knownChatModels(std::string_view vendor) {
    if (vendor == "yandex") {
        return {"yandexgpt-5.1",       "yandexgpt-5-pro",     "aliceai-llm",
                "aliceai-llm-flash",   "deepseek-v4.1-flash", "qwen3.6-35b-a3b"};
    }
    return {};
}

}  // namespace tovalin::core
