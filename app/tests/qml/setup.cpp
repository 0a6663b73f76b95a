// The Quick tests of the shared controls: the real desktop objects as the context properties the
// controls read, a loopback server that counts what a rich-text label would fetch, and the X
// clipboard read back by xclip.
#include <memory>

#include <QDir>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "support/quick_setup.h"
#include "support/counting_server.h"

#include "desktop/desktop.h"
#include "desktop/glyphs_and_clipboard.h"
#include "tovalin/core/telephony/sip_address.h"

Q_IMPORT_QML_PLUGIN(TovalinPlugin)

// Reads the X clipboard with xclip. Never waited for on this thread: the clipboard's owner is this
// process, which has to answer xclip's request.
class XClipboard : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(int reads READ reads NOTIFY textChanged)

public:
    QString text() const { return text_; }
    int reads() const { return reads_; }

    Q_INVOKABLE void read() {
        auto* xclip = new QProcess(this);
        connect(xclip, &QProcess::finished, this, [this, xclip] {
            text_ = QString::fromUtf8(xclip->readAllStandardOutput());
            ++reads_;
            xclip->deleteLater();
            Q_EMIT textChanged();
        });
        xclip->start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                               QStringLiteral("clipboard")});
    }

Q_SIGNALS:
    void textChanged();

private:
    QString text_;
    int reads_ = 0;
};

// What can be dialled, by the telephone's own rule: the cleaner a dial field is handed.
class DialRule : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE QString dialable(const QString& typed) const {
        return QString::fromStdString(tovalin::core::dialable(typed.toStdString()));
    }
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // The objects are made once the application exists: the desktop object follows its focus window.
    void applicationAvailable() {
        drawLikeTheProgram();
        settings_ = std::make_unique<tovalin::ui::GlyphsAndClipboard>();
        desktop_ = std::make_unique<tovalin::ui::Desktop>();
        peer_ = std::make_unique<CountingServer>();
        xclip_ = std::make_unique<XClipboard>();
        dialRule_ = std::make_unique<DialRule>();
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = prepareTheEngine(engine);
        context->setContextProperty(QStringLiteral("settings"), settings_.get());
        context->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        context->setContextProperty(QStringLiteral("peer"), peer_.get());
        context->setContextProperty(QStringLiteral("xclip"), xclip_.get());
        context->setContextProperty(QStringLiteral("dialRule"), dialRule_.get());
        context->setContextProperty(QStringLiteral("home"), QDir::homePath());
    }

private:
    std::unique_ptr<tovalin::ui::GlyphsAndClipboard> settings_;
    std::unique_ptr<tovalin::ui::Desktop> desktop_;
    std::unique_ptr<CountingServer> peer_;
    std::unique_ptr<XClipboard> xclip_;
    std::unique_ptr<DialRule> dialRule_;
};

QUICK_TEST_MAIN_WITH_SETUP(controls, Setup)

#include "setup.moc"
