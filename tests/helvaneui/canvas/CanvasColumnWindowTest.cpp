// The canvas column as a user meets it: a real window on the test's own X
// server under a window manager (openbox), drawn by Qt Quick's OpenGL
// renderer on its render thread, every animation moving on by one frame's
// step at each frame, the pointer played through XTest. The blocks come in
// one after another; the handle shows under the pointer; pressing on a
// block, holding and dragging moves it, and the others spring to their
// slots; a quick click on a button in a row presses the button and drags
// nothing. Pictures of the screen are kept as artefacts.

#include "CanvasDesktop.h"
#include "CanvasProjects.h"
#include "CanvasSceneItems.h"
#include "CornerPixels.h"

#include "HelvaneUI/canvas/CanvasColumnModel.h"
#include "HelvaneUI/canvas/CanvasViewValue.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FrameStepTiming.h"
#include "support/QmlLoading.h"

#include <QPointer>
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
    QQuickItem* show(const QByteArray& scene, const QString& title, QSize size = QSize(400, 420)) {
        window.setTitle(title);
        window.resize(size);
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

    // The canvas shown in the scene's column, revealed frame by frame to
    // its end, every row come fully in; null when it did not.
    CanvasColumnModel* reveal(QQuickItem* scene, const CanvasView& canvas) {
        QQuickItem* column = canvasscene::find(scene, QStringLiteral("column"));
        auto* model = column ? column->property("model").value<CanvasColumnModel*>() : nullptr;
        if (!model) {
            ADD_FAILURE() << "no column";
            return nullptr;
        }
        const auto count = qsizetype(canvas.blocks().size());
        column->setProperty("view", QVariant::fromValue(CanvasViewValue(canvas)));
        const bool revealed = testsupport::runUntil(
            [&] {
                const QList<QQuickItem*> entering = canvasscene::all(scene, QStringLiteral("rowContent"));
                return model->entered() && model->heights().size() == count && entering.size() == count &&
                       std::all_of(entering.begin(), entering.end(),
                                   [](QQuickItem* item) { return item->isVisible() && item->opacity() == 1; });
            },
            testsupport::realWork);
        EXPECT_TRUE(revealed) << "the reveal ends (" << frames << " frames)";
        return revealed ? model : nullptr;
    }
    CanvasColumnModel* revealThree(QQuickItem* scene) { return reveal(scene, threeBlocks()); }

    static double slotOf(const CanvasColumnModel* model, int block) {
        return model->rows()[block].toMap().value(QStringLiteral("y")).toDouble();
    }

    // Presses at `start`, holds until the long press arms the row's drag,
    // then drags to `target` in eight steps: the block's top follows the
    // pointer from where it began at each.
    void holdAndDrag(CanvasColumnModel* model, QQuickItem* row, int block, QPoint start, QPoint target) {
        const double startTop = slotOf(model, block);
        canvasdesktop::desktop().press(start);
        held = true;
        ASSERT_TRUE(testsupport::runUntil([&] { return row->property("armed").toBool(); }))
            << "the long press arms the drag";
        for (int step = 1; step <= 8; ++step) {
            const QPoint at = start + (target - start) * step / 8;
            canvasdesktop::desktop().moveTo(at);
            ASSERT_TRUE(testsupport::runUntil([&] {
                return model->dragging() == block &&
                       std::abs(slotOf(model, block) - startTop - (at.y() - start.y())) < 1.5;
            })) << "step "
                << step;
        }
    }

    // Every animation moves on by one step a frame, so the frames that show
    // one on its way are its own count, not the machine's speed.
    testsupport::FrameStepTiming frameSteps;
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
    CanvasColumnModel* model = revealThree(scene);
    ASSERT_TRUE(model);
    const QList<QQuickItem*> rows = canvasscene::all(scene, QStringLiteral("columnRow"));
    ASSERT_EQ(rows.size(), 3);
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

    // Whether a row was still on its way to its place when its slot moved
    // (a spring, not a jump).
    const auto slotOf = [&](int block) { return CanvasColumnWindow::slotOf(model, block); };
    bool sprang = false;
    QObject::connect(model, &CanvasColumnModel::layoutChanged, &window, [&] {
        if (model->dragging() == 1 && rows[2]->y() != slotOf(2)) {
            sprang = true;
        }
    });

    // Press on the tiles, hold them until the long press arms the drag,
    // then drag them below the checklist.
    holdAndDrag(model, rows[1], 1, centreOnScreen(rows[1]),
                centreOnScreen(rows[2]) + QPoint(0, int(rows[2]->height() / 2) + 4));
    ASSERT_FALSE(HasFatalFailure());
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

// The text block first: pressed and held, then dragged below the
// checklist, it moves; pressed and dragged at once, it selects its text
// and moves nothing.
TEST_F(CanvasColumnWindow, AHeldTextBlockMovesAndAQuickDragOverItSelectsItsText) {
    QQuickItem* scene = show(columnScene, QStringLiteral("Canvas text"));
    ASSERT_TRUE(scene);
    CanvasColumnModel* model = revealThree(scene);
    ASSERT_TRUE(model);
    const QList<QQuickItem*> rows = canvasscene::all(scene, QStringLiteral("columnRow"));
    ASSERT_EQ(rows.size(), 3);
    QQuickItem* text = canvasscene::find(rows[0], QStringLiteral("textBlock"));
    ASSERT_TRUE(text);
    int drags = 0;
    QObject::connect(model, &CanvasColumnModel::draggingChanged, &window, [&] { ++drags; });

    // A quick drag across the first words selects them.
    walk::Desktop& desktop = canvasdesktop::desktop();
    const QPoint wordsStart = window.mapToGlobal(text->mapToScene(QPointF(2, 8)).toPoint());
    desktop.press(wordsStart);
    held = true;
    for (int step = 1; step <= 6; ++step) {
        desktop.moveTo(wordsStart + QPoint(step * 15, 0));
    }
    ASSERT_TRUE(testsupport::runUntil([&] { return !text->property("selectedText").toString().isEmpty(); }))
        << "the drag selects text";
    desktop.release();
    held = false;
    EXPECT_TRUE(QStringLiteral("Alpha: the build passed after the cache was cleared.")
                    .startsWith(text->property("selectedText").toString()))
        << "the first words";
    EXPECT_EQ(drags, 0) << "a quick drag moves no block";
    EXPECT_FALSE(rows[0]->property("armed").toBool());
    settledPicture(QStringLiteral("text-selected"));

    // Held still, the press arms the drag, and the text block follows the
    // pointer below the checklist.
    holdAndDrag(model, rows[0], 0, centreOnScreen(text),
                centreOnScreen(rows[2]) + QPoint(0, int(rows[2]->height() / 2) + 4));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(model->displayed(), (QList<int>{1, 2, 0}));
    desktop.release();
    held = false;
    ASSERT_TRUE(testsupport::runUntil([&] { return model->dragging() == -1; }));
    EXPECT_EQ(model->displayed(), (QList<int>{1, 2, 0}));
    settledPicture(QStringLiteral("text-moved"));
}

// Metric tiles, a card group of two cards in a row, a glass group with
// a text and a checklist, and the agents flow of two projects; the tiles'
// first value is `runs`.
CanvasView everyView(qint64 rev, const QString& runs) {
    CanvasGroup deploys;
    deploys.direction = QStringLiteral("row");
    deploys.style = QStringLiteral("card");
    deploys.title = QStringLiteral("Deploys");
    deploys.accent = QStringLiteral("blue");
    deploys.blocks.emplace_back(
        Cards{{CanvasCard{QStringLiteral("Production"), QStringLiteral("eu-west"), QStringLiteral("v2.4"),
                          QStringLiteral("ok")},
               CanvasCard{QStringLiteral("Staging"), std::nullopt, std::nullopt, QStringLiteral("working")}}});
    CanvasGroup checks;
    checks.style = QStringLiteral("glass");
    checks.title = QStringLiteral("Checks");
    checks.accent = QStringLiteral("green");
    checks.blocks.emplace_back(Text{QStringLiteral("Two of three checks ran.")});
    checks.blocks.emplace_back(Checklist{{CanvasItem{QStringLiteral("Lint"), true, std::nullopt},
                                          CanvasItem{QStringLiteral("Integration"), std::nullopt, std::nullopt}}});
    std::vector<CanvasBlock> blocks{
        Metrics{{CanvasMetric{QStringLiteral("Runs"), runs, QStringLiteral("-4")},
                 CanvasMetric{QStringLiteral("Passed"), QStringLiteral("97%"), QStringLiteral("+2")}}},
        CanvasBlock::group(deploys),
        CanvasBlock::group(checks),
        Agents{std::nullopt},
    };
    return CanvasView(QStringLiteral("every"), std::nullopt, blocks, {}, std::nullopt, {}, QStringLiteral("every"),
                      rev);
}

const QByteArray everyScene = R"(
import QtQuick
import HelvaneUI
Rectangle {
    anchors.fill: parent
    color: Environment.palette.background
    CanvasBlocksView { objectName: "column"; x: 20; y: 20; width: 420; showTitle: false }
    FlowLayoutChips { objectName: "chips"; x: 200; y: 620; items: ["Lint", "Unit tests", "Integration"] }
    // A corner drawn without smoothing, to tell the measure from chance.
    Rectangle {
        objectName: "aliased"; x: 20; y: 620; width: 140; height: 60; radius: 16; antialiasing: false
        color: CanvasInlineLooks.tileFill
    }
}
)";

