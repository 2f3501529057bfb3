#include "support/QuickRendererChoice.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

#include <dlfcn.h>

namespace testsupport {

bool drawsWithOpenGL() {
    return qgetenv("TAVRO_QUICK_RENDERER") == "opengl";
}

void chooseQuickRenderer(const char* mesaDriver) {
    if (drawsWithOpenGL()) {
        dlopen(mesaDriver, RTLD_NOW | RTLD_NODELETE);
        QQuickWindow::setSceneGraphBackend(QStringLiteral("rhi"));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    } else {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

}  // namespace testsupport
