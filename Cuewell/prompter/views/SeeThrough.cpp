#include "Cuewell/prompter/views/SeeThrough.h"

#include <QQuickWindow>

bool SeeThrough::drawnWith(QSGRendererInterface::GraphicsApi api) {
    return api != QSGRendererInterface::Software;
}

bool SeeThrough::drawnHere() {
    // Choosing the software renderer picks another scene graph backend;
    // the graphics interface Qt names for the program is still the one its
    // hardware renderer would use.
    if (QQuickWindow::sceneGraphBackend() == QStringLiteral("software")) {
        return false;
    }
    return drawnWith(QQuickWindow::graphicsApi());
}
