#include "tovalin/core/speech/turn_engine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/core/speech/provider_params.h"

namespace tovalin::core {
namespace {

constexpr std::string_view kComponent = "realtime";
// A far turn older than this is no longer coming back through the speakers.
constexpr std::int64_t kEchoReachMs = 10000;
constexpr std::array<Voice, 2> kFarThenNear{Voice::far, Voice::near};

Voice otherVoice(Voice voice) {
    return voice == Voice::near ? Voice::far : Voice::near;
}

std::int64_t notNegative(std::int64_t value) {
    return std::max<std::int64_t>(value, 0);
}

std::string spaced(const std::string& first, const std::string& second) {
    if (first.empty()) {
        return second;
    }
    if (second.empty()) {
        return first;
    }
    return first + " " + second;
}

TurnReading readingOf(TurnVerdict verdict, TurnBoundary boundary, Voice voice, std::int64_t start,
                      std::int64_t end, std::int64_t at, std::uint64_t words, std::int64_t quiet) {
    TurnReading reading;
    reading.verdict = verdict;
    reading.boundary = boundary;
    reading.voice = voice;
    reading.start_ms = start;
    reading.end_ms = end;
    reading.at_ms = at;
    reading.words = words;
    reading.quiet_ms = quiet;
    return reading;
}

// A cut of ours and what it took from the line.
void tookItOutOfTheLine(TurnEngine::Side& side, const AsrTurn& turn) {
    if (!turn.text.empty()) {
        side.drawn = spaced(side.drawn, turn.text);
        side.drawn_ends_at = turn.end_ms;
    }
    side.line.clear();
}

void takeWhatIsOwed(TurnEngine::Side& side, AsrTurn& turn) {
    if (side.owed.empty()) {
        return;
    }
    turn.text = spaced(side.owed, turn.text);
    turn.start_ms = side.owed_began_at;
    turn.revisable = false;
    side.owed.clear();
}

// One turn knob as a count; `unreadable` for a value that is no whole number.
std::int64_t turnKnob(const std::vector<std::pair<std::string, std::string>>& params,
                      const std::vector<ProviderKnob>& knobs, std::string_view name, std::int64_t unreadable) {
    const std::string text = knobValue(params, knobs, name);
    if (text.empty()) {
        return 0;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end != text.data() + text.size()) {
        return unreadable;
    }
    if (error == std::errc::result_out_of_range) {
        return text.front() == '-' ? 0 : std::numeric_limits<std::int64_t>::max();
    }
    return error == std::errc{} ? notNegative(number) : unreadable;
}

}  // namespace

TurnRules withTurnKnobs(TurnRules rules, std::string_view recogniserType,
                        const std::vector<std::pair<std::string, std::string>>& params) {
    const std::vector<ProviderKnob> knobs = knobsFor(ProviderKind::asr, recogniserType);
    const TurnRules defaults;
    rules.idle_ms = turnKnob(params, knobs, "turn_idle_ms", defaults.idle_ms);
    rules.join_ms = turnKnob(params, knobs, "turn_join_ms", defaults.join_ms);
    rules.longest_words =
        static_cast<std::uint64_t>(turnKnob(params, knobs, "turn_longest_words",
                                            static_cast<std::int64_t>(defaults.longest_words)));
    return rules;
}

TurnEngine::TurnEngine(TurnRules rules, Asked asked, Settled settled, EndTurn endTurn)
    : rules_(std::move(rules)), asked_(std::move(asked)), settled_(std::move(settled)), endTurn_(std::move(endTurn)) {}

TurnEngine::Side& TurnEngine::sideOf(Voice voice) {
    return voice == Voice::near ? near_ : far_;
}

const TurnEngine::Side& TurnEngine::sideOf(Voice voice) const {
    return voice == Voice::near ? near_ : far_;
}

bool TurnEngine::watchingForSilence() const {
    switch (rules_.policy) {
        case TurnPolicy::silence:
            return true;
        case TurnPolicy::manual:
            return false;
        default:
            return !rules_.provider_marks;
    }
}

std::int64_t TurnEngine::quietEndsIt() const {
    if (rules_.takes_turn_ends && rules_.idle_ms > 0) {
        return std::max(rules_.silence_ms, rules_.idle_ms);
    }
    return rules_.silence_ms;
}

bool TurnEngine::joining() const {
    return rules_.join_ms > 0;
}

bool TurnEngine::otherSideTookOver(Voice voice) const {
    return sideOf(otherVoice(voice)).last_grew_at > sideOf(voice).last_grew_at;
}

std::string TurnEngine::lineInHand(Voice voice) const {
    const Side& side = sideOf(voice);
    return spaced(side.owed, side.line);
}

std::int64_t TurnEngine::lineBeganAt(Voice voice) const {
    const Side& side = sideOf(voice);
    if (!side.owed.empty()) {
        return side.owed_began_at;
    }
    return side.line.empty() ? 0 : side.line_began_at;
}

std::string TurnEngine::whatIsNewIn(Side& side, const std::string& text) {
    if (side.drawn.empty()) {
        return text;
    }
    if (text.starts_with(side.drawn)) {
        const std::size_t from = text.find_first_not_of(" \t", side.drawn.size());
        return from == std::string::npos ? std::string() : text.substr(from);
    }
    Logger::instance().log(LogLevel::debug, kComponent,
                           "the line stopped continuing what a boundary of ours drew, so that subtraction is forgotten",
                           {{"drew", side.drawn}, {"now", text}});
    side.drawn.clear();
    return text;
}

void TurnEngine::heard(const AsrPartial& partial) {
    clock_ = std::max(clock_, partial.end_ms);
    Side& side = sideOf(partial.voice);
    side.last_heard_at = clock_;
    const std::string text = tidiedLine(partial.text);
    if (text.empty()) {
        return;
    }
    std::string fresh = whatIsNewIn(side, text);
    if (fresh.empty() || fresh == side.line) {
        return;
    }
    if (side.line.empty()) {
        side.line_began_at = std::max(partial.end_ms, side.drawn_ends_at);
        if (joining()) {
            giveBackWhatWasHeld(side, partial.voice);
        }
    }
    side.line = std::move(fresh);
    side.last_grew_at = clock_;
    // Once this side speaks, the other side's held reply is not going to be joined.
    if (joining()) {
        releaseWaiting(otherVoice(partial.voice), clock_);
    }
}

void TurnEngine::heard(const AsrTurn& turn) {
    clock_ = std::max(clock_, turn.end_ms);
    Side& side = sideOf(turn.voice);
    side.last_heard_at = clock_;
    AsrTurn copy = turn;
    copy.text = tidiedLine(turn.text);
    if (copy.text.empty()) {
        side.last_grew_at = clock_;
        return;
    }
    // The recogniser's own copy of a turn this engine already closed.
    if (side.expecting_copy && copy.boundary == TurnBoundary::provider) {
        side.expecting_copy = false;
        side.marks = 0;
        decided(readingOf(TurnVerdict::copied, copy.boundary, copy.voice, copy.start_ms, copy.end_ms, copy.end_ms,
                          wordsIn(copy.text), 0));
        return;
    }
    if (copy.revisable) {
        if (!side.held.text.empty() && side.held.revisable && side.held.turn_id == copy.turn_id) {
            decided(readingOf(TurnVerdict::revised, copy.boundary, copy.voice, side.held.start_ms, copy.end_ms,
                              copy.end_ms, wordsIn(copy.text), 0));
            const std::int64_t start = side.held.start_ms;
            side.held = std::move(copy);
            side.held.start_ms = start;
            return;
        }
        if (side.copied_revisable && side.copied_id == copy.turn_id) {
            decided(readingOf(TurnVerdict::copied, copy.boundary, copy.voice, copy.start_ms, copy.end_ms, copy.end_ms,
                              wordsIn(copy.text), 0));
            return;
        }
    }
    const bool beganWithDrawn = !side.drawn.empty() && copy.text.starts_with(side.drawn);
    copy.text = whatIsNewIn(side, copy.text);
    if (copy.boundary == TurnBoundary::provider) {
        side.copied_id = beganWithDrawn ? copy.turn_id : 0;
        side.copied_revisable = beganWithDrawn && copy.revisable;
        side.drawn.clear();
    }
    if (copy.text.empty()) {
        side.last_grew_at = clock_;
        return;
    }
    if (!side.line.empty()) {
        copy.start_ms = std::min(side.line_began_at, copy.end_ms);
    }
    side.line.clear();
    takeWhatIsOwed(side, copy);
    side.marks = 0;
    if (joining()) {
        releaseWaiting(otherVoice(turn.voice), clock_);
    }
    const std::int64_t end = copy.end_ms;
    close(std::move(copy), end, false);
    side.last_grew_at = clock_;
}

void TurnEngine::now(std::int64_t at) {
    clock_ = std::max(clock_, at);
    if (joining()) {
        for (const Voice voice : kFarThenNear) {
            const Side& side = sideOf(voice);
            if (!side.held.text.empty() && clock_ - side.held_at >= rules_.join_ms) {
                releaseWaiting(voice, clock_);
            }
        }
    }
    if (rules_.policy == TurnPolicy::manual) {
        return;
    }
    const std::int64_t wait = quietEndsIt();
    for (const Voice voice : kFarThenNear) {
        Side& side = sideOf(voice);
        if (side.line.empty() && side.owed.empty()) {
            continue;
        }
        const bool overlong =
            rules_.longest_words != 0 && wordsIn(side.owed) + wordsIn(side.line) >= rules_.longest_words;
        const std::int64_t quiet = clock_ - side.last_grew_at;
        if (rules_.policy == TurnPolicy::provider && rules_.provider_marks && !overlong) {
            // The recogniser ends turns itself; only a recogniser gone silent is cut for.
            if (rules_.idle_ms > 0 && clock_ - side.last_heard_at >= rules_.idle_ms) {
                cutTheLine(side, voice, TurnBoundary::silence, false);
            }
            continue;
        }
        const std::int64_t enough = otherSideTookOver(voice) || overlong ? rules_.silence_ms : wait;
        if (quiet < enough) {
            continue;
        }
        if (rules_.takes_turn_ends && side.marks == 0 && !overlong) {
            // Told first: the recogniser answers with the turn; if it has not by the next time the
            // wait passes, the line is cut.
            decided(readingOf(TurnVerdict::marked, TurnBoundary::silence, voice, side.line_began_at, side.last_grew_at,
                              clock_, wordsIn(side.line), quiet));
            side.marks += 1;
            side.last_grew_at = clock_;
            if (endTurn_) {
                endTurn_(voice);
            }
            continue;
        }
        cutTheLine(side, voice, overlong ? TurnBoundary::overlong : TurnBoundary::silence, true);
    }
}

void TurnEngine::cutTheLine(Side& side, Voice voice, TurnBoundary boundary, bool setsExpectation) {
    AsrTurn turn;
    turn.voice = voice;
    turn.start_ms = side.line_began_at;
    turn.end_ms = side.last_grew_at;
    turn.text = side.line;
    turn.boundary = boundary;
    tookItOutOfTheLine(side, turn);
    takeWhatIsOwed(side, turn);
    if (setsExpectation) {
        side.marks = 0;
        side.expecting_copy = rules_.takes_turn_ends;
    }
    close(std::move(turn), clock_, false);
    side.last_grew_at = clock_;
}

void TurnEngine::close(AsrTurn turn, std::int64_t at, bool forced) {
    if (forced || !joining()) {
        releaseWaiting(turn.voice, at);
        settle(std::move(turn), at, forced);
        return;
    }
    Side& side = sideOf(turn.voice);
    if (!side.held.text.empty() && clock_ - side.held_at >= rules_.join_ms) {
        releaseWaiting(turn.voice, at);
    }
    if (!side.held.text.empty()) {
        decided(readingOf(TurnVerdict::joined, turn.boundary, turn.voice, side.held.start_ms, turn.end_ms, at,
                          wordsIn(side.held.text) + wordsIn(turn.text), notNegative(clock_ - side.held_at)));
        AsrTurn joinedTurn = std::move(turn);
        joinedTurn.start_ms = side.held.start_ms;
        joinedTurn.text = side.held.text + " " + joinedTurn.text;
        joinedTurn.revisable = false;
        side.held = AsrTurn{};
        if (wordsIn(joinedTurn.text) < rules_.join_words) {
            side.held = std::move(joinedTurn);
            side.held_at = clock_;
        } else {
            settle(std::move(joinedTurn), at, false);
        }
        return;
    }
    if (wordsIn(turn.text) >= rules_.join_words) {
        settle(std::move(turn), at, false);
        return;
    }
    decided(readingOf(TurnVerdict::waiting, turn.boundary, turn.voice, turn.start_ms, turn.end_ms, at,
                      wordsIn(turn.text), 0));
    side.held = std::move(turn);
    side.held_at = clock_;
}

void TurnEngine::releaseWaiting(Voice voice, std::int64_t at) {
    Side& side = sideOf(voice);
    if (side.held.text.empty()) {
        return;
    }
    AsrTurn held = std::exchange(side.held, AsrTurn{});
    settle(std::move(held), at, false);
}

void TurnEngine::releaseEverything(std::int64_t at) {
    releaseWaiting(Voice::far, at);
    releaseWaiting(Voice::near, at);
}

void TurnEngine::handTheTurnOver(Voice voice) {
    if (joining()) {
        releaseWaiting(otherVoice(voice), clock_);
    }
}

void TurnEngine::giveBackWhatWasHeld(Side& side, Voice voice) {
    if (side.held.text.empty() || clock_ - side.held_at >= rules_.join_ms) {
        return;
    }
    decided(readingOf(TurnVerdict::joined, side.held.boundary, voice, side.held.start_ms, side.line_began_at, clock_,
                      wordsIn(side.held.text), notNegative(clock_ - side.held_at)));
    side.owed = spaced(side.owed, side.held.text);
    side.owed_began_at = side.held.start_ms;
    side.held = AsrTurn{};
}

void TurnEngine::settle(AsrTurn turn, std::int64_t at, bool forced) {
    TurnReading reading = readingOf(TurnVerdict::asked, turn.boundary, turn.voice, turn.start_ms, turn.end_ms, at,
                                    wordsIn(turn.text), notNegative(clock_ - sideOf(turn.voice).last_grew_at));
    if (turn.revisable) {
        const auto sameTurn = [&turn](const AsrTurn& kept) {
            return kept.revisable && kept.turn_id == turn.turn_id && kept.voice == turn.voice;
        };
        const auto kept = std::find_if(conversation_.begin(), conversation_.end(), sameTurn);
        if (kept != conversation_.end()) {
            const std::int64_t start = kept->start_ms;
            *kept = turn;
            kept->start_ms = start;
            reading.verdict = TurnVerdict::revised;
            reading.start_ms = start;
            decided(reading);
            if (settled_) {
                settled_(*kept, static_cast<std::uint64_t>(kept - conversation_.begin()));
            }
            const auto waiting = std::find_if(pending_.begin(), pending_.end(), sameTurn);
            if (waiting != pending_.end()) {
                *waiting = std::move(turn);
            }
            return;
        }
    }
    if (turn.voice == Voice::near && soundsLikeEcho(turn)) {
        reading.verdict = TurnVerdict::echo;
        decided(reading);
        return;
    }
    const auto index = static_cast<std::uint64_t>(conversation_.size());
    conversation_.push_back(turn);
    if (settled_) {
        settled_(conversation_.back(), index);
    }
    if (turn.voice == Voice::near) {
        reading.verdict = TurnVerdict::ourSide;
    } else if (!rules_.asks_a_model) {
        reading.verdict = TurnVerdict::noModel;
    } else if (rules_.policy == TurnPolicy::manual && !forced) {
        pending_.push_back(std::move(turn));
        pendingIndex_.push_back(index);
        reading.verdict = TurnVerdict::pending;
    } else {
        if (!forced && !longEnoughToAsk(turn.text, rules_.min_words)) {
            reading.verdict = TurnVerdict::tooShort;
            decided(reading);
            return;
        }
        pending_.push_back(std::move(turn));
        pendingIndex_.push_back(index);
        if (!asking_) {
            reading.verdict = TurnVerdict::asked;
            decided(reading);
            dispatch();
            return;
        }
        reading.verdict = TurnVerdict::pending;
    }
    decided(reading);
}

void TurnEngine::dispatch() {
    if (asking_ || pending_.empty() || !asked_) {
        return;
    }
    AskedTurns ask;
    switch (rules_.backlog) {
        case Backlog::queue:
            ask.turns.push_back(std::move(pending_.front()));
            ask.indices.push_back(pendingIndex_.front());
            pending_.erase(pending_.begin());
            pendingIndex_.erase(pendingIndex_.begin());
            break;
        case Backlog::newest:
            ask.turns.push_back(std::move(pending_.back()));
            ask.indices.push_back(pendingIndex_.back());
            pending_.clear();
            pendingIndex_.clear();
            break;
        default:
            ask.turns = std::exchange(pending_, {});
            ask.indices = std::exchange(pendingIndex_, {});
            break;
    }
    ask.text = joined(ask.turns, rules_.language, false);
    ask.context = contextBefore(ask.turns.size());
    if (!readings_.empty()) {
        ask.reading = readings_.back();
    }
    asking_ = true;
    asked_(ask);
}

void TurnEngine::answered() {
    asking_ = false;
    dispatch();
}

void TurnEngine::askNow() {
    releaseWaiting(Voice::far, clock_);
    releaseWaiting(Voice::near, clock_);
    bool farHadALine = false;
    for (const Voice voice : {Voice::near, Voice::far}) {
        if (lineInHand(voice).empty()) {
            continue;
        }
        farHadALine = farHadALine || voice == Voice::far;
        Side& side = sideOf(voice);
        AsrTurn turn;
        turn.voice = voice;
        turn.start_ms = side.line_began_at;
        turn.end_ms = clock_;
        turn.text = side.line;
        turn.boundary = TurnBoundary::ours;
        tookItOutOfTheLine(side, turn);
        takeWhatIsOwed(side, turn);
        side.marks = 0;
        side.expecting_copy = rules_.takes_turn_ends;
        releaseWaiting(voice, clock_);
        settle(std::move(turn), clock_, true);
        side.last_grew_at = clock_;
    }
    // Replies left pending under the manual policy are asked about too.
    if (!farHadALine) {
        dispatch();
    }
}

void TurnEngine::forget() {
    conversation_.clear();
    readings_.clear();
    far_ = Side{};
    near_ = Side{};
}

std::string TurnEngine::contextBefore(std::uint64_t n) const {
    const auto settledCount = static_cast<std::uint64_t>(conversation_.size());
    if (n >= settledCount) {
        return {};
    }
    const std::uint64_t end = settledCount - n;
    const std::uint64_t begin = end > rules_.context_turns ? end - rules_.context_turns : 0;
    const std::vector<AsrTurn> turns(conversation_.begin() + static_cast<std::ptrdiff_t>(begin),
                                     conversation_.begin() + static_cast<std::ptrdiff_t>(end));
    const bool anyNear =
        std::any_of(turns.begin(), turns.end(), [](const AsrTurn& turn) { return turn.voice == Voice::near; });
    return joined(turns, rules_.language, anyNear);
}

bool TurnEngine::soundsLikeEcho(const AsrTurn& turn) const {
    const std::string mine = bareWords(turn.text);
    if (mine.empty() || wordsIn(mine) < 2 || conversation_.empty()) {
        return false;
    }
    for (auto kept = conversation_.rbegin(); kept != conversation_.rend(); ++kept) {
        if (kept->voice == Voice::near) {
            continue;
        }
        if (turn.end_ms - kept->end_ms > kEchoReachMs) {
            return false;
        }
        const std::string theirs = bareWords(kept->text);
        if (wordsIn(theirs) < 2) {
            continue;
        }
        if (mine == theirs) {
            return true;
        }
        const std::string& shorter = mine.size() < theirs.size() ? mine : theirs;
        const std::string& longer = mine.size() < theirs.size() ? theirs : mine;
        if (3 * shorter.size() >= 2 * longer.size() && longer.find(shorter) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void TurnEngine::decided(TurnReading reading) {
    reading.pending = pending_.size();
    readings_.push_back(reading);
    Logger& logger = Logger::instance();
    if (logger.level() < LogLevel::trace) {
        return;
    }
    const std::string span = std::to_string(reading.start_ms) + ".." + std::to_string(reading.end_ms);
    const std::string at = std::to_string(reading.at_ms);
    const std::string quiet = std::to_string(reading.quiet_ms);
    const std::string words = std::to_string(reading.words);
    const std::string pending = std::to_string(reading.pending);
    const std::string side = voiceText(reading.voice, {});
    logger.log(LogLevel::trace, kComponent, "a reply closed",
               {{"verdict", toString(reading.verdict)},
                {"boundary", toString(reading.boundary)},
                {"side", side},
                {"span_ms", span},
                {"at_ms", at},
                {"quiet_ms", quiet},
                {"words", words},
                {"pending", pending}});
}

}  // namespace tovalin::core
