// Frame times of a canvas column of 40 blocks under Qt Quick's hardware
// renderer (OpenGL; Mesa's software rasteriser on a machine without a GPU):
// the reveal of a new canvas, then a block pressed, held until the long
// press arms its drag and dragged up and down over its neighbours without
// a pause, the pointer played through the X server's test extension.
// Prints, for each phase, the median and 99th percentile of the time
// between two frames and of the render thread's work per frame. Run it on
// an X display:
//   scripts/test-session env QT_QPA_PLATFORM=xcb build/bench/bench/helvaneui_canvas_bench [seconds]

#include "HelvaneUI/canvas/CanvasColumnModel.h"
#include "HelvaneUI/canvas/CanvasViewValue.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "bench/helvaneui/FrameTimes.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(HelvaneUIPlugin)

namespace {

using namespace canvasblocks;

constexpr int blockCount = 40;

constexpr const char* columnScene = R"(
import QtQuick
import HelvaneUI
Rectangle {
    width: 420; height: 900
    color: Environment.palette.background
    CanvasBlocksView { objectName: "column"; x: 20; y: 20; width: 380 }
}
)";

// Forty blocks of the kinds a canvas mostly carries, in turn: more than
// the twelve a canvas the AI sends keeps, built directly.
CanvasView fortyBlocks() {
    std::vector<CanvasBlock> blocks;
    for (int at = 0; blocks.size() < blockCount; ++at) {
        const QString n = QString::number(at);
        switch (at % 5) {
        case 0:
            blocks.emplace_back(Text{QStringLiteral("Step %1: the build passed after the cache was cleared, "
                                                    "and the release notes are drafted.")
                                         .arg(n)});
            break;
        case 1:
            blocks.emplace_back(
                Metrics{{CanvasMetric{QStringLiteral("Runs"), n, QStringLiteral("-4")},
                         CanvasMetric{QStringLiteral("Passed"), QStringLiteral("97%"), QStringLiteral("+2")}}});
            break;
        case 2:
            blocks.emplace_back(Checklist{{CanvasItem{QStringLiteral("Tests green"), true, std::nullopt},
                                           CanvasItem{QStringLiteral("Review ") + n, std::nullopt, std::nullopt}}});
            break;
        case 3:
            blocks.emplace_back(
                Cards{{CanvasCard{QStringLiteral("Deploy ") + n, QStringLiteral("eu-west"), QStringLiteral("v2.4"),
                                  QStringLiteral("ok")},
                       CanvasCard{QStringLiteral("Rollback"), std::nullopt, std::nullopt, QStringLiteral("working")}}});
            break;
        default:
            blocks.emplace_back(Steps{{CanvasItem{QStringLiteral("Fetched"), true, std::nullopt},
                                       CanvasItem{QStringLiteral("Building"), std::nullopt, QStringLiteral("working")},
                                       CanvasItem{QStringLiteral("Ship"), std::nullopt, std::nullopt}}});
            break;
        }
    }
    return CanvasView(QStringLiteral("forty"), QStringLiteral("Forty blocks"), blocks, {}, std::nullopt, {},
                      QStringLiteral("forty"), 1);
}

// The row of the column that draws the block at `position`; the rows are
// made by a repeater, so they are found in the item tree.
QQuickItem* rowAt(QQuickItem* item, int position) {
    if (item->objectName() == QStringLiteral("columnRow") && item->property("position").toInt() == position) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* row = rowAt(child, position)) {
            return row;
        }
    }
    return nullptr;
}

// The pointer as a hand moves it, through XTest.
class Pointer {
public:
    Pointer() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) == 0) {
            root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        }
    }
    ~Pointer() { xcb_disconnect(connection_); }
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    bool ok() const { return root_ != 0; }
    void moveTo(QPoint at) { send(XCB_MOTION_NOTIFY, 0, at); }
    void press(QPoint at) {
        moveTo(at);
        send(XCB_BUTTON_PRESS, 1, at);
    }
    void release(QPoint at) { send(XCB_BUTTON_RELEASE, 1, at); }

