#include "enrichment/transcript_wiring.h"

#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/speech/transcription_service.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "viewmodels/transcript_view_model.h"

namespace tovalin::shell {
namespace {

using Refusal = ui::TranscriptViewModel::Refusal;

// Asked for by hand, ahead of what the rules queue.
constexpr int kByHand = 10;

void onTheGuiThread(QObject* application, std::function<void()> work) {
    QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
}

// Why the service would not queue the conversation: its sound is gone, or there is nothing to
// transcribe it with, or the database would not take the job. Store thread.
Refusal whyNot(plugins::storage::IStorageAccess& storage, const std::string& recordingId, core::StoreStatus answered) {
    core::Recording recording;
    if (storage.library()->recording(recordingId, recording) != core::StoreStatus::ok ||
        recording.deleted_at.time_since_epoch().count() != 0 || recording.file_path.empty()) {
        return Refusal::NoAudio;
    }
    std::vector<core::ProviderConfig> recognisers;
    if (answered == core::StoreStatus::missing ||
        (storage.providers()->providers(core::ProviderKind::asr, recognisers) == core::StoreStatus::ok &&
         recognisers.empty())) {
        return Refusal::NoProvider;
    }
    return Refusal::Failed;
}

// Asks for a transcript of the conversation shown; the service's checks read the database, so
// they run on the store thread, and the answer is shown only while that conversation still is.
void transcribeOpenRecording(const TranscriptWiringParts& parts, const QString& providerId) {
    ui::TranscriptViewModel* view = parts.view;
    const QString recordingId = view->conversation();
    if (recordingId.isEmpty()) {
        return;
    }
    QPointer<ui::TranscriptViewModel> shown(view);
    parts.storage->withRecordings([parts, shown, recordingId, provider = providerId.toStdString()](core::IRecordingStore&) {
        const std::string id = recordingId.toStdString();
        const core::StoreStatus answered = parts.transcription->transcribe(id, provider, std::string(), kByHand, std::string());
        const Refusal reason = answered == core::StoreStatus::ok ? Refusal::None : whyNot(*parts.storage, id, answered);
        onTheGuiThread(parts.application, [shown, recordingId, reason] {
            if (shown.isNull() || shown->conversation() != recordingId) {
                return;
            }
            if (reason == Refusal::None) {
                shown->refuse(Refusal::None);
                shown->setWorking(true);
            } else {
                shown->setWorking(false);
                shown->refuse(reason);
            }
        });
    });
}

void makeTranscriptPrimary(const TranscriptWiringParts& parts) {
    const QString transcriptId = parts.view->openId();
    const QString recordingId = parts.view->conversation();
    parts.storage->withRecordings([parts, transcriptId, recordingId](core::IRecordingStore&) {
        (void)parts.storage->transcripts()->makePrimary(transcriptId.toStdString());
        showTranscripts(parts, recordingId, transcriptId);
    });
}

void forgetTranscript(const TranscriptWiringParts& parts) {
    const QString transcriptId = parts.view->openId();
    const QString recordingId = parts.view->conversation();
    parts.storage->withRecordings([parts, transcriptId, recordingId](core::IRecordingStore&) {
        std::vector<std::string> files;
        (void)parts.storage->transcripts()->removeTranscript(transcriptId.toStdString(), files);
        for (const std::string& name : files) {
            // A stored name is outside input: nothing beyond the recordings folder is deleted.
            const std::optional<std::filesystem::path> file =
                core::fileInsideRoot(parts.recordingsRoot.now(), name);
            if (!file) {
                core::Logger::instance().log(core::LogLevel::warning, "ui",
                                             "a transcript's file outside the recordings folder was left",
                                             {{"file", name}});
                continue;
            }
            std::error_code ignored;
            std::filesystem::remove(*file, ignored);
        }
        showTranscripts(parts, recordingId, QString());
    });
}

// Runs the file work on a pool thread, then tells the view how it went.
void offTheGuiThread(const TranscriptWiringParts& parts, const QString& path, std::function<bool()> work) {
    QPointer<ui::TranscriptViewModel> view(parts.view);
    QObject* application = parts.application;
    QThreadPool::globalInstance()->start([application, view, path, work = std::move(work)] {
        const bool ok = work();
        onTheGuiThread(application, [view, path, ok] {
            if (!view.isNull()) {
                view->reportSaved(path, ok);
            }
        });
    });
}

void saveTranscriptText(const TranscriptWiringParts& parts, const QString& path, const QString& text) {
    offTheGuiThread(parts, path, [path, bytes = text.toStdString()] {
        const std::string target = path.toStdString();
        std::ofstream file(core::fromUtf8(target), std::ios::binary | std::ios::trunc);
        if (!file) {
            core::Logger::instance().log(core::LogLevel::warning, "ui", "the transcript was not saved to " + target);
            return false;
        }
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            core::Logger::instance().log(core::LogLevel::warning, "ui", "the transcript was not saved to " + target);
            return false;
        }
        return true;
    });
}

void saveProviderAnswer(const TranscriptWiringParts& parts, const QString& rawPath, const QString& path) {
    offTheGuiThread(
        parts, path,
        [root = parts.recordingsRoot.now(), raw = rawPath.toStdString(), target = path.toStdString()] {
            const std::optional<std::filesystem::path> source = core::fileInsideRoot(root, raw);
            std::error_code error;
            if (!source) {
                error = std::make_error_code(std::errc::permission_denied);
            } else {
                std::filesystem::copy_file(*source, core::fromUtf8(target),
                                           std::filesystem::copy_options::overwrite_existing, error);
            }
            if (error) {
                core::Logger::instance().log(
                    core::LogLevel::warning, "ui",
                    "the provider's answer was not saved to " + target + ": " + error.message());
                return false;
            }
            return true;
        });
}

}  // namespace

