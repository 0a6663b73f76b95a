#include "tovalin/core/recording/recordings_csv.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {
namespace {

bool startsAFormula(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    switch (text.front()) {
        case '+': {
            const std::string_view rest = text.substr(1);
            return rest.empty() || !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
        }
        case '=':
        case '-':
        case '@':
        case '\t':
        case '\r':
            return true;
        default:
            return false;
    }
}

bool needsQuotes(std::string_view text) {
    if (text.find_first_of(",\"\r\n") != std::string_view::npos) {
        return true;
    }
    const char first = text.front();
    return first == ' ' || first == '+' || first == '-' || first == '=' || first == '@';
}

void addRow(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += csvField(fields[i]);
    }
    out += "\r\n";
}

std::string localStamp(WallTime time) {
    const std::tm parts = localParts(time);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

std::string joinedTags(const std::vector<std::string>& tags) {
    std::string text;
    for (const std::string& tag : tags) {
        text += text.empty() ? tag : ";" + tag;
    }
    return text;
}

}  // namespace

std::string csvField(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // Quoting alone does not keep a spreadsheet from evaluating the field, and names come from callers.
    const std::string guarded = startsAFormula(text) ? "'" + std::string(text) : std::string(text);
    if (!needsQuotes(text) && !needsQuotes(guarded)) {
        return guarded;
    }
    std::string quoted = "\"";
    for (const char c : guarded) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

std::string renderLibraryCsv(std::span<const Recording> rows, const LibraryColumns& columns) {
    std::string out;
    addRow(out, {columns.when, columns.direction, columns.party, columns.number, columns.account, columns.seconds,
                 columns.category, columns.tags, columns.flags, columns.language, columns.summary});
    for (const Recording& row : rows) {
        addRow(out, {localStamp(row.started_at),
                     row.direction == CallDirection::incoming ? columns.incoming : columns.outgoing, row.remote_name,
                     row.remote_number, row.account_id, std::to_string(row.duration_ms / 1000), row.category_code,
                     joinedTags(row.tags), std::to_string(row.red_flag_count), row.content_language,
                     row.super_summary});
    }
    return out;
}

}  // namespace tovalin::core
