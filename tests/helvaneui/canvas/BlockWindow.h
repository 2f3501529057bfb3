#pragma once

#include "BlockScene.h"
#include "CanvasDesktop.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FrameCount.h"
#include "support/FrameStepTiming.h"
#include "support/QmlLoading.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <memory>

// A canvas block in a real window on the test's own X server under
// openbox, drawn by OpenGL on Qt's render thread, every animation moving
// on by one frame's step at each frame; pictures of the screen are kept as
// artefacts.
class BlockWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(qEnvironmentVariable("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        ASSERT_EQ(canvasdesktop::start(), QString());
        ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    }
    void TearDown() override {
        root.reset();
        window.close();
    }

    // Shows `items` (QML with what the test set on the engine) in a dark
    // window of `size` titled `title`, once the window manager has it.
    void show(const QString& title, QSize size, const QByteArray& items) {
        window.setTitle(title);
        window.resize(size);
        window.setColor(Qt::black);
        WindowEnvironment::of(&window)->setColorScheme(platform::DesktopAppearance::ColorScheme::dark);
        // The window is on screen and has drawn before the blocks are made,
        // so their entrances play in frames however long the window took
        // to come up on a busy machine.
        window.show();
        ASSERT_TRUE(
            testsupport::runUntil([&] { return !canvasdesktop::desktop().windowPlace(window.title()).isEmpty(); }));
        ASSERT_EQ(window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        ASSERT_TRUE(drawFrames(1));
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport HelvaneUI\nItem {\n anchors.fill: parent\n" + items + "\n}\n",
                          QUrl());
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    }
    QRect onScreen(QQuickItem* item) const {
        const QPointF origin = item->mapToScene(QPointF(0, 0));
        return QRect(window.mapToGlobal(origin.toPoint()), item->size().toSize());
    }
    QQuickItem* named(const QString& name) const {
        auto* item = root ? blockscene::itemUnder(qobject_cast<QQuickItem*>(root.get()), name) : nullptr;
        EXPECT_TRUE(item) << name.toStdString();
        return item;
    }
    void clickOn(QQuickItem* item) const { canvasdesktop::desktop().click(onScreen(item).center()); }
    // Asks the window for frames until `count` more were drawn.
    bool drawFrames(int count) { return testsupport::drawFrames(window, count); }
    // A picture of the screen after two more frames were drawn.
    QImage settledPicture(const QString& name) {
        EXPECT_TRUE(drawFrames(2));
        const QImage screen = canvasdesktop::desktop().picture();
        EXPECT_FALSE(screen.isNull());
        screen.save(testsupport::artefactPath(QStringLiteral("canvas-window"), name));
        return screen;
    }

    // Every animation moves on by one step a frame, so the frames that show
    // one on its way are its own count, not the machine's speed.
    testsupport::FrameStepTiming frameSteps;
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    QQuickWindow window;
    // The scene, gone before the window.
    std::unique_ptr<QObject> root;
};
