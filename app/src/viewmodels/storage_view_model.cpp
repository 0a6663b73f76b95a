#include "storage_view_model.h"

#include "tovalin/core/foundation/logger.h"

namespace tovalin::ui {

StorageViewModel::StorageViewModel(QObject* parent) : QObject(parent) {}

StorageViewModel::Problem StorageViewModel::problemOf(core::StoreStatus status) {
    switch (status) {
        case core::StoreStatus::ok:
        case core::StoreStatus::missing:
            return Problem::None;
        case core::StoreStatus::malformed:
            return Problem::Damaged;
        case core::StoreStatus::unsupportedSchema:
            return Problem::Unreadable;
        case core::StoreStatus::unavailable:
        case core::StoreStatus::unwritable:
        case core::StoreStatus::busy:
        case core::StoreStatus::failed:
            break;
    }
    return Problem::Unusable;
}

void StorageViewModel::setRecreator(Recreator recreator) {
    recreator_ = std::move(recreator);
}

void StorageViewModel::applyStatus(core::StoreStatus status) {
    apply(problemOf(status));
}

void StorageViewModel::apply(Problem problem) {
    // While the database is made again every answer is told, so the dialog follows it.
    if (problem == problem_ && !working_) {
        return;
    }
    problem_ = problem;
    emit problemChanged();
}

void StorageViewModel::tellHistoryWaiting(bool waiting) {
    if (waiting == historyWaiting_) {
        return;
    }
    historyWaiting_ = waiting;
    emit historyWaitingChanged();
}

void StorageViewModel::startAgain() {
    if (working_ || !recreator_) {
        return;
    }
    working_ = true;
    emit problemChanged();
    core::Logger::instance().log(core::LogLevel::warning, "ui", "the user asked for the database to be made again");
    recreator_([this](core::StoreStatus status) {
        working_ = false;
        problem_ = problemOf(status);
        emit problemChanged();
        if (status == core::StoreStatus::ok) {
            emit startedAgain();
        }
    });
}

}  // namespace tovalin::ui
