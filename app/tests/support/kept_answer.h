// A model's finished answer about a conversation, written straight into the store as the processing
// core keeps one, for views that must show an answer no model was asked for in the test.
#pragma once

#include <chrono>
#include <string>

#include <QString>

#include "tovalin/plugins/storage/storage_access.h"

namespace tovalin::testing {

struct KeptAnswer {
    std::string name;
    core::ArtifactKind kind = core::ArtifactKind::summary;
    core::AnswerShape shape = core::AnswerShape::plain;
    std::string content;
    std::string structured;
};

// Its id, or empty when the store refused it.
inline QString keepAnswer(plugins::storage::IStorageAccess& access, const QString& recordingId, const KeptAnswer& kept) {
    core::Artifact answer;
    answer.recordingId = recordingId.toStdString();
    answer.templateName = kept.name;
    answer.kind = kept.kind;
    answer.shape = kept.shape;
    answer.status = core::ArtifactStatus::done;
    answer.content = kept.content;
    answer.structured = kept.structured;
    answer.requestedAt = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    answer.completedAt = answer.requestedAt;
    if (access.artifacts()->save(answer) != core::StoreStatus::ok) {
        return {};
    }
    return QString::fromStdString(answer.id);
}

}  // namespace tovalin::testing
