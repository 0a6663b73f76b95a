// What the history, contacts, buttons and recordings view models share in building their rows.
#pragma once

#include <algorithm>
#include <span>
#include <string>

#include <QString>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/core/telephony/account_config.h"

namespace tovalin::ui {

inline QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A caller's or an imported text as a row shows it: its controls written out, so that an escape is
// no box glyph and an override does not turn the row around.
inline QString writtenOut(const std::string& text) {
    return fromUtf8(core::controlsWrittenOut(text));
}

// The switched-on accounts: with one, there is no line worth naming.
inline int switchedOn(std::span<const core::AccountConfig> accounts) {
    return static_cast<int>(
        std::count_if(accounts.begin(), accounts.end(), [](const core::AccountConfig& account) { return account.enabled; }));
}

// Stores a narrowing's new value; false when it was already held, so nothing is asked again.
template <typename T>
bool replaced(T& held, const T& wanted) {
    if (held == wanted) {
        return false;
    }
    held = wanted;
    return true;
}

inline void logUi(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "ui", message);
}

}  // namespace tovalin::ui
