#pragma once

#include "Platform/app/FramePacing.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

// The one application object of the shell's benchmarks; windows draw with
// Qt Quick's hardware renderer (OpenGL; Mesa's software rasteriser on a
// machine without a GPU), and draw a change at the next turn of the event
// loop, as the app's windows do, not after Qt's 5 ms gathering wait.
inline QGuiApplication& shellBenchApplication() {
    static int argc = 1;
    static char name[] = "helvaneui_shell_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        platform::FramePacing::drawChangesPromptly();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}
