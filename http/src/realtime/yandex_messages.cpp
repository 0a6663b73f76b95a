#include "realtime/yandex_messages.h"

#include "asr/batch_frame.h"
#include "realtime/protobuf_reader.h"
#include "tovalin/http/yandex_terms.h"

namespace tovalin::http::yandex {

namespace {

using protobuf::Field;
using protobuf::Reader;

void putVarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80u) {
        out.push_back(static_cast<char>((value & 0x7Fu) | 0x80u));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

void putKey(std::string& out, std::uint32_t number, protobuf::WireType type) {
    putVarint(out, (static_cast<std::uint64_t>(number) << 3) | type);
}

void putNumber(std::string& out, std::uint32_t number, std::uint64_t value) {
    putKey(out, number, protobuf::varintType);
    putVarint(out, value);
}

void putBytes(std::string& out, std::uint32_t number, std::string_view bytes) {
    putKey(out, number, protobuf::lengthType);
    putVarint(out, bytes.size());
    out.append(bytes);
}

// Reads field 1 and field 2 of a language estimate: the code and its probability.
void readLanguage(std::string_view bytes, Heard& heard) {
    Reader reader(bytes);
    std::string code;
    double probability = 0.0;
    for (Field field = reader.next(); field.read; field = reader.next()) {
        if (field.number == 1 && field.wireType == protobuf::lengthType) {
            code = std::string(field.bytes);
        } else if (field.number == 2 && field.wireType == protobuf::fixed64Type) {
            probability = field.asDouble();
        }
    }
    // A later estimate wins only when it is surer than the result as a whole.
    if (!code.empty() && (heard.language.empty() || probability > heard.confidence)) {
        heard.language = code;
    }
}

core::AsrWord readWord(std::string_view bytes) {
    core::AsrWord word;
    Reader reader(bytes);
    for (Field field = reader.next(); field.read; field = reader.next()) {
        if (field.number == 1 && field.wireType == protobuf::lengthType) {
            word.text = std::string(field.bytes);
        } else if (field.number == 2) {
            word.start_ms = static_cast<std::int64_t>(field.value);
        } else if (field.number == 3) {
            word.end_ms = static_cast<std::int64_t>(field.value);
        }
    }
    return word;
}

void readAlternative(std::string_view bytes, Heard& heard) {
    Reader reader(bytes);
    for (Field field = reader.next(); field.read; field = reader.next()) {
        switch (field.number) {
            case 1:
                if (field.wireType == protobuf::lengthType) {
                    heard.words.push_back(readWord(field.bytes));
                }
                break;
            case 2:
                if (field.wireType == protobuf::lengthType) {
                    heard.text += field.bytes;
                }
                break;
            case 3:
                if (!heard.hasStart) {
                    heard.startMs = static_cast<std::int64_t>(field.value);
                    heard.hasStart = true;
                }
                break;
            case 4:
                heard.endMs = static_cast<std::int64_t>(field.value);
                break;
            case 5:
                if (field.wireType == protobuf::fixed64Type) {
                    heard.confidence = batch::confidenceOf(field.asDouble());
                }
                break;
            case 6:
                if (field.wireType == protobuf::lengthType) {
                    readLanguage(field.bytes, heard);
                }
                break;
            default:
                break;
        }
    }
}

// Every alternative of an update adds to the record.
void readUpdate(std::string_view bytes, Heard& heard) {
    Reader reader(bytes);
    for (Field field = reader.next(); field.read; field = reader.next()) {
        if (field.number == 1 && field.wireType == protobuf::lengthType) {
            readAlternative(field.bytes, heard);
        }
    }
}

void readRefinement(std::string_view bytes, Heard& heard) {
    Reader reader(bytes);
    for (Field field = reader.next(); field.read; field = reader.next()) {
        if (field.number == 1 && field.wireType == protobuf::varintType) {
            heard.finalIndex = static_cast<std::uint32_t>(field.value);
        } else if (field.number == 2 && field.wireType == protobuf::lengthType) {
            heard.isFinal = true;
            readUpdate(field.bytes, heard);
        }
    }
}

std::string readStatusMessage(std::string_view bytes) {
    Reader reader(bytes);
    std::string message;
    for (Field field = reader.next(); field.read; field = reader.next()) {
        if (field.number == 2 && field.wireType == protobuf::lengthType) {
            message = std::string(field.bytes);
        }
    }
    return message;
}

}  // namespace

std::string sessionOptions(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) {
    std::string raw;
    putNumber(raw, 1, 1);  // 16-bit linear PCM
    putNumber(raw, 2, options.wire.sample_rate);
    putNumber(raw, 3, 1);  // mono
    std::string format;
    putBytes(format, 1, raw);
    std::string normalisation;
    putNumber(normalisation, 1, 1);

    std::string model;
    if (!endpoint.model.empty()) {
        putBytes(model, 1, endpoint.model);
    }
    putBytes(model, 2, format);
    putBytes(model, 3, normalisation);
    if (!options.language.empty()) {
        std::string restriction;
        putNumber(restriction, 1, 1);  // allow only what is listed
        // The service knows languages by its own locale codes ("ru-RU"); a code already in
        // that form, or one without a known locale, goes as it is.
        const std::string vendor = yandexLanguageFor(options.language);
        putBytes(restriction, 2, vendor.empty() ? options.language : vendor);
        putBytes(model, 4, restriction);
    }
    putNumber(model, 5, 1);  // real-time processing

    std::string session;
    putBytes(session, 1, model);
    std::string request;
    putBytes(request, 1, session);
    return request;
}

std::string audioChunk(std::string_view audio) {
    std::string chunk;
    putBytes(chunk, 1, audio);
    std::string request;
    putBytes(request, 2, chunk);
    return request;
}

Heard readResponse(std::string_view bytes) {
    Heard heard;
    Reader reader(bytes);
    for (Field field = reader.next(); field.read; field = reader.next()) {
        switch (field.number) {
            case 1:
            case 2:
            case 3:
            case 9:
                heard.understood = true;
                if (heard.kind.empty()) {
                    heard.kind = "progress";
                }
                break;
            case 4:
                heard.kind = "partial";
                heard.understood = true;
                heard.isPartial = true;
                readUpdate(field.bytes, heard);
                break;
            case 5:
                heard.kind = "final";
                heard.understood = true;
                heard.isFinal = true;
                readUpdate(field.bytes, heard);
                break;
            case 6:
                heard.kind = "eou_update";
                heard.understood = true;
                break;
            case 7:
                heard.kind = "final_refinement";
                heard.understood = true;
                heard.finalIndex = 0;
                heard.hasFinalIndex = true;
                readRefinement(field.bytes, heard);
                break;
            case 8:
                heard.kind = "status_code";
                heard.understood = true;
                heard.statusMessage = readStatusMessage(field.bytes);
                break;
            default:
                if (heard.kind.empty()) {
                    heard.kind = "field " + std::to_string(field.number);
                }
                break;
        }
    }
    if (reader.broken()) {
        heard.understood = false;
        heard.kind = "(not protobuf)";
    }
    return heard;
}

}  // namespace tovalin::http::yandex
