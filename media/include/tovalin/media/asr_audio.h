#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "tovalin/core/speech/audio_functions.h"
#include "tovalin/core/speech/speech_records.h"

namespace tovalin::media {

// Near and far samples of one block of a recording; false asks the reader to stop.
using RehearsalCallback = std::function<bool(std::span<const std::int16_t> near, std::span<const std::int16_t> far)>;

// The preparer over a work folder (the recordings folder's "scratch"). Making it clears the folder of
// work files a day old or more: they are copies of call audio that no retention rule would reach.
core::AsrPreparer makeAsrPreparer(const std::filesystem::path& workFolder);
// The same over a work folder that moves with the recordings folder: each preparation writes into the
// folder as it is then; the one of the start is cleared as it is made.
core::AsrPreparer makeAsrPreparer(std::function<std::filesystem::path()> workFolder);
core::PcmReader makePcmReader();
core::SpeechFinder makeSpeechFinder();

// Writes the piece of the recording one request wants as a work file named "asr-" + a UUID, MP3 or,
// for "audio/wav", WAV; or hands the recording over unchanged when it needs no rewriting. A refusal
// names why and leaves no work file behind.
core::PreparedAudio prepareAsrAudio(const core::AsrInput& input, const std::filesystem::path& workFolder);
// The recording as mono samples (the channels averaged) at the rate; true when any sample came.
bool readPcmForAsr(const std::filesystem::path& path, std::uint32_t sampleRate, std::vector<std::int16_t>& samples);
// Spans of speech per side and mixed, found in the recording's cached waveform.
std::vector<core::SpeechSpan> speechSpansIn(const std::filesystem::path& path, std::int64_t lengthMs);
// The recording block by block as near and far at the rate; far is empty for a mono file.
bool readSidesForRehearsal(const std::filesystem::path& path, std::uint32_t sampleRate, const RehearsalCallback& callback);
// Removes the work files (named "asr-...") last changed before `olderThan`; how many went.
std::size_t sweepWorkFolder(const std::filesystem::path& workFolder, std::filesystem::file_time_type olderThan);

}  // namespace tovalin::media
