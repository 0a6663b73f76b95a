// The phone buttons view model: key presses and their guard, the editor and what it announces,
// and lamps as the busy-lamp controller reports them.
#include <QSignalSpy>

#include "call_view_model_support.h"
#include "viewmodels/buttons_view_model.h"

namespace tovalin::ui::testing {
namespace {

core::PhoneButton key(const std::string& id, const std::string& number, const std::string& account = {},
                      const std::string& title = {}) {
    core::PhoneButton button;
    button.id = id;
    button.number = number;
    button.account = account;
    button.title = title;
    button.watched = true;
    return button;
}

core::AccountConfig keyLine(const std::string& id, bool enabled) {
    core::AccountConfig account;
    account.id = id;
    account.username = id;
    account.domain = "switch.test";
    account.enabled = enabled;
    return account;
}

std::vector<std::string> idsIn(const QVariantList& rows) {
    std::vector<std::string> ids;
    for (const QVariant& row : rows) {
        ids.push_back(row.toMap().value("id").toString().toStdString());
    }
    return ids;
}

class ButtonsTest : public ::testing::Test {
protected:
    ButtonsViewModel buttons{[this] { return now; }};
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point() + 1h;
};

TEST_F(ButtonsTest, ASecondPressOfTheSameKeyWithin400MsIsTheSamePress) {
    buttons.applyButtons({key("button-1", "100"), key("button-2", "200"), key("button-3", "")});
    buttons.applyAccounts({keyLine("a1", true)}, "a1");
    QSignalSpy requested(&buttons, &ButtonsViewModel::dialRequested);
    QSignalSpy refused(&buttons, &ButtonsViewModel::dialRefused);
    buttons.dial("button-1");
    now += 300ms;
    buttons.dial("button-1");
    EXPECT_EQ(requested.count(), 1);
    now += 200ms;
    buttons.dial("button-1");
    EXPECT_EQ(requested.count(), 2);
    now += 100ms;
    buttons.dial("button-2");
    EXPECT_EQ(requested.count(), 3);
    EXPECT_EQ(requested.at(2).at(0).toString(), "200");
    EXPECT_EQ(requested.at(2).at(1).toString(), "a1");
    buttons.dial("button-3");
    buttons.dial("button-9");
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).value<Dialling::Refusal>(), Dialling::Refusal::NothingToDial);
    buttons.applyAccounts({}, "");
    now += 1s;
    buttons.dial("button-1");
    ASSERT_EQ(refused.count(), 2);
    EXPECT_EQ(refused.at(1).at(0).value<Dialling::Refusal>(), Dialling::Refusal::NoLine);
    buttons.applyButtons({key("button-1", "100", "gone")});
    buttons.dial("button-1");
    EXPECT_EQ(requested.at(requested.count() - 1).at(1).toString(), "gone");
}

TEST_F(ButtonsTest, NewKeysTakeTheNextNumberAndWatchOnlyWithALineWhenSeveralAreOn) {
    buttons.addButton();
    EXPECT_EQ(buttons.selectedId(), "button-1");
    EXPECT_TRUE(buttons.draftWatched());
    buttons.cancel();
    buttons.applyButtons({key("button-1", "1"), key("button-4", "4"), key("other-9", "9")});
    buttons.addButton();
    EXPECT_EQ(buttons.selectedId(), "button-5");
    EXPECT_TRUE(buttons.addingNew());

    buttons.applyAccounts({keyLine("a1", true), keyLine("a2", true)}, "a1");
    buttons.addButton();
    EXPECT_FALSE(buttons.draftWatched());
    buttons.setDraftWatched(true);
    EXPECT_FALSE(buttons.draftWatched());
    buttons.setDraftLine("a2");
    buttons.setDraftWatched(true);
    EXPECT_TRUE(buttons.draftWatched());
    buttons.setDraftLine("");
    EXPECT_FALSE(buttons.draftWatched());
    EXPECT_EQ(buttons.lines().size(), 3);
    buttons.applyAccounts({keyLine("a1", false)}, "");
    EXPECT_EQ(buttons.lines().size(), 1);
}

