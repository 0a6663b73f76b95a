#include <cstdio>
#include <ctime>

#include "tovalin/core/foundation/text.h"
#include "tovalin/core/telephony/sip_address.h"
#include "tovalin/plugins/webui/pages.h"

namespace tovalin::plugins::webui {
namespace {

constexpr std::string_view kStyle =
    "\n"
    ":root { color-scheme: light dark; --line: #8884; }\n"
    "body { font: 15px/1.5 system-ui, sans-serif; margin: 0 auto; max-width: 46rem; padding: 2rem 1rem; }\n"
    "h1 { font-size: 1.4rem; margin: 0 0 1.5rem; }\n"
    "h2 { font-size: 1.1rem; margin: 2rem 0 .5rem; }\n"
    "a { color: inherit; }\n"
    "table { border-collapse: collapse; width: 100%; }\n"
    "td, th { border-bottom: 1px solid var(--line); padding: .5rem .4rem; text-align: left; }\n"
    "th { font-weight: 600; }\n"
    "td.n { text-align: right; white-space: nowrap; }\n"
    "h1, td, dd, .turn span, .turn div { overflow-wrap: anywhere; }\n"
    "dl { display: grid; grid-template-columns: max-content 1fr; gap: .3rem 1.5rem; margin: 0; }\n"
    "dt { opacity: .65; }\n"
    "dd { margin: 0; }\n"
    ".turn { display: grid; grid-template-columns: 4.5rem 4rem 1fr; gap: .6rem; padding: .35rem 0; }\n"
    ".turn span { opacity: .65; font-variant-numeric: tabular-nums; }\n"
    ".empty { opacity: .65; padding: 2rem 0; }\n"
    "audio { width: 100%; margin: 1.5rem 0 0; }\n";

std::string shell(const Words& words, std::string_view title, std::string_view body) {
    std::string page = "<!doctype html>\n<html lang=\"";
    page += words.language;
    page += "\"><head><meta charset=\"utf-8\">";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">";
    page += "<title>" + escape(title) + "</title><style>";
    page += kStyle;
    page += "</style></head><body>";
    page += body;
    page += "</body></html>\n";
    return page;
}

// Names and numbers come from callers: one of any length must not stretch the page.
constexpr std::size_t kLongestName = 80;

// The text's first characters up to the limit, and an ellipsis when there were more; a character's
// bytes are never parted.
std::string shortened(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool starts = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        if (starts && characters++ == kLongestName) {
            return std::string(text.substr(0, at)) + "\xE2\x80\xA6";
        }
    }
    return std::string(text);
}

// The far end as the pages show it: its name, else its number; a number of another domain than the
// recording's line carries its host, in brackets after a name. Both with their controls written
// out, as the windows show them: an isolate keeps an override from turning what stands around it,
// not the text inside it round.
struct Caller {
    std::string name;
    std::string number;
    bool foreign = false;
};

Caller callerOf(const core::Recording& recording, std::span<const core::AccountConfig> lines) {
    // A recording keeps the id of the line it was made on, the fallback a call back would take.
    const std::string foreign =
        core::foreignHostOnLine(recording.remote_uri, lines, {}, {}, recording.account_id);
    return {shortened(core::controlsWrittenOut(recording.remote_name)),
            shortened(core::controlsWrittenOut(core::numberWithHost(recording.remote_number, foreign))),
            !foreign.empty()};
}

bool namedWithTheNumber(const Caller& caller) {
    return caller.foreign && !caller.name.empty() && !caller.number.empty();
}

std::string_view nameOrNumber(const Caller& caller, const Words& words) {
    if (!caller.name.empty()) {
        return caller.name;
    }
    return caller.number.empty() ? words.unknown : std::string_view(caller.number);
}

// Escaped for a page; name and number each isolated, so that neither sets the direction of the other.
std::string whoInHtml(const Caller& caller, const Words& words) {
    if (namedWithTheNumber(caller)) {
        return "<bdi>" + escape(caller.name) + "</bdi> (<bdi>" + escape(caller.number) + "</bdi>)";
    }
    return escape(nameOrNumber(caller, words));
}

// For a title, which takes no markup.
std::string whoInText(const Caller& caller, const Words& words) {
    if (namedWithTheNumber(caller)) {
        return caller.name + " (" + caller.number + ")";
    }
    return std::string(nameOrNumber(caller, words));
}

std::string backLink(const Words& words) {
    return "<p><a href=\"/ui\">&larr; " + escape(words.backToList) + "</a></p>";
}

}  // namespace

