#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/core/processing/prompt_template.h"
#include "tovalin/core/speech/speech_records.h"
#include "tovalin/core/speech/streaming_asr.h"
#include "tovalin/core/speech/turn_words.h"

namespace tovalin::core {

// How the turn engine cuts, holds and asks; fixed for one engine.
struct TurnRules {
    TurnPolicy policy = TurnPolicy::provider;
    bool provider_marks = false;   // the recogniser ends turns itself
    bool takes_turn_ends = false;  // the recogniser can be told a turn ended and answers with it
    std::int64_t silence_ms = 700;
    std::uint64_t min_words = 3;      // fewest words of a far reply worth asking about
    std::uint64_t context_turns = 6;  // earlier turns that accompany an ask
    // How long a recogniser that ends turns may stay silent with a line in hand, and the quiet wait
    // for one that takes turn ends.
    std::int64_t idle_ms = 2500;
    std::int64_t join_ms = 3000;  // how long a short reply is held for joining; 0 or less: never
    std::uint64_t join_words = 8;
    std::uint64_t longest_words = 50;  // a line this long is cut; 0 for no limit
    Backlog backlog = Backlog::coalesce;
    bool asks_a_model = true;
    std::string language;  // of the speaker words in context texts
};

// The rules with `idle_ms`, `join_ms` and `longest_words` read from the recogniser's knobs
// "turn_idle_ms", "turn_join_ms" and "turn_longest_words" (their fallbacks where the parameters name
// none): an empty value, or a whole number of 0 or less, is 0; a value that is no whole number is the
// knob's fallback.
TurnRules withTurnKnobs(TurnRules rules, std::string_view recogniserType,
                        const std::vector<std::pair<std::string, std::string>>& params);

// What one ask of the model carries.
struct AskedTurns {
    std::vector<AsrTurn> turns;  // oldest first
    std::string text;            // their texts joined, without speaker words
    std::string context;         // the settled turns before them
    std::vector<std::uint64_t> indices;  // each reply's index in the conversation
    TurnReading reading;                 // the engine's latest reading when the ask went out
};

// Turns the live results of both sides of a conversation into finished replies, and decides when
// the model is asked about them. It has no thread and no lock: its owner calls every operation under
// one lock of its own, and the callbacks run under that lock and must not call back in. All times
// are milliseconds of session time.
class TurnEngine {
public:
    using Asked = std::function<void(const AskedTurns&)>;
    using Settled = std::function<void(const AsrTurn&, std::uint64_t)>;
    using EndTurn = std::function<void(Voice)>;

    // The state of one voice.
    struct Side {
        std::string line;  // the newest partial, less what a cut of ours already took
        std::int64_t last_grew_at = 0;  // quiet is measured from it
        std::int64_t last_heard_at = 0;
        std::int64_t line_began_at = 0;
        AsrTurn held;  // a short reply held back for joining; empty text when none
        std::string owed;  // a held reply given to a line that began, owed to its next turn
        std::int64_t owed_began_at = 0;
        std::int64_t held_at = 0;
        std::uint64_t marks = 0;  // turn ends put on the wire for the line in hand
        bool expecting_copy = false;  // the recogniser will send its own copy of a turn we closed
        std::string drawn;  // what cuts of ours took out of the line
        std::int64_t drawn_ends_at = 0;
        std::int32_t copied_id = 0;  // the recogniser's turn that began with drawn text
        bool copied_revisable = false;
    };

    // Each callback may be empty; with no `asked` nothing is ever asked.
    TurnEngine(TurnRules rules, Asked asked, Settled settled, EndTurn endTurn);

    void heard(const AsrPartial& partial);
    void heard(const AsrTurn& turn);
    // The passing of time, about every 50 ms.
    void now(std::int64_t at);
    // Closes both lines in hand and asks at once.
    void askNow();
    // The ask that was out is answered: ask about what waits.
    void answered();
    // Drops the conversation and both sides; what waits to be asked about, the ask and the clock stay.
    void forget();

    std::string lineInHand(Voice voice) const;
    std::int64_t lineBeganAt(Voice voice) const;
    // The settled turns before the last n, as an ask's context.
    std::string contextBefore(std::uint64_t n) const;
    // A near turn that only repeats what the far party said shortly before.
    bool soundsLikeEcho(const AsrTurn& turn) const;
    bool watchingForSilence() const;
    std::int64_t quietEndsIt() const;
    bool joining() const;
    Side& sideOf(Voice voice);
    const Side& sideOf(Voice voice) const;
    bool otherSideTookOver(Voice voice) const;
    void releaseWaiting(Voice voice, std::int64_t at);
    void releaseEverything(std::int64_t at);
    void handTheTurnOver(Voice voice);

    const TurnRules& rules() const { return rules_; }
    // Every settled turn of both sides, in settling order.
    const std::vector<AsrTurn>& conversation() const { return conversation_; }
    const std::vector<TurnReading>& readings() const { return readings_; }
    const std::vector<AsrTurn>& pending() const { return pending_; }
    const std::vector<std::uint64_t>& pendingIndex() const { return pendingIndex_; }
    bool asking() const { return asking_; }
    std::int64_t clock() const { return clock_; }

private:
    std::string whatIsNewIn(Side& side, const std::string& text);
    void giveBackWhatWasHeld(Side& side, Voice voice);
    void cutTheLine(Side& side, Voice voice, TurnBoundary boundary, bool setsExpectation);
    void close(AsrTurn turn, std::int64_t at, bool forced);
    void settle(AsrTurn turn, std::int64_t at, bool forced);
    void dispatch();
    void decided(TurnReading reading);

    const TurnRules rules_;
    Asked asked_;
    Settled settled_;
    EndTurn endTurn_;
    std::vector<AsrTurn> conversation_;
    std::vector<TurnReading> readings_;
    std::vector<AsrTurn> pending_;
    std::vector<std::uint64_t> pendingIndex_;
    bool asking_ = false;
    Side far_;
    Side near_;
    std::int64_t clock_ = 0;
};

}  // namespace tovalin::core
