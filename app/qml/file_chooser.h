#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QFileDialog;
class QWindow;

namespace tovalin::ui {

// The file dialog of every window: the desktop's own where Qt's platform theme for it offers one
// (GTK's on the desktops Qt gives GTK's theme, the portal's in a sandbox), else Qt's widget dialog,
// drawn whole with its folder listing, its verb the program's Save or Open and its labels in the
// interface language. Qt Quick's own dialog is not used: drawn in software it lost its face, and it
// said Open on a save and its labels only in English.
// Window-modal over the window that holds it, so a ringing call's banner still takes the pointer.
class FileChooser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(Mode fileMode READ fileMode WRITE setFileMode NOTIFY fileModeChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(QString defaultSuffix READ defaultSuffix WRITE setDefaultSuffix NOTIFY defaultSuffixChanged)
    Q_PROPERTY(QUrl currentFolder READ currentFolder WRITE setCurrentFolder NOTIFY currentFolderChanged)
    Q_PROPERTY(QUrl selectedFile READ selectedFile WRITE setSelectedFile NOTIFY selectedFileChanged)
    Q_PROPERTY(QList<QUrl> selectedFiles READ selectedFiles NOTIFY selectedFileChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)

public:
    enum Mode { OpenFile, OpenFiles, SaveFile };
    Q_ENUM(Mode)

    explicit FileChooser(QObject* parent = nullptr);
    ~FileChooser() override;

    QString title() const { return title_; }
    void setTitle(const QString& title);
    Mode fileMode() const { return mode_; }
    void setFileMode(Mode mode);
    QStringList nameFilters() const { return nameFilters_; }
    void setNameFilters(const QStringList& filters);
    QString defaultSuffix() const { return defaultSuffix_; }
    void setDefaultSuffix(const QString& suffix);
    QUrl currentFolder() const { return currentFolder_; }
    void setCurrentFolder(const QUrl& folder);
    QUrl selectedFile() const { return selectedFiles_.value(0); }
    void setSelectedFile(const QUrl& file);
    QList<QUrl> selectedFiles() const { return selectedFiles_; }
    bool isVisible() const;

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();

signals:
    void titleChanged();
    void fileModeChanged();
    void nameFiltersChanged();
    void defaultSuffixChanged();
    void currentFolderChanged();
    void selectedFileChanged();
    void visibleChanged();
    void accepted();
    void rejected();

private:
    QWindow* holdingWindow() const;
    void wordTheDialog(QFileDialog& dialog) const;
    void settle(bool taken);

    QString title_;
    Mode mode_ = OpenFile;
    QStringList nameFilters_;
    QString defaultSuffix_;
    QUrl currentFolder_;
    QList<QUrl> selectedFiles_;
    QPointer<QFileDialog> dialog_;
};

}  // namespace tovalin::ui
