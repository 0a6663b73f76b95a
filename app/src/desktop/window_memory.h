#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tovalin::ui {

// The available areas of the screens, the primary one first.
QList<QRect> availableScreens();

// Where each window was, the one-time notices already shown and the windows' small choices, kept
// in "windows.ini" of the data directory, per arrangement (notices once for all).
class WindowMemory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application and exposed as `windows`.")
    Q_PROPERTY(int noticeRevision READ noticeRevision NOTIFY noticeRevisionChanged)

public:
    explicit WindowMemory(QString shape, QObject* parent = nullptr);

    int noticeRevision() const { return noticeRevision_; }

    Q_INVOKABLE QRect restore(const QString& key, int minimumWidth, int minimumHeight) const;
    Q_INVOKABLE void remember(const QString& key, int x, int y, int width, int height);
    Q_INVOKABLE QSize restoreSize(const QString& key, int minimumWidth, int minimumHeight) const;
    Q_INVOKABLE void rememberSize(const QString& key, int width, int height);
    Q_INVOKABLE bool noticeGiven(const QString& key) const;
    Q_INVOKABLE void rememberNotice(const QString& key);
    Q_INVOKABLE QString chose(const QString& key, const QString& fallback) const;
    Q_INVOKABLE void remembers(const QString& key, const QString& value);

    QString filed(const QString& section, const QString& name) const;

signals:
    void noticeRevisionChanged();

private:
    QString shape_;
    int noticeRevision_ = 0;
};

}  // namespace tovalin::ui
