#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/settings/settings_groups_application.h"

namespace tovalin::ui {

// What the program is and is built from, where its site and documentation are, and the country the
// phone is in, which chooses those sites and the hosts the services speak to.
class About : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the shell, which gives it to QML as a context property")

    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString qtVersion READ qtVersion CONSTANT)
    Q_PROPERTY(QString website READ website NOTIFY websiteChanged)
    Q_PROPERTY(QString documentation READ documentation NOTIFY documentationChanged)
    Q_PROPERTY(QString documentationPage READ documentationPage NOTIFY documentationChanged)
    Q_PROPERTY(QVariantList countries READ countries NOTIFY countriesChanged)
    Q_PROPERTY(QString country READ country NOTIFY countryChanged)
    Q_PROPERTY(QVariantList components READ components CONSTANT)

public:
    // interfaceLanguage answers the catalogue language the interface speaks for a language (empty
    // for English); without it the language given is taken as it is.
    explicit About(std::function<QString(const QString&)> interfaceLanguage = {}, QObject* parent = nullptr);

    QString version() const;
    QString qtVersion() const;
    QString website() const;
    QString documentation() const;
    QString documentationPage() const;
    QVariantList countries() const;
    QString country() const { return QString::fromStdString(region_.country); }
    // The libraries this build is made of: "name", "licence" and "url" each.
    QVariantList components() const;
    const core::RegionSettings& region() const { return region_; }
    QString contentLanguage() const { return contentLanguage_; }

    // A stored region; an undecided one never replaces what is shown.
    void applyRegion(const core::RegionSettings& region);
    void setRegionCallback(std::function<void(core::RegionSettings)> hook);
    static QString countryOfThisMachine();
    // The machine's country shown while nobody has chosen one: undecided, and stored nowhere.
    void showMachineCountry();

    Q_INVOKABLE void chooseCountry(const QString& code);
    Q_INVOKABLE void detectCountry();
    Q_INVOKABLE void speak(const QString& language);

signals:
    void websiteChanged();
    void documentationChanged();
    void countriesChanged();
    void countryChanged();

private:
    void regionMoved();

    std::function<QString(const QString&)> interfaceLanguageOf_;
    core::RegionSettings region_;
    std::function<void(core::RegionSettings)> storeRegion_;
    QString contentLanguage_;
    QString interfaceLanguage_;
};

}  // namespace tovalin::ui
