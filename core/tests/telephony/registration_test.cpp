#include "tovalin/core/telephony/registration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace tovalin::core {
namespace {

constexpr BackoffPolicy kHostsBackoff{2000, 300000, 2.0, 0.2};

TEST(RegistrationTexts, NameEveryStateAndCategory) {
    const std::vector<std::pair<RegistrationState, std::string>> states = {
        {RegistrationState::offline, "offline"},
        {RegistrationState::registering, "registering"},
        {RegistrationState::registered, "registered"},
        {RegistrationState::failed, "failed"},
        {RegistrationState::unregistering, "unregistering"},
        {static_cast<RegistrationState>(5), "unknown"},
        {static_cast<RegistrationState>(-1), "unknown"},
    };
    for (const auto& [state, text] : states) {
        EXPECT_EQ(toString(state), text);
    }
    const std::vector<std::pair<RegistrationErrorCategory, std::string>> categories = {
        {RegistrationErrorCategory::none, "none"},
        {RegistrationErrorCategory::invalidConfiguration, "invalid-configuration"},
        {RegistrationErrorCategory::passwordUnavailable, "password-unavailable"},
        {RegistrationErrorCategory::authenticationRejected, "authentication-rejected"},
        {RegistrationErrorCategory::forbidden, "forbidden"},
        {RegistrationErrorCategory::accountNotFound, "account-not-found"},
        {RegistrationErrorCategory::registrarUnreachable, "registrar-unreachable"},
        {RegistrationErrorCategory::domainNotResolved, "domain-not-resolved"},
        {RegistrationErrorCategory::serverUnavailable, "server-unavailable"},
        {RegistrationErrorCategory::certificateNotTrusted, "certificate-not-trusted"},
        {RegistrationErrorCategory::unknown, "unknown"},
        {RegistrationErrorCategory::noNetwork, "no-network"},
        {RegistrationErrorCategory::keyringLocked, "keyring-locked"},
        {static_cast<RegistrationErrorCategory>(13), "unknown"},
    };
    for (const auto& [category, text] : categories) {
        EXPECT_EQ(toString(category), text);
    }
}

TEST(RegistrationTexts, ParseOnlyTheExactTexts) {
    for (std::int32_t value = 0; value <= 4; ++value) {
        const auto state = static_cast<RegistrationState>(value);
        EXPECT_EQ(parseRegistrationState(toString(state)), state);
    }
    for (std::int32_t value = 0; value <= 11; ++value) {
        const auto category = static_cast<RegistrationErrorCategory>(value);
        EXPECT_EQ(parseRegistrationErrorCategory(toString(category)), category);
    }
    for (const char* text : {"", "Registered", "registered ", "unknown", "authenticationRejected"}) {
        EXPECT_EQ(parseRegistrationState(text), std::nullopt) << text;
    }
    for (const char* text : {"", "Forbidden", " forbidden", "authentication_rejected", "offline"}) {
        EXPECT_EQ(parseRegistrationErrorCategory(text), std::nullopt) << text;
    }
}

TEST(RegistrationErrorTransience, OnlyPassingFaultsAreTransient) {
    const std::set<std::int32_t> transient = {6, 7, 8, 10, 11};
    for (std::int32_t value = -1; value <= 13; ++value) {
        const RegistrationError error{static_cast<RegistrationErrorCategory>(value), 0, {}};
        EXPECT_EQ(error.isTransient(), transient.contains(value)) << value;
    }
    EXPECT_EQ(RegistrationError{}, (RegistrationError{RegistrationErrorCategory::none, 0, ""}));
}

TEST(ClassifyOutcome, FollowsTheFailureAndTheStatus) {
    struct Row {
        TransportFailure failure;
        std::int32_t code;
        RegistrationErrorCategory category;
    };
    using C = RegistrationErrorCategory;
    const std::vector<Row> rows = {
        {TransportFailure::none, 401, C::authenticationRejected},
        {TransportFailure::none, 407, C::authenticationRejected},
        {TransportFailure::none, 403, C::forbidden},
        {TransportFailure::none, 404, C::accountNotFound},
        {TransportFailure::none, 408, C::registrarUnreachable},
        {TransportFailure::none, 500, C::serverUnavailable},
        {TransportFailure::none, 503, C::serverUnavailable},
        {TransportFailure::none, 599, C::serverUnavailable},
        {TransportFailure::none, 600, C::unknown},
        {TransportFailure::none, 499, C::unknown},
        {TransportFailure::none, 402, C::unknown},
        {TransportFailure::none, 405, C::unknown},
        {TransportFailure::none, 406, C::unknown},
        {TransportFailure::none, 302, C::unknown},
        {TransportFailure::none, 0, C::unknown},
        {TransportFailure::none, -1, C::unknown},
        {TransportFailure::timedOut, 0, C::registrarUnreachable},
        {TransportFailure::timedOut, 403, C::registrarUnreachable},
        {TransportFailure::unreachable, 0, C::registrarUnreachable},
        {TransportFailure::unresolved, 404, C::domainNotResolved},
        {TransportFailure::untrusted, 0, C::certificateNotTrusted},
        {TransportFailure::noNetwork, 0, C::noNetwork},
        {TransportFailure::keyringLocked, 0, C::keyringLocked},
        {static_cast<TransportFailure>(9), 401, C::authenticationRejected},
    };
    for (const auto& row : rows) {
        const RegistrationError error = classify({false, row.code, row.failure, "phrase", "server"});
        EXPECT_EQ(error, (RegistrationError{row.category, row.code, "phrase"}))
            << static_cast<int>(row.failure) << " " << row.code;
    }
}

TEST(ClassifyOutcome, SuccessIsTheEmptyError) {
    EXPECT_EQ(classify({true, 200, TransportFailure::none, "OK", "Asterisk"}), RegistrationError{});
    EXPECT_EQ(classify({true, 403, TransportFailure::untrusted, "x", ""}), RegistrationError{});
}

TEST(BackoffDelay, DoublesFromTwoSecondsUpToTheCapWithAnEvenDraw) {
    const std::vector<std::int64_t> expected = {2000,   4000,   8000,   16000,  32000, 64000,
                                                128000, 256000, 300000, 300000, 300000};
    for (std::uint32_t attempt = 0; attempt < expected.size(); ++attempt) {
        EXPECT_EQ(backoffDelay(kHostsBackoff, attempt, 0.5), expected[attempt]) << attempt;
    }
    EXPECT_EQ(backoffDelay(kHostsBackoff, 4000000000u, 0.5), 300000);
}

TEST(BackoffDelay, SpreadsByTheJitterAndClampsTheDraw) {
    struct Row {
        std::uint32_t attempt;
        double draw;
        std::int64_t delay;
    };
    const std::vector<Row> rows = {
        {0, 0.0, 1600},
        {0, 1.0, 2400},
        {0, -3.0, 1600},
        {0, 7.0, 2400},
        {1, 0.25, 3600},
        {7, 0.0, 204800},
        {7, 1.0, 300000},
        {8, 0.0, 240000},
        {8, 1.0, 300000},
        {20, 0.0, 240000},
        {0, std::numeric_limits<double>::quiet_NaN(), 1600},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(backoffDelay(kHostsBackoff, row.attempt, row.draw), row.delay)
            << row.attempt << " " << row.draw;
    }
}

TEST(BackoffDelay, StaysWithinZeroAndTheMaximumForOddPolicies) {
    EXPECT_EQ(backoffDelay({5000, 3000, 2.0, 0.0}, 0, 0.5), 3000);
    EXPECT_EQ(backoffDelay({2000, 300000, 2.0, 5.0}, 0, 0.0), 0);
    EXPECT_EQ(backoffDelay({2000, 300000, 1.0, 0.0}, 4000000000u, 0.5), 2000);
    EXPECT_EQ(backoffDelay({0, 300000, 2.0, 0.2}, 10, 1.0), 0);
    EXPECT_EQ(backoffDelay({-100, 300000, 2.0, 0.0}, 3, 0.5), 0);
    EXPECT_EQ(backoffDelay({2000, -1, 2.0, 0.2}, 3, 0.5), 0);
    EXPECT_EQ(backoffDelay({1000, 300000, 3.0, 0.0}, 2, 0.5), 9000);
}

TEST(DefaultJitterSource, DrawsSpreadValuesBelowOne) {
    const auto draw = defaultJitterSource();
    std::set<double> seen;
    double lowest = 1.0;
    double highest = 0.0;
    for (int i = 0; i < 2000; ++i) {
        const double value = draw();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        seen.insert(value);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GT(seen.size(), 1990u);
    EXPECT_LT(lowest, 0.05);
    EXPECT_GT(highest, 0.95);
}

TEST(DefaultJitterSource, SeedsEachThreadApart) {
    const auto draw = defaultJitterSource();
    std::vector<double> here;
    std::vector<double> there;
    for (int i = 0; i < 8; ++i) {
        here.push_back(draw());
    }
    std::thread other([&] {
        for (int i = 0; i < 8; ++i) {
            there.push_back(draw());
        }
    });
    other.join();
    // A fixed seed would give both threads the same eight draws.
    EXPECT_NE(here, there);
}

}  // namespace
}  // namespace tovalin::core
