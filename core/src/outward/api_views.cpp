#include "tovalin/core/outward/api_views.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "tovalin/core/foundation/json_members.h"
#include "tovalin/core/settings/starter_content.h"

namespace tovalin::core {

namespace {

using nlohmann::json;

// The body's member that sets the field.
std::string_view memberOf(AccountField field) {
    switch (field) {
        case AccountField::displayName:
            return "display_name";
        case AccountField::username:
            return "username";
        case AccountField::authUser:
            return "auth_user";
        case AccountField::domain:
            return "domain";
        case AccountField::registrar:
            return "registrar";
        case AccountField::outboundProxy:
            return "outbound_proxy";
        case AccountField::none:
            break;
    }
    return "";
}

std::string dumped(const json& value) {
    // Names and numbers come from the wire; a stray byte must not end the request.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

json milliseconds(std::int64_t microseconds) {
    return microseconds == 0 ? json(nullptr) : json(microseconds / 1000);
}

json milliseconds(WallTime time) {
    return milliseconds(static_cast<std::int64_t>(time.time_since_epoch().count()));
}

const char* directionText(CallDirection direction) {
    return direction == CallDirection::incoming ? "in" : "out";
}

json contactObject(const Contact& contact) {
    return json{{"account", contact.accountAddress},
                {"account_id", contact.accountId},
                {"id", contact.id},
                {"name", contact.name},
                {"number", contact.number}};
}

template <typename Item, typename Make>
std::string arrayOf(const std::vector<Item>& items, Make make) {
    json array = json::array();
    for (const Item& item : items) {
        array.push_back(make(item));
    }
    return dumped(array);
}

// The body as one JSON object; nothing when it does not parse or is something else.
std::optional<json> objectOf(std::string_view body) {
    json parsed = json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

// Reads a string member into the target; false (with `why` set) when it holds another type.
bool readText(const json& object, const char* key, std::string& target, std::string& why) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return true;
    }
    if (!found->is_string()) {
        why = std::string("the member ") + key + " must be a string";
        return false;
    }
    target = found->get<std::string>();
    return true;
}

std::optional<DtmfTransport> parseDtmf(std::string_view text) {
    if (text == "info") {
        return DtmfTransport::sipInfo;
    }
    if (text == "rfc2833") {
        return DtmfTransport::rfc2833;
    }
    return std::nullopt;
}

}  // namespace

std::string toJson(const Contact& contact) {
    return dumped(contactObject(contact));
}

std::string toJson(const std::vector<Contact>& contacts) {
    return arrayOf(contacts, contactObject);
}

std::string toJson(const std::vector<TaxonomyEntry>& entries) {
    return arrayOf(entries, [](const TaxonomyEntry& entry) {
        json object{{"code", entry.code},
                    {"description", entry.description},
                    {"kind", std::string(toString(entry.kind))},
                    {"retired", entry.retiredAt.has_value()},
                    {"title", entry.title}};
        if (entry.severity) {
            object["severity"] = std::string(toString(*entry.severity));
        }
        return object;
    });
}

std::string toJson(const std::vector<CallRecord>& records) {
    return arrayOf(records, [](const CallRecord& record) {
        return json{{"account", record.accountAddress},
                    {"account_id", record.accountId},
                    {"answered", record.answered},
                    {"answered_by", std::string(toString(record.autoAnswer))},
                    {"callstart_ts", milliseconds(record.startedAt)},
                    {"dialed", record.dialedNumber},
                    {"direction", directionText(record.direction)},
                    {"duration_s", record.durationSeconds},
                    {"id", record.id},
                    {"name", record.name},
                    {"number", record.number},
                    {"outcome", std::string(toString(outcome(record)))},
                    {"reason", std::string(toString(record.endReason))},
                    {"seance_id", record.seanceId},
                    {"uri", record.remoteUri}};
    });
}

std::string toJson(const std::vector<ApiCallView>& views, WallTime now) {
    const json eventTime = milliseconds(now);
    return arrayOf(views, [&](const ApiCallView& view) {
        const CallInfo& call = view.call;
        return json{{"account_id", view.accountId},
                    {"callstart_ts", milliseconds(call.startedAt)},
                    {"callstate_ts", milliseconds(call.standingSince)},
                    {"dialed", call.dialed},
                    {"direction", directionText(call.direction)},
                    {"event_ts", eventTime},
                    {"id", call.uuid},
                    {"muted", call.muted},
                    {"name", call.remoteName},
                    {"number", sipUserPart(call.remoteUri)},
                    {"seance_id", call.seanceId},
                    {"state", std::string(standingOf(call))},
                    {"uri", call.remoteUri}};
    });
}

std::string toJson(const std::vector<ApiAccountView>& views) {
    return arrayOf(views, [](const ApiAccountView& view) {
        const AccountConfig& account = view.account;
        return json{{"address", accountAddress(account)},
                    {"auth_user", account.authUser},
                    {"auto_answer", account.autoAnswer},
                    {"auto_answer_after_s", account.autoAnswerAfterSeconds},
                    {"display_name", account.displayName},
                    {"domain", account.domain},
                    {"dtmf", account.dtmfTransport == DtmfTransport::sipInfo ? "info" : "rfc2833"},
                    {"enabled", account.enabled},
                    {"expiry_s", account.expirySeconds},
                    {"id", account.uuid},
                    {"media_encryption", std::string(toString(account.mediaEncryption))},
                    {"outbound_proxy", account.outboundProxy},
                    {"port", account.port},
                    {"registrar", account.registrar},
                    {"state", view.state},
                    {"transport", std::string(toString(account.transport))},
                    {"username", account.username},
                    {"verify_certificate", account.verifyCertificate}};
    });
}

std::string stringFromJson(std::string_view body, std::string_view key) {
    const auto object = objectOf(body);
    if (!object) {
        return {};
    }
    const auto found = object->find(key);
    if (found == object->end() || !found->is_string()) {
        return {};
    }
    return found->get<std::string>();
}

std::optional<Contact> contactFromJson(std::string_view body, std::string& why) {
    const auto object = objectOf(body);
    if (!object) {
        why = "the body is not a JSON object";
        return std::nullopt;
    }
    Contact contact;
    if (!readText(*object, "name", contact.name, why) || !readText(*object, "number", contact.number, why) ||
        !readText(*object, "account_id", contact.accountId, why) ||
        !readText(*object, "account", contact.accountAddress, why)) {
        return std::nullopt;
    }
    if (const ContactProblem problem = validate(contact); problem != ContactProblem::none) {
        why = std::string(toString(problem));
        return std::nullopt;
    }
    return contact;
}

std::optional<AccountChange> accountChangeFromJson(std::string_view body, std::string& why) {
    const auto object = objectOf(body);
    if (!object) {
        why = "the body is not a JSON object";
        return std::nullopt;
    }
    AccountChange change;
    JsonMembers read(*object, "", why);
    read.text("display_name", change.displayName);
    read.text("username", change.username);
    read.text("auth_user", change.authUser);
    read.text("domain", change.domain);
    read.text("registrar", change.registrar);
    read.text("outbound_proxy", change.outboundProxy);
    if (const json* port = read.present("port");
        port != nullptr && (!port->is_number() || port->is_boolean())) {
        read.refuse("port", "must be a number");
    } else if (const std::optional<std::int64_t> number = read.wholeNumber("port")) {
        // Checked before narrowing: 65537 must not become port 1.
        if (*number < 0 || *number > 65535) {
            read.refuseWith(std::string(toString(ConfigProblem::invalidPort)));
        } else {
            change.port = static_cast<std::uint16_t>(*number);
        }
    }
    read.flag("enabled", change.enabled);
    read.choice<SipTransport>("transport", change.transport, parseTransport, "must be udp, tcp or tls");
    read.flag("verify_certificate", change.verifyCertificate);
    read.choice<MediaEncryption>("media_encryption", change.mediaEncryption, parseMediaEncryption,
                                 "must be off, offered or required");
    change.expirySeconds = read.wholeNumber("expiry_s");
    if (change.expirySeconds && (*change.expirySeconds < std::numeric_limits<std::int32_t>::min() ||
                                 *change.expirySeconds > std::numeric_limits<std::int32_t>::max())) {
        read.refuseWith(std::string(toString(ConfigProblem::invalidExpiry)));
    }
    read.choice<DtmfTransport>("dtmf", change.dtmf, parseDtmf, "must be info or rfc2833");
    read.flag("auto_answer", change.autoAnswer);
    change.autoAnswerAfterSeconds = read.wholeNumber("auto_answer_after_s");
    if (change.autoAnswerAfterSeconds &&
        (*change.autoAnswerAfterSeconds < 0 || *change.autoAnswerAfterSeconds > 20)) {
        read.refuseWith("invalid-auto-answer-delay");
    }
    if (read.refused()) {
        return std::nullopt;
    }
    return change;
}

std::optional<AccountConfig> withChange(const AccountConfig& current, const AccountChange& change,
                                        std::string& why) {
    AccountConfig account = current;
    const auto lay = [](auto& field, const auto& value) {
        if (value) {
            field = *value;
        }
    };
    lay(account.displayName, change.displayName);
    lay(account.username, change.username);
    lay(account.authUser, change.authUser);
    lay(account.domain, change.domain);
    lay(account.registrar, change.registrar);
    lay(account.outboundProxy, change.outboundProxy);
    lay(account.port, change.port);
    lay(account.enabled, change.enabled);
    lay(account.transport, change.transport);
    lay(account.verifyCertificate, change.verifyCertificate);
    lay(account.mediaEncryption, change.mediaEncryption);
    lay(account.expirySeconds, change.expirySeconds);
    lay(account.dtmfTransport, change.dtmf);
    lay(account.autoAnswer, change.autoAnswer);
    lay(account.autoAnswerAfterSeconds, change.autoAnswerAfterSeconds);
    if (const AccountFault fault = findFault(account); fault.problem != ConfigProblem::none) {
        // A control character keeps the name scripts already match; the rest name the member.
        why = fault.field == AccountField::none || fault.problem == ConfigProblem::controlCharacter
                  ? std::string(toString(fault.problem))
                  : "the member " + std::string(memberOf(fault.field)) + " " + std::string(faultWords(fault));
        return std::nullopt;
    }
    return account;
}

std::optional<AccountConfig> accountFromJson(std::string_view body, const AccountConfig& current,
                                             std::string& why) {
    const std::optional<AccountChange> change = accountChangeFromJson(body, why);
    return change ? withChange(current, *change, why) : std::nullopt;
}

}  // namespace tovalin::core
