#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovalin::core {

// Colour scheme; "default" follows the desktop's.
enum class Theme : std::int32_t {
    followDesktop = 0,
    light = 1,
    dark = 2,
};

// How an incoming call is brought to notice.
enum class CallNotice : std::int32_t {
    banner = 0,
    raise = 1,
    silent = 2,
};

// How the program's drawings are inked.
enum class Glyphs : std::int32_t {
    solid = 0,
    outline = 1,
};

enum class GlyphSize : std::int32_t {
    normal = 0,
    large = 1,
};

// The drawing of the call's signal on the call card.
enum class Visualisation : std::int32_t {
    off = 0,
    levels = 1,
    histogram = 2,
    wave = 3,
    spectrum = 4,
    aurora = 5,
    halo = 6,
    uprights = 7,
};

// The window arrangement.
enum class Layout : std::int32_t {
    windows = 0,
    compact = 1,
    workspace = 2,
    workspaceAndPhone = 3,
    bar = 4,
    noWindow = 5,
};

// "default", "light", "dark"; "unknown" otherwise.
std::string_view toString(Theme theme);
std::optional<Theme> parseTheme(std::string_view text);
// "banner", "raise", "silent"; "banner" for any value outside the table.
std::string_view toString(CallNotice notice);
std::optional<CallNotice> parseCallNotice(std::string_view text);
// "solid", "outline"; "unknown" otherwise.
std::string_view toString(Glyphs glyphs);
std::optional<Glyphs> parseGlyphs(std::string_view text);
// "normal", "large"; "unknown" otherwise.
std::string_view toString(GlyphSize size);
std::optional<GlyphSize> parseGlyphSize(std::string_view text);
// "off", "levels", "histogram", "wave", "spectrum", "aurora", "halo", "uprights"; "unknown" otherwise.
std::string_view toString(Visualisation visualisation);
std::optional<Visualisation> parseVisualisation(std::string_view text);
// "windows", "compact", "workspace", "workspace-and-phone", "bar", "no-window"; "unknown" otherwise.
std::string_view toString(Layout layout);
std::optional<Layout> parseLayout(std::string_view text);

// The signal meters work out frequency bands only for the spectrum drawing.
bool needsSpectrum(Visualisation visualisation);
// Halo and uprights are too tall to share a row with other controls.
bool fitsInARow(Visualisation visualisation);

// The "appearance" group.
struct AppearanceSettings {
    std::string language;  // empty: none chosen
    Theme theme = Theme::followDesktop;
    CallNotice callNotice = CallNotice::banner;
    Glyphs glyphs = Glyphs::solid;
    GlyphSize glyphSize = GlyphSize::normal;
    Visualisation visualisation = Visualisation::uprights;
    std::int32_t endedCallSeconds = 3;  // 0 to 10
    std::string barScreen;              // empty: none chosen
    Layout layout = Layout::workspaceAndPhone;

    friend bool operator==(const AppearanceSettings&, const AppearanceSettings&) = default;
};

std::string asText(const AppearanceSettings& settings);
// Never fails: whatever is missing or unusable keeps its default.
AppearanceSettings appearanceFrom(std::string_view text);

}  // namespace tovalin::core
