#include "server/byte_ranges.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "server/head_text.h"

namespace tovalin::http {

namespace {

std::optional<std::uint64_t> decimal(std::string_view digits) {
    // Nineteen digits always fit in 64 bits.
    if (digits.empty() || digits.size() > 19) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

struct Span {
    std::uint64_t first;
    std::uint64_t last;
};

}  // namespace

RangeChoice chooseRange(std::string_view header, std::uint64_t size, std::size_t most) {
    const RangeChoice whole;
    const std::size_t equals = header.find('=');
    if (equals == std::string_view::npos || !equalIgnoringAsciiCase(header.substr(0, equals), "bytes")) {
        return whole;
    }
    std::vector<Span> spans;
    std::size_t asked = 0;
    std::string_view rest = header.substr(equals + 1);
    for (;;) {
        const std::size_t comma = rest.find(',');
        const std::string_view element = withoutBlanks(rest.substr(0, comma));
        if (!element.empty()) {
            const std::size_t dash = element.find('-');
            if (++asked > most || dash == std::string_view::npos) {
                return whole;
            }
            const std::string_view from = element.substr(0, dash);
            const std::string_view to = element.substr(dash + 1);
            if (from.empty()) {
                // The last so many bytes.
                const auto count = decimal(to);
                if (!count) {
                    return whole;
                }
                if (*count > 0 && size > 0) {
                    spans.push_back({size - std::min(*count, size), size - 1});
                }
            } else {
                const auto first = decimal(from);
                const auto last = to.empty() ? std::optional<std::uint64_t>(UINT64_MAX) : decimal(to);
                if (!first || !last || *last < *first) {
                    return whole;
                }
                if (*first < size) {
                    spans.push_back({*first, std::min(*last, size - 1)});
                }
            }
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    if (asked == 0) {
        return whole;
    }
    if (spans.empty()) {
        return RangeChoice{RangeChoice::Kind::unsatisfiable, 0, 0};
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.first < b.first; });
    Span joined = spans.front();
    for (const Span& span : spans) {
        if (span.first > joined.last + 1) {
            return whole;
        }
        joined.last = std::max(joined.last, span.last);
    }
    return RangeChoice{RangeChoice::Kind::part, joined.first, joined.last - joined.first + 1};
}

}  // namespace tovalin::http
