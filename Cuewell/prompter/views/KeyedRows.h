#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A list of values for a view's repeated items that changes row by row:
// given a new list, it updates the rows that stay, inserts the ones that
// come, removes the ones that go and moves the ones that changed place, so
// the items drawn for them live on, animate their changes and play their
// entry and exit transitions. A value is identified by its field `key`, or
// by its position when no key is set. Each row gives its value as `value`.
class KeyedRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged)

public:
    enum Role {
        valueRole = Qt::UserRole + 1
    };

    using QAbstractListModel::QAbstractListModel;

    QString key() const { return key_; }
    void setKey(const QString& key);
    QVariantList values() const { return values_; }
    void setValues(const QVariantList& values);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void keyChanged();
    void valuesChanged();

private:
    QVariant identity(const QVariant& value, qsizetype position) const;
    void update(qsizetype row, const QVariant& value);

    QString key_;
    QVariantList values_;
};
