#include "dashboard_view_model.h"

#include <string>
#include <utility>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::ui {

DashboardViewModel::DashboardViewModel(std::unique_ptr<core::ProgressStore> store, QObject* parent)
    : QObject(parent), store_(std::move(store)) {}

bool DashboardViewModel::wasDone(const QString& code) const {
    return store_ != nullptr && store_->done(code.toStdString());
}

void DashboardViewModel::note(const QString& code) {
    noteAll({code});
}

void DashboardViewModel::noteAll(const QList<QString>& codes) {
    if (store_ == nullptr) {
        return;
    }
    std::string notedNow;
    for (const QString& code : codes) {
        const std::string deed = code.toStdString();
        if (deed.empty() || store_->done(deed)) {
            continue;
        }
        store_->note(deed);
        notedNow += (notedNow.empty() ? "" : ", ") + deed;
    }
    if (notedNow.empty()) {
        return;
    }
    ++revision_;
    core::Logger::instance().log(core::LogLevel::info, "ui", "the summary noted something done for the first time",
                                 {{"deeds", notedNow}, {"revision", std::to_string(revision_)}});
    Q_EMIT revisionChanged();
}

}  // namespace tovalin::ui
