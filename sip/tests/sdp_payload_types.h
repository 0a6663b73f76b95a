#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace tovalin::sip::testing {

// Whether an SDP names the payload type in an audio format list or in an attribute line
// ("a=rtpmap:222 ..."). The digits may stand elsewhere too, in the origin's session numbers.
inline bool namesPayloadType(std::string_view sdp, int type) {
    const std::string number = std::to_string(type);
    std::istringstream lines{std::string(sdp)};
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.rfind("m=audio ", 0) == 0) {
            std::istringstream words(line);
            std::string word;
            for (int field = 0; words >> word; ++field) {
                if (field >= 3 && word == number) {
                    return true;
                }
            }
        } else if (line.rfind("a=", 0) == 0 && line.find(':' + number + ' ') != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace tovalin::sip::testing
