#include "tovalin/core/telephony/busy_lamps.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/captured_log.h"

namespace tovalin::core {
namespace {

using testing::CapturedLog;

// Records every request in order; reports reach the observer only when the test hands them over.
class ScriptedLineWatchBackend final : public ILineWatchBackend {
public:
    struct Request {
        std::string kind;  // "watch", "stop" or "observer"
        std::string key;
        std::string account;
        std::string uri;

        friend bool operator==(const Request&, const Request&) = default;
    };

    void setLineWatchObserver(Observer* observer) override {
        observer_ = observer;
        requests.push_back({"observer", observer == nullptr ? "none" : "set", {}, {}});
    }
    void watchLine(const std::string& key, const std::string& accountId, const std::string& uri) override {
        requests.push_back({"watch", key, accountId, uri});
    }
    void stopWatching(const std::string& key) override { requests.push_back({"stop", key, {}, {}}); }

    Observer* observer() const { return observer_; }

    // The requests since the last call.
    std::vector<Request> take() {
        std::vector<Request> taken(requests.begin() + static_cast<std::ptrdiff_t>(seen_), requests.end());
        seen_ = requests.size();
        return taken;
    }

    std::vector<Request> requests;

private:
    Observer* observer_ = nullptr;
    std::size_t seen_ = 0;
};

using Request = ScriptedLineWatchBackend::Request;

Request watch(std::string key, std::string account, std::string uri) {
    return {"watch", std::move(key), std::move(account), std::move(uri)};
}
Request stop(std::string key) {
    return {"stop", std::move(key), {}, {}};
}

PhoneButton button(std::string id, std::string number, std::string account = {}, bool watched = true,
                   std::string title = {}) {
    return {std::move(id), std::move(title), std::move(number), std::move(account), watched};
}

constexpr LampState kAsking{LineState::none, WatchTrouble::asking};
constexpr LampState kNoLine{LineState::none, WatchTrouble::noLine};
constexpr LampState kDark{LineState::none, WatchTrouble::none};

struct LampReport {
    std::string key;
    LampState lamp;

