#pragma once

#include "Desktop.h"
#include "ResultGallery.h"

#include "support/QmlLoading.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSize>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// A fixture that shows QML items in a real window on the test's own X
// server under openbox, drawn dark, with the window's frames counted, the
// X server's input at hand and pictures of the screen kept. What the host
// heard outlives the scene that calls it.
class ResultWindowScene : public ::testing::Test {
protected:
    // Opens the items (placed in a root item of the window's size) in a
    // window of that title; the window is shown by the test.
    void open(const QByteArray& items, const QString& title, QSize size);
    void TearDown() override;

    template <typename Model>
    Model* modelOf(const char* name, const char* property) {
        QQuickItem* item = resultgallery::named(scene, QString::fromLatin1(name));
        return item ? qobject_cast<Model*>(item->property(property).value<QObject*>()) : nullptr;
    }
    QPoint onScreen(QQuickItem* item, QPointF at) const;
    QRect placeOf(QQuickItem* item) const;
    void clickOn(QQuickItem* item);
    // Moves the pointer, the button held, and waits until the window has the
    // move: a drag reaches the items move by move, as a hand's does, where a
    // busy program would find the moves waiting together and take them as
    // one.
    void moveHeldTo(QPoint at);
    // Waits until the window is at rest and has drawn its last change.
    bool settle();
    // The screen once settled, kept under the name.
    QImage picture(const QString& name);

    QStringList heard;
    walk::Desktop desktop;
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    std::unique_ptr<QQuickView> view;
    std::unique_ptr<QObject> root;
    QQuickItem* scene = nullptr;
    int frames = 0;
};
