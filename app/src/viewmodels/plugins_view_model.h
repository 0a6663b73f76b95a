#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "tovalin/container/host.h"

namespace tovalin::ui {

// The list of modules and the switch that turns one on or off while the program runs. A switch runs
// here, on the GUI thread, host and hooks alike: the windows read the plug-ins' objects on this thread,
// so none of them is taken down while it is read, and nothing waits for another thread to switch.
class PluginsViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PluginsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `plugins`.")

    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY rowsChanged)

public:
    // Each returns an error text (empty on success) where it returns one.
    struct Hooks {
        std::function<QString(const QString&)> openLibrary;
        std::function<QString(const QString&)> addInterface;
        std::function<void(const QString&)> withdrawInterface;
        std::function<void(const QString&)> applyStored;
    };

    explicit PluginsViewModel(QObject* parent = nullptr);

    // Once, after the host has started every plug-in and before anything is switched; both may be
    // null, and both outlive the view model.
    void observe(container::Host* host, container::Settings* settings);
    void wire(Hooks hooks);
    void publish();
    // A plug-in that started but whose own start of what it runs failed afterwards (the telephone's
    // SIP stack): its row says it is not running, with the reason; an empty reason takes that back.
    void setStartFailure(const std::string& id, const QString& reason);

    QVariantList rows() const;
    QString problem() const { return problem_; }
    const std::vector<std::string>& disabled() const { return disabled_; }

    Q_INVOKABLE QStringList dependentsOf(const QString& id) const;
    Q_INVOKABLE QStringList suggestersOf(const QString& id) const;
    Q_INVOKABLE void setEnabled(const QString& id, bool on);
    Q_INVOKABLE void retranslated();

signals:
    void rowsChanged();

private:
    // One plug-in turned on; whether it worked.
    bool turnOn(const std::string& id);
    // Turns on again what went off only because a module now running was turned off.
    void bringBackWhatWentAlong();
    bool running(const std::string& id) const;
    QString nameOf(const container::Entry& entry) const;
    QString summaryOf(const container::Entry& entry) const;
    // The problem in the interface's words where its code has them; otherwise the sentence as it came.
    QString wordsFor(const std::string& problem, container::ProblemCode code,
                     const std::vector<std::string>& arguments) const;

    container::Host* host_ = nullptr;
    container::Settings* settings_ = nullptr;
    std::vector<std::string> disabled_;
    // What went off along with a module turned off in this run, and that module; last started first.
    // A module a person turned off by itself is never here.
    std::vector<std::pair<std::string, std::string>> tookAlong_;
    Hooks hooks_;
    QString problem_;
    std::map<std::string, QString> startFailures_;
};

}  // namespace tovalin::ui
