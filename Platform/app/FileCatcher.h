#pragma once

#include <QList>
#include <QQuickItem>
#include <QUrl>

class QMimeData;

namespace platform {

// An overlay that takes files dragged from a file manager: it reports a
// hovering drag that carries files and the files dropped. It accepts file
// URLs only (text/uri-list with file: URLs) and takes no clicks, so the
// controls under it keep working.
class FileCatcher : public QQuickItem {
    Q_OBJECT
public:
    explicit FileCatcher(QQuickItem* parent = nullptr);

    // The file URLs a drag carries, in its order; empty when it carries none.
    static QList<QUrl> fileUrls(const QMimeData* data);

signals:
    // True when a drag with files enters; false whenever a drag leaves or ends.
    void hovering(bool over);
    // The dropped files; never empty.
    void dropped(const QList<QUrl>& files);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

}  // namespace platform
