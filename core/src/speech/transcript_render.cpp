#include "tovalin/core/speech/transcript_render.h"

#include <array>
#include <cstdio>

#include "foundation/ascii_text.h"
#include "foundation/enum_fallback.h"
#include "tovalin/core/foundation/text.h"

namespace tovalin::core {
namespace {

constexpr std::array<std::string_view, 3> kFormatTexts{"text", "srt", "vtt"};
constexpr std::array<std::string_view, 3> kExtensions{".txt", ".srt", ".vtt"};
constexpr std::string_view kSpeakerSeparator = " \xC2\xB7 ";

bool endsABody(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// "HH:MM:SS" and the milliseconds after the separator; hours run past 99 rather than wrap.
std::string stamp(std::int64_t ms, char separator) {
    const long long t = ms < 0 ? 0 : ms;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld%c%03lld", t / 3600000, t / 60000 % 60, t / 1000 % 60,
                  separator, t % 1000);
    return text;
}

std::string minutesAndSeconds(std::int64_t ms) {
    const long long t = ms < 0 ? 0 : ms;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", t / 60000, t / 1000 % 60);
    return text;
}

// The text's lines that hold something, joined by single line feeds: a blank line inside a cue
// would end it and leave the rest to be read as a cue of its own.
std::string withoutBlankLines(std::string_view text) {
    std::string kept;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        if (!ascii::trimmed(line, ascii::isWhite).empty()) {
            if (!kept.empty()) {
                kept += '\n';
            }
            kept += line;
        }
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
    return kept;
}

// An SRT reader takes a line holding "-->" for the timing of a new cue.
std::string withoutCueArrows(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 3) == "-->") {
            safe += "-- >";
            i += 2;
        } else {
            safe += text[i];
        }
    }
    return safe;
}


// A voice annotation ends at the line.
std::string onOneLine(std::string_view text) {
    std::string line{text};
    for (char& c : line) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return line;
}

}  // namespace

std::string_view toString(TranscriptFormat format) {
    return enum_texts::textOr(format, kFormatTexts, 0);
}

std::string_view extensionFor(TranscriptFormat format) {
    return enum_texts::textOr(format, kExtensions, 0);
}

std::string TranscriptNames::forVoice(std::string_view voice) const {
    const auto parsed = parseVoice(voice);
    if (!parsed) {
        return std::string{voice};
    }
    switch (parsed->first) {
        case Voice::near:
            return near;
        case Voice::mixed:
            return mixed;
        case Voice::stem:
            for (const auto& [stem, display] : stems) {
                if (stem == parsed->second) {
                    return display.empty() ? far : display;
                }
            }
            break;
        case Voice::far:
            break;
    }
    return far;
}

std::string renderTranscript(const Transcript& transcript, TranscriptFormat format, const TranscriptNames& names) {
    std::string out;
    if (format == TranscriptFormat::vtt) {
        out += "WEBVTT\n\n";
    }
    int cue = 0;
    for (const TranscriptSegment& line : transcript.segments) {
        const std::string& chosen = line.edited_text.empty() ? line.text : line.edited_text;
        const std::string_view body = ascii::trimmed(chosen, endsABody);
        if (body.empty()) {
            continue;
        }
        std::string label = names.forVoice(line.voice);
        if (!line.speaker.empty()) {
            label += kSpeakerSeparator;
            label += line.speaker;
        }
        switch (format) {
            case TranscriptFormat::text:
                out += "[" + minutesAndSeconds(line.start_ms) + "] " + label + ": ";
                out += body;
                out += "\n";
                break;
            case TranscriptFormat::srt:
                out += std::to_string(++cue) + "\n";
                out += stamp(line.start_ms, ',') + " --> " + stamp(line.end_ms, ',') + "\n";
                out += withoutCueArrows(withoutBlankLines(label + ": " + std::string{body})) + "\n\n";
                break;
            case TranscriptFormat::vtt:
                out += stamp(line.start_ms, '.') + " --> " + stamp(line.end_ms, '.') + "\n";
                out += "<v " + core::escapedForMarkup(onOneLine(label), core::Quotes::Kept) + ">" + core::escapedForMarkup(withoutBlankLines(body), core::Quotes::Kept) + "\n\n";
                break;
        }
    }
    return out;
}

}  // namespace tovalin::core