TEST_F(ButtonsTest, SavingAnnouncesTheUsableKeysTrimmed) {
    buttons.applyButtons({key("button-1", "1"), key("button-2", "2"), key("button-3", "3")});
    QSignalSpy edited(&buttons, &ButtonsViewModel::buttonsEdited);
    buttons.addButton();
    EXPECT_FALSE(buttons.canSave());
    buttons.setDraftTitle("  Desk  ");
    buttons.setDraftNumber(" 42 ");
    buttons.save();
    ASSERT_EQ(edited.count(), 1);
    QVariantList stored = edited.at(0).at(0).toList();
    ASSERT_EQ(stored.size(), 4);
    EXPECT_EQ(stored.at(3).toMap().value("title").toString(), "Desk");
    EXPECT_EQ(stored.at(3).toMap().value("number").toString(), "42");
    EXPECT_FALSE(buttons.editing());

    buttons.moveButton("button-1", 4);
    EXPECT_EQ(edited.count(), 1);
    buttons.moveButton("button-1", 2);
    EXPECT_EQ(idsIn(buttons.buttons()), (std::vector<std::string>{"button-3", "button-2", "button-1", "button-4"}));

    buttons.select("button-2");
    EXPECT_TRUE(buttons.editing());
    buttons.select("button-2");
    EXPECT_FALSE(buttons.editing());
    buttons.select("button-2");
    buttons.removeButton("button-2");
    EXPECT_FALSE(buttons.editing());
    EXPECT_EQ(idsIn(edited.at(edited.count() - 1).at(0).toList()),
              (std::vector<std::string>{"button-3", "button-1", "button-4"}));

    buttons.addButton();
    buttons.setDraftNumber("   ");
    buttons.save();
    EXPECT_EQ(idsIn(edited.at(edited.count() - 1).at(0).toList()),
              (std::vector<std::string>{"button-3", "button-1", "button-4"}));
    EXPECT_EQ(buttons.buttons().size(), 4);
    EXPECT_EQ(buttons.panel().size(), 3);
}

TEST_F(ButtonsTest, LampsFollowTheReportsAndLeaveWithTheirKeys) {
    buttons.applyButtons({key("button-1", "1"), key("button-2", "2")});
    QSignalSpy changed(&buttons, &ButtonsViewModel::buttonsChanged);
    buttons.applyState("button-1", {core::LineState::ringing, core::WatchTrouble::none});
    buttons.applyState("button-1", {core::LineState::ringing, core::WatchTrouble::none});
    buttons.applyState("button-2", {core::LineState::none, static_cast<core::WatchTrouble>(9)});
    EXPECT_EQ(changed.count(), 2);
    QVariantList rows = buttons.buttons();
    EXPECT_EQ(rows.at(0).toMap().value("state").toInt(), static_cast<int>(ButtonsViewModel::Lamp::Ringing));
    EXPECT_EQ(rows.at(1).toMap().value("trouble").toInt(), static_cast<int>(ButtonsViewModel::Trouble::Silent));
    buttons.applyButtons({key("button-1", "1"), key("button-2", "2")});
    EXPECT_EQ(changed.count(), 2);
    buttons.applyButtons({key("button-2", "2")});
    buttons.applyButtons({key("button-1", "1"), key("button-2", "2")});
    EXPECT_EQ(buttons.buttons().at(0).toMap().value("state").toInt(), static_cast<int>(ButtonsViewModel::Lamp::Unknown));
    EXPECT_EQ(buttons.buttons().at(1).toMap().value("trouble").toInt(), static_cast<int>(ButtonsViewModel::Trouble::Silent));
}

