// Reading what outside services send back, and the small texts every provider of this library
// needs: configured values as JSON, members read with a fallback, request addresses, knob numbers,
// and the guards that keep a provider key off plain http and out of kept and logged texts.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "tovalin/core/foundation/text.h"

namespace tovalin::http {

// A configured parameter text as the JSON value it spells (0.7, true, an object ...), else the
// text itself as a JSON string, so a value keeps its type in a request body.
nlohmann::json jsonValueOf(std::string_view text);

// The base without its trailing slashes, one slash, then the path.
std::string join(std::string_view base, std::string_view path);

// A knob's text as a 32-bit number: leading white space and a sign allowed, reading up to the first
// character that is not a digit; the fallback when no number begins it or it does not fit.
std::int32_t numberIn(std::string_view text, std::int32_t fallback);

// localhost, 127.0.0.0/8 or [::1]: a server on this computer.
bool isLoopbackHost(std::string_view host);

// The sentence for a key that would cross the network unencrypted: plain http to anything but this
// computer. Empty when the key may go (https, loopback, or no key at all).
std::string keyExposureIn(std::string_view address, std::string_view key);

// The text with every copy of the key replaced by an ellipsis.
std::string withoutKey(std::string text, std::string_view key);

// A service's complaint fit for a log line, as every outside text is logged.
using core::loggableComplaint;
// The same without the key: taken out before the text is cleaned and again after, as dropping the
// control characters between its pieces would bring a key back together.
std::string loggableWithoutKey(std::string_view complaint, std::string_view key);

namespace streaming {

// The named member of a JSON object converted to T (std::string, int, double or bool), or the
// fallback when the value is no object, the member is missing or null, or it does not convert.
// A number too large for an int is not converted.
template <typename T>
T readOr(const nlohmann::json& value, std::string_view name, T fallback);

// The named member of a JSON object where it stands, or null when the value is no object or the
// member is missing or null. An answer's tree is read in place: copying one recurses per level.
const nlohmann::json* memberOf(const nlohmann::json& value, std::string_view name);

}  // namespace streaming

}  // namespace tovalin::http
