#include "tovalin/shell/interface_registry.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::shell {
namespace {

constexpr int kSettleMs = 250;
// A section whose group is unknown (or empty) comes after those of every known group.
constexpr int kUnknownRank = INT_MAX;

template <typename Record, typename SameKey>
void insertOrReplace(std::vector<Record>& list, Record record, SameKey sameKey) {
    const auto found = std::find_if(list.begin(), list.end(), sameKey);
    if (found != list.end()) {
        *found = std::move(record);
    } else {
        list.push_back(std::move(record));
    }
}

// Only components compiled into the program or a plug-in are drawn: a remote or file url would
// let whoever controls it run QML with the program's rights. A refusal is said with the plug-in
// that offered it, whose author would otherwise look for the page in vain.
bool loadable(const QUrl& url, const QString& owner) {
    if (url.isEmpty() || url.scheme() == QLatin1String("qrc")) {
        return true;
    }
    core::Logger::instance().log(core::LogLevel::warning, "ui",
                                 "an interface component that is not compiled into the program was refused",
                                 {{"plugin", owner.toStdString()}, {"url", url.toString().toStdString()}});
    return false;
}

template <typename Record>
void sortByOrder(std::vector<Record>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Record& a, const Record& b) { return a.order < b.order; });
}

template <typename Record>
bool dropOwner(std::vector<Record>& list, const QString& owner) {
    const auto before = list.size();
    std::erase_if(list, [&](const Record& record) { return record.owner == owner; });
    return list.size() != before;
}

template <typename Record>
const Record* firstWithId(const std::vector<Record>& list, const QString& id) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Record& record) { return record.id == id; });
    return found != list.end() ? &*found : nullptr;
}

}  // namespace

UiRegistry::UiRegistry(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    // A coarse timer may fire up to 5% early, and pages would be laid out before the quarter is up.
    settle_.setTimerType(Qt::PreciseTimer);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (!settled_) {
            settled_ = true;
            if (announcing_) {
                emit settledChanged();
            }
        }
    });
    settle_.start();
}

UiRegistry::~UiRegistry() = default;

void UiRegistry::stirred() {
    settle_.start();
    if (settled_) {
        settled_ = false;
        if (announcing_) {
            emit settledChanged();
        }
    }
}

void UiRegistry::announce(Signal signal) {
    if (signal != &UiRegistry::settledChanged) {
        stirred();
    }
    if (announcing_) {
        emit(this->*signal)();
    }
}

int UiRegistry::rankOfGroup(const QString& name) const {
    for (const Group& group : groups_) {
        if (group.name == name) {
            return group.rank;
        }
    }
    return kUnknownRank;
}

void UiRegistry::sortSections() {
    std::stable_sort(sections_.begin(), sections_.end(), [this](const Section& a, const Section& b) {
        const int rankA = rankOfGroup(a.group);
        const int rankB = rankOfGroup(b.group);
        if (rankA != rankB) {
            return rankA < rankB;
        }
        return a.order != b.order ? a.order < b.order : arrivals_.value(a.id) < arrivals_.value(b.id);
    });
}

void UiRegistry::addSettingsGroup(QString name, int rank) {
    if (name.isEmpty()) {
        return;
    }
    insertOrReplace(groups_, Group{name, rank}, [&](const Group& group) { return group.name == name; });
    sortSections();
    announce(&UiRegistry::settingsSectionsChanged);
}

void UiRegistry::addSettingsSection(QString id, QString group, int order, QString owner, Title title, QUrl url) {
    if (id.isEmpty() || !title || !loadable(url, owner)) {
        return;
    }
    const QString key = id;
    if (!arrivals_.contains(key)) {
        arrivals_.insert(key, static_cast<int>(arrivals_.size()));
    }
    insertOrReplace(sections_,
                    Section{std::move(id), order, std::move(owner), std::move(title), std::move(url), std::move(group),
                            QString()},
                    [&](const Section& section) { return section.id == key; });
    sortSections();
    announce(&UiRegistry::settingsSectionsChanged);
}

