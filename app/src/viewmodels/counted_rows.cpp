#include "viewmodels/counted_rows.h"

namespace tovalin::ui {

int CountedRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

void CountedRows::refilled() {
    beginResetModel();
    count_ = static_cast<int>(held());
    endResetModel();
}

void CountedRows::arrivedAtTheTop(int n) {
    if (n <= 0) {
        return;
    }
    beginInsertRows({}, 0, n - 1);
    count_ += n;
    endInsertRows();
}

void CountedRows::fellOffTheEnd(int n) {
    if (n <= 0) {
        return;
    }
    beginRemoveRows({}, count_ - n, count_ - 1);
    count_ -= n;
    endRemoveRows();
}

void CountedRows::wentFromTheMiddle(int first, int n) {
    if (first < 0 || n <= 0 || first + n > count_) {
        return;
    }
    beginRemoveRows({}, first, first + n - 1);
    count_ -= n;
    endRemoveRows();
}

void CountedRows::addedAtTheEnd(int n) {
    if (n <= 0) {
        return;
    }
    beginInsertRows({}, count_, count_ + n - 1);
    count_ += n;
    endInsertRows();
}

void CountedRows::everyRowSaysSomethingNew() {
    if (count_ > 0) {
        Q_EMIT dataChanged(index(0), index(count_ - 1), {Qt::UserRole});
    }
}

}  // namespace tovalin::ui
