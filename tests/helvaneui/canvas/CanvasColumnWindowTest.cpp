// The canvas column as a user meets it: a real window on the test's own X
// server under a window manager (openbox), drawn by Qt Quick's OpenGL
// renderer on its render thread with the animations on the real clock,
// the pointer played through XTest. The blocks come in one after another;
// the handle shows under the pointer; pressing on a block, holding and
// dragging moves it, and the others spring to their slots; a quick click
// on a button in a row presses the button and drags nothing. Pictures of
// the screen are kept as artefacts.

#include "CanvasDesktop.h"
#include "CanvasSceneItems.h"

#include "HelvaneUI/canvas/CanvasColumnModel.h"
#include "HelvaneUI/canvas/CanvasViewValue.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

using namespace canvasblocks;

CanvasView threeBlocks() {
    std::vector<CanvasBlock> blocks{
        Text{QStringLiteral("Alpha: the build passed after the cache was cleared.")},
        Metrics{{CanvasMetric{QStringLiteral("Runs"), QStringLiteral("128"), QStringLiteral("-4")},
                 CanvasMetric{QStringLiteral("Passed"), QStringLiteral("97%"), QStringLiteral("+2")}}},
        Checklist{{CanvasItem{QStringLiteral("Tests green"), true, std::nullopt},
                   CanvasItem{QStringLiteral("Review"), std::nullopt, std::nullopt}}},
    };
    return CanvasView(QStringLiteral("three"), QStringLiteral("Release"), blocks, {}, std::nullopt, {},
                      QStringLiteral("three"), 1);
}

class CanvasColumnWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(qEnvironmentVariable("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        ASSERT_EQ(canvasdesktop::start(), QString());
        ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    }

    // A button held by a test that stopped halfway is let go.
    void TearDown() override {
        if (held) {
            canvasdesktop::desktop().release();
        }
    }

    // Loads the scene into the window and shows it where the window
    // manager puts it.
    QQuickItem* show(const QByteArray& scene, const QString& title) {
        window.setTitle(title);
        window.resize(400, 420);
        WindowEnvironment::of(&window)->setColorScheme(platform::DesktopAppearance::ColorScheme::dark);
        QQmlComponent component(engine.get());
        component.setData(scene, QUrl());
        root.reset(component.create());
        EXPECT_TRUE(root) << component.errorString().toStdString();
        auto* item = qobject_cast<QQuickItem*>(root.get());
        if (!item) {
            return nullptr;
        }
        item->setParentItem(window.contentItem());
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] { ++frames; });
        window.show();
        EXPECT_TRUE(testsupport::runUntil(
            [&] { return !canvasdesktop::desktop().windowPlace(title).isEmpty() && frames > 0; }));
        EXPECT_EQ(window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        return item;
    }

    QPoint centreOnScreen(QQuickItem* item) const {
        return window.mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    QRect onScreen(QQuickItem* item) const {
        return QRect(window.mapToGlobal(item->mapToScene(QPointF()).toPoint()), item->size().toSize());
    }
    // A picture of the screen once two more frames have been shown.
    QImage settledPicture(const QString& name) {
        const int from = frames;
        EXPECT_TRUE(testsupport::runUntil([&] {
            window.update();
            return frames >= from + 2;
        }));
        const QImage picture = canvasdesktop::desktop().picture();
        picture.copy(window.geometry()).save(testsupport::artefactPath(QStringLiteral("canvas-column-window"), name));
        return picture;
    }

    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    QQuickWindow window;
    // The scene, gone before the window.
    std::unique_ptr<QObject> root;
    int frames = 0;
    bool held = false;
};

const QByteArray columnScene = R"(
import QtQuick
import HelvaneUI
Rectangle {
    anchors.fill: parent
    color: Environment.palette.background
    CanvasBlocksView { objectName: "column"; x: 20; y: 20; width: 360 }
}
)";

