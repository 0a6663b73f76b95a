#pragma once

#include <vector>

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariantMap>

namespace tovalin::ui {

// A list of row maps offered to QML as a list model: each key is a role of its own and "row" is the
// whole map. Rows are inserted, changed and removed one at a time, so a view of a list that grows
// for hours is told only what moved and never reads the whole list again.
class MapRows : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    MapRows(QList<QByteArray> keys, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(rows_.size()); }
    const QVariantMap& at(int index) const { return rows_[static_cast<std::size_t>(index)]; }
    const std::vector<QVariantMap>& rows() const { return rows_; }
    QVariantList asList() const;
    // One row by its place, an empty map past the ends; for a view that shows a single row.
    Q_INVOKABLE QVariantMap get(int index) const;

    void insert(int index, QVariantMap row);
    void append(QVariantMap row) { insert(count(), std::move(row)); }
    void replace(int index, QVariantMap row);
    void remove(int index);
    void clear();

Q_SIGNALS:
    void countChanged();

private:
    QList<QByteArray> keys_;
    std::vector<QVariantMap> rows_;
};

}  // namespace tovalin::ui
