// The widget board drawn: its tiles at their widths in flowing rows, Arrange
// mode's size controls, scale and the Show-hidden menu, dark and light; and
// in a real window a tile dragged onto another through XTest moves in front
// of it.

#include "OffscreenWindow.h"
#include "RealWindow.h"

#include "HelvaneUI/foundation/ControlLooks.h"
#include "HelvaneUI/widgets/WidgetBoardLooks.h"
#include "HelvaneUI/widgets/WidgetBoardModel.h"
#include "Platform/defaults/Defaults.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QProcess>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// One combination of colour scheme and static or live drawing. The name ends up both in the test's
// name and in the names of the saved pictures.
struct BoardLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryBoard : public ::testing::TestWithParam<BoardLook> {};

// A repeater's tiles are only the flow's visual children.
QQuickItem* tileOf(QObject* board, const QString& id) {
    // value(0) gives null on an empty list, so callers can test for a tile that is not there by
    // comparing with nullptr.
    return drawnItemsNamed(board, u"boardTile:"_s + id).value(0);
}

// The picture a tile's drag carries, from the address its drag was given.
QImage previewOf(QQuickItem* tile) {
    // The Drag attached object is a QObject child of the item it is attached to. Its class is
    // private to Qt Quick, so it is recognised by its class name and read through its properties.
    for (QObject* child : tile->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickDragAttached") == 0) {
            const QUrl source = child->property("imageSource").toUrl();
            const QString text = source.toString();
            // A data address holds its header before the first comma and the Base64 picture after
            // it. An address without a comma, such as an empty one, gives a null image.
            const qsizetype comma = text.indexOf(u',');
            return comma < 0 ? QImage() : QImage::fromData(QByteArray::fromBase64(text.mid(comma + 1).toLatin1()));
        }
    }
    return {};
}

}  // namespace

TEST(BoardTilePreview, IsTheTilesPictureFaded) {
    QImage tile(40, 30, QImage::Format_ARGB32_Premultiplied);
    // An opaque fill means that whatever transparency the decoded picture shows was put there by
    // dragPreview.
    tile.fill(QColor(11, 11, 13));
    const QUrl preview = WidgetBoardLooks::dragPreview(tile);
    ASSERT_TRUE(preview.toString().startsWith(u"data:image/png;base64,"));
    // section with a start of 1 and no end returns everything after the first comma, which is the
    // encoded picture without its header.
    const QImage faded = QImage::fromData(QByteArray::fromBase64(preview.toString().section(u',', 1).toLatin1()));
    ASSERT_EQ(faded.size(), tile.size());
    // Alpha is stored in eight bits, so 0.85 cannot be met exactly: 0.85 * 255 = 216.75, and 217 /
    // 255 is about 0.851. The tolerance leaves room for that rounding.
    EXPECT_NEAR(faded.pixelColor(20, 15).alphaF(), 0.85, 0.005);
    // No picture gives an empty address rather than a data address with nothing in it.
    EXPECT_TRUE(WidgetBoardLooks::dragPreview(QImage()).isEmpty());
}

