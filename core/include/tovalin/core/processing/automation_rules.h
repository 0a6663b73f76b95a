#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

// The fact a condition looks at; tag and redFlag are lists, the others texts.
enum class ConditionField : std::int32_t {
    direction = 0,
    account = 1,
    duration = 2,
    number = 3,
    category = 4,
    tag = 5,
    language = 6,
    redFlag = 7,
    hour = 8,
    source = 9,
};

enum class ConditionOp : std::int32_t {
    is = 0,
    isNot = 1,
    contains = 2,
    atLeast = 3,
    atMost = 4,
    present = 5,
    absent = 6,
};

// What a rule does.
enum class Action : std::int32_t {
    transcribe = 0,
    generate = 1,
    tag = 2,
    stop = 3,
};

// Outside the tables: "category", "is", "generate".
std::string_view toString(ConditionField field);
std::string_view toString(ConditionOp op);
std::string_view toString(Action action);
std::optional<ConditionField> parseConditionField(std::string_view text);
std::optional<ConditionOp> parseConditionOp(std::string_view text);
std::optional<Action> parseAction(std::string_view text);

struct Condition {
    ConditionField field = ConditionField::category;
    ConditionOp op = ConditionOp::is;
    std::string value;

    friend bool operator==(const Condition&, const Condition&) = default;
};

// A rule run on kept conversations: all conditions must hold, then the action is taken.
struct Automation {
    std::string id;
    std::string code;  // unique among rules when not empty
    std::string name;
    bool enabled = true;
    std::int32_t ordinal = 0;
    std::vector<Condition> conditions;
    Action action = Action::generate;
    std::string templateCode;  // for generate
    std::string tagCode;       // for tag
    bool builtIn = false;
    WallTime createdAt;
    WallTime updatedAt;

    friend bool operator==(const Automation&, const Automation&) = default;
};

// The note that a rule fired for a recording.
struct AutomationRun {
    std::string automationId;
    std::string recordingId;
    WallTime firedAt;
    std::string jobId;

    friend bool operator==(const AutomationRun&, const AutomationRun&) = default;
};

// What a rule is tested against.
struct PipelineFacts {
    std::string recordingId;
    CallDirection direction = CallDirection::outgoing;
    std::string account;
    std::int64_t durationSeconds = 0;
    std::string number;
    std::string category;
    std::vector<std::string> tags;
    std::vector<std::string> redFlags;  // not dismissed
    std::string language;
    std::int32_t hour = -1;  // local start hour; -1 when not filled in
    RecordingSource source = RecordingSource::native;

    friend bool operator==(const PipelineFacts&, const PipelineFacts&) = default;
};

bool holds(const Condition& condition, const PipelineFacts& facts);
// Every condition holds; an empty list matches.
bool matches(const std::vector<Condition>& conditions, const PipelineFacts& facts);

// The stored compact JSON array; the empty text for no conditions.
std::string encodeConditions(const std::vector<Condition>& conditions);
// All or nothing: any element that does not read gives no conditions.
std::vector<Condition> decodeConditions(std::string_view text);

// The starter rules of the content language (English when it has none), in the order shipped.
std::vector<Automation> shippedAutomations(std::string_view language);

}  // namespace tovalin::core
