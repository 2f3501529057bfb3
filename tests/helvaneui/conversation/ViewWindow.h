#pragma once

#include "ConversationDesktop.h"

#include "HelvaneUI/conversation/ConversationHooks.h"
#include "support/FrameTimes.h"

#include <QByteArray>
#include <QList>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRect>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <initializer_list>
#include <memory>
#include <utility>

// A view (a page or a card) as the app shows it: a real window on the test's own X server
// under openbox, drawn by OpenGL (Mesa) in the threaded render loop with the
// animations on the real clock, and clicked through XTest. The window counts
// the frames it draws, so a test can tell when a change has settled.
class ViewWindow : public ::testing::Test {
protected:
    // Shows `items` (QML inside an Item that fills the window, which reads
    // each model by its name) in a window of that title and size.
    void open(const QString& title, QSize size, const QByteArray& items,
              const QList<std::pair<QString, QObject*>>& models);
    void TearDown() override {
        view.reset();
        engine.reset();
    }

    // The visible item of that name, or none.
    QQuickItem* one(const char* name) const;
    // The text input inside the visible field of that name, or none.
    QQuickItem* inputOf(const char* field) const;
    // Gives the view's hooks scope (the item named "scope") the host's hooks.
    void giveHooks(const ConversationHooks& hooks) const;
    // Every visible item of that name, in drawing order.
    QList<QQuickItem*> every(const QString& name) const;
    QRect onScreen(QQuickItem* item) const;
    QRect windowRect() const;
    // Clicks the middle of the visible item of that name, once it has
    // stopped moving.
    void click(const char* name) const;
    static void runFor(std::chrono::milliseconds span);
    // Runs the event loop for a span of real time and gives the number of
    // frames swapped within it, by the times the render thread stamped them.
    int framesDuring(std::chrono::milliseconds span) const { return int(frameTimes->during(span).size()); }
    // Waits for `count` more frames drawn of the window's own accord.
    bool keepsDrawing(int count) const { return frameTimes->keepsDrawing(count); }
    // The view has settled: at rest, and drawn since it came to rest.
    void settled();
    // Once settled (unless the view breathes), each named item lies inside
    // the window with some size; the window's picture is kept under `folder`
    // as `picture`.
    void expectShown(std::initializer_list<const char*> names, const QString& folder, const QString& picture);

    // A view that never stops drawing (a pulsing halo) is not waited on.
    bool breathes = false;
    std::unique_ptr<QQmlEngine> engine;
    std::atomic<int> frames = 0;
    // Goes first: its render thread counts into `frames`.
    std::unique_ptr<QQuickView> view;
    std::unique_ptr<testsupport::FrameTimes> frameTimes;
};
