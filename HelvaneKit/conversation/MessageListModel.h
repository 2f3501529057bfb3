#pragma once

#include <QAbstractListModel>

class PresentationStore;

// The turns of a conversation store as a list model. The store tells it of
// every insertion, removal and change of one turn, so a view keeps its
// delegates while a reply streams in (one changed row per update, never a
// reset).
class MessageListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        clientRequestIdRole = Qt::UserRole + 1,
        authorRole,
        textRole,
        deliveryLabelRole,
        spokenRole,
        systemNoteRole,
        hiddenNudgeRole
    };

    explicit MessageListModel(const PresentationStore& store);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    friend class PresentationStore;

    void beginAppend(qsizetype row);
    void endAppend();
    void beginRemove(qsizetype row);
    void endRemove();
    void rowChanged(qsizetype row);

    const PresentationStore& store_;
};
