// Yandex's recognition results as the service may send them: one document, or one per line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "answer_checks.h"
#include "tovalin/http/yandex_asr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tovalin::http::fuzzing::checkResult(tovalin::http::readYandexTranscription(text));
    return 0;
}
