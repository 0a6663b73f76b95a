#pragma once

#include <memory>

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/processing/progress_store.h"

namespace tovalin::ui {

// The things a person has done at least once (recorded a call, searched the library...), kept for
// good in the progress store, with a revision that rises whenever something new is noted, so that a
// binding that asks wasDone is asked again. Without a store nothing is done or noted. GUI thread only.
class DashboardViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DashboardViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `deeds`.")

    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    explicit DashboardViewModel(std::unique_ptr<core::ProgressStore> store, QObject* parent = nullptr);

    int revision() const { return revision_; }
    Q_INVOKABLE bool wasDone(const QString& code) const;
    Q_INVOKABLE void note(const QString& code);
    void noteAll(const QList<QString>& codes);

Q_SIGNALS:
    void revisionChanged();

private:
    std::unique_ptr<core::ProgressStore> store_;
    int revision_ = 0;
};

}  // namespace tovalin::ui
