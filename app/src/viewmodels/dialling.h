#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tovalin::ui {

// Why a request to dial did not become a call. The buttons, contacts and history view models and
// the shell's dial adapter report with it.
class Dialling : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Dialling)
    QML_UNCREATABLE("Exists for its enums.")

public:
    enum class Refusal {
        NotConnected,
        NoLine,
        NothingToDial,
        TooManyCalls,
        Vanished,
    };
    Q_ENUM(Refusal)

    using QObject::QObject;
};

}  // namespace tovalin::ui
