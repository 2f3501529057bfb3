#include "DropWindow.h"

#include "support/EventLoop.h"

#include <QFile>

#include <gtest/gtest.h>

bool DropWindow::DragCounter::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        ++*count;
    }
    return false;
}

DropWindow::DropWindow(const QByteArray& items, QSize size)
    : view_(std::make_unique<realwindow::RealView>("id: root\n" + items, size, QStringLiteral("Drops"))) {
    view_->view()->installEventFilter(&counter_);
}

DropWindow::~DropWindow() {
    view_.reset();
    for (const std::shared_ptr<QProcess>& source : sources_) {
        source->kill();
        source->waitForFinished();
    }
}

QQuickItem* DropWindow::item(const char* name) const {
    return qobject_cast<QQuickItem*>(view_->find(name));
}

QVariant DropWindow::rootProperty(const char* name) const {
    return view_->view()->rootObject()->property(name);
}

QString DropWindow::file(const QString& name) {
    const QString path = folder_.filePath(name);
    QFile made(path);
    EXPECT_TRUE(made.open(QIODevice::WriteOnly));
    made.write("x");
    return path;
}

QString DropWindow::dragOnto(QQuickItem* target, const QStringList& paths) {
    auto source = std::make_shared<QProcess>();
    sources_.append(source);
    const QRect files =
        realwindow::desktop().showFiles(*source, QStringLiteral(TAVRO_DRAG_SOURCE), paths, QPoint(420, 360));
    if (files.isEmpty()) {
        return QStringLiteral("no file window");
    }
    const QPoint middle = view_->onScreen(target, QPointF(target->width() / 2, target->height() / 2));
    // The window is this program's: the file window waits for its answer to
    // every move before it sends the next, so the event loop runs between
    // the hand's steps until the window has seen each one.
    realwindow::desktop().press(files.center());
    for (const QPoint& at : {middle - QPoint(12, 0), middle, middle + QPoint(1, 1)}) {
        const int before = dragEvents_;
        realwindow::desktop().moveTo(at);
        if (!testsupport::runUntil([&] { return dragEvents_ > before; }, std::chrono::seconds(3))) {
            // The drag began after the pointer came: a move of a point more
            // reaches the window.
            realwindow::desktop().moveTo(at + QPoint(1, 0));
            if (!testsupport::runUntil([&] { return dragEvents_ > before; })) {
                realwindow::desktop().release();
                return QStringLiteral("no drag came over the window");
            }
        }
    }
    realwindow::desktop().release();
    QByteArray told;
    testsupport::runUntil([&] {
        told += source->readAllStandardOutput();
        return told.contains("copy") || told.contains("ignore") || told.contains("move") || told.contains("link");
    });
    for (const char* word : {"copy", "ignore", "move", "link"}) {
        if (told.contains(word)) {
            return QString::fromLatin1(word);
        }
    }
    return QStringLiteral("nothing told");
}
