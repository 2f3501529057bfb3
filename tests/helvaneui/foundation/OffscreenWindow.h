#pragma once

#include "HelvaneUI/foundation/WindowEnvironment.h"

#include <QImage>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <memory>

// A QML scene shown in a window of the offscreen platform and drawn by
// Qt Quick's software renderer, or its hardware renderer when the program
// runs with TAVRO_QUICK_RENDERER=opengl, so its pixels can be read back.
class OffscreenWindow {
public:
    struct Look {
        bool themed = true;
        platform::DesktopAppearance::ColorScheme scheme = platform::DesktopAppearance::ColorScheme::dark;
        bool isStatic = false;
        bool reduceMotion = false;
    };

    // `items` is QML placed inside the window's root item (it may use the
    // ids it declares); the window is `width` x `height`. `prepare` may give
    // the scene's context what a host would (context properties) before
    // loading; `imports` are import lines the items need beyond QtQuick and
    // HelvaneUI.
    // The scenes of a program load on one engine, so the types one scene
    // compiles stay for the next; each scene has a context of its own under
    // the engine's root context, and what its scripts made goes with it. A
    // test that changes the engine itself (its network access, say) hands
    // the scene an engine of its own.
    OffscreenWindow(const QByteArray& items, int width, int height, Look look,
                    const std::function<void(QQmlContext&)>& prepare = {}, const QByteArray& imports = {},
                    std::unique_ptr<QQmlEngine> ownEngine = {});
    ~OffscreenWindow();

    // Whether this run draws with the hardware (OpenGL) renderer.
    static bool drawsWithOpenGL();
    // "opengl" or "software": the renderer's word in a picture's name.
    static QString rendererName();

    QQuickWindow* window() const { return window_.get(); }
    QObject* find(const char* objectName) const;
    QImage grab();
    WindowEnvironment* environment() const { return WindowEnvironment::of(window_.get()); }

    // The engine the scene loaded on.
    QQmlEngine& engine() const { return *engine_; }

private:
    std::unique_ptr<QQmlEngine> ownEngine_;
    QQmlEngine* engine_;
    std::unique_ptr<QQmlContext> context_;
    std::unique_ptr<QQuickWindow> window_;
    QPointer<QQuickItem> root_;
};

// The items of that name drawn under an item, in drawing order. A
// repeater's items are only the visual children of its parent, so
// `findChildren` does not see them.
QList<QQuickItem*> drawnItemsNamed(QObject* under, const QString& name);

// Whether two colours agree within a few steps per channel.
bool nearColour(const QColor& actual, const QColor& expected, int tolerance = 3);
