#include "api_handlers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <future>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "settings_wiring.h"
#include "tokens.h"
#include "tovalin/container/service_registry.h"
#include "tovalin/core/outward/api_views.h"
#include "tovalin/core/outward/webhook_fields.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/settings/starter_content.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/core/telephony/dial_rules.h"
#include "tovalin/core/telephony/sip_address.h"
#include "viewmodels/settings_document.h"

namespace tovalin::ui {
namespace {

using Outcome = std::optional<std::string>;
using Handler = core::ApiRouter::Handler;

constexpr std::string_view kLate = "the phone did not answer in time";
constexpr std::string_view kNotReady = "the phone is not ready";
constexpr std::string_view kNoCall = "no call with that id";
constexpr std::string_view kNoContact = "no contact with that id";
constexpr std::string_view kNoAccount = "no account with that id";
constexpr std::string_view kOtherDomain = "this phone dials only within its account's domain";
constexpr std::string_view kBodyTooLarge = "the body is too large";

// A failure of a piece of work: the message follows the mark.
std::string failureText(std::string_view message) {
    return "!" + std::string(message);
}

// A piece of work that found nothing under the id the path names.
std::string notFoundText(std::string_view message) {
    return "#404" + std::string(message);
}

// A change in use that the settings file did not take: its status (507 for a full disk, 500 for
// anything else) follows the mark, then the message.
std::string notKeptText(core::ConfigStoreStatus saved) {
    constexpr std::string_view kInUse = "the change is in use, but the settings file did not take it";
    return saved == core::ConfigStoreStatus::noRoom
               ? "#507" + std::string(kInUse) + ": the disk is full; it is written as soon as there is room"
               : "#500" + std::string(kInUse) + "; it is tried again every few seconds";
}

// What a request that changed the settings answers once the controller has taken it.
std::string keptOrNot(const shell::SettingsControl& control) {
    const core::ConfigStoreStatus saved = control.lastSave();
    return saved == core::ConfigStoreStatus::ok ? std::string() : notKeptText(saved);
}

core::ApiResponse jsonAnswer(std::string body, std::int32_t status) {
    core::ApiResponse response;
    response.status = status;
    response.contentType = "application/json";
    response.body = std::move(body);
    return response;
}

core::ApiResponse readAnswer(const Outcome& outcome) {
    return outcome ? jsonAnswer(*outcome, 200) : core::apiError(503, kLate);
}

// The one rule every route that acts answers by.
core::ApiResponse answerFromWork(const Outcome& outcome, std::int32_t success) {
    if (!outcome) {
        return core::apiError(503, kLate);
    }
    if (outcome->starts_with('!')) {
        return core::apiError(400, std::string_view(*outcome).substr(1));
    }
    if (outcome->starts_with('#') && outcome->size() > 4) {
        return core::apiError(std::stoi(outcome->substr(1, 3)), std::string_view(*outcome).substr(4));
    }
    return jsonAnswer(outcome->empty() ? std::string("{}") : *outcome, success);
}

// Runs the notice after the runner, also when the work failed, was late or threw.
class NoticeAfter {
public:
    explicit NoticeAfter(const std::function<void()>& notice) : notice_(notice) {}
    ~NoticeAfter() {
        if (notice_) {
            notice_();
        }
    }
    NoticeAfter(const NoticeAfter&) = delete;
    NoticeAfter& operator=(const NoticeAfter&) = delete;

private:
    const std::function<void()>& notice_;
};

core::WallTime wallNow() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

// The public id of a new call, as a JSON object of that one member.
std::string idObject(const std::string& id) {
    return nlohmann::json{{"id", id}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Whether the stored password may stay with the line as the body changed it: only while it goes to
// the same servers in the same way.
bool passwordStays(const core::AccountConfig& before, const core::AccountConfig& after) {
    return before.domain == after.domain && before.effectiveRegistrar() == after.effectiveRegistrar() &&
           before.effectiveOutboundProxy() == after.effectiveOutboundProxy() && before.port == after.port &&
           before.transport == after.transport && before.verifyCertificate == after.verifyCertificate;
}


// --- Reads ---------------------------------------------------------------------------------------

Handler allContacts(const ApiDependencies& deps) {
    return [run = deps.storeRunner](const core::ApiRequest&) {
        return readAnswer(run([](core::IContactStore& contacts, core::ICallLog&) {
            std::vector<core::Contact> list;
            (void)contacts.contacts(list);
            return core::toJson(list);
        }));
    };
}

Handler oneContact(const ApiDependencies& deps) {
    return [run = deps.storeRunner](const core::ApiRequest& request) {
        const Outcome outcome = run([id = request.id](core::IContactStore& contacts, core::ICallLog&) {
            std::vector<core::Contact> list;
            (void)contacts.contacts(list);
            const auto found = std::find_if(list.begin(), list.end(), [&](const core::Contact& c) { return c.id == id; });
            return found == list.end() ? std::string() : core::toJson(*found);
        });
        if (outcome && outcome->empty()) {
            return core::apiError(404, kNoContact);
        }
        return readAnswer(outcome);
    };
}

Handler history(const ApiDependencies& deps) {
    return [run = deps.storeRunner](const core::ApiRequest& request) {
        core::CallLogQuery query;
        query.limit = historyLimit(core::queryValue(request.query, "limit"));
        query.missedOnly = core::queryValue(request.query, "missed") == "true";
        query.declinedOnly = core::queryValue(request.query, "declined") == "true";
        return readAnswer(run([query](core::IContactStore&, core::ICallLog& log) {
            std::vector<core::CallRecord> rows;
            (void)log.calls(query, rows);
            return core::toJson(rows);
        }));
    };
}

Handler callsNow(const ApiDependencies& deps) {
    return [run = deps.engineRunner, calls = deps.callController, configuration = deps.configuration](
               const core::ApiRequest&) {
        return readAnswer(run([calls, configuration] {
            std::vector<core::ApiCallView> views;
            for (core::CallInfo& call : calls().calls()) {
                const core::AccountConfig* account = core::find(configuration(), call.accountId);
                std::string uuid = account == nullptr ? std::string() : account->uuid;
                views.push_back(core::ApiCallView{std::move(call), std::move(uuid)});
            }
            return core::toJson(views, wallNow());
        }));
    };
}

Handler accounts(const ApiDependencies& deps) {
    return [run = deps.engineRunner, configuration = deps.configuration, state = deps.registrationState](
               const core::ApiRequest&) {
        return readAnswer(run([configuration, state] {
            std::vector<core::ApiAccountView> views;
            for (const core::AccountConfig& account : configuration().accounts) {
                views.push_back(core::ApiAccountView{account, state(account.id)});
            }
            return core::toJson(views);
        }));
    };
}

Handler settings(const ApiDependencies& deps) {
    return [run = deps.engineRunner, controller = deps.settingsController](const core::ApiRequest&) {
        return readAnswer(run([controller] {
            shell::SettingsControl* control = controller ? controller() : nullptr;
            return control == nullptr ? std::string("{}") : settingsToJson(control->now().inForce());
        }));
    };
}

Handler taxonomy(const ApiDependencies& deps) {
    return [run = deps.taxonomyRunner](const core::ApiRequest& request) {
        if (!run) {
            return core::apiError(503, "this build has no dictionaries");
        }
        const std::optional<core::TaxonomyKind> kind = core::parseTaxonomyKind(core::queryValue(request.query, "kind"));
        return readAnswer(run([kind](core::ITaxonomyStore& store) {
            std::vector<core::TaxonomyEntry> entries;
            if (kind == core::TaxonomyKind::instruction) {
                return core::toJson(entries);
            }
            for (const core::TaxonomyKind each :
                 {core::TaxonomyKind::category, core::TaxonomyKind::tag, core::TaxonomyKind::redFlag}) {
                if (!kind || *kind == each) {
                    (void)store.entries(each, true, entries);
                }
            }
            return core::toJson(entries);
        }));
    };
}

// --- Calls ---------------------------------------------------------------------------------------

// The answer that refuses a number or address from a body, judged before the engine is asked.
std::optional<core::ApiResponse> refusedDialText(const std::string& text, std::string_view missing) {
    if (text.empty()) {
        return core::apiError(400, missing);
    }
    if (const std::optional<std::string> refused = dialRefusal(text)) {
        return core::apiError(400, *refused);
    }
    return std::nullopt;
}

Handler placeACall(const ApiDependencies& deps) {
    return [run = deps.engineRunner, calls = deps.callController, configuration = deps.configuration](
               const core::ApiRequest& request) {
        std::string number = core::stringFromJson(request.body, "number");
        if (std::optional<core::ApiResponse> refused = refusedDialText(number, "a call needs a number")) {
            return *refused;
        }
        std::string accountUuid = core::stringFromJson(request.body, "account_id");
        return answerFromWork(
            run([calls, configuration, number = std::move(number), accountUuid = std::move(accountUuid)] {
                const core::StoredConfiguration& stored = configuration();
                std::string chosen = core::dialingAccount(stored);
                if (!accountUuid.empty()) {
                    for (const core::AccountConfig& account : stored.accounts) {
                        if (account.enabled && account.uuid == accountUuid) {
                            chosen = account.id;
                        }
                    }
                }
                const core::AccountConfig* found = chosen.empty() ? nullptr : core::find(stored, chosen);
                if (found == nullptr) {
                    return failureText("this phone has no account to call from");
                }
                // A copy: placing the call tells listeners that may change the configuration.
                const core::AccountConfig account = *found;
                const std::optional<std::string> target = confinedDialTarget(number, account);
                if (!target) {
                    return failureText(kOtherDomain);
                }
                core::CallController& controller = calls();
                const std::string callId = controller.place(account.id, *target, number, 0, "", "");
                for (const core::CallInfo& call : callId.empty() ? std::vector<core::CallInfo>() : controller.calls()) {
                    if (call.id == callId) {
                        return idObject(call.uuid);
                    }
                }
                return failureText("the call could not be placed");
            }),
            200);
    };
}

using CallAction = std::function<void(core::CallController&, const std::string& callId)>;

// Runs the action on the engine loop for the call with that public id.
core::ApiResponse runOnCall(const ApiDependencies::EngineRunner& run, const std::function<core::CallController&()>& calls,
                            std::string publicId, CallAction action) {
    return answerFromWork(run([calls, publicId = std::move(publicId), action = std::move(action)] {
                              core::CallController& controller = calls();
                              for (const core::CallInfo& call : controller.calls()) {
                                  if (call.uuid == publicId) {
                                      action(controller, call.id);
                                      return std::string();
                                  }
                              }
                              return notFoundText(kNoCall);
                          }),
                          200);
}

Handler onTheCall(const ApiDependencies& deps, CallAction action) {
    return [run = deps.engineRunner, calls = deps.callController, action = std::move(action)](
               const core::ApiRequest& request) { return runOnCall(run, calls, request.id, action); };
}

Handler sendDigits(const ApiDependencies& deps) {
    return [run = deps.engineRunner, calls = deps.callController](const core::ApiRequest& request) {
        std::string digits = core::stringFromJson(request.body, "digits");
        if (digits.empty()) {
            return core::apiError(400, "no digits to send");
        }
        if (digits.size() > kMostDigits) {
            return core::apiError(400, "at most " + std::to_string(kMostDigits) + " digits go in one request");
        }
        // The line carries no other tones: a request with one of anything else is refused whole,
        // not sent in part.
        if (const auto bad = std::find_if_not(digits.begin(), digits.end(), core::isDtmfDigit);
            bad != digits.end()) {
            return core::apiError(400, "\"" + core::controlsWrittenOut(std::string(1, *bad)) +
                                           "\" is not a tone a call can send: digits are 0 to 9, *, # and A to D");
        }
        return runOnCall(run, calls, request.id,
                         [digits = std::move(digits)](core::CallController& controller, const std::string& callId) {
                             for (const char digit : digits) {
                                 controller.sendDtmf(callId, digit);
                             }
                         });
    };
}

Handler transfer(const ApiDependencies& deps) {
    return [run = deps.engineRunner, calls = deps.callController, configuration = deps.configuration](
               const core::ApiRequest& request) {
        std::string target = core::stringFromJson(request.body, "target");
        if (std::optional<core::ApiResponse> refused = refusedDialText(target, "a transfer needs a target")) {
            return *refused;
        }
        return answerFromWork(
            run([calls, configuration, publicId = request.id, target = std::move(target)] {
                core::CallController& controller = calls();
                for (const core::CallInfo& call : controller.calls()) {
                    if (call.uuid != publicId) {
                        continue;
                    }
                    const core::AccountConfig* account = core::find(configuration(), call.accountId);
                    if (account == nullptr) {
                        return failureText("the account this call is on is no longer set up");
                    }
                    const std::optional<std::string> uri = confinedDialTarget(target, *account);
                    if (!uri) {
                        return failureText(kOtherDomain);
                    }
                    controller.transferBlind(call.id, *uri);
                    return std::string();
                }
                return notFoundText(kNoCall);
            }),
            200);
    };
}

// --- Contacts and history ------------------------------------------------------------------------

core::ApiResponse saveContact(const ApiDependencies::StoreRunner& run, const std::function<void()>& changed,
                              core::Contact contact, std::int32_t success) {
    const NoticeAfter notice(changed);
    return answerFromWork(run([contact = std::move(contact)](core::IContactStore& contacts, core::ICallLog&) mutable {
                              const core::StoreStatus saved = contacts.save(contact);
                              if (saved == core::StoreStatus::missing) {
                                  return notFoundText(kNoContact);
                              }
                              if (saved != core::StoreStatus::ok) {
                                  return failureText("the database would not take it");
                              }
                              return core::toJson(contact);
                          }),
                          success);
}

// Adds a contact (the store gives it its id) or replaces the one the path names.
Handler contactSaver(const ApiDependencies& deps, bool replacing) {
    return
        [run = deps.storeRunner, changed = deps.contactsChanged, replacing](const core::ApiRequest& request) {
            std::string why;
            std::optional<core::Contact> contact = core::contactFromJson(request.body, why);
            if (!contact) {
                return core::apiError(400, why);
            }
            contact->id = replacing ? request.id : std::string();
            return saveContact(run, changed, std::move(*contact), replacing ? 200 : 201);
        };
}

// A store change of one kind: its work, then the notice, whatever came of it.
Handler storeChange(const ApiDependencies::StoreRunner& run, const std::function<void()>& changed,
                    std::function<std::string(core::IContactStore&, core::ICallLog&, const std::string& id)> change) {
    return [run, changed, change = std::move(change)](const core::ApiRequest& request) {
        const NoticeAfter notice(changed);
        return answerFromWork(run([change, id = request.id](core::IContactStore& contacts, core::ICallLog& log) {
                                  return change(contacts, log, id);
                              }),
                              200);
    };
}

// What removing the row the path names answers: nothing there is told apart from a failure.
std::string removed(core::StoreStatus status, std::string_view refusal, std::string_view notThere) {
    if (status == core::StoreStatus::missing) {
        return notFoundText(notThere);
    }
    return status == core::StoreStatus::ok ? std::string() : failureText(refusal);
}

// --- Lines and settings --------------------------------------------------------------------------

// A move whose old secret the keyring has not erased yet: asked for, and made once it has.
constexpr std::string_view kMoveWaits =
    "the keyring has not erased the secret kept for the old address; the change is made once it does";
// How long the server's thread waits to hear whether a move was made: the keyring's own time is told
// within the worker's limit, which this leaves room for.
constexpr std::chrono::seconds kMoveAnswerLimit{5};

// What a route that may move a secret's address answers: 202 when the move waits for the keyring.
class MoveAnswer {
public:
    // Handed to the move; told once, on any thread.
    ApiDependencies::Made made() {
        moving_ = true;
        return [told = told_](bool inTime) { told->set_value(inTime); };
    }
    core::ApiResponse answer(const Outcome& outcome) const {
        if (!outcome || outcome->starts_with('!') || !moving_) {
            return answerFromWork(outcome, 200);
        }
        std::future<bool> inTime = told_->get_future();
        if (inTime.wait_for(kMoveAnswerLimit) != std::future_status::ready || !inTime.get()) {
            return jsonAnswer(nlohmann::json{{"pending", kMoveWaits}}.dump(), 202);
        }
        return answerFromWork(outcome, 200);
    }

private:
    std::shared_ptr<std::promise<bool>> told_ = std::make_shared<std::promise<bool>>();
    // Set on the telephone's loop before the runner has its answer, read once it has.
    bool moving_ = false;
};

// The line the path names as it stands in `wanted`, and with the change made to it; nothing, with the
// work's outcome in `why` (not found, or refused), when there is no such line or the change does not take.
std::optional<std::pair<core::AccountConfig, core::AccountConfig>> lineWithChange(
    const core::StoredConfiguration& wanted, const std::string& uuid, const core::AccountChange& change,
    std::string& why) {
    const auto found = std::find_if(wanted.accounts.begin(), wanted.accounts.end(),
                                    [&](const core::AccountConfig& account) { return account.uuid == uuid; });
    if (found == wanted.accounts.end()) {
        why = notFoundText(kNoAccount);
        return std::nullopt;
    }
    std::string refusal;
    std::optional<core::AccountConfig> changed = core::withChange(*found, change, refusal);
    if (!changed) {
        why = failureText(refusal);
        return std::nullopt;
    }
    return std::make_pair(*found, std::move(*changed));
}

// The line's change made on the telephone's loop, to the line as it stands then.
std::string changeTheLine(const ApiDependencies& deps, const std::string& uuid,
                          const core::AccountChange& change) {
    shell::SettingsControl* control = deps.settingsController ? deps.settingsController() : nullptr;
    if (control == nullptr) {
        return failureText(kNotReady);
    }
    core::StoredConfiguration wanted = control->now().wanted();
    std::string why;
    const auto line = lineWithChange(wanted, uuid, change, why);
    if (!line) {
        return why;
    }
    core::upsert(wanted, line->second);
    (void)control->request(std::move(wanted), deps.callController().calls());
    return keptOrNot(*control);
}

// Both write routes read their bodies here, on the server's thread: the telephone's loop is handed
// the change as values, and no body is ever parsed there.
Handler replaceAccount(const ApiDependencies& deps) {
    return [deps](const core::ApiRequest& request) {
        std::string refusal;
        std::optional<core::AccountChange> change = core::accountChangeFromJson(request.body, refusal);
        if (!change) {
            return core::apiError(400, refusal);
        }
        auto moved = std::make_shared<MoveAnswer>();
        const Outcome outcome =
            deps.engineRunner([deps, moved, uuid = request.id, change = std::move(*change)] {
                shell::SettingsControl* control =
                    deps.settingsController ? deps.settingsController() : nullptr;
                if (control == nullptr) {
                    return failureText(kNotReady);
                }
                std::string why;
                const auto line = lineWithChange(control->now().wanted(), uuid, change, why);
                if (!line) {
                    return why;
                }
                // Not before its old password is gone: no server it now names is ever answered with it.
                if (!passwordStays(line->first, line->second) && deps.movePassword) {
                    deps.movePassword(
                        line->first, [deps, uuid, change] { (void)changeTheLine(deps, uuid, change); },
                        moved->made());
                    return std::string();
                }
                return changeTheLine(deps, uuid, change);
            });
        return moved->answer(outcome);
    };
}

// The settings' change made on the telephone's loop, to the settings as they stand then.
std::string changeTheSettings(const ApiDependencies& deps, const SettingsChange& change) {
    shell::SettingsControl* control = deps.settingsController ? deps.settingsController() : nullptr;
    if (control == nullptr) {
        return failureText(kNotReady);
    }
    std::string why;
    std::optional<core::StoredConfiguration> changed = settingsWith(change, control->now().wanted(), why);
    if (!changed) {
        return failureText(why);
    }
    (void)control->request(std::move(*changed), deps.callController().calls());
    return keptOrNot(*control);
}

Handler replaceSettings(const ApiDependencies& deps) {
    return [deps](const core::ApiRequest& request) {
        std::string refusal;
        std::optional<SettingsChange> change = settingsChangeFromJson(request.body, refusal);
        if (!change) {
            return core::apiError(400, refusal);
        }
        auto moved = std::make_shared<MoveAnswer>();
        const Outcome outcome = deps.engineRunner([deps, moved, change = std::move(*change)] {
            shell::SettingsControl* control = deps.settingsController ? deps.settingsController() : nullptr;
            if (control == nullptr) {
                return failureText(kNotReady);
            }
            const core::StoredConfiguration& wanted = control->now().wanted();
            std::string why;
            const std::optional<core::StoredConfiguration> changed = settingsWith(change, wanted, why);
            if (!changed) {
                return failureText(why);
            }
            // The header's secret was given for the old origin: the webhook moves once it is gone.
            if (shell::webhookMoved(wanted, *changed) && deps.moveWebhook) {
                deps.moveWebhook([deps, change] { (void)changeTheSettings(deps, change); }, moved->made());
                return std::string();
            }
            return changeTheSettings(deps, change);
        });
        return moved->answer(outcome);
    };
}

core::ApiRoute route(std::string method, std::string path, core::ApiAccess access, std::string resource,
                     std::string summary) {
    return core::ApiRoute{std::move(method), std::move(path), access, std::move(resource), std::move(summary)};
}

}  // namespace

std::int32_t historyLimit(std::string_view text) {
    if (text.empty()) {
        return 100;
    }
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::int64_t value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at) {
        value = std::min<std::int64_t>(value * 10 + (text[at] - '0'), kLongestHistoryPage);
    }
    if (negative || value < 1) {
        return 1;
    }
    return static_cast<std::int32_t>(value);
}

namespace {

// Every route's body is read whole before its handler runs: none larger than a change needs is read
// any further, whatever the route.
class CappedRoutes {
public:
    explicit CappedRoutes(core::ApiRouter& router) : router_(router) {}

