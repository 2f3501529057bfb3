// A file manager's window as far as a drag goes: it shows files chosen
// together at a place of the screen, and a press on it starts dragging
// their addresses (text/uri-list) over the X drag-and-drop protocol, as a
// file manager does. It prints what the window the file was dropped on did with
// it ("copy", "move", "link" or "ignore") and stays, as a file manager does:
// the window that took the drop asks for the file's address after the drop.
//
// An argument with "://" in it is dragged as that address instead of a
// file (a web address dragged from a browser).
//
// Usage: tavro_drag_source FILE... X Y

#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

class FileWindow final : public QRasterWindow {
public:
    explicit FileWindow(QStringList paths) : paths_(std::move(paths)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(), size()), QColor(0x2b, 0x57, 0x9a));
        painter.setPen(Qt::white);
        QStringList names;
        for (const QString& path : paths_) {
            names.append(QUrl::fromLocalFile(path).fileName());
        }
        painter.drawText(QRect(QPoint(), size()), Qt::AlignCenter, names.join(u'\n'));
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        QList<QUrl> files;
        for (const QString& path : paths_) {
            files.append(path.contains(u"://") ? QUrl(path) : QUrl::fromLocalFile(path));
        }
        data->setUrls(files);
        drag->setMimeData(data);
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        const char* said = done == Qt::CopyAction   ? "copy"
                           : done == Qt::MoveAction ? "move"
                           : done == Qt::LinkAction ? "link"
                                                    : "ignore";
        std::printf("%s\n", said);
        std::fflush(stdout);
    }

private:
    QStringList paths_;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: tavro_drag_source FILE... X Y\n");
        return 2;
    }
    FileWindow window(arguments.mid(1, arguments.size() - 3));
    window.setTitle(QStringLiteral("Files"));
    window.setFlag(Qt::WindowStaysOnTopHint);
    window.setGeometry(arguments.at(arguments.size() - 2).toInt(), arguments.last().toInt(), 160, 90);
    window.show();
    // Ready once the window is on the screen.
    QTimer::singleShot(0, &window, [] {
        std::printf("shown\n");
        std::fflush(stdout);
    });
    return app.exec();
}
