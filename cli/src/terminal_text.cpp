#include "terminal_text.h"

#include "tovalin/core/foundation/text.h"

namespace tovalin::cli {

std::string printable(std::string_view text) {
    return core::controlsWrittenOut(text);
}

std::string inQuotes(std::string_view text) {
    return core::controlsWrittenOut(text, true);
}

}  // namespace tovalin::cli