    void add(core::ApiRoute route, Handler handler) {
        router_.add(std::move(route), [handler = std::move(handler)](const core::ApiRequest& request) {
            if (request.body.size() > kLargestChangeBody) {
                return core::apiError(400, kBodyTooLarge);
            }
            return handler(request);
        });
    }

private:
    core::ApiRouter& router_;
};

}  // namespace

void registerApiHandlers(core::ApiRouter& shared, ApiDependencies deps) {
    using core::ApiAccess;
    CappedRoutes router(shared);
    router.add(route("GET", "/contacts", ApiAccess::read, "contacts", "The address book"), allContacts(deps));
    router.add(route("GET", "/contacts/{id}", ApiAccess::read, "contacts", "One contact"), oneContact(deps));
    router.add(route("GET", "/history", ApiAccess::read, "history",
                     "Call history, newest first. ?limit=, ?missed=true and ?declined=true"),
               history(deps));
    router.add(route("GET", "/calls", ApiAccess::read, "calls", "The calls happening now"), callsNow(deps));
    router.add(route("GET", "/accounts", ApiAccess::read, "accounts",
                     "The SIP accounts and their registration state. Never any password"),
               accounts(deps));
    router.add(route("GET", "/settings", ApiAccess::read, "settings", "Everything configurable except the secrets"),
               settings(deps));
    router.add(route("GET", "/taxonomy", ApiAccess::read, "settings", "The categories, tags and red flags, by code"),
               taxonomy(deps));
    router.add(route("POST", "/calls", ApiAccess::control, "calls", "Place a call: {number, account_id?}"),
               placeACall(deps));
    router.add(route("POST", "/calls/{id}/answer", ApiAccess::control, "calls", "Answer it"),
               onTheCall(deps, [](core::CallController& calls, const std::string& id) {
                   calls.answer(id, core::AnswerMode::holdOthers);
               }));
    router.add(route("POST", "/calls/{id}/hangup", ApiAccess::control, "calls", "Hang it up"),
               onTheCall(deps, [](core::CallController& calls, const std::string& id) { calls.hangUp(id); }));
    router.add(route("POST", "/calls/{id}/hold", ApiAccess::control, "calls", "Put it on hold"),
               onTheCall(deps, [](core::CallController& calls, const std::string& id) { calls.hold(id); }));
    router.add(route("POST", "/calls/{id}/resume", ApiAccess::control, "calls", "Take it off hold"),
               onTheCall(deps, [](core::CallController& calls, const std::string& id) { calls.activate(id); }));
    router.add(route("POST", "/calls/{id}/dtmf", ApiAccess::control, "calls", "Send digits: {digits}"),
               sendDigits(deps));
    router.add(route("POST", "/calls/{id}/transfer", ApiAccess::control, "calls", "Transfer it: {target}"),
               transfer(deps));
    router.add(route("POST", "/contacts", ApiAccess::write, "contacts", "Add a contact: {name, number, account_id?}"),
               contactSaver(deps, false));
    router.add(route("PUT", "/contacts/{id}", ApiAccess::write, "contacts", "Replace a contact"), contactSaver(deps, true));
    router.add(route("DELETE", "/contacts/{id}", ApiAccess::write, "contacts", "Remove a contact"),
               storeChange(deps.storeRunner, deps.contactsChanged,
                           [](core::IContactStore& contacts, core::ICallLog&, const std::string& id) {
                               return removed(contacts.removeContact(id), "the contact could not be removed",
                                              kNoContact);
                           }));
    router.add(route("DELETE", "/history/{id}", ApiAccess::write, "history", "Forget one call"),
               storeChange(deps.storeRunner, deps.historyChanged,
                           [](core::IContactStore&, core::ICallLog& log, const std::string& id) {
                               return removed(log.removeCall(id), "the call could not be forgotten", kNoCall);
                           }));
    router.add(route("DELETE", "/history", ApiAccess::write, "history", "Forget the whole history"),
               storeChange(deps.storeRunner, deps.historyChanged,
                           [](core::IContactStore&, core::ICallLog& log, const std::string&) {
                               return removed(log.clearCalls(), "the history could not be cleared", {});
                           }));
    router.add(route("PUT", "/accounts/{id}", ApiAccess::write, "accounts", "Replace an account"), replaceAccount(deps));
    router.add(route("PUT", "/settings", ApiAccess::write, "settings", "Replace the settings"), replaceSettings(deps));
}

bool registerShellApiRoutes(const container::ServiceRegistry& services, const ApiDependencies& deps) {
    auto* router = static_cast<core::ApiRouter*>(services.lookUp("integration.routes", typeid(core::ApiRouter), {}));
    if (router == nullptr) {
        return false;
    }
    registerApiHandlers(*router, deps);
    return true;
}

}  // namespace tovalin::ui
