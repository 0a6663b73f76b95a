#include "tovalin/core/outward/api_views.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "tovalin/core/settings/starter_content.h"

namespace tovalin::core {

namespace {

using nlohmann::json;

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

bool readFlag(const json& object, const char* key, bool& target, std::string& why) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return true;
    }
    if (!found->is_boolean()) {
        why = std::string("the member ") + key + " must be true or false";
        return false;
    }
    target = found->get<bool>();
    return true;
}

// An integer member as a wide value, so that a range check comes before any narrowing. Nothing
// for a number with a fraction or a value no signed 64-bit number holds.
std::optional<std::int64_t> wholeNumber(const json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::numeric_limits<std::int64_t>::max();
        }
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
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

std::optional<AccountConfig> accountFromJson(std::string_view body, const AccountConfig& current, std::string& why) {
    const auto object = objectOf(body);
    if (!object) {
        why = "the body is not a JSON object";
        return std::nullopt;
    }
    AccountConfig account = current;
    if (!readText(*object, "display_name", account.displayName, why) ||
        !readText(*object, "username", account.username, why) ||
        !readText(*object, "auth_user", account.authUser, why) || !readText(*object, "domain", account.domain, why) ||
        !readText(*object, "registrar", account.registrar, why) ||
        !readText(*object, "outbound_proxy", account.outboundProxy, why)) {
        return std::nullopt;
    }
    if (const auto port = object->find("port"); port != object->end()) {
        if (!port->is_number() && !port->is_boolean()) {
            why = "the member port must be a number";
            return std::nullopt;
        }
        const double whole = port->is_boolean() ? (port->get<bool>() ? 1.0 : 0.0) : std::trunc(port->get<double>());
        // Checked before narrowing: 65537 must not become port 1.
        if (!(whole >= 0.0 && whole <= 65535.0)) {
            why = std::string(toString(ConfigProblem::invalidPort));
            return std::nullopt;
        }
        account.port = static_cast<std::uint16_t>(whole);
    }
    if (!readFlag(*object, "enabled", account.enabled, why)) {
        return std::nullopt;
    }
    if (const auto transport = object->find("transport"); transport != object->end() && transport->is_string()) {
        account.transport = parseTransport(transport->get<std::string>()).value_or(SipTransport::udp);
    }
    if (!readFlag(*object, "verify_certificate", account.verifyCertificate, why)) {
        return std::nullopt;
    }
    if (const auto media = object->find("media_encryption"); media != object->end() && media->is_string()) {
        account.mediaEncryption = parseMediaEncryption(media->get<std::string>()).value_or(account.mediaEncryption);
    }
    if (const auto expiry = object->find("expiry_s"); expiry != object->end()) {
        if (const auto seconds = wholeNumber(*expiry)) {
            if (*seconds < std::numeric_limits<std::int32_t>::min() || *seconds > std::numeric_limits<std::int32_t>::max()) {
                why = std::string(toString(ConfigProblem::invalidExpiry));
                return std::nullopt;
            }
            account.expirySeconds = *seconds;
        }
    }
    if (const auto dtmf = object->find("dtmf"); dtmf != object->end() && dtmf->is_string()) {
        account.dtmfTransport = dtmf->get<std::string>() == "info" ? DtmfTransport::sipInfo : DtmfTransport::rfc2833;
    }
    if (const auto autoAnswer = object->find("auto_answer"); autoAnswer != object->end() && autoAnswer->is_boolean()) {
        account.autoAnswer = autoAnswer->get<bool>();
    }
    if (const auto delay = object->find("auto_answer_after_s"); delay != object->end()) {
        if (const auto seconds = wholeNumber(*delay)) {
            if (*seconds < 0 || *seconds > 20) {
                why = "invalid-auto-answer-delay";
                return std::nullopt;
            }
            account.autoAnswerAfterSeconds = *seconds;
        }
    }
    if (const ConfigProblem problem = validate(account); problem != ConfigProblem::none) {
        why = std::string(toString(problem));
        return std::nullopt;
    }
    return account;
}

}  // namespace tovalin::core