    friend bool operator==(const LampReport&, const LampReport&) = default;
};

void PrintTo(const LampReport& report, std::ostream* out) {
    *out << report.key << " {" << toString(report.lamp.line) << ", " << toString(report.lamp.trouble) << "}";
}

void PrintTo(const Request& request, std::ostream* out) {
    *out << request.kind << " " << request.key << " " << request.account << " " << request.uri;
}

// --- texts ---

TEST(LineStateTest, TextsAndReadingBack) {
    EXPECT_EQ(toString(LineState::idle), "idle");
    EXPECT_EQ(toString(LineState::ringing), "ringing");
    EXPECT_EQ(toString(LineState::busy), "busy");
    EXPECT_EQ(toString(LineState::none), "unknown");
    EXPECT_EQ(toString(static_cast<LineState>(4)), "unknown");
    for (const auto state : {LineState::idle, LineState::ringing, LineState::busy}) {
        EXPECT_EQ(lineStateFrom(toString(state)), state);
    }
    EXPECT_EQ(lineStateFrom("Busy"), LineState::none);
    EXPECT_EQ(lineStateFrom("unknown"), LineState::none);
    EXPECT_EQ(lineStateFrom(""), LineState::none);
}

TEST(WatchTroubleTest, TextsAndSilentOutsideTheTable) {
    const std::map<WatchTrouble, std::string> texts = {
        {WatchTrouble::none, "none"},           {WatchTrouble::noLine, "no-line"},
        {WatchTrouble::asking, "asking"},       {WatchTrouble::noSuchLine, "no-such-line"},
        {WatchTrouble::refused, "refused"},     {WatchTrouble::silent, "silent"},
    };
    for (const auto& [trouble, text] : texts) {
        EXPECT_EQ(toString(trouble), text);
        EXPECT_EQ(parseWatchTrouble(text), trouble);
    }
    EXPECT_EQ(toString(static_cast<WatchTrouble>(9)), "silent");
    EXPECT_EQ(toString(static_cast<WatchTrouble>(-1)), "silent");
    EXPECT_EQ(parseWatchTrouble("Refused"), std::nullopt);
}

TEST(WatchTroubleTest, StatusCodesGiveTroubles) {
    for (const std::int32_t code : {401, 403, 405, 407, 415, 489, 501}) {
        EXPECT_EQ(troubleFrom(code), WatchTrouble::refused) << code;
    }
    for (const std::int32_t code : {404, 410, 604}) {
        EXPECT_EQ(troubleFrom(code), WatchTrouble::noSuchLine) << code;
    }
    for (const std::int32_t code : {0, -1, 200, 408, 480, 500, 503, 603}) {
        EXPECT_EQ(troubleFrom(code), WatchTrouble::silent) << code;
    }
}

// --- watched line ---

DialogInfoNotice notice(bool full, std::vector<WatchedDialog> dialogs) {
    return {full, std::move(dialogs)};
}

TEST(WatchedLineTest, FoldsNoticesIntoTheLinesState) {
    WatchedLine line;
    EXPECT_EQ(line.showing(), LineState::idle);
    // An early and a confirmed dialog together show busy.
    EXPECT_EQ(line.heard(notice(false, {{"d1", LineState::ringing}, {"d2", LineState::busy}})), LineState::busy);
    // Ending the busy one leaves the ringing one.
    EXPECT_EQ(line.heard(notice(false, {{"d2", LineState::idle}})), LineState::ringing);
    // The same dialog answered.
    EXPECT_EQ(line.heard(notice(false, {{"d1", LineState::busy}})), LineState::busy);
    EXPECT_EQ(line.dialogs(), (std::vector<WatchedDialog>{{"d1", LineState::busy}}));
    // A partial notice ending the only busy dialog makes the line idle.
    EXPECT_EQ(line.heard(notice(false, {{"d1", LineState::idle}})), LineState::idle);
    EXPECT_TRUE(line.dialogs().empty());
}

TEST(WatchedLineTest, AFullNoticeReplacesWhatWasKnown) {
    WatchedLine line;
    line.heard(notice(false, {{"d1", LineState::busy}, {"d2", LineState::ringing}}));
    EXPECT_EQ(line.heard(notice(true, {})), LineState::idle);
    EXPECT_TRUE(line.dialogs().empty());

    line.heard(notice(false, {{"d1", LineState::busy}}));
    EXPECT_EQ(line.heard(notice(true, {{"d3", LineState::ringing}})), LineState::ringing);
    EXPECT_EQ(line.dialogs(), (std::vector<WatchedDialog>{{"d3", LineState::ringing}}));
}

TEST(WatchedLineTest, UnknownDialogsEndingAndForgetting) {
    WatchedLine line;
    EXPECT_EQ(line.heard(notice(false, {{"x", LineState::idle}, {"y", LineState::none}})), LineState::idle);
    line.heard(notice(false, {{"d1", LineState::ringing}, {"d2", LineState::ringing}}));
    EXPECT_EQ(line.dialogs().size(), 2U);
    line.forget();
    EXPECT_EQ(line.showing(), LineState::idle);
    EXPECT_TRUE(line.dialogs().empty());
}

// --- controller ---

class BusyLampControllerTest : public ::testing::Test {
protected:
    BusyLampController& make(BusyLampController::UriFunction uriFor = defaultUri) {
        controller_ = std::make_unique<BusyLampController>(
            backend_, [this](const std::string& key, const LampState& lamp) { reports_.push_back({key, lamp}); },
            std::move(uriFor));
        backend_.take();
        return *controller_;
    }

    std::vector<LampReport> takeReports() {
        auto taken = std::move(reports_);
        reports_.clear();
        return taken;
    }

    static std::string defaultUri(const std::string& number, const std::string& account) {
        return "sip:" + number + "@" + account + ".example.org";
    }

    CapturedLog log_;
    ScriptedLineWatchBackend backend_;
    std::vector<LampReport> reports_;
    std::unique_ptr<BusyLampController> controller_;
};

TEST_F(BusyLampControllerTest, BecomesTheObserverAndLeavesStoppingEveryWatchInKeyOrder) {
    auto& controller = make();
    EXPECT_EQ(backend_.observer(), &controller);
    controller.setAccountRegistered("account-1", true);
    controller.setButtons({button("button-2", "202", "account-1"), button("button-1", "201", "account-1")}, "");
    backend_.take();
    controller_.reset();
    EXPECT_EQ(backend_.observer(), nullptr);
    EXPECT_EQ(backend_.take(), (std::vector<Request>{{"observer", "none", {}, {}}, stop("button-1"), stop("button-2")}));
}

TEST_F(BusyLampControllerTest, AnUnregisteredLineShowsNoLineUntilItRegisters) {
    auto& controller = make();
    controller.setButtons({button("button-1", "201", "account-1")}, "");
    EXPECT_TRUE(backend_.take().empty());
    EXPECT_EQ(takeReports(), (std::vector<LampReport>{{"button-1", kNoLine}}));

    const auto lines = log_.lines();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].level, LogLevel::info);
    EXPECT_EQ(lines[0].component, "buttons");
    EXPECT_EQ(lines[0].message, "not watching 201 yet: line account-1 is not registered");
    EXPECT_EQ(lines[0].attributes.at("line"), "account-1");

