// What the harnesses share: a broken promise ends the run, the first byte of an input chooses what
// is read, and a settings group read is written and read back as itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace tovalin::fuzzing {

inline void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

struct ChosenInput {
    std::uint8_t choice = 0;
    std::string_view text;  // the input after its first byte
};

// Nothing for an empty input.
inline std::optional<ChosenInput> chosenInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return std::nullopt;
    }
    return ChosenInput{data[0], std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)};
}

template <typename Group>
void readsBack(std::string_view text, Group (*from)(std::string_view)) {
    const Group read = from(text);
    check(from(asText(read)) == read);
}

}  // namespace tovalin::fuzzing
