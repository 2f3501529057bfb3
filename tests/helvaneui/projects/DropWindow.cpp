/*
 * Shows QML items in a window and drags files onto them from separate processes. Each drag starts
 * a new process and keeps it in sources_, so that it outlives the call that made it. The
 * destructor closes the window first and then ends the processes one by one.
 */
#include "DropWindow.h"

#include <QFile>

#include <gtest/gtest.h>

DropWindow::DropWindow(const QByteArray& items, QSize size)
    : view_(std::make_unique<realwindow::RealView>("id: root\n" + items, size, QStringLiteral("Drops"))) {}

DropWindow::~DropWindow() {
    // Members are destroyed only after this body has run, so without the reset the window would
    // still be open while the processes are killed.
    view_.reset();
    for (const std::shared_ptr<QProcess>& source : sources_) {
        source->kill();
        // kill() does not wait for the end, and a QProcess destroyed while its process still runs
        // warns and blocks.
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
    // The middle is given in the item's own coordinates and turned into a point on the screen,
    // which the drop needs.
    const QPoint middle = view_->onScreen(target, QPointF(target->width() / 2, target->height() / 2));
    return realwindow::desktop().dropFilesOnOwnWindow(*source, files, *view_->view(), middle);
}
