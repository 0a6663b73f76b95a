#include "conversation_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tovalin::ui {

namespace {

// The desktop may name a folder that was never made.
QUrl existingOrHome(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        return QUrl::fromLocalFile(folder);
    }
    return QUrl::fromLocalFile(QDir::homePath());
}

}  // namespace

QUrl ConversationFiles::folderForSounds() {
    return existingOrHome(QStandardPaths::MusicLocation);
}

QUrl ConversationFiles::folderForDocuments() {
    return existingOrHome(QStandardPaths::DocumentsLocation);
}

QUrl ConversationFiles::fileIn(const QUrl& folder, const QString& name) {
    const QString directory = folder.isLocalFile() ? folder.toLocalFile() : QDir::homePath();
    return QUrl::fromLocalFile(QDir(directory).filePath(name));
}

QUrl ConversationFiles::fileChosen(const QUrl& answer, const QUrl& folder) {
    if (answer.isLocalFile() || answer.isEmpty()) {
        return answer;
    }
    if (!answer.scheme().isEmpty()) {
        return {};
    }
    QString typed = answer.path(QUrl::FullyDecoded);
    if (answer.hasQuery()) {
        typed += QLatin1Char('?') + answer.query(QUrl::FullyDecoded);
    }
    if (answer.hasFragment()) {
        typed += QLatin1Char('#') + answer.fragment(QUrl::FullyDecoded);
    }
    if (QDir::isRelativePath(typed)) {
        return fileIn(folder, typed);
    }
    return QUrl::fromLocalFile(typed);
}

QString ConversationFiles::pathOf(const QUrl& file) {
    return file.isLocalFile() ? file.toLocalFile() : file.toString();
}

}  // namespace tovalin::ui