    controller.setAccountRegistered("account-1", true);
    EXPECT_EQ(backend_.take(), (std::vector<Request>{watch("button-1", "account-1", "sip:201@account-1.example.org")}));
    EXPECT_EQ(takeReports(), (std::vector<LampReport>{{"button-1", kAsking}}));
    EXPECT_EQ(controller.stateOf("button-1"), kAsking);
    EXPECT_EQ(controller.watches().at("button-1"),
              (BusyLampController::Watch{"account-1", "sip:201@account-1.example.org"}));

    controller.setAccountRegistered("account-1", false);
    EXPECT_EQ(backend_.take(), (std::vector<Request>{stop("button-1")}));
    EXPECT_EQ(takeReports(), (std::vector<LampReport>{{"button-1", kNoLine}}));
}

TEST_F(BusyLampControllerTest, KeysWithoutAnAccountUseTheDialAccount) {
    auto& controller = make();
    controller.setAccountRegistered("account-2", true);
    controller.setButtons({button("button-1", "201")}, "account-2");
    EXPECT_EQ(backend_.take(), (std::vector<Request>{watch("button-1", "account-2", "sip:201@account-2.example.org")}));
}

TEST_F(BusyLampControllerTest, NoAccountAtAllIsSaidPlainly) {
    auto& controller = make();
    controller.setButtons({button("button-1", "201")}, "");
    EXPECT_EQ(controller.stateOf("button-1"), kNoLine);
    const auto lines = log_.lines();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].message,
              "not watching 201 yet: the key names no line and there is no dialling account to fall back on");
    EXPECT_TRUE(lines[0].attributes.empty());
}

TEST_F(BusyLampControllerTest, KeysThatDoNotWatchOrHaveNoNumberStayDark) {
    auto& controller = make();
    controller.setAccountRegistered("account-1", true);
    controller.setButtons({button("button-1", "201", "account-1", false), button("button-2", "", "account-1")},
                          "account-1");
    EXPECT_TRUE(backend_.take().empty());
    EXPECT_EQ(takeReports(), (std::vector<LampReport>{{"button-1", kDark}, {"button-2", kDark}}));
    EXPECT_TRUE(log_.messages("buttons").empty());
}

TEST_F(BusyLampControllerTest, ARepeatedRegistrationAnswerChangesNothing) {
    auto& controller = make();
    controller.setButtons({button("button-1", "201", "account-1")}, "");
    controller.setAccountRegistered("account-1", true);
    backend_.take();
    takeReports();
    controller.setAccountRegistered("account-1", true);
    controller.setAccountRegistered("account-9", false);
    EXPECT_TRUE(backend_.take().empty());
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(BusyLampControllerTest, ATitleChangeKeepsTheWatchAndANumberChangeRestartsIt) {
    auto& controller = make();
    controller.setAccountRegistered("account-1", true);
    controller.setButtons({button("button-1", "201", "account-1")}, "");
    controller.onLineState("button-1", LineState::busy);
    backend_.take();
    takeReports();

    controller.setButtons({button("button-1", "201", "account-1", true, "Reception")}, "");
    EXPECT_TRUE(backend_.take().empty());
    EXPECT_TRUE(takeReports().empty());
    EXPECT_EQ(controller.stateOf("button-1"), (LampState{LineState::busy, WatchTrouble::none}));
    EXPECT_EQ(buttonLabel(*controller.find("button-1")), "Reception");

    controller.setButtons({button("button-1", "202", "account-1", true, "Reception")}, "");
    EXPECT_EQ(backend_.take(),
              (std::vector<Request>{stop("button-1"), watch("button-1", "account-1", "sip:202@account-1.example.org")}));
    EXPECT_EQ(takeReports(), (std::vector<LampReport>{{"button-1", kAsking}}));
}

TEST_F(BusyLampControllerTest, LineStatesLightWatchedKeysOnly) {
    auto& controller = make();
    controller.setAccountRegistered("account-1", true);
    controller.setButtons({button("button-1", "201", "account-1"), button("button-2", "202", "account-1", false)}, "");
    takeReports();

    controller.onLineState("button-1", LineState::ringing);
    controller.onLineState("button-1", LineState::ringing);  // no change, no callback
    controller.onLineState("button-2", LineState::busy);      // not watched
    controller.onLineState("button-9", LineState::busy);      // no such key
    EXPECT_EQ(takeReports(),
              (std::vector<LampReport>{{"button-1", {LineState::ringing, WatchTrouble::none}}}));
    EXPECT_EQ(controller.stateOf("button-2"), kDark);
    EXPECT_EQ(controller.stateOf("button-9"), kDark);
    EXPECT_EQ(controller.states().size(), 2U);
}

struct FailureCase {
    std::int32_t code;
    WatchTrouble trouble;
    bool stopped;
};

void PrintTo(const FailureCase& row, std::ostream* out) {
    *out << row.code;
}

class WatchFailureTest : public BusyLampControllerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WatchFailureTest, ShowsTheTroubleAndStopsOnlyRefusedOrUnknownLines) {
    const FailureCase& c = GetParam();
    auto& controller = make();
    controller.setAccountRegistered("account-1", true);
    controller.setButtons({button("button-1", "201", "account-1")}, "");
    backend_.take();
    takeReports();

