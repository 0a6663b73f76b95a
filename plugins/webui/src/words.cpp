#include <algorithm>
#include <cctype>
#include <string>

#include "tovalin/plugins/webui/words.h"

namespace tovalin::plugins::webui {
namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return c == '_' ? '-' : static_cast<char>(std::tolower(c));
    });
    return out;
}

}  // namespace

const Words* wordsIn(std::string_view text, std::span<const Words> table) {
    text = text.substr(0, text.find(','));
    text = text.substr(0, text.find(';'));
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return nullptr;
    }
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    std::string candidate = lowered(text);
    for (;;) {
        for (const Words& words : table) {
            if (lowered(words.language) == candidate) {
                return &words;
            }
        }
        const std::size_t dash = candidate.rfind('-');
        if (dash == std::string::npos) {
            return nullptr;
        }
        candidate.resize(dash);
    }
}

const Words* wordsIn(std::string_view text) {
    return wordsIn(text, everyLanguage());
}

const Words& wordsFor(std::string_view text, const Words* fallback) {
    if (const Words* match = wordsIn(text)) {
        return *match;
    }
    return fallback != nullptr ? *fallback : kEnglish;
}

}  // namespace tovalin::plugins::webui
