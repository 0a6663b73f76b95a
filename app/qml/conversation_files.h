#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tovalin::ui {

// Where a window proposes to write or read a conversation's file. The name is joined to the
// folder as a path and only then made a URL, so a "#" or "%" in it stays part of the name.
class ConversationFiles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The music folder when it exists, else the home folder.
    Q_INVOKABLE static QUrl folderForSounds();
    // The documents folder when it exists, else the home folder.
    Q_INVOKABLE static QUrl folderForDocuments();
    Q_INVOKABLE static QUrl fileIn(const QUrl& folder, const QString& name);
    // The file a save dialog answered with, as a local file. A name typed into Qt's own dialog comes
    // back as a bare address cut at "#" and "?" (and relative when no folder was joined): the pieces
    // are put back together as the path they were typed as.
    Q_INVOKABLE static QUrl fileChosen(const QUrl& answer, const QUrl& folder);
    // The path of a local file's address, as a person reads it; any other address as it stands.
    Q_INVOKABLE static QString pathOf(const QUrl& file);
};

}  // namespace tovalin::ui