TEST_P(EveryBoard, DrawsItsTilesInAndOutOfArrangeMode) {
    testsupport::FakeClock clock;
    // Hiding a tile saves the board's layout, so the key is removed here and at the end of each
    // pass. Otherwise the hidden radio tile would carry over into the next look, where it is
    // expected to be drawn.
    platform::Defaults::standard().remove(BoardLayout::keyOf(u"looks"_s));
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    // Each pass builds a scene of its own, so Arrange mode starts off and one toggle is enough to
    // turn it on.
    for (const bool arranging : {false, true}) {
        OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.surface }\n"
                              "WidgetBoard { objectName: \"board\"; x: 10; y: 10; width: 620; tabId: \"looks\";\n"
                              "  widgets: [\"clock\", \"today\", \"timer\", \"battery\", \"radio\"] }",
                              640, 520, {true, GetParam().scheme, GetParam().isStatic, true});
        auto* model = scene.find("board")->property("model").value<WidgetBoardModel*>();
        if (arranging) {
            model->toggleArranging();
            // With one tile hidden the Show-hidden menu has something to list, which is why its
            // button is expected to be visible in this pass alone.
            model->hide(u"4-radio"_s);
        }
        testsupport::drainEvents();
        // Grabbing draws a frame, which lays the tiles out; their places and sizes are read after
        // it.
        scene.grab();
        QObject* board = scene.find("board");
        EXPECT_EQ(tileOf(board, u"0-clock"_s)->width(), 200);
        EXPECT_EQ(tileOf(board, u"1-today"_s)->width(), 410);
        // The clock's 200 and one gap of 10 put today at 210. Its 410 ends at 620, the board's
        // full width, so the timer has to start the next row at x 0.
        EXPECT_EQ(tileOf(board, u"1-today"_s)->x(), 210) << "a one- and a two-column tile share a row";
        EXPECT_EQ(tileOf(board, u"2-timer"_s)->x(), 0);
        // The first row is at least 120 high, as the clock's height check shows, and the gap adds
        // 10, which gives the lower bound of 130.
        EXPECT_GE(tileOf(board, u"2-timer"_s)->y(), 130) << "the next row, one gap below the first";
        EXPECT_GE(tileOf(board, u"0-clock"_s)->height(), 120);
        EXPECT_EQ(tileOf(board, u"4-radio"_s) != nullptr, !arranging) << "an unknown widget's tile, empty";
        // The size control exists in both passes and merely changes its visibility, so it can be
        // used without a null check when the board is not being arranged.
        auto* control = tileOf(board, u"1-today"_s)->findChild<QQuickItem*>(u"tileSizeControl"_s);
        EXPECT_EQ(control->isVisible(), arranging);
        EXPECT_EQ(tileOf(board, u"1-today"_s)->scale(), arranging ? 0.98 : 1);
        EXPECT_EQ(board->findChild<QQuickItem*>(u"boardShowHidden"_s)->isVisible(), arranging);
        // The middle size stands for two columns. Today has no stored span here, so the light
        // comes from its default, and the colour is set even while the control is hidden.
        const QColor chosen = drawnItemsNamed(control, u"tileSizeM"_s).value(0)->property("color").value<QColor>();
        EXPECT_EQ(chosen, WidgetBoardLooks::chosenFill()) << "today's default span is lit";
        // The pass, the look and the renderer all go into the file name, such as
        // board-arranging-darkLive-software, so no picture overwrites another.
        EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
            u"helvaneui-widgets"_s, u"board-%1-%2-%3"_s.arg(arranging ? u"arranging"_s : u"plain"_s,
                                                            QString::fromLatin1(GetParam().name), renderer))));
        platform::Defaults::standard().remove(BoardLayout::keyOf(u"looks"_s));
    }
}

