/*
 * Mirrors the store's draft attachments as chip rows and remembers which pasted text is open for
 * reading. Changes go one way: remove writes to the store, whose draftAttachmentsChanged signal
 * leads to refresh, which rebuilds the rows. The open text is held only by id, and its content is
 * looked up in the store when asked for.
 */
#include "HelvaneUI/conversation/AttachmentChipsModel.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QHash>

AttachmentChipsModel::AttachmentChipsModel(QObject* parent)
    : QObject(parent), chips_(new KeyedRowList({"key", "id", "title", "isImage", "path", "symbol"}, this)) {}

void AttachmentChipsModel::setStore(PresentationStore* store) {
    // The old store is disconnected first, or its later changes would still trigger a refresh
    // here.
    if (store_) {
        disconnect(store_, nullptr, this, nullptr);
    }
    store_ = store;
    if (store_) {
        connect(store_, &PresentationStore::draftAttachmentsChanged, this, &AttachmentChipsModel::refresh);
    }
    // Also runs for a null store, which empties the chip list.
    refresh();
}

void AttachmentChipsModel::refresh() {
    QList<QVariantMap> rows;
    QHash<QString, int> seen;
    const QList<DraftAttachment> attachments = store_ ? store_->draftAttachments() : QList<DraftAttachment>();
    // A new hash entry starts at 0, so the first use of an id gets 0 and the next one 1.
    for (const DraftAttachment& attachment : attachments) {
        // Two attachments may share an id; each still has its own chip.
        const int repeat = seen[attachment.id]++;
        const bool isFile = attachment.kind == DraftAttachment::file;
        // Two attachments with the id "a" get the keys "a#0" and "a#1", while both keep "a" as the
        // id that remove and open take. Only a file has a path; for a text it is empty.
        rows.append({{QStringLiteral("key"), attachment.id + QLatin1Char('#') + QString::number(repeat)},
                     {QStringLiteral("id"), attachment.id},
                     {QStringLiteral("title"), attachment.title()},
                     {QStringLiteral("isImage"), attachment.isImage()},
                     {QStringLiteral("path"), isFile ? attachment.content : QString()},
                     {QStringLiteral("symbol"), symbolName(isFile ? "doc" : "doc.plaintext")}});
    }
    chips_->replace(rows);
}

QString AttachmentChipsModel::readingText() const {
    if (!store_ || reading_.isEmpty()) {
        return {};
    }
    for (const DraftAttachment& attachment : store_->draftAttachments()) {
        // The kind is checked as well, since a file may share the id and its content is used as a
        // path.
        if (attachment.id == reading_ && attachment.kind == DraftAttachment::text) {
            return attachment.content;
        }
    }
    return {};
}

void AttachmentChipsModel::remove(const QString& id) {
    if (!store_) {
        return;
    }
    QList<DraftAttachment> kept = store_->draftAttachments();
    kept.removeIf([&](const DraftAttachment& attachment) { return attachment.id == id; });
    store_->setDraftAttachments(kept);
}

void AttachmentChipsModel::open(const QString& id) {
    if (!store_) {
        return;
    }
    for (const DraftAttachment& attachment : store_->draftAttachments()) {
        // Opening the text that is already open changes nothing and emits no signal.
        if (attachment.id == id && attachment.kind == DraftAttachment::text && reading_ != id) {
            reading_ = id;
            emit readingChanged();
            return;
        }
    }
}

void AttachmentChipsModel::close() {
    if (reading_.isEmpty()) {
        return;
    }
    reading_.clear();
    emit readingChanged();
}
