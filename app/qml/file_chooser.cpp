#include "file_chooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>

namespace tovalin::ui {

FileChooser::FileChooser(QObject* parent) : QObject(parent) {}

FileChooser::~FileChooser() {
    delete dialog_.data();
}

void FileChooser::setTitle(const QString& title) {
    if (title != title_) {
        title_ = title;
        emit titleChanged();
    }
}

void FileChooser::setFileMode(Mode mode) {
    if (mode != mode_) {
        mode_ = mode;
        emit fileModeChanged();
    }
}

void FileChooser::setNameFilters(const QStringList& filters) {
    if (filters != nameFilters_) {
        nameFilters_ = filters;
        emit nameFiltersChanged();
    }
}

void FileChooser::setDefaultSuffix(const QString& suffix) {
    if (suffix != defaultSuffix_) {
        defaultSuffix_ = suffix;
        emit defaultSuffixChanged();
    }
}

void FileChooser::setCurrentFolder(const QUrl& folder) {
    if (folder != currentFolder_) {
        currentFolder_ = folder;
        emit currentFolderChanged();
    }
}

void FileChooser::setSelectedFile(const QUrl& file) {
    const QList<QUrl> files = file.isEmpty() ? QList<QUrl>() : QList<QUrl>{file};
    if (files != selectedFiles_) {
        selectedFiles_ = files;
        emit selectedFileChanged();
    }
}

bool FileChooser::isVisible() const {
    return !dialog_.isNull();
}

QWindow* FileChooser::holdingWindow() const {
    for (QObject* at = parent(); at != nullptr; at = at->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(at)) {
            return item->window();
        }
        if (auto* window = qobject_cast<QWindow*>(at)) {
            return window;
        }
    }
    return nullptr;
}

void FileChooser::wordTheDialog(QFileDialog& dialog) const {
    dialog.setLabelText(QFileDialog::LookIn, tr("Look in:"));
    dialog.setLabelText(QFileDialog::FileName, tr("File name:"));
    dialog.setLabelText(QFileDialog::FileType, tr("Files of type:"));
    dialog.setLabelText(QFileDialog::Accept, mode_ == SaveFile ? tr("Save") : tr("Open"));
    dialog.setLabelText(QFileDialog::Reject, tr("Cancel"));
}

void FileChooser::open() {
    if (dialog_) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    // Qt's widget dialog needs the widgets' application, which the program is.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        qWarning("a file dialog was asked for in a program without widgets; nothing is shown");
        emit rejected();
        return;
    }
    auto* dialog = new QFileDialog(nullptr, title_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(mode_ == SaveFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(mode_ == OpenFiles ? QFileDialog::ExistingFiles
                        : mode_ == OpenFile ? QFileDialog::ExistingFile
                                            : QFileDialog::AnyFile);
    if (!nameFilters_.isEmpty()) {
        dialog->setNameFilters(nameFilters_);
    }
    dialog->setDefaultSuffix(defaultSuffix_);
    const QUrl proposed = selectedFile();
    if (proposed.isLocalFile()) {
        // The name apart from its folder: a name holding "#" or "%" stays the name it is.
        const QFileInfo file(proposed.toLocalFile());
        dialog->setDirectory(file.absolutePath());
        dialog->selectFile(file.fileName());
    } else if (currentFolder_.isLocalFile()) {
        dialog->setDirectory(currentFolder_.toLocalFile());
    }
    wordTheDialog(*dialog);
    // Room for the listing's columns, whose sizes and dates Qt's own size cuts short.
    dialog->resize(dialog->sizeHint().expandedTo(QSize(760, 480)));
    dialog->setWindowModality(Qt::WindowModal);
    if (QWindow* holder = holdingWindow()) {
        dialog->winId();
        if (QWindow* own = dialog->windowHandle()) {
            own->setTransientParent(holder);
        }
    }
    connect(dialog, &QDialog::finished, this, [this](int result) { settle(result == QDialog::Accepted); });
    dialog_ = dialog;
    emit visibleChanged();
    dialog->open();
}

void FileChooser::close() {
    if (dialog_) {
        dialog_->reject();
    }
}

void FileChooser::settle(bool taken) {
    if (!dialog_) {
        return;
    }
    if (taken) {
        selectedFiles_ = dialog_->selectedUrls();
        emit selectedFileChanged();
    }
    const QUrl folder = dialog_->directoryUrl();
    dialog_ = nullptr;
    setCurrentFolder(folder);
    emit visibleChanged();
    if (taken) {
        emit accepted();
    } else {
        emit rejected();
    }
}

}  // namespace tovalin::ui