    controller.onWatchFailed("button-1", c.code);
    EXPECT_EQ(takeReports(), (std::vector<LampReport>{{"button-1", {LineState::none, c.trouble}}}));
    const auto lines = log_.lines();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].level, LogLevel::warning);
    EXPECT_EQ(lines[0].component, "buttons");
    EXPECT_EQ(lines[0].message, "the switch will not report button-1: " + std::to_string(c.code) + " (" +
                                    std::string(toString(c.trouble)) + ")");
    EXPECT_EQ(lines[0].attributes.at("line"), "account-1");
    EXPECT_EQ(backend_.take(), c.stopped ? std::vector<Request>{stop("button-1")} : std::vector<Request>{});
    EXPECT_EQ(controller.watches().contains("button-1"), !c.stopped);

    // A repeated failure shows nothing new.
    controller.onWatchFailed("button-1", c.code);
    EXPECT_TRUE(takeReports().empty());
}

INSTANTIATE_TEST_SUITE_P(Codes, WatchFailureTest,
                         ::testing::Values(FailureCase{403, WatchTrouble::refused, true},
                                           FailureCase{489, WatchTrouble::refused, true},
                                           FailureCase{404, WatchTrouble::noSuchLine, true},
                                           FailureCase{500, WatchTrouble::silent, false},
                                           FailureCase{408, WatchTrouble::silent, false}));

TEST_F(BusyLampControllerTest, ARefusedWatchIsAskedAgainAtTheNextReconciliation) {
    auto& controller = make();
    controller.setAccountRegistered("account-1", true);
    controller.setButtons({button("button-1", "201", "account-1"), button("button-2", "202", "account-1")}, "");
    controller.onWatchFailed("button-1", 403);
    backend_.take();
    takeReports();

    // Nothing asks again by itself, not even a state report for the stopped key.
    controller.onLineState("button-1", LineState::busy);
    EXPECT_TRUE(backend_.take().empty());
    EXPECT_EQ(controller.stateOf("button-1"), (LampState{LineState::none, WatchTrouble::refused}));

    // Another account registering reconciles: the refused line is asked for again, the other is left alone.
    controller.setAccountRegistered("account-2", true);
    EXPECT_EQ(backend_.take(), (std::vector<Request>{watch("button-1", "account-1", "sip:201@account-1.example.org")}));
    EXPECT_EQ(takeReports(), (std::vector<LampReport>{{"button-1", kAsking}}));
}

TEST_F(BusyLampControllerTest, ALateFailureForAStoppedWatchStillSetsTheLamp) {
    auto& controller = make();
    controller.setAccountRegistered("account-1", true);
    controller.setButtons({button("button-1", "201", "account-1")}, "");
    controller.setAccountRegistered("account-1", false);
    backend_.take();
    takeReports();

    controller.onWatchFailed("button-1", 404);
    EXPECT_EQ(takeReports(), (std::vector<LampReport>{{"button-1", {LineState::none, WatchTrouble::noSuchLine}}}));
    EXPECT_TRUE(backend_.take().empty());  // nothing to stop
    EXPECT_TRUE(log_.lines().back().attributes.empty());
}

TEST_F(BusyLampControllerTest, AFailureForAKeyNoLongerAmongTheButtonsIsIgnored) {
    auto& controller = make();
    controller.setAccountRegistered("account-1", true);
    controller.setButtons({button("button-1", "201", "account-1")}, "");
    controller.setButtons({}, "");
    backend_.take();
    takeReports();
    controller.onWatchFailed("button-1", 403);
    EXPECT_TRUE(takeReports().empty());
    EXPECT_TRUE(controller.states().empty());
    EXPECT_TRUE(backend_.take().empty());
}

