/*
 * Sets Qt Quick's process-wide renderer, OpenGL or software, from an environment variable or by
 * direct call.
 */
#include "support/QuickRendererChoice.h"

#include "Platform/app/QuickRenderer.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

#include <dlfcn.h>

namespace testsupport {

bool drawsWithOpenGL() {
    return qgetenv("TAVRO_QUICK_RENDERER") == "opengl";
}

void drawWithOpenGL(const char* mesaDriver) {
    // As the app draws its text: in grey, never per subpixel.
    platform::QuickRenderer::antialiasTextInGrey();
    // RTLD_NODELETE keeps the library mapped whoever closes it later, so the handle is not kept.
    dlopen(mesaDriver, RTLD_NOW | RTLD_NODELETE);
    QQuickWindow::setSceneGraphBackend(QStringLiteral("rhi"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

void chooseQuickRenderer(const char* mesaDriver) {
    if (drawsWithOpenGL()) {
        drawWithOpenGL(mesaDriver);
    } else {
        platform::QuickRenderer::antialiasTextInGrey();
        // Software is a scene graph backend of its own, so "rhi" is not chosen here.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

}  // namespace testsupport
