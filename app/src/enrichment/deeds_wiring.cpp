#include "enrichment/deeds_wiring.h"

#include <QMetaObject>

#include <algorithm>
#include <vector>

#include "tovalin/plugins/storage/storage_access.h"
#include "viewmodels/dashboard_view_model.h"
#include "viewmodels/history_view_model.h"
#include "viewmodels/prompter_view_model.h"
#include "viewmodels/recordings_view_model.h"

namespace tovalin::shell {
namespace {

// The calls looked at for an outgoing one that left this machine, and an incoming one answered.
constexpr std::int32_t kCallsLookedAt = 200;

const QString kRecorded = QStringLiteral("calls.recorded");
const QString kCaptured = QStringLiteral("capture.first");
const QString kTranscribed = QStringLiteral("transcription.first");
const QString kProcessed = QStringLiteral("processing.first");
const QString kOutgoing = QStringLiteral("calls.outgoing");
const QString kIncoming = QStringLiteral("calls.incoming");

core::RecordingQuery criterionOf(const QString& code) {
    core::RecordingQuery query;
    query.limit = 1;
    if (code == kRecorded) {
        query.source = core::RecordingSource::native;
    } else if (code == kCaptured) {
        query.source = core::RecordingSource::external;
    } else if (code == kTranscribed) {
        query.transcribed = true;
    } else {
        query.processed = true;
    }
    return query;
}

QList<QString> stillOpen(const ui::DashboardViewModel& deeds, const QList<QString>& codes) {
    QList<QString> open;
    std::copy_if(codes.begin(), codes.end(), std::back_inserter(open),
                 [&deeds](const QString& code) { return !deeds.wasDone(code); });
    return open;
}

void noteFound(ui::DashboardViewModel* deeds, const QList<QString>& found) {
    if (!found.isEmpty()) {
        QMetaObject::invokeMethod(deeds, [deeds, found] { deeds->noteAll(found); }, Qt::QueuedConnection);
    }
}

}  // namespace

QList<QString> recordingDeeds() {
    return {kRecorded, kCaptured, kTranscribed, kProcessed};
}

QList<QString> callDeeds() {
    return {kOutgoing, kIncoming};
}

void backfillProgressDeeds(plugins::storage::IStorageAccess& storage, ui::DashboardViewModel& deeds) {
    ui::DashboardViewModel* noted = &deeds;
    if (const QList<QString> open = stillOpen(deeds, recordingDeeds()); !open.isEmpty()) {
        storage.withRecordings([noted, open](core::IRecordingStore& recordings) {
            QList<QString> found;
            for (const QString& code : open) {
                std::vector<core::Recording> rows;
                if (recordings.recordings(criterionOf(code), rows) == core::StoreStatus::ok && !rows.empty()) {
                    found.append(code);
                }
            }
            noteFound(noted, found);
        });
    }
    if (const QList<QString> open = stillOpen(deeds, callDeeds()); !open.isEmpty()) {
        storage.post([noted, open](core::IContactStore&, core::ICallLog& log) {
            QList<QString> found;
            if (open.contains(kOutgoing)) {
                core::CallLogQuery query;
                query.direction = core::CallDirection::outgoing;
                query.limit = kCallsLookedAt;
                std::vector<core::CallRecord> rows;
                // A call placed without a network never left: no call was made.
                if (log.calls(query, rows) == core::StoreStatus::ok &&
                    std::any_of(rows.begin(), rows.end(), [](const core::CallRecord& row) {
                        return row.endReason != core::CallEndReason::noNetwork;
                    })) {
                    found.append(kOutgoing);
                }
            }
            if (open.contains(kIncoming)) {
                core::CallLogQuery query;
                query.direction = core::CallDirection::incoming;
                query.limit = kCallsLookedAt;
                std::vector<core::CallRecord> rows;
                if (log.calls(query, rows) == core::StoreStatus::ok &&
                    std::any_of(rows.begin(), rows.end(), [](const core::CallRecord& row) { return row.answered; })) {
                    found.append(kIncoming);
                }
            }
            noteFound(noted, found);
        });
    }
}

void noteLibrarySearch(ui::DashboardViewModel& deeds, const QString& search) {
    if (!search.isEmpty()) {
        deeds.note(QStringLiteral("library.search"));
    }
}

void noteTheFirstDeeds(plugins::storage::IStorageAccess& storage, ui::DashboardViewModel& deeds,
                       ui::HistoryViewModel& history, ui::RecordingsViewModel& library) {
    plugins::storage::IStorageAccess* store = &storage;
    ui::DashboardViewModel* noted = &deeds;
    const auto lookAgain = [store, noted] { backfillProgressDeeds(*store, *noted); };
    QObject::connect(&history, &ui::HistoryViewModel::callsChanged, noted, lookAgain);
    QObject::connect(&library, &ui::RecordingsViewModel::rowsChanged, noted, lookAgain);
    ui::RecordingsViewModel* searched = &library;
    QObject::connect(&library, &ui::RecordingsViewModel::filterChanged, noted,
                     [searched, noted] { noteLibrarySearch(*noted, searched->search()); });
    backfillProgressDeeds(storage, deeds);
}

void notePrompterFirst(ui::DashboardViewModel& deeds, ui::PrompterViewModel& prompter) {
    ui::DashboardViewModel* noted = &deeds;
    ui::PrompterViewModel* watched = &prompter;
    QObject::connect(watched, &ui::PrompterViewModel::runningChanged, noted, [noted, watched] {
        if (watched->running()) {
            noted->note(QStringLiteral("prompter.first"));
        }
    });
}

}  // namespace tovalin::shell
