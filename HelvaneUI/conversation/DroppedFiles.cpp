#include "HelvaneUI/conversation/DroppedFiles.h"

#include <QSet>

namespace droppedfiles {

QStringList newPaths(const QList<DraftAttachment>& attached, const QList<QUrl>& dropped) {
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

}  // namespace droppedfiles
