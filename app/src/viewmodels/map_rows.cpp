#include "viewmodels/map_rows.h"

#include <utility>

namespace tovalin::ui {

namespace {

constexpr int kWholeRow = Qt::UserRole;

}  // namespace

MapRows::MapRows(QList<QByteArray> keys, QObject* parent) : QAbstractListModel(parent), keys_(std::move(keys)) {}

int MapRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant MapRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const QVariantMap& row = at(index.row());
    if (role == kWholeRow)
        return row;
    const int key = role - kWholeRow - 1;
    if (key < 0 || key >= keys_.size())
        return {};
    return row.value(QString::fromLatin1(keys_[key]));
}

QVariantMap MapRows::get(int index) const {
    if (index < 0 || index >= count())
        return {};
    return at(index);
}

QHash<int, QByteArray> MapRows::roleNames() const {
    QHash<int, QByteArray> names{{kWholeRow, QByteArrayLiteral("row")}};
    for (int i = 0; i < keys_.size(); ++i)
        names.insert(kWholeRow + 1 + i, keys_[i]);
    return names;
}

QVariantList MapRows::asList() const {
    QVariantList list;
    list.reserve(count());
    for (const QVariantMap& row : rows_)
        list.append(row);
    return list;
}

void MapRows::insert(int index, QVariantMap row) {
    beginInsertRows({}, index, index);
    rows_.insert(rows_.begin() + index, std::move(row));
    endInsertRows();
    Q_EMIT countChanged();
}

void MapRows::replace(int index, QVariantMap row) {
    rows_[static_cast<std::size_t>(index)] = std::move(row);
    const QModelIndex changed = this->index(index);
    Q_EMIT dataChanged(changed, changed);
}

void MapRows::remove(int index) {
    beginRemoveRows({}, index, index);
    rows_.erase(rows_.begin() + index);
    endRemoveRows();
    Q_EMIT countChanged();
}

void MapRows::clear() {
    if (rows_.empty())
        return;
    beginResetModel();
    rows_.clear();
    endResetModel();
    Q_EMIT countChanged();
}

}  // namespace tovalin::ui
