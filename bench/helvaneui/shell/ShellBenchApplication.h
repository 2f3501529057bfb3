#pragma once

#include "Platform/app/FramePacing.h"
#include "Platform/app/QuickRenderer.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <string>

// The one application object of the shell's benchmarks; its windows draw
// as the app's windows do: with Qt Quick's hardware renderer (OpenGL;
// Mesa's software rasteriser on a machine without a GPU), their text
// antialiased in grey (not per subpixel, Qt Quick's own choice on a desktop
// OpenGL driver and a dearer one to draw), and a change at the next turn of
// the event loop, not after Qt's 5 ms gathering wait. A renderer the
// environment names is kept, as the app keeps it: QT_QUICK_BACKEND=software
// is the one the app draws with where the only OpenGL driver is Mesa's
// software rasteriser, on the GUI thread.
inline QGuiApplication& shellBenchApplication() {
    static int argc = 1;
    static char name[] = "helvaneui_shell_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        platform::FramePacing::drawChangesPromptly();
        platform::QuickRenderer::antialiasTextInGrey();
        const QByteArray backend = qgetenv("QT_QUICK_BACKEND");
        if (backend.isEmpty()) {
            QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        }
        platform::QuickRenderer::applyRenderLoop(platform::QuickRenderer::namesSoftware(backend));
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

// The name of the renderer a window draws with, for a benchmark's label;
// empty for one the shell's benchmarks do not time.
inline std::string timedRendererOf(QQuickWindow& window) {
    switch (window.rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::OpenGL:
        return "OpenGL";
    case QSGRendererInterface::Software:
        return "software";
    default:
        return "";
    }
}
