#include "signalling/sip_texts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "tovalin/core/foundation/redaction.h"

namespace tovalin::sip {

namespace {

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t index = 0; index < a.size(); ++index) {
        if (asciiLower(a[index]) != asciiLower(b[index])) {
            return false;
        }
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view firstLine(std::string_view message) {
    const auto end = message.find_first_of("\r\n");
    return end == std::string_view::npos ? message : message.substr(0, end);
}

// The value of the first header with one of the two names, in the header block only.
std::string headerValue(std::string_view message, std::string_view name, std::string_view compact) {
    std::size_t position = message.find('\n');
    while (position != std::string_view::npos && position + 1 < message.size()) {
        const std::size_t start = position + 1;
        std::size_t end = message.find('\n', start);
        const std::string_view line =
            message.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (line.empty() || line == "\r") {
            break;
        }
        const auto colon = line.find(':');
        if (colon != std::string_view::npos) {
            const std::string_view field = trimmed(line.substr(0, colon));
            if (equalsIgnoringCase(field, name) || (!compact.empty() && equalsIgnoringCase(field, compact))) {
                return std::string(trimmed(line.substr(colon + 1)));
            }
        }
        position = end;
    }
    return {};
}

}  // namespace

std::uint16_t portFrom(std::string_view text) {
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        return 0;
    }
    std::uint64_t number = 0;
    std::size_t index = colon + 1;
    if (index >= text.size() || text[index] < '0' || text[index] > '9') {
        return 0;
    }
    for (; index < text.size() && text[index] >= '0' && text[index] <= '9'; ++index) {
        number = number * 10 + static_cast<std::uint64_t>(text[index] - '0');
        if (number > 0xFFFFFFFFull) {
            return 0;
        }
    }
    return static_cast<std::uint16_t>(number & 0xFFFFu);
}

std::string address(std::string_view host, std::uint16_t port) {
    return std::string(host) + ":" + std::to_string(port);
}

std::string summarise(std::string_view message) {
    const std::string_view line = firstLine(message);
    if (line.empty()) {
        return {};
    }
    if (line.starts_with("SIP/")) {
        const auto blank = line.find(' ');
        std::string summary(blank == std::string_view::npos ? std::string_view{} : trimmed(line.substr(blank + 1)));
        const std::string cseq = headerValue(message, "CSeq", {});
        const auto methodAt = cseq.find_last_of(" \t");
        if (!cseq.empty() && methodAt != std::string::npos && methodAt + 1 < cseq.size()) {
            summary += " (" + cseq.substr(methodAt + 1) + ")";
        }
        return summary;
    }
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) {
        return std::string(line);
    }
    std::string summary(line.substr(0, blank));
    std::string_view uri = line.substr(blank + 1);
    const auto version = uri.rfind(" SIP/");
    if (version != std::string_view::npos) {
        uri = uri.substr(0, version);
    }
    uri = trimmed(uri).substr(0, 255);
    if (!uri.empty()) {
        summary += " ";
        summary += uri;
    }
    return summary;
}

std::string callIdIn(std::string_view message) {
    return headerValue(message, "Call-ID", "i");
}

std::string cseqIn(std::string_view message) {
    return headerValue(message, "CSeq", {});
}

int statusOf(std::string_view message) {
    if (!message.starts_with("SIP/") || message.find(' ') == std::string_view::npos) {
        return 0;
    }
    int code = 0;
    for (std::size_t at = message.find(' ') + 1; at < message.size() && message[at] >= '0' && message[at] <= '9' &&
                                                 code < 1000;
         ++at) {
        code = code * 10 + (message[at] - '0');
    }
    return code;
}

std::string maskSrtpKeys(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t end = text.find('\n', position);
        end = (end == std::string_view::npos) ? text.size() : end + 1;
        std::string_view line = text.substr(position, end - position);
        std::string_view content = trimmed(line);
        if (content.size() >= 9 && equalsIgnoringCase(content.substr(0, 9), "a=crypto:")) {
            std::string masked(line);
            std::size_t at = 0;
            while ((at = masked.find("inline:", at)) != std::string::npos) {
                const std::size_t keyStart = at + 7;
                std::size_t keyEnd = keyStart;
                // The key runs to a "|" (lifetime or MKI), a ";" (next key), a blank or the line end.
                while (keyEnd < masked.size() && masked[keyEnd] != '|' && masked[keyEnd] != ';' &&
                       masked[keyEnd] != ' ' && masked[keyEnd] != '\r' && masked[keyEnd] != '\n') {
                    ++keyEnd;
                }
                masked.replace(keyStart, keyEnd - keyStart, "<masked>");
                at = keyStart + 8;
            }
            result += masked;
        } else {
            result += line;
        }
        position = end;
    }
    return result;
}

std::string traceText(std::string_view message) {
    // Keys masked first, so that the SDP keeps its own shape ("inline:<masked>").
    return core::redact(maskSrtpKeys(message));
}

core::TransportFailure transportFailureFor(std::int32_t code, int err, bool certificateRefused) {
    if (certificateRefused) {
        return core::TransportFailure::untrusted;
    }
    switch (err) {
        case 0:
            break;
        case ETIMEDOUT:
            return core::TransportFailure::timedOut;
        case ENOENT:
        case EDESTADDRREQ:
        case ENODATA:
            return core::TransportFailure::unresolved;
        default:
            return core::TransportFailure::unreachable;
    }
    if (code == 0 || code == 502) {
        return core::TransportFailure::unreachable;
    }
    if (code == 408) {
        return core::TransportFailure::timedOut;
    }
    return core::TransportFailure::none;
}

std::string describeError(int err) {
    if (err == kSoundDeviceFailed) {
        return "the sound device is not working";
    }
    char buffer[128] = {};
    const char* text = ::strerror_r(err, buffer, sizeof buffer);
    return std::string(text ? text : "unknown error") + " (" + std::to_string(err) + ")";
}

core::LocalFailure localFailureOf(int err) {
    if (err == kSoundDeviceFailed) {
        return core::LocalFailure::audioDevice;
    }
    // The route went between the look at it and the send.
    return err == ENETUNREACH ? core::LocalFailure::noNetwork : core::LocalFailure::none;
}

bool neverResolves(std::string_view host) {
    while (!host.empty() && host.back() == '.') {
        host.remove_suffix(1);
    }
    return host.size() >= 8 && equalsIgnoringCase(host.substr(host.size() - 8), ".invalid");
}

bool headerSafe(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace tovalin::sip
