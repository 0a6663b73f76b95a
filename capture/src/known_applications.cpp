#include "tovalin/capture/known_applications.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <utility>

namespace tovalin::capture {

namespace content {
std::string_view applicationsText();
}  // namespace content

namespace {

std::string_view trimmed(std::string_view field) {
    const auto first = field.find_first_not_of(" \t");
    const auto last = field.find_last_not_of(" \t\r");
    if (first == std::string_view::npos || last == std::string_view::npos || last < first) {
        return {};
    }
    return field.substr(first, last - first + 1);
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto bar = line.find('|');
        fields.push_back(trimmed(line.substr(0, bar)));
        if (bar == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(bar + 1);
    }
}

// Built from the shipped text on first use; replaced whole by useApplications.
Applications& table() {
    static Applications inUse;
    static std::once_flag built;
    std::call_once(built, [] { inUse = readApplications(shippedApplications()); });
    return inUse;
}

const KnownApplication* firstRowFor(std::string_view process) {
    const std::string plain = plainly(process);
    for (const KnownApplication& row : table().applications) {
        if (row.process == plain) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

std::string_view shippedApplications() {
    return content::applicationsText();
}

Applications readApplications(std::string_view text) {
    Applications read;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        line = line.substr(0, line.find('#'));
        const std::vector<std::string_view> fields = fieldsOf(line);
        if (fields[0] == "app" && fields.size() >= 3) {
            if (!fields[1].empty()) {
                read.applications.push_back(KnownApplication{
                    plainly(fields[1]), std::string(fields[2]), fields.size() >= 4 ? std::string(fields[3]) : ""});
            }
        } else if (fields[0] == "never" && fields.size() >= 2) {
            if (!fields[1].empty()) {
                read.never.push_back(plainly(fields[1]));
            }
        }
    }
    return read;
}

void useApplications(Applications applications) {
    table() = std::move(applications);
}

bool useApplicationsFrom(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return false;
    }
    Applications read = readApplications(text);
    if (read.applications.empty() && read.never.empty()) {
        return false;
    }
    useApplications(std::move(read));
    return true;
}

std::string plainly(std::string_view process) {
    std::string plain(process);
    for (char& byte : plain) {
        if (byte >= 'A' && byte <= 'Z') {
            byte = static_cast<char>(byte - 'A' + 'a');
        }
    }
    if (plain.size() > 4 && plain.ends_with(".exe")) {
        plain.resize(plain.size() - 4);
    }
    return plain;
}

std::string_view knownApplication(std::string_view process) {
    const KnownApplication* row = firstRowFor(process);
    return row != nullptr ? std::string_view(row->name) : std::string_view();
}

bool neverAConversation(std::string_view process) {
    if (process.empty()) {
        return false;
    }
    const std::string plain = plainly(process);
    for (const std::string& never : table().never) {
        if (never == plain) {
            return true;
        }
    }
    return false;
}

std::string_view venueOf(std::string_view process) {
    if (process.empty()) {
        return {};
    }
    const KnownApplication* row = firstRowFor(process);
    return row != nullptr ? std::string_view(row->venue) : std::string_view();
}

std::string nameFor(std::string_view process, std::string_view title) {
    if (const std::string_view known = knownApplication(process); !known.empty()) {
        return std::string(known);
    }
    return std::string(process.empty() ? title : process);
}

}  // namespace tovalin::capture
