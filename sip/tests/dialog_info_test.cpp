// Reading dialog-info bodies (RFC 4235) out of received NOTIFYs, hostile ones included.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "signalling/dialog_info.h"

namespace tovalin::sip {
namespace {

using core::LineState;
using core::WatchedDialog;

const std::string kHead =
    "NOTIFY sip:alice@127.0.0.1:5060 SIP/2.0\r\n"
    "Event: dialog\r\n"
    "Content-Type: application/dialog-info+xml\r\n"
    "\r\n";

std::string notify(const std::string& body) {
    return kHead + body;
}

std::string dialog(const std::string& id, const std::string& state) {
    return "<dialog id=\"" + id + "\" call-id=\"c\" direction=\"recipient\"><state>" + state + "</state></dialog>";
}

std::string info(const std::string& state, const std::string& dialogs) {
    return "<?xml version=\"1.0\"?>\n<dialog-info xmlns=\"urn:ietf:params:xml:ns:dialog-info\" version=\"1\" state=\"" +
           state + "\" entity=\"sip:200@127.0.0.1\">" + dialogs + "</dialog-info>";
}

// A full body of exactly that many bytes, padded with white space before its root closes.
std::string bodyOfSize(std::size_t size) {
    std::string body = info("full", "");
    body.insert(body.size() - std::string("</dialog-info>").size(), size - body.size(), ' ');
    return body;
}

std::string nested(int depth, bool closed) {
    std::string text;
    for (int level = 0; level < depth; ++level) {
        text += "<n>";
    }
    for (int level = 0; closed && level < depth; ++level) {
        text += "</n>";
    }
    return text;
}

struct Case {
    std::string name;
    std::string message;
    std::optional<bool> full;  // none: no notice
    std::vector<WatchedDialog> dialogs;
};

std::vector<Case> cases() {
    const std::string laughs =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE dialog-info [\n"
        "<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
        "]>\n<dialog-info state=\"full\"><dialog id=\"&e;\"><state>confirmed</state></dialog></dialog-info>";
    const std::string outside =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE dialog-info SYSTEM \"file:///etc/passwd\">\n"
        "<dialog-info state=\"full\"></dialog-info>";
    return {
        {"FullWithABusyAndARingingDialog", notify(info("full", dialog("a", "confirmed") + dialog("b", "early"))),
         true, {{"a", LineState::busy}, {"b", LineState::ringing}}},
        {"PartialWithAnEndedDialog", notify(info("partial", dialog("a", "terminated"))), false,
         {{"a", LineState::idle}}},
        {"EveryStateText",
         notify(info("partial", dialog("t", "trying") + dialog("p", "proceeding") + dialog("e", "early") +
                                    dialog("c", "confirmed") + dialog("x", "Confirmed") + dialog("y", "on-hold") +
                                    dialog("z", ""))),
         false,
         {{"t", LineState::ringing},
          {"p", LineState::ringing},
          {"e", LineState::ringing},
          {"c", LineState::busy},
          {"x", LineState::idle},
          {"y", LineState::idle},
          {"z", LineState::idle}}},
        {"ADialogWithoutStateOrIdOrWithTwoStates",
         notify(info("full", "<dialog id=\"s\"><local/></dialog><dialog><state>early</state></dialog>"
                             "<dialog id=\"two\"><state>confirmed</state><state>terminated</state></dialog>")),
         true, {{"s", LineState::none}, {"", LineState::ringing}, {"two", LineState::busy}}},
        {"OnlyTheRootsOwnDialogElementsCount",
         notify(info("full", "<other><dialog id=\"inner\"><state>confirmed</state></dialog></other>"
                             "<?dialog not an element?><dialog id=\"top\"><x/><state>early</state></dialog>")),
         true, {{"top", LineState::ringing}}},
        {"FullOnlyWhenTheRootSaysExactlyFull", notify(info("Full", dialog("a", "early"))), false,
         {{"a", LineState::ringing}}},
        {"NoRootStateMeansAChange", notify("<dialog-info>" + dialog("a", "confirmed") + "</dialog-info>"), false,
         {{"a", LineState::busy}}},
        {"AFullStateWithNoDialogs", notify(info("full", "")), true, {}},
        {"HeadersEndingInBareLineFeeds",
         "NOTIFY sip:alice@127.0.0.1 SIP/2.0\nEvent: dialog\n\n" + info("full", dialog("a", "confirmed")), true,
         {{"a", LineState::busy}}},
        {"ABodyAtTheSizeLimit", notify(bodyOfSize(8192)), true, {}},
        {"ADeeplyNestedDialogIsRead",
         notify(info("partial", "<dialog id=\"deep\">" + nested(1000, true) + "</dialog>")), false,
         {{"deep", LineState::none}}},
        {"APrefixedRootIsNotRead",
         notify("<d:dialog-info xmlns:d=\"urn:ietf:params:xml:ns:dialog-info\" state=\"full\"/>"), std::nullopt, {}},
        {"AnotherDocumentIsNotRead", notify("<presence entity=\"sip:dialog-info@x\"/>"), std::nullopt, {}},
        {"ABodyNamingNoDialogInfo", notify("<dialog>not xml at all"), std::nullopt, {}},
        {"AMessageWithoutABlankLine", "NOTIFY sip:a@b SIP/2.0\r\nEvent: dialog\r\n" + info("full", ""),
         std::nullopt, {}},
        {"AMalformedBody", notify("<dialog-info state=\"full\"></dialog-inf>"), std::nullopt, {}},
        {"AnUnclosedDeepNesting", notify("<dialog-info state=\"full\">" + nested(1000, false)), std::nullopt, {}},
        {"ABodyOverTheSizeLimit", notify(bodyOfSize(8193)), std::nullopt, {}},
        {"EntitiesThatExpandWithoutEnd", notify(laughs), std::nullopt, {}},
        {"AnOutsideEntity", notify(outside), std::nullopt, {}},
    };
}

class DialogInfoTest : public ::testing::TestWithParam<Case> {};

TEST_P(DialogInfoTest, ReadsTheNotice) {
    const Case& row = GetParam();
    const std::optional<core::DialogInfoNotice> notice = dialogInfoIn(row.message);
    ASSERT_EQ(notice.has_value(), row.full.has_value());
    if (!notice) {
        return;
    }
    EXPECT_EQ(notice->full, *row.full);
    EXPECT_EQ(notice->dialogs, row.dialogs);
}

INSTANTIATE_TEST_SUITE_P(Bodies, DialogInfoTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& row) { return row.param.name; });

}  // namespace
}  // namespace tovalin::sip
