#pragma once

#include <functional>

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/foundation/store_status.h"

namespace tovalin::ui {

// Whether the phone's database can be used, and the way to have it made again. It knows nothing of
// the store: the outcome of opening it arrives as a status, and making it again goes through a hook.
class StorageViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(StorageViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `storage`.")

    Q_PROPERTY(Problem problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(bool working READ working NOTIFY problemChanged)
    // A call's history row the database did not take (a full disk) waits until it does.
    Q_PROPERTY(bool historyWaiting READ historyWaiting NOTIFY historyWaitingChanged)

public:
    // Unreadable: another version's schema; Damaged: a file that is broken or no database at all.
    enum class Problem { None, Unreadable, Unusable, Damaged };
    Q_ENUM(Problem)

    // Called with a completion that the shell runs on the GUI thread with the outcome.
    using Recreator = std::function<void(std::function<void(core::StoreStatus)>)>;

    explicit StorageViewModel(QObject* parent = nullptr);

    Problem problem() const { return problem_; }
    bool working() const { return working_; }
    bool historyWaiting() const { return historyWaiting_; }
    // The GUI thread.
    void tellHistoryWaiting(bool waiting);

    void setRecreator(Recreator recreator);
    // How opening the database went; the GUI thread.
    void applyStatus(core::StoreStatus status);
    void apply(Problem problem);

    static Problem problemOf(core::StoreStatus status);

public slots:
    void startAgain();

signals:
    void problemChanged();
    void startedAgain();
    void historyWaitingChanged();

private:
    Problem problem_ = Problem::None;
    bool working_ = false;
    bool historyWaiting_ = false;
    Recreator recreator_;
};

}  // namespace tovalin::ui
