#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// A drawn list whose entries are keyed: a new list replaces the old one
// entry by entry (removed, moved, inserted, changed) and never resets it,
// so the rows that stay keep their delegates and the view its scroll place.
// Each entry is a map of what its delegate draws, read as `entry`.
class KeyedEntries : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen's model")

public:
    struct Entry {
        QString key;
        QVariantMap fields;
    };

    enum Role {
        EntryRole = Qt::UserRole + 1
    };

    explicit KeyedEntries(QObject* parent = nullptr);

    // The keys must be unique.
    void show(const QList<Entry>& entries);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList keys() const;
    const QList<Entry>& entries() const { return entries_; }

private:
    QList<Entry> entries_;
};
