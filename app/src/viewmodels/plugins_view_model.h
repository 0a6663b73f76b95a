#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "tovalin/container/host.h"

namespace tovalin::ui {

// The list of modules and the switch that turns one on or off while the program runs. The host is
// driven on the telephone's event loop, where its plug-ins' services are used: a switch runs there,
// as a posted task, and comes back queued with what it did and a copy of the registry, which is
// what the rows and the questions read. Only the interface halves are added and withdrawn here.
class PluginsViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PluginsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `plugins`.")

    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY rowsChanged)

public:
    using Post = std::function<void(std::function<void()>)>;

    // Each returns an error text (empty on success) where it returns one. openLibrary and applyStored
    // run on the loop that drives the host; addInterface and withdrawInterface on the GUI thread.
    struct Hooks {
        std::function<QString(const QString&)> openLibrary;
        std::function<QString(const QString&)> addInterface;
        std::function<void(const QString&)> withdrawInterface;
        std::function<void(const QString&)> applyStored;
    };

    // post runs a task on the loop that drives the host; without it nothing is switched.
    explicit PluginsViewModel(Post post, QObject* parent = nullptr);

    // Once, after the host has started every plug-in and before anything is switched; both may be
    // null. Both outlive the view model's last task.
    void observe(container::Host* host, container::Settings* settings);
    void wire(Hooks hooks);
    void publish();

    QVariantList rows() const;
    QString problem() const { return problem_; }
    const std::vector<std::string>& disabled() const { return disabled_; }
    // A switch has been posted and has not come back.
    bool switching() const { return switching_ > 0; }

    Q_INVOKABLE QStringList dependentsOf(const QString& id) const;
    Q_INVOKABLE QStringList suggestersOf(const QString& id) const;
    Q_INVOKABLE void setEnabled(const QString& id, bool on);
    Q_INVOKABLE void retranslated();

signals:
    void rowsChanged();

private:
    // What a switch did, told by the loop.
    struct Switched {
        container::PluginRegistry registry;
        std::vector<std::string> disabled;
        std::vector<std::string> turnedOn;
        std::vector<std::string> turnedOff;
        std::string problem;
    };

    void switched(const Switched& outcome);
    QString nameOf(const container::Entry& entry) const;
    QString summaryOf(const container::Entry& entry) const;

    Post post_;
    container::Host* host_ = nullptr;
    container::Settings* settings_ = nullptr;
    // The registry as the last switch left it; read on the GUI thread only.
    container::PluginRegistry seen_;
    std::vector<std::string> disabled_;
    // The disabled list the loop works on, so that switches asked in quick succession build on each
    // other; touched on the loop only once observed.
    std::shared_ptr<std::vector<std::string>> loopDisabled_;
    Hooks hooks_;
    QString problem_;
    int switching_ = 0;
};

}  // namespace tovalin::ui
