#include "tovalin/container/build_key.h"

#include <array>
#include <vector>

#include "text_pieces.h"

namespace tovalin::container {
namespace {

struct Field {
    std::string_view name;
    std::string BuildKey::*value;
};

constexpr std::array<Field, 6> kFields = {{
    {"container", &BuildKey::container},
    {"compiler", &BuildKey::compiler},
    {"stdlib", &BuildKey::stdlib},
    {"system", &BuildKey::system},
    {"machine", &BuildKey::machine},
    {"qt", &BuildKey::qt},
}};

}  // namespace

std::string toString(const BuildKey& key) {
    std::string text;
    for (const Field& field : kFields) {
        if (!text.empty()) {
            text += ';';
        }
        text += field.name;
        text += '=';
        text += key.*field.value;
    }
    return text;
}

BuildKey parseBuildKey(std::string_view text) {
    BuildKey key;
    for (const std::string_view piece : split(text, ';')) {
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view name = piece.substr(0, equals);
        for (const Field& field : kFields) {
            if (field.name == name) {
                key.*field.value = std::string(piece.substr(equals + 1));
            }
        }
    }
    return key;
}

std::string mismatch(const BuildKey& own, const BuildKey& other) {
    std::vector<std::string> descriptions;
    for (const Field& field : kFields) {
        const std::string& theirs = other.*field.value;
        const std::string& ours = own.*field.value;
        if (theirs != ours) {
            descriptions.push_back(std::string(field.name) + " is " + (theirs.empty() ? "missing" : theirs) +
                                   " and this phone is " + (ours.empty() ? "none" : ours));
        }
    }
    if (descriptions.empty()) {
        return {};
    }
    std::string text = "it was built somewhere else: ";
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        if (i > 0) {
            text += i + 1 == descriptions.size() ? ", and " : ", ";
        }
        text += descriptions[i];
    }
    return text;
}

BuildKey containerBuildKey() {
    return parseBuildKey(TOVALIN_BUILD_KEY_TEXT);
}

}  // namespace tovalin::container
