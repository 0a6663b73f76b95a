#include "tovalin/core/speech/turn_words.h"

#include <array>

#include "foundation/enum_fallback.h"
#include "foundation/enum_texts.h"
#include "tovalin/core/foundation/text.h"

namespace tovalin::core {
namespace {

constexpr std::array<std::string_view, 3> kBacklogTexts{"queue", "newest", "coalesce"};
constexpr std::array<std::string_view, 11> kVerdictCodes{
    "asked", "too-short", "no-model", "pending", "revised", "our-side",
    "echo",  "waiting",   "joined",   "marked",  "copied",
};
constexpr std::array<std::string_view, 11> kVerdictSentences{
    "asked",
    "too short to ask about",
    "no model on this template",
    "pending, the model is busy",
    "revised a reply already closed",
    "our own side, kept as context",
    "our own side repeating the other party: the speakers, not a person",
    "short, waiting to see whether the next one belongs with it",
    "joined to the short reply that was waiting",
    "a boundary of ours put on the wire; the reply comes from the far end",
    "the far end's copy of a reply already kept",
};
constexpr std::array<std::string_view, 4> kBoundarySentences{"the recogniser", "our silence", "asked for",
                                                             "a line past being a phrase"};
// A text with no space may be a whole sentence of a language written without them.
constexpr std::size_t kUnspacedEnoughBytes = 12;

bool separatesWords(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isAsciiSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isAsciiPunctuation(unsigned char c) {
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

}  // namespace

std::string_view toString(Backlog backlog) {
    return enum_texts::textOr(backlog, kBacklogTexts, 2);
}

std::optional<Backlog> parseBacklog(std::string_view text) {
    return enum_texts::valueOf<Backlog>(text, kBacklogTexts);
}

std::string_view toString(TurnVerdict verdict) {
    return enum_texts::textOf(verdict, kVerdictCodes);
}

std::string TurnReading::said() const {
    std::string text = "at " + std::to_string(at_ms) + " ms, ";
    text += enum_texts::textOr(boundary, kBoundarySentences, 0);
    text += " ended a " + std::to_string(words) + "-word " + voiceText(voice, {});
    text += " reply of " + std::to_string(start_ms) + ".." + std::to_string(end_ms);
    text += " ms after " + std::to_string(quiet_ms) + " ms quiet: ";
    text += enum_texts::textOr(verdict, kVerdictSentences, 0);
    if (pending != 0) {
        text += " (" + std::to_string(pending) + " waiting)";
    }
    return text;
}

std::uint64_t wordsIn(std::string_view text) {
    std::uint64_t count = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool separator = separatesWords(c);
        if (!separator && !inWord) {
            ++count;
        }
        inWord = !separator;
    }
    return count;
}

bool longEnoughToAsk(std::string_view text, std::uint64_t fewest) {
    if (text.empty()) {
        return fewest == 0;
    }
    if (wordsIn(text) >= fewest) {
        return true;
    }
    if (text.find(' ') != std::string_view::npos) {
        return false;
    }
    return text.size() >= kUnspacedEnoughBytes;
}

std::string bareWords(std::string_view text) {
    const std::string folded = casefolded(text);
    std::string bare;
    bare.reserve(folded.size());
    bool separated = false;
    for (const char c : folded) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 128 && (isAsciiSpace(byte) || isAsciiPunctuation(byte))) {
            separated = true;
            continue;
        }
        if (separated && !bare.empty()) {
            bare += ' ';
        }
        separated = false;
        bare += c;
    }
    return bare;
}

std::string joined(const std::vector<AsrTurn>& turns, std::string_view language, bool withSpeakerWords) {
    std::string text;
    for (const AsrTurn& turn : turns) {
        if (turn.text.empty()) {
            continue;
        }
        if (!text.empty()) {
            text += "\n\n";
        }
        if (withSpeakerWords) {
            text += speakerWord(turn.voice, language);
            text += ": ";
        }
        text += turn.text;
    }
    return text;
}

}  // namespace tovalin::core