// The blocks of the column in the app's real window: the reveal, the
// agents flow's dots travelling, a new value rolling into its tile, and
// the corners of the tiles, the cards and the group surfaces (the glass
// border with them) smooth, as are the capsules of a chip flow beside.
TEST_F(CanvasColumnWindow, EveryViewPlaysInTheColumnAndItsCornersAreSmooth) {
    QQuickItem* scene = show(everyScene, QStringLiteral("Canvas views"), QSize(460, 720));
    ASSERT_TRUE(scene);
    canvasscene::find(scene, QStringLiteral("column"))
        ->setProperty("shellData", QVariant::fromValue(canvasprojects::twoProjects()));
    CanvasColumnModel* model = reveal(scene, everyView(1, QStringLiteral("128")));
    ASSERT_TRUE(model);

    // The active worker's dot goes down its line and comes back to the
    // top, frame after frame.
    QList<QQuickItem*> dots;
    for (QQuickItem* dot : canvasscene::all(scene, QStringLiteral("flowDot"))) {
        if (dot->isVisible()) {
            dots << dot;
        }
    }
    ASSERT_EQ(dots.size(), 1) << "one active worker";
    QList<double> dotPlaces;
    QPointer<QQuickItem> roll = canvasscene::find(scene, QStringLiteral("metricRoll"));
    ASSERT_TRUE(roll);
    QList<double> rolled;
    QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [&] {
        dotPlaces << dots[0]->y();
        if (roll) {
            rolled << roll->property("progress").toDouble();
        }
    });
    ASSERT_TRUE(testsupport::runUntil([&] { return dots[0]->y() > 5; }, testsupport::realWork));
    ASSERT_TRUE(testsupport::runUntil([&] { return dots[0]->y() < 2; }, testsupport::realWork));
    EXPECT_GT(std::count_if(dotPlaces.begin(), dotPlaces.end(), [](double y) { return y > 0.5 && y < 9.5; }), 2)
        << "the dot travels through frames between";

    // A new revision with another value: the tile keeps its place and
    // rolls the changed digits in.
    rolled.clear();
    canvasscene::find(scene, QStringLiteral("column"))
        ->setProperty("view", QVariant::fromValue(CanvasViewValue(everyView(2, QStringLiteral("131")))));
    ASSERT_TRUE(roll) << "the same tile shows the new value";
    ASSERT_TRUE(testsupport::runUntil([&] { return !rolled.isEmpty() && rolled.last() == 1; }, testsupport::realWork));
    EXPECT_TRUE(std::any_of(rolled.begin(), rolled.end(), [](double progress) { return progress > 0 && progress < 1; }))
        << "frames came while the digits rolled";
    EXPECT_EQ(roll->property("value").toString(), QStringLiteral("131"));

    const QImage picture = settledPicture(QStringLiteral("every-view"));
    const auto cornerOf = [&](QQuickItem* item) {
        return QPointF(window.mapToGlobal(QPoint(0, 0))) + item->mapToScene(QPointF(0, 0));
    };
    const QList<QQuickItem*> tiles = canvasscene::all(scene, QStringLiteral("metricTile"));
    const QList<QQuickItem*> cards = canvasscene::all(scene, QStringLiteral("canvasCard"));
    const QList<QQuickItem*> surfaces = canvasscene::all(scene, QStringLiteral("groupSurface"));
    ASSERT_EQ(tiles.size(), 2);
    ASSERT_EQ(cards.size(), 2);
    ASSERT_EQ(surfaces.size(), 2);
    const struct {
        const char* name;
        QQuickItem* item;
        double radius;
    } corners[] = {{"tile", tiles[0], 11},
                   {"card", cards[0], 11},
                   {"card group", surfaces[0], 16},
                   {"glass group", surfaces[1], 16}};
    EXPECT_LE(cornerpixels::partlyCovered(picture, cornerOf(canvasscene::find(scene, QStringLiteral("aliased"))), 16),
              1)
        << "a corner drawn without smoothing has no partly covered pixels";
    const QList<QQuickItem*> capsules = canvasscene::all(scene, QStringLiteral("chipCapsule"));
    ASSERT_EQ(capsules.size(), 3);
    EXPECT_GE(cornerpixels::partlyCovered(picture, cornerOf(capsules[0]), capsules[0]->height() / 2),
              int(capsules[0]->height() / 4))
        << "the chip's capsule is smooth";
    for (const auto& corner : corners) {
        EXPECT_GE(cornerpixels::partlyCovered(picture, cornerOf(corner.item), corner.radius), int(corner.radius / 2))
            << "the " << corner.name << "'s corner is smooth";
    }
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
