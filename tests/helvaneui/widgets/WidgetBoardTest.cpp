// The widget board drawn: its tiles at their widths in flowing rows, Arrange
// mode's size controls, scale and the Show-hidden menu, dark and light; and
// in a real window a tile dragged onto another through XTest moves in front
// of it.

#include "OffscreenWindow.h"
#include "RealWindow.h"

#include "HelvaneUI/widgets/WidgetBoardLooks.h"
#include "HelvaneUI/widgets/WidgetBoardModel.h"
#include "Platform/defaults/Defaults.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QProcess>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

struct BoardLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryBoard : public ::testing::TestWithParam<BoardLook> {};

// A repeater's tiles are only the flow's visual children.
QQuickItem* tileOf(QObject* board, const QString& id) {
    return drawnItemsNamed(board, u"boardTile:"_s + id).value(0);
}

}  // namespace

TEST_P(EveryBoard, DrawsItsTilesInAndOutOfArrangeMode) {
    testsupport::FakeClock clock;
    platform::Defaults::standard().remove(BoardLayout::keyOf(u"looks"_s));
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    for (const bool arranging : {false, true}) {
        OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.surface }\n"
                              "WidgetBoard { objectName: \"board\"; x: 10; y: 10; width: 620; tabId: \"looks\";\n"
                              "  widgets: [\"clock\", \"today\", \"timer\", \"battery\", \"radio\"] }",
                              640, 520, {true, GetParam().scheme, GetParam().isStatic, true});
        auto* model = scene.find("board")->property("model").value<WidgetBoardModel*>();
        if (arranging) {
            model->toggleArranging();
            model->hide(u"4-radio"_s);
        }
        testsupport::drainEvents();
        scene.grab();
        QObject* board = scene.find("board");
        EXPECT_EQ(tileOf(board, u"0-clock"_s)->width(), 200);
        EXPECT_EQ(tileOf(board, u"1-today"_s)->width(), 410);
        EXPECT_EQ(tileOf(board, u"1-today"_s)->x(), 210) << "a one- and a two-column tile share a row";
        EXPECT_EQ(tileOf(board, u"2-timer"_s)->x(), 0);
        EXPECT_GE(tileOf(board, u"2-timer"_s)->y(), 130) << "the next row, one gap below the first";
        EXPECT_GE(tileOf(board, u"0-clock"_s)->height(), 120);
        EXPECT_EQ(tileOf(board, u"4-radio"_s) != nullptr, !arranging) << "an unknown widget's tile, empty";
        auto* control = tileOf(board, u"1-today"_s)->findChild<QQuickItem*>(u"tileSizeControl"_s);
        EXPECT_EQ(control->isVisible(), arranging);
        EXPECT_EQ(tileOf(board, u"1-today"_s)->scale(), arranging ? 0.98 : 1);
        EXPECT_EQ(board->findChild<QQuickItem*>(u"boardShowHidden"_s)->isVisible(), arranging);
        const QColor chosen = drawnItemsNamed(control, u"tileSizeM"_s).value(0)->property("color").value<QColor>();
        EXPECT_EQ(chosen, WidgetBoardLooks::chosenFill()) << "today's default span is lit";
        EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
            u"helvaneui-widgets"_s, u"board-%1-%2-%3"_s.arg(arranging ? u"arranging"_s : u"plain"_s,
                                                            QString::fromLatin1(GetParam().name), renderer))));
        platform::Defaults::standard().remove(BoardLayout::keyOf(u"looks"_s));
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryBoard,
                         ::testing::Values(BoardLook{"darkLive", Scheme::dark, false},
                                           BoardLook{"darkStatic", Scheme::dark, true},
                                           BoardLook{"lightLive", Scheme::light, false},
                                           BoardLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardWindow, ATileDraggedOntoAnotherMovesInFrontOfIt) {
    platform::Defaults::standard().remove(BoardLayout::keyOf(u"drag"_s));
    realwindow::RealView window("WidgetBoard { objectName: \"board\"; x: 10; y: 10; width: 620; tabId: \"drag\";\n"
                                "  widgets: [\"clock\", \"battery\", \"timer\"] }",
                                QSize(640, 360), u"Widget board"_s);
    QObject* board = window.find("board");
    auto* model = board->property("model").value<WidgetBoardModel*>();
    QQuickItem* clock = tileOf(board, u"0-clock"_s);
    QQuickItem* timer = tileOf(board, u"2-timer"_s);
    ASSERT_TRUE(clock && timer);
    ASSERT_TRUE(testsupport::runUntil([&] { return timer->x() == 420; })) << timer->x();
    // Taken by the tile's margin, where no control of the widget lies.
    const QPoint from = window.onScreen(timer, {8, timer->height() - 8});
    const QPoint to = window.onScreen(clock, {clock->width() / 2, clock->height() / 2});
    // The hand runs on its own while the drag holds this program in the
    // drag's own event loop: a press, a move past the drag threshold, the
    // way over, a rest on the other tile and the release, each at a hand's
    // pace.
    const auto at = [](QPoint point) { return QStringList{QString::number(point.x()), QString::number(point.y())}; };
    QProcess hand;
    hand.start(u"xdotool"_s, QStringList{u"mousemove"_s} + at(from) +
                                 QStringList{u"mousedown"_s, u"1"_s, u"sleep"_s, u"0.2"_s, u"mousemove"_s} +
                                 at(from + QPoint(12, -4)) + QStringList{u"sleep"_s, u"0.3"_s, u"mousemove"_s} +
                                 at((from + to) / 2) + QStringList{u"sleep"_s, u"0.3"_s, u"mousemove"_s} + at(to) +
                                 QStringList{u"sleep"_s, u"0.3"_s, u"mousemove"_s} + at(to + QPoint(2, 2)) +
                                 QStringList{u"sleep"_s, u"0.3"_s, u"mouseup"_s, u"1"_s});
    ASSERT_TRUE(testsupport::runUntil([&] { return hand.state() == QProcess::NotRunning; }));
    ASSERT_TRUE(testsupport::runUntil([&] {
        return model->shownIds() == QStringList{u"2-timer"_s, u"0-clock"_s, u"1-battery"_s};
    })) << model->shownIds().join(u' ').toStdString();
    EXPECT_EQ(BoardLayout::load(u"drag"_s).order, (QStringList{u"2-timer"_s, u"0-clock"_s, u"1-battery"_s}));
    ASSERT_TRUE(testsupport::runUntil([&] { return timer->x() == 0 && clock->x() == 210; }));
    EXPECT_EQ(model->carried(), u"") << "the carried tile is bright again";
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-widgets"_s, u"board-window-dragged"_s)));
    platform::Defaults::standard().remove(BoardLayout::keyOf(u"drag"_s));
}
