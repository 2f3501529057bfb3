// Frame times of the notch morphing between its compact and expanded sizes
// with a shadowed full-width button inside, under Qt Quick's hardware
// renderer (OpenGL; Mesa's software rasteriser on a machine without a GPU).
// Prints the median and 99th percentile of the time between two frames and
// of the render thread's work per frame. Run it on an X display:
//   scripts/test-session env QT_QPA_PLATFORM=xcb build/test/bench/helvaneui_frames_bench [seconds]

#include "HelvaneUI/foundation/Fonts.h"
#include "bench/helvaneui/FrameTimes.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <algorithm>
#include <cstdio>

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
    QQuickWindow window;
    window.resize(720, 320);
    window.setColor(Qt::white);
    QQuickItem* root = frametimes::showScene(engine, window, morphingNotch);
    if (!root) {
        return 1;
    }

    frametimes::Phase morphing;
    frametimes::Recorder frames(window);

    window.show();
    // The first second warms up the caches (glyphs, the shadow's picture).
    QTimer::singleShot(1000, &app, [&] { frames.measure(&morphing); });
    QTimer::singleShot(1000 + seconds * 1000, &app, &QGuiApplication::quit);
    app.exec();

    frames.measure(nullptr);
    const std::vector<double>& intervals = morphing.intervals;
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL || intervals.empty()) {
        std::fprintf(stderr, "no frames drawn by the OpenGL renderer\n");
        return 1;
    }
    const frametimes::Figures between = frametimes::figuresOf(intervals);
    const frametimes::Figures work = frametimes::figuresOf(morphing.renderTimes);
    std::printf("renderer: OpenGL; %zu frames in %d s\n", intervals.size() + 1, seconds);
    std::printf("time between frames: median %.2f ms, p99 %.2f ms\n", between.median, between.p99);
    std::printf("render thread per frame: median %.2f ms, p99 %.2f ms\n", work.median, work.p99);
    delete root;
    return 0;
}
