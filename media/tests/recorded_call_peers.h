// The peers of the recorded-call program, started once before its first test: the registrar line
// "a1" registers at, and two baresip far ends speaking tones of their own.
#pragma once

#include "sip_peers.h"

namespace tovalin::media::testing {

inline constexpr double kFirstFarHz = 1000.0;
inline constexpr double kSecondFarHz = 700.0;

inline sip::testing::Baresip* firstFarEnd = nullptr;
inline sip::testing::Baresip* secondFarEnd = nullptr;

inline const auto* const peersRegistrar = ::testing::AddGlobalTestEnvironment(new sip::testing::RegistrarEnvironment);
inline const auto* const firstFarEndStarted =
    ::testing::AddGlobalTestEnvironment(new sip::testing::BaresipEnvironment(firstFarEnd, kFirstFarHz));
inline const auto* const secondFarEndStarted =
    ::testing::AddGlobalTestEnvironment(new sip::testing::BaresipEnvironment(secondFarEnd, kSecondFarHz));

inline std::string addressOf(const sip::testing::Baresip& far) {
    return "sip:far@127.0.0.1:" + std::to_string(far.port);
}

}  // namespace tovalin::media::testing
