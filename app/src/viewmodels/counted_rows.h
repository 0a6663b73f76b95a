#pragma once

#include <cstddef>

#include <QAbstractListModel>

namespace tovalin::ui {

// A list model whose row count only moves inside its change operations, which its owner calls after
// it replaced the rows it holds; so a view is told exactly what moved and keeps its delegates and
// its place. The rows' data is under Qt::UserRole.
class CountedRows : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;

    void refilled();
    void arrivedAtTheTop(int n);
    void fellOffTheEnd(int n);
    void wentFromTheMiddle(int first, int n);
    void addedAtTheEnd(int n);
    void everyRowSaysSomethingNew();

protected:
    // How many rows the owner holds now.
    virtual std::size_t held() const = 0;

private:
    int count_ = 0;
};

}  // namespace tovalin::ui
