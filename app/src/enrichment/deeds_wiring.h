// The things a person has done for the first time, as the dashboard shows them: found in the stores
// and noted as they happen.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace tovalin::plugins::storage {
class IStorageAccess;
}
namespace tovalin::ui {
class DashboardViewModel;
class HistoryViewModel;
class PrompterViewModel;
class RecordingsViewModel;
}  // namespace tovalin::ui

namespace tovalin::shell {

// The deeds the recordings can show, in the order they are looked for.
QList<QString> recordingDeeds();
// The deeds the call log can show.
QList<QString> callDeeds();

// Looks in the recordings and the call log, on the store thread, for the deeds not yet done, and
// notes what it finds on the GUI thread in one go per store; starts nothing once all are done. GUI
// thread.
void backfillProgressDeeds(plugins::storage::IStorageAccess& storage, ui::DashboardViewModel& deeds);

// A search typed into the library is a deed of its own; an empty search is none. GUI thread.
void noteLibrarySearch(ui::DashboardViewModel& deeds, const QString& search);

// Looks for the deeds once now and again whenever the shown calls or the library's rows change, and
// notes a search typed into the library. GUI thread, after the library's first page was asked for.
void noteTheFirstDeeds(plugins::storage::IStorageAccess& storage, ui::DashboardViewModel& deeds,
                       ui::HistoryViewModel& history, ui::RecordingsViewModel& library);

// The prompter running for the first time is a deed; a stop is none. GUI thread, once.
void notePrompterFirst(ui::DashboardViewModel& deeds, ui::PrompterViewModel& prompter);

}  // namespace tovalin::shell
