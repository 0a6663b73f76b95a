#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <cstdint>
#include <map>
#include <string>

#include "tovalin/core/telephony/call_info.h"

namespace tovalin::ui {
class CallViewModel;
class PrompterViewModel;
}

namespace tovalin::shell {

// The options of a run that photographs the phone: the scenes in the order given, where the
// pictures go, the captured meeting's name and the demonstration office's file. The scenes are none
// unless a folder is given too.
struct ShotOptions {
    QStringList wanted;
    QString into;
    QString capturing;
    QString contentFile;
};
ShotOptions readShotOptions(const QStringList& arguments);

// The file that marks a profile as one to throw away: made-up calls are played only in such a profile
// (TOVALIN_PROFILE), never in a person's own.
inline constexpr const char* kThrowawayMark = "throwaway";
bool inAThrowawayProfile();

// The names of the scenes the phone knows how to photograph; no other name is written.
const QStringList& sceneNames();

// The camera of a screenshot run, exposed as `shots`: what the run wants and the taking of each
// picture. GUI thread.
class Screenshots : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList wanted READ wanted CONSTANT)
    Q_PROPERTY(QString capturing READ capturing CONSTANT)
    Q_PROPERTY(QVariantMap content READ content CONSTANT)
    Q_PROPERTY(bool phoneBuilt READ phoneBuilt NOTIFY phoneBuiltChanged)

public:
    explicit Screenshots(ShotOptions options, QObject* parent = nullptr);

    QStringList wanted() const { return options_.wanted; }
    QString capturing() const { return options_.wanted.isEmpty() ? QString() : options_.capturing; }
    QVariantMap content() const { return content_; }
    bool phoneBuilt() const { return phoneBuilt_; }
    // Told once by the shell when the main window's building has finished.
    void thePhoneIsBuilt();

    // Raises the window, moves the pointer out of the picture, lets it settle for a quarter second and
    // writes it as <into>/<name>.png; false (and why, in the log) when nothing was written.
    Q_INVOKABLE bool take(const QString& name, QObject* window);

signals:
    void phoneBuiltChanged();

private:
    ShotOptions options_;
    QVariantMap content_;
    bool phoneBuilt_ = false;
};

// Made-up calls for the pictures, told to the call view model as the telephone tells a call and to
// nothing else: they never reach the call log, the webhooks or a recording. Only calls named
// "shot-call-" are made or ended here; a real call is never touched. GUI thread.
class DemoCalls : public QObject {
    Q_OBJECT

public:
    explicit DemoCalls(ui::CallViewModel& calls, QObject* parent = nullptr);

    // A call ringing in from that number.
    Q_INVOKABLE void arrives(const QString& id, const QString& number);
    // Answered: it talks, and every other made-up call that talked is held, as answering does.
    Q_INVOKABLE void connected(const QString& id);
    // Every made-up call ends here.
    Q_INVOKABLE void quiet();

private:
    static bool ours(const QString& id);
    void tell(const core::CallInfo& call);

    ui::CallViewModel& calls_;
    std::map<std::string, core::CallInfo> live_;
};

// A scripted conversation for the prompter's pictures, told to the prompter's view as its session
// tells it. GUI thread.
class DemoPrompter : public QObject {
    Q_OBJECT

public:
    explicit DemoPrompter(ui::PrompterViewModel& prompter, QObject* parent = nullptr);

    Q_INVOKABLE void begins();
    // A finished line of one side, at that moment of the conversation.
    Q_INVOKABLE void said(bool near, const QString& text, qlonglong atMs);
    // A suggestion covering that many of the lines before it.
    Q_INVOKABLE void answered(const QString& text, int covers, qlonglong atMs);
    Q_INVOKABLE void forget();

private:
    ui::PrompterViewModel& prompter_;
    std::uint64_t turns_ = 0;
};

}  // namespace tovalin::shell
