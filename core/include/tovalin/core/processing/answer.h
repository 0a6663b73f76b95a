#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/processing/prompt_template.h"
#include "tovalin/core/processing/taxonomy_entry.h"

namespace tovalin::core {

struct AnswerItem {
    std::string text;
    std::string owner;
    std::string due;

    friend bool operator==(const AnswerItem&, const AnswerItem&) = default;
};

struct AnswerLabel {
    std::string code;
    std::optional<double> confidence;  // between 0 and 1

    friend bool operator==(const AnswerLabel&, const AnswerLabel&) = default;
};

struct AnswerEvidence {
    std::optional<std::int64_t> atMs;  // from the start of the conversation, never negative
    std::string quote;

    friend bool operator==(const AnswerEvidence&, const AnswerEvidence&) = default;
};

struct AnswerCriterion {
    std::string name;
    std::string verdict;  // as the model wrote it
    std::string note;

    friend bool operator==(const AnswerCriterion&, const AnswerCriterion&) = default;
};

struct AnswerFlag {
    std::string code;
    Severity severity = Severity::medium;
    std::string evidence;
    std::optional<std::int64_t> atMs;  // never negative

    friend bool operator==(const AnswerFlag&, const AnswerFlag&) = default;
};

// A model's answer read by the shape it was asked for. A failed reading carries only the shape and
// the error sentence.
struct Answer {
    AnswerShape shape = AnswerShape::plain;
    std::string text;  // plain: the answer; qa: the answer to the question
    std::vector<AnswerItem> items;
    std::vector<AnswerLabel> labels;
    std::optional<std::int32_t> score;  // score: the score; rubric: the overall score
    std::string rationale;
    std::vector<AnswerEvidence> evidence;  // score: the evidence; qa: the citations
    std::vector<AnswerCriterion> criteria;
    std::vector<AnswerFlag> flags;
    std::string json;  // the normalised JSON of every shape but plain
    std::string error;

    friend bool operator==(const Answer&, const Answer&) = default;
};

// Tolerant about how member names are spelt, strict about what each shape needs; never throws.
Answer readAnswer(AnswerShape shape, std::string_view text);

// The codes that no entry defines, each once in the order first met. A code is offered only when it
// could be a dictionary code: anything else the model wrote is left out and counted in `dropped`.
std::vector<std::string> unknownCodes(const std::vector<AnswerLabel>& labels,
                                      const std::vector<TaxonomyEntry>& entries,
                                      std::int32_t* dropped = nullptr);
std::vector<std::string> unknownCodes(const std::vector<AnswerFlag>& flags,
                                      const std::vector<TaxonomyEntry>& entries,
                                      std::int32_t* dropped = nullptr);

}  // namespace tovalin::core