TEST_F(CanvasColumnWindow, PressHoldAndDragReordersTheBlocksAndTheOthersSpringToTheirSlots) {
    QQuickItem* scene = show(columnScene, QStringLiteral("Canvas column"));
    ASSERT_TRUE(scene);
    QQuickItem* column = canvasscene::find(scene, QStringLiteral("column"));
    auto* model = column->property("model").value<CanvasColumnModel*>();
    ASSERT_TRUE(model);
    column->setProperty("view", QVariant::fromValue(CanvasViewValue(threeBlocks())));
    // The reveal runs on the real clock to its end.
    ASSERT_TRUE(testsupport::runUntil([&] { return model->entered() && model->heights().size() == 3; }));
    const QList<QQuickItem*> rows = canvasscene::all(scene, QStringLiteral("columnRow"));
    ASSERT_EQ(rows.size(), 3);
    ASSERT_TRUE(testsupport::runUntil([&] {
        const QList<QQuickItem*> entering = canvasscene::all(scene, QStringLiteral("rowContent"));
        return std::all_of(entering.begin(), entering.end(), [](QQuickItem* item) { return item->opacity() == 1; });
    }));
    settledPicture(QStringLiteral("revealed"));

    // The handle shows while the pointer rests on a block.
    walk::Desktop& desktop = canvasdesktop::desktop();
    desktop.moveTo(centreOnScreen(rows[1]));
    QQuickItem* handle = canvasscene::find(rows[1], QStringLiteral("dragHandle"));
    ASSERT_TRUE(handle);
    ASSERT_TRUE(testsupport::runUntil([&] { return model->hovered() == 1 && handle->opacity() == 1; }));
    const QImage hovered = settledPicture(QStringLiteral("hover"));
    EXPECT_TRUE(walk::drawnIn(hovered, onScreen(handle))) << "the handle is drawn";
    EXPECT_FALSE(canvasscene::find(rows[0], QStringLiteral("dragHandle"))->isVisible());

    // Every row's place as the model last gave it, and whether a row was
    // still on its way to it when its slot moved (a spring, not a jump).
    const auto slotOf = [&](int block) { return model->rows()[block].toMap().value(QStringLiteral("y")).toDouble(); };
    bool sprang = false;
    QObject::connect(model, &CanvasColumnModel::layoutChanged, &window, [&] {
        if (model->dragging() == 1 && rows[2]->y() != slotOf(2)) {
            sprang = true;
        }
    });

    // Press on the tiles, hold them until the long press arms the drag,
    // then drag them below the checklist.
    const QPoint start = centreOnScreen(rows[1]);
    const double startTop = slotOf(1);
    desktop.press(start);
    held = true;
    ASSERT_TRUE(testsupport::runUntil([&] { return rows[1]->property("armed").toBool(); }))
        << "the long press arms the drag";
    const QPoint target = centreOnScreen(rows[2]) + QPoint(0, int(rows[2]->height() / 2) + 4);
    for (int step = 1; step <= 8; ++step) {
        const QPoint at = start + (target - start) * step / 8;
        desktop.moveTo(at);
        // The dragged block's top follows the pointer from where it began.
        ASSERT_TRUE(testsupport::runUntil([&] {
            return model->dragging() == 1 && std::abs(slotOf(1) - startTop - (at.y() - start.y())) < 1.5;
        })) << "step "
            << step;
    }
    EXPECT_EQ(model->displayed(), (QList<int>{0, 2, 1}));
    EXPECT_TRUE(sprang) << "the row passed over moves to its new slot on a spring";
    // The lifted block follows the pointer, over the others, scaled up.
    EXPECT_EQ(rows[1]->scale(), CanvasColumnModel::liftedScale);
    EXPECT_GT(rows[1]->z(), rows[2]->z());
    settledPicture(QStringLiteral("dragging"));

    desktop.release();
    held = false;
    ASSERT_TRUE(testsupport::runUntil([&] { return model->dragging() == -1; }));
    // Each row settles into its slot: the text, the checklist, then the
    // moved tiles.
    ASSERT_TRUE(testsupport::runUntil([&] {
        return rows[0]->y() == slotOf(0) && rows[1]->y() == slotOf(1) && rows[2]->y() == slotOf(2) &&
               rows[1]->scale() == 1;
    }));
    EXPECT_EQ(slotOf(0), 0);
    EXPECT_DOUBLE_EQ(slotOf(2), model->heights().value(0) + CanvasColumnModel::spacing);
    EXPECT_DOUBLE_EQ(slotOf(1), slotOf(2) + model->heights().value(2) + CanvasColumnModel::spacing);
    settledPicture(QStringLiteral("dropped"));
}

const QByteArray buttonScene = R"(
import QtQuick
import HelvaneUI
Rectangle {
    id: scene
    anchors.fill: parent
    color: Environment.palette.background
    property canvasview canvas
    property int presses: 0
    CanvasColumnModel { id: columnModel; objectName: "columnModel"; canvas: scene.canvas }
    Item {
        x: 20; y: 20; width: 360
        CanvasColumnRow {
            objectName: "columnRow"; width: parent.width; position: 0; column: columnModel
            block: scene.canvas.block(0)
            StyledButton {
                objectName: "blockButton"
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                width: 90; height: 28; text: "Open"; buttonStyle: ButtonKinds.Secondary
                onClicked: scene.presses += 1
            }
        }
        CanvasColumnRow {
            objectName: "columnRow"; width: parent.width; position: 1; column: columnModel
            block: scene.canvas.block(1)
        }
    }
}
)";

TEST_F(CanvasColumnWindow, AQuickClickOnAButtonInABlockPressesItAndDragsNothing) {
    QQuickItem* scene = show(buttonScene, QStringLiteral("Canvas button"));
    ASSERT_TRUE(scene);
    scene->setProperty("canvas", QVariant::fromValue(CanvasViewValue(threeBlocks())));
    auto* model = scene->findChild<CanvasColumnModel*>(QStringLiteral("columnModel"));
    ASSERT_TRUE(model);
    model->start();
    ASSERT_TRUE(testsupport::runUntil([&] { return model->entered() && model->heights().size() >= 2; }));
    int drags = 0;
    QObject::connect(model, &CanvasColumnModel::draggingChanged, &window, [&] { ++drags; });
    QQuickItem* button = canvasscene::find(scene, QStringLiteral("blockButton"));
    ASSERT_TRUE(button);
    canvasdesktop::desktop().click(centreOnScreen(button));
    ASSERT_TRUE(testsupport::runUntil([&] { return scene->property("presses").toInt() == 1; }));
    EXPECT_EQ(drags, 0);
    EXPECT_FALSE(canvasscene::all(scene, QStringLiteral("columnRow"))[0]->property("armed").toBool());
    settledPicture(QStringLiteral("button"));
}

}  // namespace
