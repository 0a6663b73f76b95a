#include "server/head_reader.h"

#include <httplib.h>

#include <algorithm>

#include "server/head_text.h"

namespace tovalin::http {

namespace {

// Calls back with each header line of a whole head: its name, its value and where the line lies.
// Lines not ending in "\r\n" are passed over, as the library passes over them.
template <typename Visit>
void eachHeader(std::string_view head, Visit visit) {
    std::size_t at = head.find('\n') + 1;
    while (at < head.size()) {
        const std::size_t end = head.find('\n', at) + 1;
        const std::string_view line = head.substr(at, end - at);
        if (line == "\r\n") {
            return;
        }
        const std::size_t colon = line.find(':');
        if (line.ends_with("\r\n") && colon != std::string_view::npos) {
            visit(line.substr(0, colon), withoutBlanks(line.substr(colon + 1, line.size() - colon - 3)), at,
                  end - at);
        }
        at = end;
    }
}

}  // namespace

std::size_t headEnd(std::string_view bytes) {
    const std::size_t requestLineEnd = bytes.find('\n');
    if (requestLineEnd == std::string_view::npos) {
        return std::string_view::npos;
    }
    const std::size_t blank = bytes.find("\n\r\n", requestLineEnd);
    return blank == std::string_view::npos ? std::string_view::npos : blank + 3;
}

std::size_t bodyToAwait(std::string_view head, std::size_t most) {
    const std::string_view method = head.substr(0, head.find(' '));
    if (method != "POST" && method != "PUT" && method != "DELETE") {
        return 0;
    }
    std::optional<std::size_t> length;
    bool elsewise = false;
    eachHeader(head, [&](std::string_view name, std::string_view value, std::size_t, std::size_t) {
        if (equalIgnoringAsciiCase(name, "Content-Length")) {
            const bool digits =
                !value.empty() && value.size() < 10 &&
                std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
            elsewise = elsewise || length.has_value() || !digits;
            length = digits ? std::stoul(std::string(value)) : 0;
        } else if (equalIgnoringAsciiCase(name, "Transfer-Encoding") ||
                   equalIgnoringAsciiCase(name, "Expect")) {
            elsewise = true;
        }
    });
    return !elsewise && length && *length <= most ? *length : 0;
}

SetAside takeAside(Pending& pending) {
    SetAside aside;
    const std::string_view bytes = pending.unread();
    const std::size_t end = headEnd(bytes);
    if (end == std::string_view::npos) {
        return aside;
    }
    const std::string_view head = bytes.substr(0, end);
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    for (std::size_t at = head.find('\n') + 1; at < head.size();) {
        const std::size_t next = head.find('\n', at) + 1;
        const std::string_view line = head.substr(at, next - at);
        if (line == "\r\n") {
            break;
        }
        const std::size_t colon = line.find(':');
        const bool range =
            colon != std::string_view::npos && equalIgnoringAsciiCase(line.substr(0, colon), "Range");
        // Lines not ending in "\r\n" are passed over by the library, whatever their length.
        if (line.ends_with("\r\n") && (range || line.size() > kLibraryLine)) {
            const std::string_view value =
                colon == std::string_view::npos
                    ? std::string_view()
                    : withoutBlanks(line.substr(colon + 1, line.size() - colon - 3));
            if (range) {
                aside.ranges.emplace_back(value);
            } else if (!value.empty()) {
                // As the library reads a value of its own size.
                aside.headers.emplace_back(line.substr(0, colon),
                                           httplib::detail::decode_url(std::string(value), false));
            }
            lines.emplace_back(at, next - at);
        }
        at = next;
    }
    const std::string_view requestLine = head.substr(0, head.find('\n') + 1);
    const std::size_t first = requestLine.find(' ');
    const std::size_t second = requestLine.find(' ', first + 1);
    if (requestLine.size() > kLibraryLine && requestLine.ends_with("\r\n") &&
        first != std::string_view::npos && first > 0 && second != std::string_view::npos &&
        second > first + 1 && requestLine.find(' ', second + 1) == std::string_view::npos) {
        const std::string_view target = requestLine.substr(first + 1, second - first - 1);
        // The library refuses a target of more than one query; so does the gate, by leaving it be.
        if (std::count(target.begin(), target.end(), '?') <= 1) {
            aside.target = std::string(target);
        }
    }
    // From the back, so that the places found stay where they were; the request line comes first.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        pending.erase(line->first, line->second);
    }
    if (aside.target) {
        pending.replace(first + 1, aside.target->size(), "/");
    }
    return aside;
}

}  // namespace tovalin::http
