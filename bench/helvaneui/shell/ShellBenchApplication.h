#pragma once

#include "Platform/app/FramePacing.h"
#include "Platform/app/QuickRenderer.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

// The one application object of the shell's benchmarks; its windows draw
// as the app's windows do: with Qt Quick's hardware renderer (OpenGL;
// Mesa's software rasteriser on a machine without a GPU), their text
// antialiased in grey (not per subpixel, Qt Quick's own choice on a desktop
// OpenGL driver and a dearer one to draw), and a change at the next turn of
// the event loop, not after Qt's 5 ms gathering wait.
inline QGuiApplication& shellBenchApplication() {
    static int argc = 1;
    static char name[] = "helvaneui_shell_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        platform::FramePacing::drawChangesPromptly();
        platform::QuickRenderer::antialiasTextInGrey();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}