// The last argument turns a look's name into the suffix of the test's name. GoogleTest wants these
// suffixes unique and made of letters, digits and underscores, which limits what a look may be
// called.
INSTANTIATE_TEST_SUITE_P(Looks, EveryBoard,
                         ::testing::Values(BoardLook{"darkLive", Scheme::dark, false},
                                           BoardLook{"darkStatic", Scheme::dark, true},
                                           BoardLook{"lightLive", Scheme::light, false},
                                           BoardLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardWindow, ATileDraggedOntoAnotherMovesInFrontOfIt) {
    // An order left by an earlier drag would put the tiles elsewhere, and the wait for the timer
    // at 420 would fail.
    platform::Defaults::standard().remove(BoardLayout::keyOf(u"drag"_s));
    realwindow::RealView window("WidgetBoard { objectName: \"board\"; x: 10; y: 10; width: 620; tabId: \"drag\";\n"
                                "  widgets: [\"clock\", \"battery\", \"timer\"] }",
                                QSize(640, 360), u"Widget board"_s);
    QObject* board = window.find("board");
    auto* model = board->property("model").value<WidgetBoardModel*>();
    QQuickItem* clock = tileOf(board, u"0-clock"_s);
    QQuickItem* timer = tileOf(board, u"2-timer"_s);
    ASSERT_TRUE(clock && timer);
    // The three one-column tiles stand at 0, 210 and 420. Screen points are worked out after this
    // wait, since points taken before the layout settled would miss the tiles.
    ASSERT_TRUE(testsupport::runUntil([&] { return timer->x() == 420; })) << timer->x();
    // Taken by the tile's margin, where no control of the widget lies.
    const QPoint from = window.onScreen(timer, {8, timer->height() - 8});
    const QPoint to = window.onScreen(clock, {clock->width() / 2, clock->height() / 2});
    // The hand runs on its own while the drag holds this program in the
    // drag's own event loop: a press, a move past the drag threshold, the
    // way over, a rest on the other tile and the release, each at a hand's
    // pace.
    const auto at = [](QPoint point) { return QStringList{QString::number(point.x()), QString::number(point.y())}; };
    // QProcess runs beside the test. A call that blocked until the hand was done would leave the
    // window unable to handle the presses and moves sent to it.
    QProcess hand;
    // One xdotool call runs the whole chain, so the button stays down between the moves. The first
    // move of 12 across and 4 up starts the drag, and the last one of 2 pixels gives the target
    // another move before the release.
    hand.start(u"xdotool"_s, QStringList{u"mousemove"_s} + at(from) +
                                 QStringList{u"mousedown"_s, u"1"_s, u"sleep"_s, u"0.2"_s, u"mousemove"_s} +
                                 at(from + QPoint(12, -4)) + QStringList{u"sleep"_s, u"0.3"_s, u"mousemove"_s} +
                                 at((from + to) / 2) + QStringList{u"sleep"_s, u"0.3"_s, u"mousemove"_s} + at(to) +
                                 QStringList{u"sleep"_s, u"0.3"_s, u"mousemove"_s} + at(to + QPoint(2, 2)) +
                                 QStringList{u"sleep"_s, u"0.3"_s, u"mouseup"_s, u"1"_s});
    ASSERT_TRUE(testsupport::runUntil([&] { return hand.state() == QProcess::NotRunning; }));
    // The hand having ended does not say that the drop has been handled, so the order is awaited
    // separately. The timer goes in front of the clock, the tile it was dropped on, and the
    // battery stays last.
    ASSERT_TRUE(testsupport::runUntil([&] {
        return model->shownIds() == QStringList{u"2-timer"_s, u"0-clock"_s, u"1-battery"_s};
    })) << model->shownIds().join(u' ').toStdString();
    EXPECT_EQ(BoardLayout::load(u"drag"_s).order, (QStringList{u"2-timer"_s, u"0-clock"_s, u"1-battery"_s}));
    // The model changes first and the tiles follow, so their places are awaited too: the timer in
    // the first column and the clock pushed to the second.
    ASSERT_TRUE(testsupport::runUntil([&] { return timer->x() == 0 && clock->x() == 210; }));
    EXPECT_EQ(model->carried(), u"") << "the carried tile is bright again";
    // The pointer carried the tile's picture, faded.
    const QImage carried = previewOf(timer);
    ASSERT_FALSE(carried.isNull());
    // The picture is counted in device pixels and the item in logical ones, so the tile's width is
    // scaled by the window's ratio before the two are compared.
    EXPECT_NEAR(carried.width(), timer->width() * window.view()->devicePixelRatio(), 1);
    // A point near the middle of the top edge is sampled, and its alpha alone is compared, so the
    // check does not depend on the colours of the tile.
    const QColor fill = carried.pixelColor(carried.width() / 2, 2);
    EXPECT_NEAR(fill.alphaF(), 0.85, 0.01);
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-widgets"_s, u"board-window-dragged"_s)));
    platform::Defaults::standard().remove(BoardLayout::keyOf(u"drag"_s));
}

TEST(BoardWindow, AHiddenTileComesBackFromTheShowHiddenMenu) {
    walk::Desktop& desktop = realwindow::desktop();
    // The case expects to start with nothing hidden; a layout stored under this tab could leave
    // the now_playing tile out from the start.
    platform::Defaults::standard().remove(BoardLayout::keyOf(u"menu"_s));
    realwindow::RealView window("WidgetBoard { objectName: \"board\"; x: 10; y: 10; width: 620; tabId: \"menu\";\n"
                                "  widgets: [\"clock\", \"now_playing\", \"timer\"] }",
                                QSize(640, 420), u"Widget board menu"_s);
    QObject* board = window.find("board");
    auto* model = board->property("model").value<WidgetBoardModel*>();
    const auto centre = [&](QQuickItem* item) {
        return window.onScreen(item, {item->width() / 2, item->height() / 2});
    };
    auto* arrange = board->findChild<QQuickItem*>(u"boardArrange"_s);
    // The button needs a width before its centre means anything, and the tile must exist before it
    // is looked up further down.
    ASSERT_TRUE(testsupport::runUntil([&] { return arrange->width() > 0 && tileOf(board, u"1-now_playing"_s); }));
    desktop.click(centre(arrange));
    ASSERT_TRUE(testsupport::runUntil([&] { return model->arranging(); }));

    QQuickItem* playing = tileOf(board, u"1-now_playing"_s);
    auto* hide = drawnItemsNamed(playing, u"tileHide"_s).value(0);
    ASSERT_TRUE(hide);
    // The tile shrinks to 0.98 in Arrange mode, which shifts the hide button a little. Waiting for
    // the final scale means the click is aimed at where the button comes to rest.
    ASSERT_TRUE(testsupport::runUntil([&] { return hide->isVisible() && playing->scale() == 0.98; }));
    desktop.click(centre(hide));
    ASSERT_TRUE(testsupport::runUntil([&] { return model->layout().hidden == QStringList{u"1-now_playing"_s}; }));
    // It shrinks and fades where it stood, then goes; the timer closes up.
    ASSERT_TRUE(testsupport::runUntil([&] { return tileOf(board, u"1-now_playing"_s) == nullptr; }));
    QQuickItem* timer = tileOf(board, u"2-timer"_s);
    // The clock's 200, the gaps and now_playing's 410 filled the first row, so the timer stood
    // below. With now_playing gone it moves up to 200 + 10 = 210 in the first row.
    ASSERT_TRUE(testsupport::runUntil([&] { return timer->x() == 210 && timer->y() == 0; })) << timer->x();

    auto* showHidden = board->findChild<QQuickItem*>(u"boardShowHidden"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return showHidden->isVisible() && showHidden->width() > 0; }));
    desktop.click(centre(showHidden));
    auto* menu = board->findChild<QObject*>(u"boardHiddenMenu"_s);
    // opened turns true once the menu's opening transition has finished, so the item is not sought
    // or clicked while the menu is still moving.
    ASSERT_TRUE(testsupport::runUntil([&] { return menu->property("opened").toBool(); }));
    QQuickItem* item = nullptr;
    // The search starts at the window's content item rather than the board, because a popup is
    // drawn in the window's overlay and not inside the item that declares it.
    ASSERT_TRUE(testsupport::runUntil([&] {
        item = window.view()->contentItem()->findChild<QQuickItem*>(u"boardHiddenItem"_s);
        return item && item->isVisible() && item->width() > 0;
    }));
    EXPECT_EQ(item->property("text").toString(), u"Now Playing");
    // The menu shows on the screen, its card over the board's black where
    // its item is, with the item's light title.
    const QRect itemPlace(window.onScreen(item, {0, 0}), item->size().toSize());
    QImage menuShown;
    // The screen is grabbed again on each try, since the item can report itself visible before its
    // pixels have reached the screen.
    ASSERT_TRUE(testsupport::runUntil([&] {
        menuShown = window.screen();
        int lightest = 0;
        // Walking the item's middle row finds the light title wherever its letters fall, without
        // knowing the font or where the text begins.
        for (int x = itemPlace.left(); x <= itemPlace.right(); ++x) {
            lightest = std::max(lightest, QColor(menuShown.pixel(x, itemPlace.center().y())).lightness());
        }
        // Two pixels in from the left edge is read as the menu's own card. Both conditions must
        // hold in the same picture: the card's colour here and a light pixel from the title along
        // the row.
        const QColor card = menuShown.pixelColor(itemPlace.left() + 2, itemPlace.center().y());
        return nearColour(card, ControlLooks::menuFill(), 6) && lightest > 160;
    })) << "the menu is drawn";
    EXPECT_TRUE(menuShown.save(testsupport::artefactPath(u"helvaneui-widgets"_s, u"board-window-menu"_s)));
    desktop.click(centre(item));
    ASSERT_TRUE(testsupport::runUntil([&] { return model->layout().hidden.isEmpty(); }));
    EXPECT_TRUE(BoardLayout::load(u"menu"_s).hidden.isEmpty()) << "saved for the tab";
    EXPECT_FALSE(showHidden->isVisible()) << "nothing is hidden any more";
    // The tile comes back in its place, growing in as it fades in.
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* back = tileOf(board, u"1-now_playing"_s);
        return back && back->opacity() == 1 && back->x() == 210;
    }));
    // Now_playing takes 210 to 620 again, so no room is left beside it and the timer goes back to
    // the start of the row below.
    ASSERT_TRUE(testsupport::runUntil([&] { return timer->x() == 0 && timer->y() > 0; }));
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-widgets"_s, u"board-window-shown-again"_s)));
    platform::Defaults::standard().remove(BoardLayout::keyOf(u"menu"_s));
}
