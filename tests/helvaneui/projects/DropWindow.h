#pragma once

#include "RealWindow.h"

#include <QByteArray>
#include <QProcess>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// QML items in a real window (`realwindow::RealView`, whose root item is
// `root`), and drags brought onto them over X drag and drop from the tests'
// file window (a file manager as far as a drag goes).
class DropWindow {
public:
    // The items are QML placed inside the window's root item.
    DropWindow(const QByteArray& items, QSize size);
    ~DropWindow();
    DropWindow(const DropWindow&) = delete;
    DropWindow& operator=(const DropWindow&) = delete;

    QQuickItem* item(const char* name) const;
    realwindow::RealView& view() const { return *view_; }
    QPoint onScreen(QQuickItem* of, QPointF at) const { return view_->onScreen(of, at); }
    QVariant rootProperty(const char* name) const;
    // A small file of that name in a folder of the window's own.
    QString file(const QString& name);

    // Drags the paths (or addresses, with "://") from a new file window
    // onto the middle of the item and gives what the file window was told
    // the drop did ("copy", "ignore"), once it was told.
    QString dragOnto(QQuickItem* target, const QStringList& paths);

private:
    QTemporaryDir folder_;
    std::unique_ptr<realwindow::RealView> view_;
    QList<std::shared_ptr<QProcess>> sources_;
};
