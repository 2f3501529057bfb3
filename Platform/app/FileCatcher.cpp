/*
 * Turns Qt's drag events into the hovering and dropped signals for drags that carry local files.
 * The enter handler decides whether a drag is taken, so the move handler does not look at the data
 * again. Leaving and dropping both end with hovering(false).
 */
#include "Platform/app/FileCatcher.h"

#include <QMimeData>

namespace platform {

FileCatcher::FileCatcher(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(QQuickItem::ItemAcceptsDrops, true);
    setAcceptedMouseButtons(Qt::NoButton);
}

QList<QUrl> FileCatcher::fileUrls(const QMimeData* data) {
    QList<QUrl> files;
    if (!data || !data->hasUrls()) {
        return files;
    }
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        // A drag of one file and one web link yields just the file.
        if (url.isLocalFile()) {
            files.append(url);
        }
    }
    return files;
}

void FileCatcher::dragEnterEvent(QDragEnterEvent* event) {
    if (fileUrls(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    // Asks for a copy even when the source proposes a move, which could make it remove its own
    // files.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit hovering(true);
}

void FileCatcher::dragMoveEvent(QDragMoveEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void FileCatcher::dragLeaveEvent(QDragLeaveEvent* event) {
    event->accept();
    emit hovering(false);
}

void FileCatcher::dropEvent(QDropEvent* event) {
    const QList<QUrl> files = fileUrls(event->mimeData());
    if (files.isEmpty()) {
        event->ignore();
    } else {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        emit dropped(files);
    }
    // A drop ends the drag.
    emit hovering(false);
}

}  // namespace platform
