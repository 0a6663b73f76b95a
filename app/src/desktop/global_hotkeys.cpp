#include "global_hotkeys.h"

#include <algorithm>
#include <array>
#include <map>

#include <QKeySequence>

namespace tovalin::ui {
namespace {

struct ModifierWord {
    std::string_view word;
    std::uint16_t x;
    std::uint32_t windows;
    std::uint32_t carbon;
};

constexpr std::array<ModifierWord, 4> kModifierWords{{
    {"ctrl", 4, 2, 256},
    {"alt", 8, 1, 2048},
    {"shift", 1, 4, 512},
    {"meta", 64, 8, 4096},
}};

std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The chord's parts, split at every "+" with empty parts kept, each trimmed.
std::vector<std::string> partsOf(const std::string& chord) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (true) {
        const auto plus = chord.find('+', at);
        parts.push_back(trimmed(std::string_view(chord).substr(at, plus == std::string::npos ? std::string::npos : plus - at)));
        if (plus == std::string::npos) {
            return parts;
        }
        at = plus + 1;
    }
}

const ModifierWord* modifierWord(const std::string& part) {
    const std::string lower = lowered(part);
    for (const ModifierWord& word : kModifierWords) {
        if (word.word == lower) {
            return &word;
        }
    }
    return nullptr;
}

template <typename Mask, typename Pick>
Mask modifiersOf(const std::string& chord, Pick pick) {
    Mask mask = 0;
    for (const std::string& part : partsOf(chord)) {
        if (const ModifierWord* word = modifierWord(part)) {
            mask = static_cast<Mask>(mask | pick(*word));
        }
    }
    return mask;
}

std::string keyPart(const std::string& chord) {
    return partsOf(chord).back();
}

// One key chord, or nullopt.
std::optional<QKeyCombination> singleChord(const std::string& chord) {
    const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(chord), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
        return std::nullopt;
    }
    return sequence[0];
}

std::optional<unsigned> functionKeyNumber(const std::string& name) {
    if (name.size() < 2 || (name[0] != 'F' && name[0] != 'f')) {
        return std::nullopt;
    }
    unsigned number = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || number > 1000) {
            return std::nullopt;
        }
        number = number * 10 + static_cast<unsigned>(name[i] - '0');
    }
    return number;
}

}  // namespace

std::vector<core::HotkeyAction> hotkeyActions() {
    return {core::HotkeyAction::answer, core::HotkeyAction::hangUp, core::HotkeyAction::holdResume,
            core::HotkeyAction::mute, core::HotkeyAction::showWindow};
}

std::vector<core::Hotkey> defaultHotkeys() {
    return {{core::HotkeyAction::answer, "Meta+Alt+A", false},
            {core::HotkeyAction::hangUp, "Meta+Alt+E", false},
            {core::HotkeyAction::holdResume, "Meta+Alt+H", false},
            {core::HotkeyAction::mute, "Meta+Alt+M", false},
            {core::HotkeyAction::showWindow, "Meta+Alt+S", true}};
}

std::int32_t checkHotkey(const std::string& chord) {
    if (chord.empty()) {
        return 0;
    }
    const std::optional<QKeyCombination> combination = singleChord(chord);
    if (!combination) {
        return 1;
    }
    const Qt::KeyboardModifiers modifiers = combination->keyboardModifiers();
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return 0;
    }
    return 2;
}

std::string normaliseHotkey(const std::string& chord) {
    if (chord.empty()) {
        return {};
    }
    const std::optional<QKeyCombination> combination = singleChord(chord);
    if (!combination) {
        return {};
    }
    return QKeySequence(*combination).toString(QKeySequence::PortableText).toStdString();
}

std::vector<core::Hotkey> planHotkeys(const std::vector<core::Hotkey>& configured) {
    if (configured.empty()) {
        return defaultHotkeys();
    }
    std::map<core::HotkeyAction, core::Hotkey> kept;
    for (core::Hotkey hotkey : configured) {
        if (kept.contains(hotkey.action)) {
            continue;
        }
        hotkey.sequence = checkHotkey(hotkey.sequence) != 0 ? std::string() : normaliseHotkey(hotkey.sequence);
        if (hotkey.sequence.empty()) {
            hotkey.global = false;
        }
        kept.emplace(hotkey.action, hotkey);
    }
    std::vector<core::Hotkey> planned;
    for (const core::Hotkey& fallback : defaultHotkeys()) {
        const auto found = kept.find(fallback.action);
        planned.push_back(found != kept.end() ? found->second : fallback);
    }
    return planned;
}