TEST_F(BusyLampControllerTest, RemovedKeysStopWatchingAndLoseTheirLampsSilently) {
    auto& controller = make();
    controller.setAccountRegistered("account-1", true);
    controller.setButtons({button("button-1", "201", "account-1"), button("button-2", "202", "account-1")}, "");
    backend_.take();
    takeReports();

    controller.setButtons({button("button-2", "202", "account-1")}, "");
    EXPECT_EQ(backend_.take(), (std::vector<Request>{stop("button-1")}));
    EXPECT_TRUE(takeReports().empty());
    EXPECT_EQ(controller.states().size(), 1U);
    EXPECT_EQ(controller.find("button-1"), nullptr);
    EXPECT_EQ(controller.stateOf("button-1"), kDark);

    controller.setButtons({}, "");  // lamps switched off
    EXPECT_EQ(backend_.take(), (std::vector<Request>{stop("button-2")}));
    EXPECT_TRUE(controller.states().empty());
    EXPECT_TRUE(controller.watches().empty());
}

TEST_F(BusyLampControllerTest, MovingAKeyToAnUnregisteredLineStopsItAndShowsNoLine) {
    auto& controller = make();
    controller.setAccountRegistered("account-1", true);
    controller.setButtons({button("button-1", "201")}, "account-1");
    backend_.take();
    takeReports();
    controller.setButtons({button("button-1", "201")}, "account-2");
    EXPECT_EQ(backend_.take(), (std::vector<Request>{stop("button-1")}));
    EXPECT_EQ(takeReports(), (std::vector<LampReport>{{"button-1", kNoLine}}));
}

TEST_F(BusyLampControllerTest, WithoutAnAddressFunctionTheNumberIsWatchedAsItIs) {
    auto& controller = make(nullptr);
    controller.setAccountRegistered("account-1", true);
    controller.setButtons({button("button-1", "sip:201@pbx", "account-1")}, "");
    EXPECT_EQ(backend_.take(), (std::vector<Request>{watch("button-1", "account-1", "sip:201@pbx")}));
}

TEST_F(BusyLampControllerTest, ReportStoresAndCallsBackOnlyOnChange) {
    auto& controller = make();
    controller.report("button-5", kNoLine);
    controller.report("button-5", kNoLine);
    controller.report("button-5", kDark);
    EXPECT_EQ(takeReports(), (std::vector<LampReport>{{"button-5", kNoLine}, {"button-5", kDark}}));
    EXPECT_EQ(controller.stateOf("button-5"), kDark);
}

TEST(BusyLampControllerCallbackTest, AnEmptyLampCallbackIsAllowed) {
    ScriptedLineWatchBackend backend;
    BusyLampController controller(backend, nullptr, nullptr);
    controller.setButtons({button("button-1", "201")}, "");
    EXPECT_EQ(controller.stateOf("button-1"), kNoLine);
}

// --- buttons ---

TEST(PhoneButtonTest, UsableAndLabel) {
    EXPECT_TRUE(isUsable(button("button-1", "201")));
    EXPECT_FALSE(isUsable(button("button-1", "", {}, true, "Reception")));
    EXPECT_EQ(buttonLabel(button("button-1", "201", {}, true, "Reception")), "Reception");
    EXPECT_EQ(buttonLabel(button("button-1", "201")), "201");
}

struct NextIdCase {
    const char* label;
    std::vector<std::string> ids;
    std::string expected;
};

void PrintTo(const NextIdCase& row, std::ostream* out) {
    *out << row.label;
}

class NextButtonIdTest : public ::testing::TestWithParam<NextIdCase> {};

TEST_P(NextButtonIdTest, GivesOnePastTheHighest) {
    std::vector<PhoneButton> buttons;
    for (const auto& id : GetParam().ids) {
        buttons.push_back(button(id, "1"));
    }
    EXPECT_EQ(nextButtonId(buttons), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextButtonIdTest,
    ::testing::Values(NextIdCase{"NoButtons", {}, "button-1"},
                      NextIdCase{"GapsAreNotReused", {"button-1", "button-7", "button-9a"}, "button-8"},
                      NextIdCase{"LeadingZeros", {"button-007"}, "button-8"},
                      NextIdCase{"OnlyOddIds", {"key-4", "button-", "button--3", "Button-5", "button-+2", "button-2 "},
                                 "button-1"},
                      NextIdCase{"LargeNumbers", {"button-4294967296"}, "button-4294967297"},
                      NextIdCase{"TooLargeIsIgnored", {"button-3", "button-99999999999999999999999"}, "button-4"}),
    [](const ::testing::TestParamInfo<NextIdCase>& row) { return std::string(row.param.label); });

}  // namespace
}  // namespace tovalin::core
