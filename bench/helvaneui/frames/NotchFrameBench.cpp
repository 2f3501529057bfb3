// Frame times of the notch morphing between its compact and expanded sizes
// with a shadowed full-width button inside, under Qt Quick's hardware
// renderer (OpenGL; Mesa's software rasteriser on a machine without a GPU).
// Prints the median and 99th percentile of the time between two frames and
// of the render thread's work per frame. Run it on an X display:
//   scripts/test-session env QT_QPA_PLATFORM=xcb build/test/bench/helvaneui_frames_bench [seconds]

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/ThemeRoot.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(HelvaneUIPlugin)

namespace {

// The notch grows from its compact strip to an expanded panel and back with
// the shell's own springs; a primary button with its shadow fills the width.
constexpr const char* morphingNotch = R"(
import QtQuick
import HelvaneUI
Item {
    width: 720; height: 320
    property real open: 0
    SequentialAnimation on open {
        loops: Animation.Infinite
        NumberAnimation { to: 1; duration: ShellMotion.open.duration; easing: ShellMotion.open.easing }
        NumberAnimation { to: 0; duration: ShellMotion.close.duration; easing: ShellMotion.close.easing }
    }
    ShellShape {
        id: shell
        anchors.horizontalCenter: parent.horizontalCenter
        width: 190 + (640 - 190) * parent.open
        height: 32 + (260 - 32) * parent.open
        fillColor: "black"
        StyledButton {
            buttonStyle: ButtonKinds.Primary
            text: "Answer from the files"
            x: 20; y: Math.max(0, parent.height - 64)
            width: parent.width - 40; height: 44
            opacity: parent.parent.open
        }
    }
}
)";

struct Figures {
    double median;
    double p99;
};

Figures figuresOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto at = [&](double share) {
        return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
    };
    return {at(0.5), at(0.99)};
}

}  // namespace

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    if (!Fonts::loadBundledFamily().ok()) {
        std::fprintf(stderr, "the bundled font did not load\n");
        return 1;
    }

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(720, 320);
    window.setColor(Qt::white);
    helvaneTheme(&window);
    QQmlComponent component(&engine);
    component.setData(morphingNotch, QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    root->setParent(window.contentItem());
    root->setParentItem(window.contentItem());

    QMutex mutex;
    QElapsedTimer clock;
    clock.start();
    std::vector<double> intervals;
    std::vector<double> renderTimes;
    qint64 lastSwap = -1;
    qint64 renderStart = 0;
    bool measuring = false;
    // The render thread's signals, taken where they are sent.
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window, [&] { renderStart = clock.nsecsElapsed(); },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            const qint64 now = clock.nsecsElapsed();
            QMutexLocker lock(&mutex);
            if (measuring) {
                renderTimes.push_back(double(now - renderStart) / 1e6);
                if (lastSwap >= 0) {
                    intervals.push_back(double(now - lastSwap) / 1e6);
                }
            }
            lastSwap = now;
        },
        Qt::DirectConnection);

    window.show();
    // The first second warms up the caches (glyphs, the shadow's picture).
    QTimer::singleShot(1000, &app, [&] {
        QMutexLocker lock(&mutex);
        measuring = true;
        lastSwap = -1;
    });
    QTimer::singleShot(1000 + seconds * 1000, &app, &QGuiApplication::quit);
    app.exec();

    QMutexLocker lock(&mutex);
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL || intervals.empty()) {
        std::fprintf(stderr, "no frames drawn by the OpenGL renderer\n");
        return 1;
    }
    const Figures between = figuresOf(intervals);
    const Figures work = figuresOf(renderTimes);
    std::printf("renderer: OpenGL; %zu frames in %d s\n", intervals.size() + 1, seconds);
    std::printf("time between frames: median %.2f ms, p99 %.2f ms\n", between.median, between.p99);
    std::printf("render thread per frame: median %.2f ms, p99 %.2f ms\n", work.median, work.p99);
    delete root;
    return 0;
}
