// The program's file dialog as a person meets it in the Quick tests: found on the screen, looked at
// (its face, its folder listing, its verb and labels, a picture of it) and answered with the pointer
// and the keys. A test program using it runs over a QApplication (TOVALIN_QUICK_TEST_MAIN_WITH_WIDGETS),
// as the program does.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QVariantMap>
#include <QtQuickTest>

// A Quick test program over the widgets' application: the file dialog is a widget. The setup is made
// first, as Qt's own macro makes it before its application.
#define TOVALIN_QUICK_TEST_MAIN_WITH_WIDGETS(name, SetupClass)                                          \
    int main(int argc, char** argv) {                                                                    \
        SetupClass setup;                                                                                \
        QApplication application(argc, argv);                                                            \
        return quick_test_main_with_setup(argc, argv, #name, QUICK_TEST_SOURCE_DIR, &setup);             \
    }

class FileDialogs : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The dialog standing now, waited for a while; null when none came.
    static QFileDialog* standing(int waitMs = 10000) {
        const QDeadlineTimer deadline(waitMs);
        for (;;) {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
                    return dialog;
                }
            }
            if (deadline.hasExpired()) {
                return nullptr;
            }
            QTest::qWait(20);
        }
    }

    // What the dialog shows once its folder is listed: its title, its verb, its labels, how many
    // entries the listing holds, whether every pixel of its face is opaque, and a picture into `shot`.
    Q_INVOKABLE QVariantMap seen(const QString& shot) const {
        QFileDialog* dialog = standing();
        if (dialog == nullptr) {
            return {};
        }
        auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        int listed = 0;
        const QDeadlineTimer deadline(10000);
        while (list != nullptr && (listed = list->model()->rowCount(list->rootIndex())) == 0 && !deadline.hasExpired()) {
            QTest::qWait(20);
        }
        QTest::qWait(100);
        const QImage picture = dialog->grab().toImage();
        bool opaque = !picture.isNull();
        for (int y = 0; opaque && y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) != 255) {
                    opaque = false;
                    break;
                }
            }
        }
        if (!shot.isEmpty()) {
            picture.save(shot);
        }
        QStringList labels;
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            if (auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name))) {
                labels.append(label->text().remove(QLatin1Char('&')));
            }
        }
        QAbstractButton* accept = acceptOf(*dialog);
        QAbstractButton* reject = nullptr;
        if (auto* box = dialog->findChild<QDialogButtonBox*>()) {
            for (QAbstractButton* button : box->buttons()) {
                if (box->buttonRole(button) == QDialogButtonBox::RejectRole) {
                    reject = button;
                }
            }
        }
        return {{QStringLiteral("title"), dialog->windowTitle()},
                {QStringLiteral("verb"), accept ? accept->text().remove(QLatin1Char('&')) : QString()},
                {QStringLiteral("cancel"), reject ? reject->text().remove(QLatin1Char('&')) : QString()},
                {QStringLiteral("labels"), labels},
                {QStringLiteral("listed"), listed},
                {QStringLiteral("opaque"), opaque},
                {QStringLiteral("modal"), dialog->windowModality() == Qt::WindowModal},
                {QStringLiteral("folder"), dialog->directory().absolutePath()}};
    }

    // Types the path into the name field, as a person may, and presses the verb with the pointer.
    Q_INVOKABLE bool answer(const QString& path) const {
        QFileDialog* dialog = standing();
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        QAbstractButton* accept = dialog ? acceptOf(*dialog) : nullptr;
        if (name == nullptr || accept == nullptr) {
            return false;
        }
        QTest::mouseClick(name, Qt::LeftButton);
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Delete);
        QTest::keyClicks(name, path);
        QTest::mouseClick(accept, Qt::LeftButton);
        return true;
    }

    // Goes into a folder (the listing it then shows is what seen() reads).
    Q_INVOKABLE bool goTo(const QString& folder) const {
        QFileDialog* dialog = standing();
        if (dialog == nullptr) {
            return false;
        }
        dialog->setDirectory(folder);
        return QDir(dialog->directory()).absolutePath() == QDir(folder).absolutePath();
    }

    // A folder for the listing to show.
    Q_INVOKABLE bool makeFolder(const QString& path) const { return QDir().mkpath(path); }

    Q_INVOKABLE bool cancel() const {
        QFileDialog* dialog = standing();
        if (dialog == nullptr) {
            return false;
        }
        dialog->reject();
        return true;
    }

    // Whether a dialog stands, without waiting.
    Q_INVOKABLE bool shown() const { return standing(0) != nullptr; }

private:
    static QAbstractButton* acceptOf(QFileDialog& dialog) {
        auto* box = dialog.findChild<QDialogButtonBox*>();
        if (box == nullptr) {
            return nullptr;
        }
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                return button;
            }
        }
        return nullptr;
    }
};