std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string asClock(std::int64_t milliseconds) {
    const long long seconds = milliseconds < 0 ? 0 : milliseconds / 1000;
    char text[64];
    if (seconds < 3600) {
        std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    }
    return text;
}

std::string asStamp(core::WallTime when, const Words& words) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(when));
    std::tm parts{};
    if (::localtime_r(&seconds, &parts) == nullptr) {
        return {};
    }
    char text[96];
    if (words.dateStyle == 1) {
        std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", parts.tm_mday, parts.tm_mon + 1,
                      parts.tm_year + 1900, parts.tm_hour, parts.tm_min);
    } else {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                      parts.tm_mday, parts.tm_hour, parts.tm_min);
    }
    return text;
}

std::string listPage(const std::vector<core::Recording>& recordings, const Words& words,
                     std::span<const core::AccountConfig> lines) {
    std::string body = "<h1>" + escape(words.title) + "</h1>";
    if (recordings.empty()) {
        body += "<p class=\"empty\">" + escape(words.nothingRecorded) + "</p>";
    } else {
        body += "<table><tr><th>" + escape(words.when) + "</th><th>" + escape(words.who) + "</th><th class=\"n\">" +
                escape(words.length) + "</th></tr>";
        for (const core::Recording& recording : recordings) {
            body += "<tr><td><a href=\"/ui/recordings/" + escape(recording.id) + "\">" +
                    escape(asStamp(recording.started_at, words)) + "</a></td><td dir=\"auto\">" +
                    whoInHtml(callerOf(recording, lines), words) + "</td><td class=\"n\">" +
                    escape(asClock(recording.duration_ms)) + "</td></tr>";
        }
        body += "</table>";
    }
    return shell(words, words.title, body);
}

std::string recordingPage(const Words& words, const core::Recording& recording,
                          const std::optional<core::Transcript>& transcript,
                          std::span<const core::AccountConfig> lines) {
    const Caller caller = callerOf(recording, lines);
    const std::string stamp = asStamp(recording.started_at, words);
    const std::string title = whoInText(caller, words) + ", " + stamp;
    std::string body =
        backLink(words) + "<h1><bdi>" + whoInHtml(caller, words) + "</bdi>, " + escape(stamp) + "</h1><dl>";
    auto row = [&body](std::string_view label, const std::string& value) {
        if (!value.empty()) {
            body += "<dt>" + escape(label) + "</dt><dd dir=\"auto\">" + escape(value) + "</dd>";
        }
    };
    row(words.when, asStamp(recording.started_at, words));
    row(words.length, asClock(recording.duration_ms));
    row(words.number, caller.number);
    row(words.parties, std::to_string(recording.party_count));
    row(words.format, recording.format);
    body += "</dl><audio controls preload=\"none\" src=\"/ui/recordings/" + escape(recording.id) +
            "/audio\"></audio><h2>" + escape(words.transcript) + "</h2>";
    if (transcript && !transcript->segments.empty()) {
        for (const core::TranscriptSegment& segment : transcript->segments) {
            body += "<div class=\"turn\"><span>" + escape(asClock(segment.start_ms)) +
                    "</span><span dir=\"auto\">" +
                    escape(shortened(segment.speaker.empty() ? segment.voice : segment.speaker)) +
                    "</span><div dir=\"auto\">" +
                    escape(segment.edited_text.empty() ? segment.text : segment.edited_text) + "</div></div>";
        }
    } else {
        body += "<p class=\"empty\">" + escape(words.notTranscribed) + "</p>";
    }
    return shell(words, title, body);
}

std::string missingPage(const Words& words) {
    return shell(words, words.notHere,
                 "<h1>" + escape(words.notHere) + "</h1><p class=\"empty\">" + escape(words.noSuchRecording) +
                     "</p>" + backLink(words));
}

std::string unavailablePage(const Words& words, std::string_view reason) {
    return shell(words, words.notAvailable,
                 "<h1>" + escape(words.notAvailable) + "</h1><p class=\"empty\">" + escape(reason) + "</p>");
}

}  // namespace tovalin::plugins::webui
