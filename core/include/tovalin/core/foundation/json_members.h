#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tovalin::core {

// Reads the members of one JSON object from outside into their places, each checked for its type
// (and its range) before it is taken: a member of the wrong type or out of range is refused by its
// name, never narrowed, clamped or passed over. Members it is not asked for are passed over. Past
// the first refusal nothing more is read, and `why` holds the reason; a field is assigned only when
// its member was taken, so it may be a plain value or an optional.
class JsonMembers {
public:
    // `prefix` comes before every member's name in a reason ("appearance." names "appearance.theme").
    JsonMembers(const nlohmann::json& object, std::string prefix, std::string& why);

    bool refused() const { return refused_; }
    // The member, unless absent or a member was refused already.
    const nlohmann::json* present(std::string_view key) const;
    // "the member <prefix><key> <what>".
    void refuse(std::string_view key, std::string_view what);
    void refuseWith(std::string why);

    template <typename Field>
    void text(std::string_view key, Field& field) {
        if (const nlohmann::json* member = present(key)) {
            member->is_string() ? void(field = member->get<std::string>()) : refuse(key, "must be a string");
        }
    }

    template <typename Field>
    void flag(std::string_view key, Field& field) {
        if (const nlohmann::json* member = present(key)) {
            member->is_boolean() ? void(field = member->get<bool>()) : refuse(key, "must be true or false");
        }
    }

    // A text its parser knows; anything else is refused with `what`.
    template <typename Value, typename Field, typename Parse>
    void choice(std::string_view key, Field& field, Parse parse, std::string_view what) {
        if (const nlohmann::json* member = present(key)) {
            const std::optional<Value> parsed =
                member->is_string() ? parse(member->get_ref<const std::string&>()) : std::nullopt;
            parsed ? void(field = *parsed) : refuse(key, what);
        }
    }

    // A whole number as a wide value, so that a range check comes before any narrowing; one beyond
    // what a signed 64-bit number holds reads as the largest of its sign. A fraction is no whole
    // number, whatever its size (a port of 1.5 must not become port 1); one written with a zero
    // fraction is. Nothing when absent or refused.
    std::optional<std::int64_t> wholeNumber(std::string_view key);
    // A whole number from `least` to `most`; anything else is refused, saying the bounds.
    template <typename Field>
    void wholeNumber(std::string_view key, Field& field, std::int64_t least, std::int64_t most) {
        if (const nlohmann::json* member = present(key)) {
            const std::optional<std::int64_t> value = wholeOf(*member);
            if (!value || *value < least || *value > most) {
                refuse(key, "must be a whole number from " + std::to_string(least) + " to " +
                                std::to_string(most));
                return;
            }
            field = static_cast<typename Held<Field>::type>(*value);
        }
    }

    // An array of strings only.
    void texts(std::string_view key, std::vector<std::string>& field);

private:
    // What a field holds: itself, or an optional's value.
    template <typename Field>
    struct Held {
        using type = Field;
    };
    template <typename Value>
    struct Held<std::optional<Value>> {
        using type = Value;
    };

    static std::optional<std::int64_t> wholeOf(const nlohmann::json& member);

    const nlohmann::json& object_;
    std::string prefix_;
    std::string& why_;
    bool refused_ = false;
};

}  // namespace tovalin::core
