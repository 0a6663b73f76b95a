#include "about_view_model.h"

#include <QVariantMap>

#include <array>

#include "tovalin/core/foundation/hosts.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/core/settings/countries.h"

namespace tovalin::ui {
namespace {

struct Component {
    const char* name;
    const char* licence;
    const char* url;
};

// The libraries this build links, as the platform's packages provide them.
constexpr std::array<Component, 22> kBuiltWith{{
    {"Qt 6", "GPL-2.0 or GPL-3.0", "https://www.qt.io/"},
    {"libre", "BSD-3-Clause", "https://github.com/baresip/re"},
    {"librem", "BSD-3-Clause", "https://github.com/baresip/rem"},
    {"Opus", "BSD-3-Clause", "https://opus-codec.org/"},
    {"Speex", "BSD-3-Clause", "https://www.speex.org/"},
    {"SpeexDSP", "BSD-3-Clause", "https://www.speex.org/"},
    {"spandsp", "LGPL-2.1-only", "https://github.com/freeswitch/spandsp"},
    {"GSM", "TU-Berlin-2.0", "https://www.quut.com/gsm/"},
    {"SQLite", "public domain", "https://www.sqlite.org/"},
    {"nlohmann/json", "MIT", "https://github.com/nlohmann/json"},
    {"cpp-httplib", "MIT", "https://github.com/yhirose/cpp-httplib"},
    {"Boost.Beast", "BSL-1.0", "https://www.boost.org/libs/beast/"},
    {"nghttp2", "MIT", "https://nghttp2.org/"},
    {"LAME", "LGPL-2.0-or-later", "https://lame.sourceforge.io/"},
    {"mpg123", "LGPL-2.1-only", "https://www.mpg123.de/"},
    {"OpenSSL", "Apache-2.0", "https://www.openssl.org/"},
    {"Fluent UI System Icons", "MIT", "https://github.com/microsoft/fluentui-system-icons"},
    {"libsecret", "LGPL-2.1-or-later", "https://gitlab.gnome.org/GNOME/libsecret"},
    {"ALSA", "LGPL-2.1-or-later", "https://www.alsa-project.org/"},
    {"PulseAudio (client)", "LGPL-2.1-or-later", "https://www.freedesktop.org/wiki/Software/PulseAudio/"},
    {"GLib", "LGPL-2.1-or-later", "https://gitlab.gnome.org/GNOME/glib"},
    {"libxcb", "MIT", "https://xcb.freedesktop.org/"},
}};

}  // namespace

About::About(std::function<QString(const QString&)> interfaceLanguage, QObject* parent)
    : QObject(parent), interfaceLanguageOf_(std::move(interfaceLanguage)) {}

QString About::version() const {
    const std::string_view text = core::versionString();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString About::qtVersion() const {
    return QString::fromLatin1(qVersion());
}

QString About::website() const {
    return QString::fromStdString(core::hosts::siteFor(region_.country));
}

QString About::documentation() const {
    return QString::fromStdString(core::hosts::docsFor(region_.country));
}

QString About::documentationPage() const {
    return QString::fromStdString(core::hosts::docsPageFor(region_.country, interfaceLanguage_.toStdString()));
}

QVariantList About::countries() const {
    QVariantList list;
    for (const core::Country& country : core::countries(contentLanguage_.toStdString())) {
        list.append(QVariantMap{{QStringLiteral("code"), QString::fromStdString(country.code)},
                                {QStringLiteral("name"), QString::fromStdString(country.name)}});
    }
    return list;
}

QVariantList About::components() const {
    QVariantList list;
    for (const Component& component : kBuiltWith) {
        list.append(QVariantMap{{QStringLiteral("name"), QString::fromUtf8(component.name)},
                                {QStringLiteral("licence"), QString::fromUtf8(component.licence)},
                                {QStringLiteral("url"), QString::fromUtf8(component.url)}});
    }
    return list;
}

void About::setRegionCallback(std::function<void(core::RegionSettings)> hook) {
    storeRegion_ = std::move(hook);
}

QString About::countryOfThisMachine() {
    return QString::fromStdString(core::machineCountry());
}

void About::regionMoved() {
    emit countryChanged();
    emit websiteChanged();
    emit documentationChanged();
}

void About::chooseCountry(const QString& code) {
    const std::string wanted = code.toStdString();
    const std::string kept = core::isCountry(wanted) ? wanted : std::string();
    if (kept == region_.country && region_.decided) {
        return;
    }
    region_ = {kept, true};
    if (storeRegion_) {
        storeRegion_(region_);
    }
    regionMoved();
}

void About::detectCountry() {
    chooseCountry(countryOfThisMachine());
}

void About::showMachineCountry() {
    const core::RegionSettings found{countryOfThisMachine().toStdString(), false};
    if (region_.decided || found == region_) {
        return;
    }
    region_ = found;
    regionMoved();
}

void About::applyRegion(const core::RegionSettings& region) {
    if (!region.decided || region == region_) {
        return;
    }
    region_ = region;
    regionMoved();
}

void About::speak(const QString& language) {
    const QString spoken = interfaceLanguageOf_ ? interfaceLanguageOf_(language) : language;
    const QString base = spoken.isEmpty() ? language : spoken;
    const QString content = (base.size() <= 2 ? base : base.left(2)).toLower();
    const bool contentMoved = content != contentLanguage_;
    const bool interfaceMoved = spoken != interfaceLanguage_;
    contentLanguage_ = content;
    interfaceLanguage_ = spoken;
    if (contentMoved) {
        emit countriesChanged();
    }
    if (interfaceMoved) {
        emit documentationChanged();
    }
}

}  // namespace tovalin::ui
