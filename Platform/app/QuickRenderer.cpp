#include "Platform/app/QuickRenderer.h"

#include "Platform/app/AppLogging.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

namespace platform {
namespace {

// GL_RENDERER of a throwaway context on the display; empty without OpenGL.
QString openGLDriver() {
    QOpenGLContext context;
    if (!context.create()) {
        return {};
    }
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) {
        return {};
    }
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QString driver = name ? QString::fromUtf8(name) : QString();
    context.doneCurrent();
    return driver;
}

void antialiasTextInGrey() {
    constexpr char antialiasing[] = "QSG_DISTANCEFIELD_ANTIALIASING";
    if (qEnvironmentVariableIsEmpty(antialiasing)) {
        qputenv(antialiasing, QByteArrayLiteral("gray"));
    }
}

}  // namespace

QuickRenderer::Choice QuickRenderer::forDriver(const QString& driver) {
    if (driver.isEmpty() || driver.contains(QStringLiteral("llvmpipe"), Qt::CaseInsensitive) ||
        driver.contains(QStringLiteral("softpipe"), Qt::CaseInsensitive)) {
        return Choice::software;
    }
    return Choice::openGL;
}

QString QuickRenderer::logLine(const Decision& decision) {
    switch (decision.choice) {
    case Choice::fromEnvironment:
        return QStringLiteral("renderer: as the environment names it");
    case Choice::software:
        return decision.driver.isEmpty()
                   ? QStringLiteral("renderer: Qt Quick's software renderer (no OpenGL driver)")
                   : QStringLiteral("renderer: Qt Quick's software renderer (OpenGL driver \"%1\" draws on the "
                                    "processor)")
                         .arg(decision.driver);
    case Choice::openGL:
        return QStringLiteral("renderer: OpenGL (\"%1\")").arg(decision.driver);
    }
    return {};
}

QuickRenderer::Decision QuickRenderer::choose() {
    antialiasTextInGrey();
    Decision decision;
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND")) {
        decision.choice = Choice::fromEnvironment;
    } else {
        decision.driver = openGLDriver();
        decision.choice = forDriver(decision.driver);
        QQuickWindow::setGraphicsApi(decision.choice == Choice::software ? QSGRendererInterface::Software
                                                                         : QSGRendererInterface::OpenGL);
    }
    qCInfo(lcApp).noquote() << logLine(decision);
    return decision;
}

}  // namespace platform
