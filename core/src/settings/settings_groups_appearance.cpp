#include "tovalin/core/settings/settings_groups_appearance.h"

#include <algorithm>
#include <array>
#include <utility>

#include "settings/settings_group_enum_texts.h"
#include "tovalin/core/settings/settings_group_json.h"

namespace tovalin::core {
namespace {

using settings_json::EnumTexts;
using settings_json::textOf;
using settings_json::valueOf;

constexpr std::array<std::pair<Theme, std::string_view>, 3> kThemeTexts{{
    {Theme::followDesktop, "default"},
    {Theme::light, "light"},
    {Theme::dark, "dark"},
}};

constexpr std::array<std::pair<CallNotice, std::string_view>, 3> kCallNoticeTexts{{
    {CallNotice::banner, "banner"},
    {CallNotice::raise, "raise"},
    {CallNotice::silent, "silent"},
}};

constexpr std::array<std::pair<Glyphs, std::string_view>, 2> kGlyphsTexts{{
    {Glyphs::solid, "solid"},
    {Glyphs::outline, "outline"},
}};

constexpr std::array<std::pair<GlyphSize, std::string_view>, 2> kGlyphSizeTexts{{
    {GlyphSize::normal, "normal"},
    {GlyphSize::large, "large"},
}};

constexpr std::array<std::pair<Visualisation, std::string_view>, 8> kVisualisationTexts{{
    {Visualisation::off, "off"},
    {Visualisation::levels, "levels"},
    {Visualisation::histogram, "histogram"},
    {Visualisation::wave, "wave"},
    {Visualisation::spectrum, "spectrum"},
    {Visualisation::aurora, "aurora"},
    {Visualisation::halo, "halo"},
    {Visualisation::uprights, "uprights"},
}};

constexpr std::array<std::pair<Layout, std::string_view>, 6> kLayoutTexts{{
    {Layout::windows, "windows"},
    {Layout::compact, "compact"},
    {Layout::workspace, "workspace"},
    {Layout::workspaceAndPhone, "workspace-and-phone"},
    {Layout::bar, "bar"},
    {Layout::noWindow, "no-window"},
}};

}  // namespace

std::string_view toString(Theme theme) {
    return textOf(EnumTexts<Theme>(kThemeTexts), theme, "unknown");
}

std::optional<Theme> parseTheme(std::string_view text) {
    return valueOf(EnumTexts<Theme>(kThemeTexts), text);
}

std::string_view toString(CallNotice notice) {
    return textOf(EnumTexts<CallNotice>(kCallNoticeTexts), notice, "banner");
}

std::optional<CallNotice> parseCallNotice(std::string_view text) {
    return valueOf(EnumTexts<CallNotice>(kCallNoticeTexts), text);
}

std::string_view toString(Glyphs glyphs) {
    return textOf(EnumTexts<Glyphs>(kGlyphsTexts), glyphs, "unknown");
}

std::optional<Glyphs> parseGlyphs(std::string_view text) {
    return valueOf(EnumTexts<Glyphs>(kGlyphsTexts), text);
}

std::string_view toString(GlyphSize size) {
    return textOf(EnumTexts<GlyphSize>(kGlyphSizeTexts), size, "unknown");
}

std::optional<GlyphSize> parseGlyphSize(std::string_view text) {
    return valueOf(EnumTexts<GlyphSize>(kGlyphSizeTexts), text);
}

std::string_view toString(Visualisation visualisation) {
    return textOf(EnumTexts<Visualisation>(kVisualisationTexts), visualisation, "unknown");
}

std::optional<Visualisation> parseVisualisation(std::string_view text) {
    return valueOf(EnumTexts<Visualisation>(kVisualisationTexts), text);
}

std::string_view toString(Layout layout) {
    return textOf(EnumTexts<Layout>(kLayoutTexts), layout, "unknown");
}

std::optional<Layout> parseLayout(std::string_view text) {
    return valueOf(EnumTexts<Layout>(kLayoutTexts), text);
}

bool needsSpectrum(Visualisation visualisation) {
    return visualisation == Visualisation::spectrum;
}

bool fitsInARow(Visualisation visualisation) {
    return visualisation != Visualisation::halo && visualisation != Visualisation::uprights;
}

std::string asText(const AppearanceSettings& settings) {
    settings_json::Json object = settings_json::Json::object();
    object["language"] = settings.language;
    object["theme"] = toString(settings.theme);
    object["callNotice"] = toString(settings.callNotice);
    object["glyphs"] = toString(settings.glyphs);
    object["glyphSize"] = toString(settings.glyphSize);
    object["visualisation"] = toString(settings.visualisation);
    object["endedCallSeconds"] = settings.endedCallSeconds;
    object["layout"] = toString(settings.layout);
    object["barScreen"] = settings.barScreen;
    return settings_json::compactText(object);
}

AppearanceSettings appearanceFrom(std::string_view text) {
    using settings_json::numberAt;
    using settings_json::textAt;

    AppearanceSettings settings;
    const auto object = settings_json::objectIn(text);
    if (!object.is_object()) {
        return settings;
    }
    settings.language = textAt(object, "language", "");
    settings.theme = parseTheme(textAt(object, "theme", "default")).value_or(settings.theme);
    settings.callNotice =
        parseCallNotice(textAt(object, "callNotice", "banner")).value_or(settings.callNotice);
    settings.glyphs = parseGlyphs(textAt(object, "glyphs", "solid")).value_or(settings.glyphs);
    settings.glyphSize = parseGlyphSize(textAt(object, "glyphSize", "normal")).value_or(settings.glyphSize);
    settings.visualisation =
        parseVisualisation(textAt(object, "visualisation", "uprights")).value_or(settings.visualisation);
    settings.endedCallSeconds =
        std::clamp(numberAt(object, "endedCallSeconds", settings.endedCallSeconds), 0, 10);
    settings.barScreen = textAt(object, "barScreen", "");
    settings.layout = parseLayout(textAt(object, "layout", "workspace-and-phone")).value_or(settings.layout);
    return settings;
}

}  // namespace tovalin::core