std::vector<core::HotkeyAction> clashingHotkeys(const std::vector<core::Hotkey>& hotkeys) {
    std::vector<core::HotkeyAction> clashing;
    for (const core::Hotkey& hotkey : hotkeys) {
        if (hotkey.sequence.empty()) {
            continue;
        }
        const auto same = std::count_if(hotkeys.begin(), hotkeys.end(),
                                        [&](const core::Hotkey& other) { return other.sequence == hotkey.sequence; });
        if (same >= 2) {
            clashing.push_back(hotkey.action);
        }
    }
    return clashing;
}

std::string hotkeyKeyName(const std::string& chord) {
    if (chord.empty()) {
        return {};
    }
    const std::string key = keyPart(chord);
    return modifierWord(key) != nullptr ? std::string() : key;
}

std::uint16_t xModifiers(const std::string& chord) {
    return modifiersOf<std::uint16_t>(chord, [](const ModifierWord& word) { return word.x; });
}

std::string xKeyName(const std::string& chord) {
    if (!chord.empty() && keyPart(chord).empty()) {
        return "plus";
    }
    return hotkeyKeyName(chord);
}

std::vector<std::uint16_t> withIgnoredModifiers(std::uint16_t mask) {
    // Lock (Caps Lock), Mod2 (Num Lock) and Mod5 in every combination.
    std::vector<std::uint16_t> masks;
    for (const std::uint16_t ignored : {0, 128, 16, 144, 2, 2 | 128, 2 | 16, 2 | 144}) {
        masks.push_back(static_cast<std::uint16_t>(mask | ignored));
    }
    return masks;
}

std::uint32_t winModifiers(const std::string& chord) {
    return modifiersOf<std::uint32_t>(chord, [](const ModifierWord& word) { return word.windows; });
}

std::uint32_t winVirtualKey(const std::string& chord) {
    if (chord.empty()) {
        return 0;
    }
    const std::string key = keyPart(chord);
    if (key.empty()) {
        return 187;
    }
    if (modifierWord(key) != nullptr) {
        return 0;
    }
    if (key.size() == 1) {
        const char c = key[0] >= 'a' && key[0] <= 'z' ? static_cast<char>(key[0] - 'a' + 'A') : key[0];
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            return static_cast<std::uint32_t>(c);
        }
        switch (c) {
        case '+':
            return 187;
        case ',':
            return 188;
        case '-':
            return 189;
        case '.':
            return 190;
        default:
            return 0;
        }
    }
    if (const std::optional<unsigned> number = functionKeyNumber(key); number && *number >= 1 && *number <= 24) {
        return 111 + *number;
    }
    static const std::map<std::string, std::uint32_t> names{
        {"backspace", 8}, {"tab", 9},       {"clear", 12},      {"return", 13},    {"enter", 13},
        {"pause", 19},    {"capslock", 20}, {"esc", 27},        {"space", 32},     {"pgup", 33},
        {"pgdown", 34},   {"end", 35},      {"home", 36},       {"left", 37},      {"up", 38},
        {"right", 39},    {"down", 40},     {"print", 44},      {"ins", 45},       {"del", 46},
        {"help", 47},     {"menu", 93},     {"numlock", 144},   {"scrolllock", 145}};
    const auto found = names.find(lowered(key));
    return found != names.end() ? found->second : 0;
}

std::uint32_t carbonModifiers(const std::string& chord) {
    return modifiersOf<std::uint32_t>(chord, [](const ModifierWord& word) { return word.carbon; });
}