TranscriptsToShow readTranscripts(core::ITranscriptStore& store, const std::string& recordingId,
                                  const std::string& transcriptId) {
    TranscriptsToShow shown;
    (void)store.transcripts(recordingId, shown.transcripts);
    shown.chosen = transcriptId;
    if (shown.chosen.empty()) {
        const auto primary = std::find_if(shown.transcripts.begin(), shown.transcripts.end(),
                                          [](const core::Transcript& transcript) { return transcript.is_primary; });
        if (primary != shown.transcripts.end()) {
            shown.chosen = primary->id;
        } else if (!shown.transcripts.empty()) {
            shown.chosen = shown.transcripts.front().id;
        }
    }
    for (core::Transcript& listed : shown.transcripts) {
        if (!shown.chosen.empty() && listed.id == shown.chosen) {
            core::Transcript whole;
            if (store.transcript(listed.id, whole) == core::StoreStatus::ok) {
                listed = std::move(whole);
            }
            break;
        }
    }
    return shown;
}

void showTranscripts(const TranscriptWiringParts& parts, const QString& recordingId, const QString& transcriptId) {
    QPointer<ui::TranscriptViewModel> view(parts.view);
    if (recordingId.isEmpty()) {
        onTheGuiThread(parts.application, [view] {
            // Only while still nothing is open: a conversation opened since keeps what it shows.
            if (!view.isNull() && view->conversation().isEmpty()) {
                view->clear();
            }
        });
        return;
    }
    parts.storage->withRecordings([parts, view, recordingId, transcriptId](core::IRecordingStore&) {
        TranscriptsToShow shown =
            readTranscripts(*parts.storage->transcripts(), recordingId.toStdString(), transcriptId.toStdString());
        onTheGuiThread(parts.application, [view, recordingId, shown = std::move(shown)]() mutable {
            if (!view.isNull()) {
                view->setTranscripts(recordingId, std::move(shown.transcripts), QString::fromStdString(shown.chosen));
            }
        });
    });
}

void installTranscriptWiring(const TranscriptWiringParts& parts) {
    parts.view->setActions(
        [parts](const QString& providerId) { transcribeOpenRecording(parts, providerId); },
        [parts](const QString& transcriptId) { showTranscripts(parts, parts.view->conversation(), transcriptId); },
        [parts] { makeTranscriptPrimary(parts); }, [parts] { forgetTranscript(parts); },
        [parts](const QString& path, const QString& text) { saveTranscriptText(parts, path, text); },
        [parts](const QString& rawPath, const QString& path) { saveProviderAnswer(parts, rawPath, path); });
}

}  // namespace tovalin::shell
