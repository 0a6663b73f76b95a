#pragma once

#include <string>

#include "tovalin/core/speech/speech_records.h"

namespace tovalin::core {

// The conversation as lines "[<start> ms] <speaker>: <text>", joined by line feeds; a segment with no
// text gives no line. The speakers are named in the transcript's language.
std::string asTurns(const Transcript& transcript);
// Only the lines of one side; every stem counts as the stem side.
std::string asTurns(const Transcript& transcript, Voice voice);

}  // namespace tovalin::core
