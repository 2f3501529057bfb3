/*
 * Filters a drop down to the paths the draft lacks, then writes the lengthened attachment list
 * back to the store.
 */
#include "HelvaneUI/foundation/DroppedFiles.h"

#include "HelvaneKit/conversation/PresentationStore.h"

#include <QSet>
#include <QUuid>

namespace droppedfiles {

QStringList newPaths(const QList<DraftAttachment>& attached, const QList<QUrl>& dropped) {
    // Seeded from the draft and grown with each accepted path, so one set catches both kinds of
    // duplicate: with /a attached, a drop of /a, /b, /b yields only /b.
    QSet<QString> taken;
    for (const DraftAttachment& attachment : attached) {
        if (attachment.kind == DraftAttachment::file) {
            taken.insert(attachment.content);
        }
    }
    QStringList paths;
    for (const QUrl& address : dropped) {
        if (!address.isLocalFile()) {
            continue;
        }
        const QString path = address.toLocalFile();
        if (!path.isEmpty() && !taken.contains(path)) {
            taken.insert(path);
            paths.append(path);
        }
    }
    return paths;
}

void attach(PresentationStore& store, const QList<QUrl>& dropped) {
    const QStringList paths = newPaths(store.draftAttachments(), dropped);
    // With nothing new the store's setter is not called at all.
    if (paths.isEmpty()) {
        return;
    }
    QList<DraftAttachment> attachments = store.draftAttachments();
    for (const QString& path : paths) {
        attachments.append(DraftAttachment::filePath(QUuid::createUuid().toString(QUuid::WithoutBraces), path));
    }
    // The setter receives the whole list, so the existing attachments must come along in front of
    // the new ones.
    store.setDraftAttachments(attachments);
}

}  // namespace droppedfiles