TEST_F(ButtonsTest, LineLabelsOnlyWhenThereIsMoreThanOneAccount) {
    buttons.applyButtons({key("button-1", "1", "a1"), key("button-2", "2", "gone")});
    buttons.applyAccounts({keyLine("a1", true)}, "a1");
    EXPECT_EQ(buttons.buttons().at(0).toMap().value("lineLabel").toString(), "");
    buttons.applyAccounts({keyLine("a1", true), keyLine("a2", false)}, "a1");
    EXPECT_EQ(buttons.buttons().at(0).toMap().value("lineLabel").toString(), "a1@switch.test");
    EXPECT_EQ(buttons.buttons().at(1).toMap().value("lineLabel").toString(), "");
}

}  // namespace
}  // namespace tovalin::ui::testing

namespace tovalin::ui::testing {
namespace {

std::string dialogInfoBody(const std::string& state, const std::string& dialogs) {
    return "<dialog-info xmlns=\"urn:ietf:params:xml:ns:dialog-info\" version=\"0\" state=\"" + state +
           "\" entity=\"sip:200@127.0.0.1\">" + dialogs + "</dialog-info>";
}

std::string dialogOf(const std::string& id, const std::string& state) {
    return "<dialog id=\"" + id + "\" direction=\"recipient\"><state>" + state + "</state></dialog>";
}

// The keys over the real telephone: its busy-lamp controller subscribes to the watched line at a
// SIPp notifier, and every lamp it reports reaches the view model queued to the GUI thread.
class ButtonLampsTest : public CallViewModelTest {
protected:
    void SetUp() override {
        CallViewModelTest::SetUp();
        ButtonsViewModel* const view = &buttons;
        host->setLampListener([view](const std::string& key, const core::LampState& lamp) {
            QMetaObject::invokeMethod(
                view, [view, id = QString::fromStdString(key), lamp] { view->applyState(id, lamp); },
                Qt::QueuedConnection);
        });
        if (!HasFatalFailure()) {
            startWithAlice();
        }
    }

    void TearDown() override {
        host->stop();
        host->setLampListener(nullptr);
        CallViewModelTest::TearDown();
    }

    ButtonsViewModel buttons;
};

TEST_F(ButtonLampsTest, TheLampFollowsTheDialogsTheSwitchReports) {
    sip::testing::Sipp notifier;
    ASSERT_TRUE(notifier.launch("watch_notifier.xml",
                                sip::testing::dialogNotifies({dialogInfoBody("full", dialogOf("a", "confirmed")),
                                                              dialogInfoBody("partial", dialogOf("a", "terminated")),
                                                              dialogInfoBody("full", dialogOf("b", "early")),
                                                              dialogInfoBody("full", "")}),
                                0))
        << notifier.output();
    core::PhoneButton watched;
    watched.id = "button-1";
    watched.title = "Reception";
    watched.number = "200@127.0.0.1:" + std::to_string(notifier.port);
    watched.account = alice.id;
    watched.watched = true;
    buttons.applyAccounts({alice}, alice.id);
    buttons.applyButtons({watched});

    std::vector<int> seen;
    // Gone with this body, so what the tear-down still delivers finds nothing of it.
    QObject watcher;
    QObject::connect(&buttons, &ButtonsViewModel::buttonsChanged, &watcher, [&] {
        const int state = buttons.buttons().at(0).toMap().value("state").toInt();
        if (state != static_cast<int>(ButtonsViewModel::Lamp::Unknown) && (seen.empty() || seen.back() != state)) {
            seen.push_back(state);
        }
    });
    onTelephone(*host, [&] {
        host->setKnownAccounts({alice});
        host->setButtons({watched}, alice.id);
        host->lamps->setAccountRegistered(alice.id, true);
        return true;
    });
    host->armLamps(true);

    using Lamp = ButtonsViewModel::Lamp;
    const std::vector<int> expected{static_cast<int>(Lamp::Busy), static_cast<int>(Lamp::Idle),
                                    static_cast<int>(Lamp::Ringing), static_cast<int>(Lamp::Idle)};
    EXPECT_TRUE(waitFor([&] { return seen == expected; }, 15s)) << notifier.output();
    EXPECT_EQ(buttons.buttons().at(0).toMap().value("trouble").toInt(), static_cast<int>(ButtonsViewModel::Trouble::None));
}

}  // namespace
}  // namespace tovalin::ui::testing
