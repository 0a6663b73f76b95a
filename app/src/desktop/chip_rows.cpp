#include "chip_rows.h"

#include <algorithm>

#include <QVariantMap>

namespace tovalin::ui {
namespace {

// The indexes of the items on each row; items without a width belong to none.
std::vector<std::vector<std::size_t>> fillRows(const std::vector<double>& widths, double width, double spacing) {
    std::vector<std::vector<std::size_t>> rows;
    double used = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (!(widths[i] > 0)) {
            continue;
        }
        if (!rows.empty() && used + spacing + widths[i] <= width) {
            rows.back().push_back(i);
            used += spacing + widths[i];
        } else {
            rows.push_back({i});
            used = widths[i];
        }
    }
    return rows;
}

}  // namespace

ChipRows wrapChips(const std::vector<double>& widths, double width, double spacing, double rowHeight,
                   double rowSpacing, Lines lines) {
    width = std::max(width, 0.0);
    ChipRows answer;
    answer.places.resize(widths.size());
    std::vector<std::vector<std::size_t>> rows = fillRows(widths, width, spacing);
    if (lines == Lines::Evened && rows.size() >= 2) {
        double narrowest = 0;
        for (const double item : widths) {
            narrowest = std::max(narrowest, item);
        }
        double widest = width;
        if (width > narrowest) {
            while (widest - narrowest > 0.5) {
                const double middle = (narrowest + widest) / 2;
                if (fillRows(widths, middle, spacing).size() > rows.size()) {
                    narrowest = middle;
                } else {
                    widest = middle;
                }
            }
            std::vector<std::vector<std::size_t>> evened = fillRows(widths, widest, spacing);
            if (evened.size() == rows.size()) {
                rows = std::move(evened);
            }
        }
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        double taken = 0;
        for (const std::size_t item : rows[row]) {
            taken += widths[item];
        }
        taken += spacing * static_cast<double>(rows[row].size() - 1);
        double x = std::max((width - taken) / 2, 0.0);
        const double y = static_cast<double>(row) * (rowHeight + rowSpacing);
        for (const std::size_t item : rows[row]) {
            answer.places[item] = {x, y};
            x += widths[item] + spacing;
        }
    }
    answer.rows = static_cast<int>(rows.size());
    return answer;
}

QVariant wrapAsVariant(const QList<QVariant>& widths, double width, double spacing, double rowHeight,
                       double rowSpacing, Lines lines) {
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(widths.size()));
    for (const QVariant& value : widths) {
        values.push_back(value.toDouble());
    }
    const ChipRows rows = wrapChips(values, width, spacing, rowHeight, rowSpacing, lines);
    QVariantList places;
    for (const ChipPlace& place : rows.places) {
        places.append(QVariantMap{{"x", place.x}, {"y", place.y}});
    }
    return QVariantMap{{"places", places}, {"rows", rows.rows}};
}

std::optional<Removal> removalBetween(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    const std::size_t n = before.size();
    const std::size_t m = after.size();
    std::size_t p = 0;
    while (p < std::min(n, m) && before[p] == after[p]) {
        ++p;
    }
    if (p == n) {
        return std::nullopt;
    }
    std::size_t count = 0;
    if (p < m) {
        const auto found = std::find(before.begin() + static_cast<std::ptrdiff_t>(p) + 1, before.end(), after[p]);
        if (found == before.end()) {
            return std::nullopt;
        }
        count = static_cast<std::size_t>(found - before.begin()) - p;
    } else {
        count = n - p;
    }
    const std::size_t kept = n - p - count;
    if (m < p + kept) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kept; ++i) {
        if (before[p + count + i] != after[p + i]) {
            return std::nullopt;
        }
    }
    return Removal{static_cast<std::int32_t>(p), static_cast<std::int32_t>(count),
                   static_cast<std::int32_t>(m - (n - count))};
}

}  // namespace tovalin::ui
