#pragma once

#include <functional>
#include <string_view>

#include "tovalin/core/speech/speech_records.h"

namespace tovalin::core {

// A file recogniser; held in a shared pointer by whoever configures it.
class IAsrProvider {
public:
    virtual ~IAsrProvider() = default;

    // The provider type name, a ProviderConfig::type value.
    virtual std::string_view type() const = 0;
    virtual AsrCapabilities capabilities(const AsrEndpoint& endpoint) = 0;
    // Blocks until the service answered or failed; answers cancelled when `cancelled` says so.
    virtual AsrResult transcribe(const AsrEndpoint& endpoint, const AsrInput& input,
                                 const AsrOptions& options, const std::function<bool()>& cancelled) = 0;
    virtual AsrProbe probe(const AsrEndpoint& endpoint) = 0;
};

}  // namespace tovalin::core