void UiRegistry::addWindow(QString id, int order, QString owner, Title title, QUrl url, QString glyph) {
    if (id.isEmpty() || !title || !loadable(url, owner)) {
        return;
    }
    const QString key = id;
    const QString keyOwner = owner;
    insertOrReplace(windows_,
                    Section{std::move(id), order, std::move(owner), std::move(title), std::move(url), QString(),
                            std::move(glyph)},
                    [&](const Section& window) { return window.id == key && window.owner == keyOwner; });
    sortByOrder(windows_);
    announce(&UiRegistry::windowsChanged);
}

void UiRegistry::offerWindow(const QString& id, bool offered) {
    if (id.isEmpty() || withdrawn_.contains(id) == !offered) {
        return;
    }
    if (offered) {
        withdrawn_.remove(id);
    } else {
        withdrawn_.insert(id);
    }
    announce(&UiRegistry::windowsChanged);
}

void UiRegistry::addSlotItem(QString slot, QString id, int order, QString owner, QUrl url, Title title,
                             QString glyph) {
    if (slot.isEmpty() || id.isEmpty() || !loadable(url, owner)) {
        return;
    }
    const QString key = id;
    insertOrReplace(items_,
                    SlotItem{std::move(slot), std::move(id), order, std::move(owner), std::move(url), std::move(title),
                             std::move(glyph)},
                    [&](const SlotItem& item) { return item.id == key; });
    sortByOrder(items_);
    ++slotRevision_;
    announce(&UiRegistry::slotsChanged);
}

void UiRegistry::put(std::vector<Switch>& list, Switch entry) {
    const QString key = entry.id;
    insertOrReplace(list, std::move(entry), [&](const Switch& present) { return present.id == key; });
    sortByOrder(list);
}

void UiRegistry::addApiResource(QString id, int order, QString owner, Title title) {
    if (id.isEmpty() || !title) {
        return;
    }
    put(apiResources_, Switch{std::move(id), order, std::move(owner), std::move(title)});
    announce(&UiRegistry::apiResourcesChanged);
}

void UiRegistry::addOutboundEvent(QString id, int order, QString owner, Title title) {
    if (id.isEmpty() || !title) {
        return;
    }
    put(outboundEvents_, Switch{std::move(id), order, std::move(owner), std::move(title)});
    announce(&UiRegistry::outboundEventsChanged);
}

void UiRegistry::addCatalogue(QString owner, QString directory, QString prefix) {
    if (directory.isEmpty() || prefix.isEmpty()) {
        return;
    }
    const QString key = owner;
    insertOrReplace(catalogues_, Catalogue{std::move(owner), std::move(directory), std::move(prefix)},
                    [&](const Catalogue& catalogue) { return catalogue.owner == key; });
}

std::vector<UiRegistry::Catalogue> UiRegistry::catalogues() const {
    return catalogues_;
}

void UiRegistry::removeContributionsOf(const QString& owner) {
    dropOwner(catalogues_, owner);
    if (dropOwner(sections_, owner)) {
        announce(&UiRegistry::settingsSectionsChanged);
    }
    if (dropOwner(windows_, owner)) {
        announce(&UiRegistry::windowsChanged);
    }
    if (dropOwner(apiResources_, owner)) {
        announce(&UiRegistry::apiResourcesChanged);
    }
    if (dropOwner(outboundEvents_, owner)) {
        announce(&UiRegistry::outboundEventsChanged);
    }
    if (dropOwner(items_, owner)) {
        ++slotRevision_;
        announce(&UiRegistry::slotsChanged);
    }
}

void UiRegistry::retitle() {
    ++revision_;
    announce(&UiRegistry::revisionChanged);
}

void UiRegistry::stopAnnouncing() {
    announcing_ = false;
}

