#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QVariant>

namespace tovalin::ui {

// How rows are filled.
enum class Lines : std::int32_t {
    Filled = 0,  // each row takes as many items as fit
    Evened = 1,  // as many rows as filling gives, in the narrowest width that keeps that number
};

struct ChipPlace {
    double x = 0;
    double y = 0;

    friend bool operator==(const ChipPlace&, const ChipPlace&) = default;
};

struct ChipRows {
    std::vector<ChipPlace> places;  // one per width given; a skipped item stays at 0, 0
    int rows = 0;
};

// The one run of rows taken out between two loads of a list, and the rows then added at its end.
struct Removal {
    std::int32_t first = 0;
    std::int32_t count = 0;
    std::int32_t appended = 0;

    friend bool operator==(const Removal&, const Removal&) = default;
};

ChipRows wrapChips(const std::vector<double>& widths, double width, double spacing, double rowHeight,
                   double rowSpacing, Lines lines);
// For QML: {"places": [{"x", "y"}...], "rows"}.
QVariant wrapAsVariant(const QList<QVariant>& widths, double width, double spacing, double rowHeight,
                       double rowSpacing, Lines lines);
std::optional<Removal> removalBetween(const std::vector<std::string>& before, const std::vector<std::string>& after);

}  // namespace tovalin::ui
