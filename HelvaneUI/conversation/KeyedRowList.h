#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// A list of rows for a view's repeater, each a map of values by role name
// with a stable "key". New rows with the same ids in the same order change
// only the rows whose values differ, and rows put before the old ones are
// inserted, so the view keeps the items it has (their animations, hover and
// selection) and makes only the new ones.
class KeyedRowList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A view model makes its row lists.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // `roles` names every value of a row; "key" among them.
    explicit KeyedRowList(const QList<QByteArray>& roles, QObject* parent = nullptr);

    void replace(const QList<QVariantMap>& rows);
    const QList<QVariantMap>& rows() const { return rows_; }
    int count() const { return int(rows_.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QHash<int, QByteArray> roles_;
    QList<QVariantMap> rows_;
};
