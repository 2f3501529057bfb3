#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The board's tiles for its repeater, each a row of values with a stable
// "tile" id. A new list moves and inserts rows by id and changes only the
// values that differ, so every tile that stays keeps its widget and the
// widget its state. A tile no longer in the list is not removed at once:
// it moves behind the others marked "leaving", so that it can fade out
// where it stood, and goes when its view releases it; one that comes back
// meanwhile stays with its widget.
class BoardTiles : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The widget board makes its tiles.")

public:
    explicit BoardTiles(QObject* parent = nullptr);

    void replace(const QList<QVariantMap>& rows);
    // Removes a leaving tile; nothing for one that stays or came back.
    void release(const QVariant& id);
    const QList<QVariantMap>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    qsizetype indexOf(const QVariant& id, qsizetype from) const;

    QList<QVariantMap> rows_;
};
