// Ringing back an incoming call from the history over the real telephone: kamailio is alice's
// switch, and SIPp stands where a hostile caller's own address points.
#include <QSignalSpy>

#include "call_view_model_support.h"
#include "tovalin/core/telephony/sip_address.h"
#include "tovalin/core/telephony/sip_trace.h"
#include "viewmodels/history_view_model.h"

namespace tovalin::ui::testing {
namespace {

class HistoryRedialTest : public CallViewModelTest {
protected:
    void SetUp() override {
        CallViewModelTest::SetUp();
        host->setTraceSink(&trace);
        if (!HasFatalFailure()) {
            startWithAlice();
        }
        // The dial path as the shell runs it: the request becomes a call on the line it names.
        QObject::connect(&history, &HistoryViewModel::dialRequested, [this](const QString& target, const QString& line) {
            host->post([this, target = target.toStdString(), line = line.toStdString()] {
                if (const core::AccountConfig* account = host->accountById(line)) {
                    host->calls->place(line, core::dialTarget(target, *account), target, 0, {}, {});
                } else {
                    host->calls->place(line, core::dialTarget(target, alice), target, 0, {}, {});
                }
            });
        });
    }

    void TearDown() override {
        host->stop();
        host->setTraceSink(nullptr);
        CallViewModelTest::TearDown();
    }

    // The INVITEs this phone sent, once there is one.
    std::vector<core::SipMessage> invitesSent() {
        std::vector<core::SipMessage> sent;
        waitFor([&] {
            sent.clear();
            for (const core::SipMessage& message : trace.messages()) {
                if (message.direction == core::SipDirection::out && message.summary.starts_with("INVITE ")) {
                    sent.push_back(message);
                }
            }
            return !sent.empty();
        });
        return sent;
    }

    core::SipTrace trace{1000, 4'000'000};
    HistoryViewModel history;
};

TEST_F(HistoryRedialTest, AnIncomingRowIsCalledBackThroughTheLinesSwitchWithoutTheCallersParameters) {
    sip::testing::Sipp elsewhere;
    ASSERT_TRUE(elsewhere.launch("uas_refuse.xml", {{"CODE", "486"}, {"REASON", "Busy Here"}}, 0)) << elsewhere.output();
    const std::string there = "127.0.0.1:" + std::to_string(elsewhere.port);

    core::CallRecord record;
    record.id = "row-1";
    record.direction = core::CallDirection::incoming;
    record.answered = true;
    record.number = "bob";
    record.remoteUri = "sip:bob@" + there + ";maddr=127.0.0.1;transport=tcp?Route=%3Csip:" + there + "%3Blr%3E";
    record.accountAddress = "alice@127.0.0.1";
    history.applyAccounts({alice}, alice.id);
    history.applyCalls({record});

    QSignalSpy requested(&history, &HistoryViewModel::dialRequested);
    history.redial("row-1");
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).toString(), "bob");
    EXPECT_EQ(requested.at(0).at(1).toString(), QString::fromStdString(alice.id));

    const std::vector<core::SipMessage> invites = invitesSent();
    ASSERT_FALSE(invites.empty());
    const std::string registrar = "127.0.0.1:" + std::to_string(alice.port);
    for (const core::SipMessage& invite : invites) {
        EXPECT_EQ(invite.peer, registrar) << invite.text;
        EXPECT_TRUE(invite.summary.starts_with("INVITE sip:bob@" + registrar)) << invite.summary;
        EXPECT_EQ(invite.text.find("maddr"), std::string::npos) << invite.text;
        EXPECT_EQ(invite.text.find(there), std::string::npos) << invite.text;
    }
    EXPECT_FALSE(elsewhere.finished()) << elsewhere.output();
}

}  // namespace
}  // namespace tovalin::ui::testing
