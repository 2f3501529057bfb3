#include "Platform/app/QuickRenderer.h"

#include "Platform/app/AppLogging.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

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

}  // namespace

void QuickRenderer::antialiasTextInGrey() {
    constexpr char antialiasing[] = "QSG_DISTANCEFIELD_ANTIALIASING";
    if (qEnvironmentVariableIsEmpty(antialiasing)) {
        qputenv(antialiasing, QByteArrayLiteral("gray"));
    }
}

QuickRenderer::Choice QuickRenderer::forDriver(const QString& driver) {
    if (driver.isEmpty() || driver.contains(QStringLiteral("llvmpipe"), Qt::CaseInsensitive) ||
        driver.contains(QStringLiteral("softpipe"), Qt::CaseInsensitive)) {
        return Choice::software;
    }
    return Choice::openGL;
}

bool QuickRenderer::namesSoftware(const QByteArray& backend) {
    return backend == "software" || backend == "softwarecontext";
}

QByteArray QuickRenderer::renderLoopFor(bool software, const QByteArray& asked) {
    return software && asked == "threaded" ? QByteArrayLiteral("basic") : asked;
}

bool QuickRenderer::applyRenderLoop(bool software) {
    constexpr char loopVariable[] = "QSG_RENDER_LOOP";
    const QByteArray asked = qgetenv(loopVariable);
    const QByteArray loop = renderLoopFor(software, asked);
    if (loop == asked) {
        return false;
    }
    qputenv(loopVariable, loop);
    return true;
}

QString QuickRenderer::logLine(const Decision& decision) {
    if (decision.threadedLoopRefused) {
        return logLine({decision.choice, decision.driver}) +
               QStringLiteral(", drawn on the GUI thread: Qt's threaded loop of the software renderer leaves a window "
                              "shown again black");
    }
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

std::optional<int> QuickRenderer::probeIfAsked(int argc, char** argv) {
    if (argc != 2 || std::strcmp(argv[1], probeArgument) != 0) {
        return std::nullopt;
    }
    std::fputs(openGLDriver().toUtf8().constData(), stdout);
    std::fflush(stdout);
    return 0;
}

QuickRenderer::Decision QuickRenderer::choose(bool openGLOnly) {
    antialiasTextInGrey();
    Decision decision;
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND")) {
        decision.choice = Choice::fromEnvironment;
    } else {
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(probeArgument)});
        child.setStandardInputFile(QProcess::nullDevice());
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start();
        if (child.waitForFinished(int(std::chrono::milliseconds(probeWait).count()))) {
            decision.driver = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        } else {
            child.kill();
            child.waitForFinished();
        }
        decision.choice = openGLOnly ? Choice::openGL : forDriver(decision.driver);
        QQuickWindow::setGraphicsApi(decision.choice == Choice::software ? QSGRendererInterface::Software
                                                                         : QSGRendererInterface::OpenGL);
    }
    decision.threadedLoopRefused =
        applyRenderLoop(decision.choice == Choice::software || namesSoftware(qgetenv("QT_QUICK_BACKEND")));
    qCInfo(lcApp).noquote() << logLine(decision);
    return decision;
}

}  // namespace platform
