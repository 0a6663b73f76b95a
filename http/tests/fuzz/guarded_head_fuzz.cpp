// A request's head as any local program may send it, read by the local API's gate before the HTTP
// library: where the head ends, the body waited for with it, and what is set aside to be handed
// back. What stays for the library ends where the head did, less what was taken, keeps the bytes
// after it, and holds no Range line and no header line the library would refuse for its length.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "server/head_reader.h"

namespace {

using namespace tovalin::http;

using tovalin::fuzzing::check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t end = headEnd(bytes);
    Pending pending;
    pending.append(bytes.data(), bytes.size());
    const SetAside aside = takeAside(pending);
    const std::string_view rest = pending.unread();
    if (end == std::string_view::npos) {
        check(aside.ranges.empty() && aside.headers.empty() && !aside.target && rest == bytes);
        return 0;
    }
    check(end <= bytes.size() && bytes.substr(end - 3, 3) == "\n\r\n");
    check(bodyToAwait(bytes.substr(0, end), 65536) <= 65536);

    const std::size_t left = headEnd(rest);
    check(left != std::string_view::npos && left <= end && rest.substr(left) == bytes.substr(end));
    const std::string_view head = rest.substr(0, left);
    const std::size_t requestLineEnd = head.find('\n') + 1;
    if (aside.target) {
        const std::string_view requestLine = head.substr(0, requestLineEnd);
        check(requestLine.find(" / ") != std::string_view::npos && requestLine.size() <= bytes.size());
    }
    for (std::size_t at = requestLineEnd; at < head.size();) {
        const std::size_t next = head.find('\n', at) + 1;
        const std::string_view line = head.substr(at, next - at);
        if (line == "\r\n") {
            break;
        }
        if (line.ends_with("\r\n")) {
            check(line.size() <= kLibraryLine);
            check(line.size() < 6 || !(line.substr(0, 6) == "Range:" || line.substr(0, 6) == "range:"));
        }
        at = next;
    }
    for (const auto& [name, value] : aside.headers) {
        check(!value.empty() && name.find('\n') == std::string::npos);
    }
    return 0;
}
