#include "test_page.h"

#include <QString>
#include <QUrl>

#include "tovalin/shell/interface_registry.h"

void contributeTestPage(tovalin::shell::UiRegistry& registry) {
    const QString id = QString::fromUtf8(testInterfaceName());
    registry.addSlotItem(QStringLiteral("primary"), id + QStringLiteral(".page"), 30, id,
                         QUrl(QStringLiteral("qrc:/qt/qml/Tovalin/Test/qml/Page.qml")), {}, {});
}
