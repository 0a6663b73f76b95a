#pragma once

#include <cstddef>
#include <string_view>

namespace tovalin::core {

// Walks a template body: `text` gets each stretch of plain text and `name` each placeholder's name
// with the blanks and tabs around it removed, in order. Placeholders do not nest and there is no
// escape; a "{{" that is never closed is plain text to the end.
template <typename OnText, typename OnName>
void scanPlaceholders(std::string_view body, OnText&& text, OnName&& name) {
    std::size_t from = 0;
    while (from < body.size()) {
        const auto open = body.find("{{", from);
        if (open == std::string_view::npos) {
            break;
        }
        const auto close = body.find("}}", open + 2);
        if (close == std::string_view::npos) {
            break;
        }
        if (open > from) {
            text(body.substr(from, open - from));
        }
        std::string_view inside = body.substr(open + 2, close - open - 2);
        const auto first = inside.find_first_not_of(" \t");
        inside = first == std::string_view::npos
                     ? std::string_view{}
                     : inside.substr(first, inside.find_last_not_of(" \t") - first + 1);
        name(inside);
        from = close + 2;
    }
    if (from < body.size()) {
        text(body.substr(from));
    }
}

}  // namespace tovalin::core
