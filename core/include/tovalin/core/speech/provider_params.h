#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovalin::core {

// Whether a configured provider recognises speech or is a language model.
enum class ProviderKind : std::int32_t {
    asr = 0,
    llm = 1,
};

// "llm" for llm, "asr" for every other value.
std::string_view toString(ProviderKind kind);
std::optional<ProviderKind> parseProviderKind(std::string_view text);

// How a knob's value is read and edited.
enum class ProviderKnobKind : std::int32_t {
    number = 0,   // a whole number
    decimal = 1,  // a number with a fraction
    flag = 2,     // "true" or "false"
    text = 3,
};

// "number", "decimal", "flag", "text"; "unknown" outside the table.
std::string_view toString(ProviderKnobKind kind);

// One setting a provider type knows.
struct ProviderKnob {
    std::string name;  // the parameter it is stored and looked up under
    ProviderKnobKind kind = ProviderKnobKind::text;
    std::string fallback;    // used when the parameters do not name it; may be empty
    bool sent = false;       // goes to the service; false for the limits and timings used here
    bool clearable = false;  // may be left empty, and then nothing is sent for it

    friend bool operator==(const ProviderKnob&, const ProviderKnob&) = default;
};

// The knobs of a provider type, matched exactly; a new list on every call. A recogniser type not in
// the catalogue still has the live prompter's turn knobs; a language-model type not in it has none.
std::vector<ProviderKnob> knobsFor(ProviderKind kind, std::string_view type);
// The first knob of that name, or null.
const ProviderKnob* knobIn(const std::vector<ProviderKnob>& knobs, std::string_view name);
bool isKnob(const std::vector<ProviderKnob>& knobs, std::string_view name);
// The first parameter of that name, even an empty one; else the knob's fallback; else the empty text.
std::string knobValue(const std::vector<std::pair<std::string, std::string>>& params,
                      const std::vector<ProviderKnob>& knobs, std::string_view name);

// The stored JSON object of name to value, in first-appearance order, a later value replacing an
// earlier one; the empty text for no pairs.
std::string encodeParams(const std::vector<std::pair<std::string, std::string>>& params);
// All or nothing: any member that is not a string, or a text that is not an object, gives none.
std::vector<std::pair<std::string, std::string>> decodeParams(std::string_view text);
// The stored JSON array of names; the empty text for none.
std::string encodeNames(const std::vector<std::string>& names);
std::vector<std::string> decodeNames(std::string_view text);

}  // namespace tovalin::core