std::optional<std::uint32_t> carbonKeyCode(const std::string& chord) {
    if (chord.empty()) {
        return std::nullopt;
    }
    const std::string key = keyPart(chord);
    if (modifierWord(key) != nullptr) {
        return std::nullopt;
    }
    if (key.empty() || key == "+") {
        return 24;
    }
    if (key.size() == 1) {
        static const std::map<char, std::uint32_t> ansi{
            {'a', 0},  {'s', 1},  {'d', 2},  {'f', 3},  {'h', 4},  {'g', 5},  {'z', 6},  {'x', 7},  {'c', 8},
            {'v', 9},  {'b', 11}, {'q', 12}, {'w', 13}, {'e', 14}, {'r', 15}, {'y', 16}, {'t', 17}, {'1', 18},
            {'2', 19}, {'3', 20}, {'4', 21}, {'6', 22}, {'5', 23}, {'=', 24}, {'9', 25}, {'7', 26}, {'-', 27},
            {'8', 28}, {'0', 29}, {']', 30}, {'o', 31}, {'u', 32}, {'[', 33}, {'i', 34}, {'p', 35}, {'l', 37},
            {'j', 38}, {'k', 40}, {';', 41}, {',', 43}, {'/', 44}, {'n', 45}, {'m', 46}, {'.', 47}, {'`', 50}};
        const auto found = ansi.find(lowered(key)[0]);
        return found != ansi.end() ? std::optional<std::uint32_t>(found->second) : std::nullopt;
    }
    if (const std::optional<unsigned> number = functionKeyNumber(key)) {
        static constexpr std::array<std::uint32_t, 20> functionKeys{122, 120, 99,  118, 96,  97,  98,
                                                                    100, 101, 109, 103, 111, 105, 107,
                                                                    113, 106, 64,  79,  80,  90};
        if (*number >= 1 && *number <= 20) {
            return functionKeys[*number - 1];
        }
        return std::nullopt;
    }
    static const std::map<std::string, std::uint32_t> names{
        {"return", 36}, {"enter", 36}, {"tab", 48},     {"space", 49}, {"backspace", 51}, {"esc", 53},
        {"clear", 71},  {"home", 115}, {"pgup", 116},   {"del", 117},  {"end", 119},      {"pgdown", 121},
        {"left", 123},  {"right", 124}, {"down", 125},  {"up", 126},   {"help", 114}};
    const auto found = names.find(lowered(key));
    return found != names.end() ? std::optional<std::uint32_t>(found->second) : std::nullopt;
}

std::uint32_t xKeysym(const std::string& chord) {
    const std::optional<QKeyCombination> combination = singleChord(chord);
    if (!combination) {
        return 0;
    }
    const int key = combination->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<std::uint32_t>(key - Qt::Key_A + 'a');
    }
    // Latin-1 keys share their codes with their keysyms.
    if ((key >= 0x20 && key <= 0x7e) || (key >= 0xa0 && key <= 0xff)) {
        return static_cast<std::uint32_t>(key);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) {
        return 0xffbe + static_cast<std::uint32_t>(key - Qt::Key_F1);
    }
    static const std::map<int, std::uint32_t> named{
        {Qt::Key_Escape, 0xff1b},   {Qt::Key_Tab, 0xff09},     {Qt::Key_Backspace, 0xff08},
        {Qt::Key_Return, 0xff0d},   {Qt::Key_Enter, 0xff8d},   {Qt::Key_Insert, 0xff63},
        {Qt::Key_Delete, 0xffff},   {Qt::Key_Pause, 0xff13},   {Qt::Key_Print, 0xff61},
        {Qt::Key_Home, 0xff50},     {Qt::Key_End, 0xff57},     {Qt::Key_Left, 0xff51},
        {Qt::Key_Up, 0xff52},       {Qt::Key_Right, 0xff53},   {Qt::Key_Down, 0xff54},
        {Qt::Key_PageUp, 0xff55},   {Qt::Key_PageDown, 0xff56}, {Qt::Key_Menu, 0xff67},
        {Qt::Key_Help, 0xff6a},     {Qt::Key_CapsLock, 0xffe5}, {Qt::Key_NumLock, 0xff7f},
        {Qt::Key_ScrollLock, 0xff14}, {Qt::Key_Clear, 0xff0b}};
    const auto found = named.find(key);
    return found != named.end() ? found->second : 0;
}

}  // namespace tovalin::ui
