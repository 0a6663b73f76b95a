#pragma once

// The read-only pages of the kept recordings: plain HTML without script, in the reader's language.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/foundation/time_texts.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/speech/speech_records.h"
#include "tovalin/core/telephony/account_config.h"
#include "tovalin/plugins/webui/words.h"

namespace tovalin::plugins::webui {

std::string escape(std::string_view text);
// "0:07", "1:23", "1:01:01"; seconds are cut, negative counts as 0.
std::string asClock(std::int64_t milliseconds);
// Local time, as the language writes dates; empty when the time cannot be converted.
std::string asStamp(core::WallTime when, const Words& words);

// The lines tell a caller of another domain, shown with its host, from one of the line's own.
std::string listPage(const std::vector<core::Recording>& recordings, const Words& words,
                     std::span<const core::AccountConfig> lines);
std::string recordingPage(const Words& words, const core::Recording& recording,
                          const std::optional<core::Transcript>& transcript,
                          std::span<const core::AccountConfig> lines);
std::string missingPage(const Words& words);
std::string unavailablePage(const Words& words, std::string_view reason);

}  // namespace tovalin::plugins::webui
