#include "BenchApplication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

int argc = 1;
char name[] = "cuewell_prompter_bench";
char* argv[] = {name, nullptr};

}  // namespace

void coreApplication() {
    if (!QCoreApplication::instance()) {
        new QCoreApplication(argc, argv);
    }
}

bool guiApplication() {
    if (!QCoreApplication::instance()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}
