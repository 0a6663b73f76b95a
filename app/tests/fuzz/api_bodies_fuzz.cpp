// The local API's bodies as any local program may send them, read as the handlers read them: the
// settings document, an account, a contact, a number to dial, a history page and a query. Nothing
// ends the program; what is taken reads back as itself through what the API shows; and a number
// that passes the dial rules is dialled only as a plain address at the line's own domain.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "shell/api_handlers.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/core/outward/api_records.h"
#include "tovalin/core/outward/api_views.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "viewmodels/settings_document.h"
#include "viewmodels/shell_settings_groups.h"

namespace {

using namespace tovalin;

using fuzzing::check;

const core::AccountConfig& line() {
    static const core::AccountConfig account = [] {
        core::AccountConfig made;
        made.id = "work";
        made.uuid = "uuid-of-work";
        made.username = "alice";
        made.domain = "pbx.example.test";
        return made;
    }();
    return account;
}

const core::StoredConfiguration& stored() {
    static const core::StoredConfiguration configuration = [] {
        core::StoredConfiguration made;
        made.accounts = {line()};
        core::WebhookSettings webhooks;
        webhooks.url = "https://hooks.example.test/in/secret?key=1";
        webhooks.urlTemplate = "https://hooks.example.test/t/[event]";
        core::putGroup(made, "webhooks", core::asText(webhooks), ui::ownerOfGroup("webhooks"));
        return made;
    }();
    return configuration;
}

void settingsBody(std::string_view body) {
    std::string why;
    const std::optional<core::StoredConfiguration> read = ui::settingsFromJson(body, stored(), why);
    std::string changeWhy;
    check(ui::settingsChangeFromJson(body, changeWhy).has_value() == read.has_value());
    if (!read) {
        check(!why.empty());
        return;
    }
    const std::string shown = ui::settingsToJson(*read);
    const std::optional<core::StoredConfiguration> again = ui::settingsFromJson(shown, *read, why);
    check(again.has_value() && ui::settingsToJson(*again) == shown);
}

void accountBody(std::string_view body) {
    std::string why;
    const std::optional<core::AccountConfig> read = core::accountFromJson(body, line(), why);
    if (!read) {
        check(!why.empty());
        return;
    }
    check(core::validate(*read) == core::ConfigProblem::none);
    const nlohmann::json shown =
        nlohmann::json::parse(core::toJson(std::vector<core::ApiAccountView>{{*read, "registered"}}));
    const std::optional<core::AccountConfig> again = core::accountFromJson(
        shown.at(0).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), line(), why);
    check(again.has_value());
    // Text that was no UTF-8 is shown with replacements, so only such a read may differ.
    check(*again == *read || !core::isWellFormedUtf8WithoutNul(body));
}

void contactBody(std::string_view body) {
    std::string why;
    const std::optional<core::Contact> read = core::contactFromJson(body, why);
    if (!read) {
        check(!why.empty());
        return;
    }
    const std::optional<core::Contact> again = core::contactFromJson(core::toJson(*read), why);
    check(again.has_value());
    check((again->name == read->name && again->number == read->number &&
           again->accountId == read->accountId && again->accountAddress == read->accountAddress) ||
          !core::isWellFormedUtf8WithoutNul(body));
}

// Only a plain user part, at the line's own domain, and nothing a header or a URI parameter needs.
void numberToDial(std::string_view text) {
    if (ui::dialRefusal(text)) {
        return;
    }
    const std::optional<std::string> target = ui::confinedDialTarget(text, line());
    if (!target) {
        return;
    }
    check(target->starts_with("sip:") || target->starts_with("sips:"));
    for (const char c : *target) {
        const auto byte = static_cast<unsigned char>(c);
        check(byte > 0x20 && byte != 0x7f && c != '<' && c != '>' && c != '"' && c != ';' && c != '?' &&
              c != ',');
    }
    const std::size_t at = target->find('@');
    check(at != std::string::npos && target->find('@', at + 1) == std::string::npos);
    const std::string host = target->substr(at + 1, target->find(':', at) - at - 1);
    check(host == line().domain);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzing::chosenInput(data, size);
    if (!input) {
        return 0;
    }
    const std::string_view text = input->text;
    switch (input->choice % 6) {
        case 0:
            settingsBody(text);
            break;
        case 1:
            accountBody(text);
            break;
        case 2:
            contactBody(text);
            break;
        case 3:
            numberToDial(core::stringFromJson(text, "number"));
            numberToDial(text);
            break;
        case 4: {
            const std::int32_t limit = ui::historyLimit(text);
            check(limit >= 1 && limit <= ui::kLongestHistoryPage);
            break;
        }
        default:
            (void)core::queryValue(text, "pass");
            break;
    }
    return 0;
}