private:
    void send(uint8_t type, uint8_t detail, QPoint at) {
        xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_, int16_t(at.x()), int16_t(at.y()), 0);
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    if (!Fonts::loadBundledFamily().ok()) {
        std::fprintf(stderr, "the bundled font did not load\n");
        return 1;
    }
    Pointer pointer;
    if (!pointer.ok()) {
        std::fprintf(stderr, "no X display to play the pointer on\n");
        return 1;
    }

    QQmlEngine engine;
    QQuickWindow window;
    window.resize(420, 900);
    QQuickItem* root = frametimes::showScene(engine, window, columnScene);
    if (!root) {
        return 1;
    }
    auto* column = root->findChild<QQuickItem*>(QStringLiteral("column"));
    auto* model = column->property("model").value<CanvasColumnModel*>();

    frametimes::Phase reveal;
    frametimes::Phase drag;
    frametimes::Recorder frames(window);

    window.show();
    // The first second warms up the caches (glyphs, the shadows' pictures)
    // on a canvas of the same blocks under another key.
    CanvasView warm = fortyBlocks();
    column->setProperty(
        "view", QVariant::fromValue(CanvasViewValue(CanvasView(QStringLiteral("warm"), warm.title(), warm.blocks(), {},
                                                               std::nullopt, {}, QStringLiteral("warm"), 1))));
    QPoint grip;
    // How often the dragged block changed its slot during the drag.
    int reorders = 0;
    QList<int> lastOrder;
    QObject::connect(model, &CanvasColumnModel::layoutChanged, &app, [&] {
        if (frames.measuring(&drag) && model->displayed() != lastOrder) {
            ++reorders;
        }
        lastOrder = model->displayed();
    });
    QTimer mover;
    QElapsedTimer dragClock;
    QTimer::singleShot(1000, &app, [&] {
        frames.measure(&reveal);
        column->setProperty("view", QVariant::fromValue(CanvasViewValue(fortyBlocks())));
    });
    QObject::connect(model, &CanvasColumnModel::enteredChanged, &app, [&] {
        if (!model->entered() || !frames.measuring(&reveal)) {
            return;
        }
        frames.measure(nullptr);
        // The fourth block, pressed at its middle and held past the long
        // press.
        QQuickItem* row = rowAt(column, 3);
        if (!row) {
            std::fprintf(stderr, "the column has no fourth row\n");
            QGuiApplication::exit(1);
            return;
        }
        grip = window.mapToGlobal(row->mapToScene(QPointF(120, row->height() / 2)).toPoint());
        pointer.press(grip);
        QTimer::singleShot(450, &app, [&] {
            frames.measure(&drag);
            dragClock.start();
            mover.start(8);
        });
    });
    // Down over the next blocks and back up, a sweep of 300 points every
    // 1.2 s, until the time is up.
    QObject::connect(&mover, &QTimer::timeout, &app, [&] {
        const double t = double(dragClock.elapsed()) / 1000;
        if (t >= seconds) {
            mover.stop();
            pointer.release(grip);
            frames.measure(nullptr);
            QTimer::singleShot(300, &app, &QGuiApplication::quit);
            return;
        }
        pointer.moveTo(grip + QPoint(0, int(std::lround(150 * (1 - std::cos(2 * M_PI * t / 1.2))))));
    });
    QTimer::singleShot(1000 + 10000 + seconds * 1000, &app, &QGuiApplication::quit);
    app.exec();

    frames.measure(nullptr);
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL || reveal.intervals.empty() ||
        drag.intervals.empty()) {
        std::fprintf(stderr, "no frames drawn by the OpenGL renderer (reveal %zu, drag %zu)\n", reveal.intervals.size(),
                     drag.intervals.size());
        return 1;
    }
    std::printf("renderer: OpenGL; %d blocks\n", blockCount);
    frametimes::Recorder::print("reveal", reveal);
    frametimes::Recorder::print("drag", drag);
    std::printf("drag: sweeps of 300 points every 1.2 s; the dragged block changed its slot %d times\n", reorders);
    delete root;
    return 0;
}
