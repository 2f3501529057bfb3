/*
 * Puts a scene in a real desktop window and drives it from outside, with pointer actions and
 * pictures at desktop coordinates. Two counters raised by the window's render signals let
 * settled() wait for a frame begun after its call. shown() has to come first, as it stores the
 * window's place, from which the pointer positions and kept pictures are worked out.
 */
#include "ScreenWindow.h"

#include "PhoneScene.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

ScreenWindow::ScreenWindow(const walk::Desktop& desktop, const char* type, const QString& title)
    : ScreenWindow(desktop, QByteArray(type) + " { objectName: \"screen\"; anchors.fill: parent }", QSize(393, 852),
                   title) {}

ScreenWindow::ScreenWindow(const walk::Desktop& desktop, const QByteArray& items, QSize size, const QString& title,
                           const QByteArray& imports)
    : desktop_(desktop), title_(title), scene_(items, size.width(), size.height(), {}, {}, imports) {
    scene_.window()->setTitle(title);
    // Counted where the frames are drawn (the render thread, where there
    // is one); the counters outlive the window.
    QQuickWindow* window = scene_.window();
    // Members are destroyed in reverse order, so the counters must stay declared ahead of
    // `scene_`.
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window, [this] { ++synced_; }, Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [this] { ++swapped_; }, Qt::DirectConnection);
}

QObject* ScreenWindow::model() const {
    auto* screen = qobject_cast<QQuickItem*>(scene_.find("screen"));
    return screen ? screen->property("model").value<QObject*>() : nullptr;
}

bool ScreenWindow::shown(QRect drawnArea) {
    return settled() && testsupport::runUntil([&] {
               place_ = desktop_.windowPlace(title_);
               // The place is read anew on each try and checked first: copy() with a null
               // rectangle would take the whole desktop.
               return place_.isValid() && desktop_.activeTitle() == title_ &&
                      walk::drawnIn(desktop_.picture().copy(place_), drawnArea);
           });
}

void ScreenWindow::click(QQuickItem* item) const {
    ASSERT_TRUE(settled());
    desktop_.click(onScreen(phonescene::placed(item).center()));
}

void ScreenWindow::clickAt(QPointF at) const {
    ASSERT_TRUE(settled());
    desktop_.click(onScreen(at));
}

void ScreenWindow::scroll(QQuickItem* item, bool down) const {
    ASSERT_TRUE(settled());
    desktop_.scroll(onScreen(phonescene::placed(item).center()), down);
}

void ScreenWindow::press(QQuickItem* item) const {
    ASSERT_TRUE(settled());
    desktop_.press(onScreen(phonescene::placed(item).center()));
}

bool ScreenWindow::settled() const {
    // With 7 frames handed over, this waits for the 8th to be swapped; the 7th may still be on its
    // way and lack the latest changes. update() makes an idle window draw again.
    const int ours = synced_ + 1;
    scene_.window()->update();
    return testsupport::runUntil([&] { return swapped_ >= ours; });
}

void ScreenWindow::keep(const QString& name) const {
    ASSERT_TRUE(settled());
    EXPECT_TRUE(
        desktop_.picture().copy(place_).save(testsupport::artefactPath(QStringLiteral("helvaneui-phone"), name)));
}
