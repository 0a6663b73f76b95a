// The phone runs of tovalin-cli against real peers on 127.0.0.1: the registrar (kamailio, with
// alice and bob), SIPp far ends and callers, and a baresip far end, as the SIP tests start them.
#pragma once

#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli_runs.h"
#include "phone_terminal.h"
#include "sip_peers.h"

namespace tovalin::cli::testing {

using namespace std::chrono_literals;

inline const auto* const phoneRegistrar = ::testing::AddGlobalTestEnvironment(new sip::testing::RegistrarEnvironment);

inline sip::testing::Registrar& registrar() {
    return sip::testing::RegistrarEnvironment::peer();
}

inline const std::map<std::string, std::string> kAlicePassword{{"TOVALIN_SIP_PASSWORD", "alice-secret"}};

// Alice's line at the registrar, without sound hardware, plus the options given.
inline std::vector<std::string> asAlice(std::vector<std::string> more = {}) {
    std::vector<std::string> words{"--user", "alice", "--domain", "127.0.0.1", "--port",
                                   std::to_string(registrar().port), "--no-audio"};
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

inline std::string farEndAt(std::uint16_t port) {
    return "sip:far@127.0.0.1:" + std::to_string(port);
}

// Edits the profile's settings document in place.
template <typename Change>
void changeSettings(const Profile& profile, Change change) {
    nlohmann::json document = nlohmann::json::object();
    if (fs::exists(profile.settingsFile())) {
        document = nlohmann::json::parse(core::testing::readFile(profile.settingsFile()));
    }
    change(document);
    fs::create_directories(profile.settingsFile().parent_path());
    std::ofstream(profile.settingsFile()) << document.dump(2);
}

// The recording group of the settings document, as the settings window would write it.
inline void setRecordingSettings(const Profile& profile, const nlohmann::json& recording) {
    changeSettings(profile, [&](nlohmann::json& document) {
        document["schemaVersion"] = 2;
        document["sections"]["recording"]["schemaVersion"] = 2;
        document["sections"]["recording"]["settings"]["recording"] = recording;
    });
}

}  // namespace tovalin::cli::testing
