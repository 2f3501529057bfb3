/*
 * Creates the process's one Qt application object on first need, plain or GUI, and never deletes
 * it.
 */
#include "BenchApplication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

// Qt keeps references to these for the application's whole life, so they cannot be locals.
int argc = 1;
char name[] = "cuewell_prompter_bench";
char* argv[] = {name, nullptr};

}  // namespace

void coreApplication() {
    if (!QCoreApplication::instance()) {
        new QCoreApplication(argc, argv);
    }
}

QSGRendererInterface::GraphicsApi quickRenderer() {
    return qEnvironmentVariable("TAVRO_BENCH_RENDERER") == QLatin1String("software") ? QSGRendererInterface::Software
                                                                                     : QSGRendererInterface::OpenGL;
}

bool guiApplication() {
    if (!QCoreApplication::instance()) {
        // The graphics API has to be chosen before the first Quick window is made.
        QQuickWindow::setGraphicsApi(quickRenderer());
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}