QStringList UiRegistry::settingsSections() const {
    QStringList ids;
    for (const Section& section : sections_) {
        ids.append(section.id);
    }
    return ids;
}

QStringList UiRegistry::namesOf(const std::vector<Switch>& list) {
    QStringList ids;
    for (const Switch& entry : list) {
        ids.append(entry.id);
    }
    return ids;
}

QString UiRegistry::titleIn(const std::vector<Switch>& list, const QString& id) {
    const Switch* entry = firstWithId(list, id);
    return entry != nullptr ? entry->title() : QString();
}

QStringList UiRegistry::apiResources() const {
    return namesOf(apiResources_);
}

QStringList UiRegistry::outboundEvents() const {
    return namesOf(outboundEvents_);
}

QStringList UiRegistry::windows() const {
    QStringList ids;
    for (const Section& window : windows_) {
        if (!ids.contains(window.id) && !withdrawn_.contains(window.id)) {
            ids.append(window.id);
        }
    }
    return ids;
}

bool UiRegistry::windowOffered(const QString& id) const {
    return !withdrawn_.contains(id);
}

void UiRegistry::mark(const QString& id, bool marked) {
    if (id.isEmpty() || marks_.contains(id) == marked) {
        return;
    }
    if (marked) {
        marks_.insert(id);
    } else {
        marks_.remove(id);
    }
    ++markRevision_;
    announce(&UiRegistry::marksChanged);
}

bool UiRegistry::marked(const QString& id) const {
    return marks_.contains(id);
}

bool UiRegistry::anythingMarked() const {
    return !marks_.isEmpty();
}

QUrl UiRegistry::componentOfWindow(const QString& id) const {
    for (const Section& window : windows_) {
        if (window.id == id && !window.url.isEmpty()) {
            return window.url;
        }
    }
    return {};
}

QString UiRegistry::windowTitle(const QString& id) const {
    const Section* window = firstWithId(windows_, id);
    return window != nullptr ? window->title() : QString();
}

QString UiRegistry::windowGlyph(const QString& id) const {
    for (const Section& window : windows_) {
        if (window.id == id && !window.glyph.isEmpty()) {
            return window.glyph;
        }
    }
    return {};
}

QString UiRegistry::itemTitle(const QString& id) const {
    const SlotItem* item = firstWithId(items_, id);
    return item != nullptr && item->title ? item->title() : QString();
}

QString UiRegistry::itemGlyph(const QString& id) const {
    const SlotItem* item = firstWithId(items_, id);
    return item != nullptr ? item->glyph : QString();
}

QString UiRegistry::apiResourceTitle(const QString& id) const {
    return titleIn(apiResources_, id);
}

QString UiRegistry::outboundEventTitle(const QString& id) const {
    return titleIn(outboundEvents_, id);
}

QStringList UiRegistry::itemsIn(const QString& slot) const {
    QStringList ids;
    for (const SlotItem& item : items_) {
        if (item.slot == slot) {
            ids.append(item.id);
        }
    }
    return ids;
}

QUrl UiRegistry::componentOfItem(const QString& id) const {
    const SlotItem* item = firstWithId(items_, id);
    return item != nullptr ? item->url : QUrl();
}

QString UiRegistry::titleOf(const QString& id) const {
    const Section* section = firstWithId(sections_, id);
    return section != nullptr ? section->title() : QString();
}

QString UiRegistry::ownerOf(const QString& id) const {
    const Section* section = firstWithId(sections_, id);
    return section != nullptr ? section->owner : QString();
}

QString UiRegistry::groupOf(const QString& id) const {
    const Section* section = firstWithId(sections_, id);
    return section != nullptr ? section->group : QString();
}

QUrl UiRegistry::componentOf(const QString& id) const {
    const Section* section = firstWithId(sections_, id);
    return section != nullptr ? section->url : QUrl();
}

}  // namespace tovalin::shell
