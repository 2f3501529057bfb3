/*
 * Presents the store's messages to Qt views by reading them straight from the store, with no copy
 * of its own. The store calls a begin method, changes its list, then calls the matching end
 * method; a change inside a row needs only rowChanged.
 */
#include "HelvaneKit/conversation/MessageListModel.h"

#include "HelvaneKit/conversation/PresentationStore.h"

// Only the reference is kept: the store makes the model before its own message list is
// constructed, so nothing may be read from it here.
MessageListModel::MessageListModel(const PresentationStore& store) : store_(store) {}

int MessageListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, which would be one of its rows, has no rows below it.
    return parent.isValid() ? 0 : static_cast<int>(store_.messages().size());
}

QVariant MessageListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const ConversationMessage& message = store_.messages().at(index.row());
    switch (role) {
    case clientRequestIdRole:
        return message.clientRequestId;
    case authorRole:
        // Any author but the user reads as assistant.
        return message.author == ConversationMessage::Author::user ? QStringLiteral("user")
                                                                   : QStringLiteral("assistant");
    case Qt::DisplayRole:
    case textRole:
        return message.text;
    case deliveryLabelRole:
        return message.delivery.label();
    case spokenRole:
        return message.spoken;
    case systemNoteRole:
        return message.isSystemNote();
    case hiddenNudgeRole:
        return message.isHiddenNudge();
    default:
        return {};
    }
}

QHash<int, QByteArray> MessageListModel::roleNames() const {
    return {
        {clientRequestIdRole, "clientRequestId"}, {authorRole, "author"}, {textRole, "text"},
        {deliveryLabelRole, "deliveryLabel"},     {spokenRole, "spoken"}, {systemNoteRole, "systemNote"},
        {hiddenNudgeRole, "hiddenNudge"},
    };
}

void MessageListModel::beginAppend(qsizetype row) {
    beginInsertRows({}, static_cast<int>(row), static_cast<int>(row));
}

void MessageListModel::endAppend() {
    endInsertRows();
}

void MessageListModel::beginRemove(qsizetype row) {
    beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
}

void MessageListModel::endRemove() {
    endRemoveRows();
}

void MessageListModel::rowChanged(qsizetype row) {
    const QModelIndex changed = index(static_cast<int>(row));
    // No roles are named, which tells views that all of them may have changed.
    emit dataChanged(changed, changed);
}
