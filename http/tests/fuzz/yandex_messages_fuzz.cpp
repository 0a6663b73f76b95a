// A protobuf response of Yandex's live recognition, any bytes at all: the confidence read lies
// between 0 and 1 whatever eight bytes stood for it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "answer_checks.h"
#include "realtime/yandex_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tovalin::http::yandex::Heard heard = tovalin::http::yandex::readResponse(bytes);
    tovalin::http::fuzzing::checkConfidence(heard.confidence);
    return 0;
}
