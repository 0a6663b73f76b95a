// A Speechmatics transcript as the service may send it, nested as deep as it likes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "answer_checks.h"
#include "tovalin/http/speechmatics_asr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tovalin::http::fuzzing::checkResult(tovalin::http::readSpeechmaticsTranscription(text, 1500));
    return 0;
}
