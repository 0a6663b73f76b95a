#include "tovalin/container/version.h"

#include <charconv>

#include "text_pieces.h"

namespace tovalin::container {
namespace {

std::optional<std::int32_t> numberOf(std::string_view digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool VersionRange::allows(Version version) const {
    if (lower && version < *lower) {
        return false;
    }
    if (upper && !(version < *upper)) {
        return false;
    }
    return true;
}

std::optional<Version> parseVersion(std::string_view text) {
    const auto pieces = split(withoutBlanks(text), '.');
    if (pieces.size() > 3) {
        return std::nullopt;
    }
    std::int32_t numbers[3] = {0, 0, 0};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto number = numberOf(pieces[i]);
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    return Version{numbers[0], numbers[1], numbers[2]};
}

std::string toString(Version version) {
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.patch);
}

std::optional<VersionRange> parseVersionRange(std::string_view text) {
    VersionRange range;
    for (const std::string_view piece : split(text, ' ')) {
        const std::string_view token = withoutBlanks(piece);
        if (token.empty()) {
            continue;
        }
        if (token.starts_with(">=")) {
            const auto bound = parseVersion(token.substr(2));
            if (range.lower || !bound) {
                return std::nullopt;
            }
            range.lower = bound;
        } else if (token.starts_with("<")) {
            const auto bound = parseVersion(token.substr(1));
            if (range.upper || !bound) {
                return std::nullopt;
            }
            range.upper = bound;
        } else {
            return std::nullopt;
        }
    }
    if (range.lower && range.upper && !(*range.lower < *range.upper)) {
        return std::nullopt;
    }
    return range;
}

std::string toString(const VersionRange& range) {
    std::string text;
    if (range.lower) {
        text = ">=" + toString(*range.lower);
    }
    if (range.upper) {
        if (!text.empty()) {
            text += ' ';
        }
        text += "<" + toString(*range.upper);
    }
    return text;
}

}  // namespace tovalin::container
