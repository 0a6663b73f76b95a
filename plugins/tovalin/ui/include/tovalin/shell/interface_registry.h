#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <vector>

namespace tovalin::shell {

// The one place where the shell and every interface plug-in say what the desktop interface draws,
// and the one place the QML asks. It stores and answers, and draws, loads and calls nothing but the
// title functions it was given, so every title comes out in the language current when asked. One
// per process, on the GUI thread; no lock.
class UiRegistry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList settingsSections READ settingsSections NOTIFY settingsSectionsChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(int slotRevision READ slotRevision NOTIFY slotsChanged)
    Q_PROPERTY(int markRevision READ markRevision NOTIFY marksChanged)
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)
    Q_PROPERTY(QStringList apiResources READ apiResources NOTIFY apiResourcesChanged)
    Q_PROPERTY(QStringList outboundEvents READ outboundEvents NOTIFY outboundEventsChanged)
    Q_PROPERTY(QStringList windows READ windows NOTIFY windowsChanged)

public:
    using Title = std::function<QString()>;

    struct Group {
        QString name;
        int rank = 0;
    };

    // A settings section (glyph empty) or a window (group empty).
    struct Section {
        QString id;
        int order = 0;
        QString owner;
        Title title;
        QUrl url;
        QString group;
        QString glyph;
    };

    struct SlotItem {
        QString slot;
        QString id;
        int order = 0;
        QString owner;
        QUrl url;
        Title title;
        QString glyph;
    };

    // An API resource or an outbound event that the settings can switch.
    struct Switch {
        QString id;
        int order = 0;
        QString owner;
        Title title;
    };

    struct Catalogue {
        QString owner;
        // The resource directory of the catalogue files.
        QString directory;
        // The files' stem up to and including the underscore before the language code.
        QString prefix;
    };

    explicit UiRegistry(QObject* parent = nullptr);
    ~UiRegistry() override;

    void addSettingsGroup(QString name, int rank);
    void addSettingsSection(QString id, QString group, int order, QString owner, Title title, QUrl url);
    void addWindow(QString id, int order, QString owner, Title title, QUrl url, QString glyph);
    void offerWindow(const QString& id, bool offered);
    void addSlotItem(QString slot, QString id, int order, QString owner, QUrl url, Title title, QString glyph);
    void addApiResource(QString id, int order, QString owner, Title title);
    void addOutboundEvent(QString id, int order, QString owner, Title title);
    // Neither stirs nor announces: catalogues are read when the language is installed.
    void addCatalogue(QString owner, QString directory, QString prefix);
    std::vector<Catalogue> catalogues() const;
    void removeContributionsOf(const QString& owner);
    // After a change of language: every title binding asks again.
    void retitle();
    // For good: once the event loop has ended, no QML being torn down hears of later changes.
    void stopAnnouncing();

    QStringList settingsSections() const;
    int revision() const { return revision_; }
    int slotRevision() const { return slotRevision_; }
    int markRevision() const { return markRevision_; }
    bool settled() const { return settled_; }
    QStringList apiResources() const;
    QStringList outboundEvents() const;
    QStringList windows() const;

    Q_INVOKABLE bool windowOffered(const QString& id) const;
    Q_INVOKABLE void mark(const QString& id, bool marked);
    Q_INVOKABLE bool marked(const QString& id) const;
    Q_INVOKABLE bool anythingMarked() const;
    Q_INVOKABLE QUrl componentOfWindow(const QString& id) const;
    Q_INVOKABLE QString windowTitle(const QString& id) const;
    Q_INVOKABLE QString windowGlyph(const QString& id) const;
    Q_INVOKABLE QString itemTitle(const QString& id) const;
    Q_INVOKABLE QString itemGlyph(const QString& id) const;
    Q_INVOKABLE QString apiResourceTitle(const QString& id) const;
    Q_INVOKABLE QString outboundEventTitle(const QString& id) const;
    Q_INVOKABLE QStringList itemsIn(const QString& slot) const;
    Q_INVOKABLE QUrl componentOfItem(const QString& id) const;
    Q_INVOKABLE QString titleOf(const QString& id) const;
    Q_INVOKABLE QString ownerOf(const QString& id) const;
    Q_INVOKABLE QString groupOf(const QString& id) const;
    Q_INVOKABLE QUrl componentOf(const QString& id) const;

signals:
    void settingsSectionsChanged();
    void slotsChanged();
    void apiResourcesChanged();
    void outboundEventsChanged();
    void windowsChanged();
    void revisionChanged();
    void marksChanged();
    void settledChanged();

private:
    using Signal = void (UiRegistry::*)();

    // Restarts the quarter second after which the registry counts as settled.
    void stirred();
    void announce(Signal signal);
    void sortSections();
    int rankOfGroup(const QString& name) const;

    static void put(std::vector<Switch>& list, Switch entry);
    static QStringList namesOf(const std::vector<Switch>& list);
    static QString titleIn(const std::vector<Switch>& list, const QString& id);

    std::vector<Section> sections_;
    // The place each section id first arrived at, kept after its owner leaves: sections of one group
    // and order stand in that place, so one that goes off and on again comes back where it was.
    QHash<QString, int> arrivals_;
    std::vector<Group> groups_;
    std::vector<Section> windows_;
    std::vector<SlotItem> items_;
    std::vector<Switch> apiResources_;
    std::vector<Switch> outboundEvents_;
    std::vector<Catalogue> catalogues_;
    int revision_ = 0;
    QSet<QString> withdrawn_;
    int slotRevision_ = 0;
    int markRevision_ = 0;
    QSet<QString> marks_;
    bool announcing_ = true;
    bool settled_ = false;
    QTimer settle_;
};

}  // namespace tovalin::shell
