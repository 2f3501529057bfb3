// The phone's further screens with fixture values inside the phone frame,
// drawn offscreen live and as static pictures by the run's renderer without
// a QML warning; what their taps call; and the payment sheet's and the
// night shift rows' layout.

#include "Desktop.h"
#include "OffscreenWindow.h"
#include "PhoneMoreScreens.h"
#include "PhoneScene.h"

#include "HelvaneUI/phone/PhoneConnectionsModel.h"
#include "HelvaneUI/phone/PhoneNightShiftModel.h"
#include "HelvaneUI/phone/PhonePaymentModel.h"
#include "HelvaneUI/phone/PhoneShareModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using phonescene::click;
using phonescene::item;
using phonescene::placed;
using phonescene::visibleNamed;

namespace {}  // namespace

// Two modes over the six screens give twelve pictures. A failed ASSERT leaves the whole test, so a
// screen without a model also ends the run for the screens after it; the EXPECTs let the others go
// on.
TEST(PhoneMoreScreensView, EachScreenInTheFrameLiveAndStatic) {
    for (const bool isStatic : {false, true}) {
        for (const morescreens::Screen& screen : morescreens::all) {
            SCOPED_TRACE(testing::Message() << screen.name << (isStatic ? " static" : " live"));
            OffscreenWindow::Look look;
            // The mode has to reach both the look here and inFrame below, because inFrame builds a
            // navigation stack for the live case and draws the screen directly for the static one.
            look.isStatic = isStatic;
            OffscreenWindow scene(morescreens::inFrame(screen.type, isStatic), 393, 852, look, {},
                                  morescreens::imports());
            QObject* model = morescreens::modelOf(scene);
            ASSERT_TRUE(model);
            morescreens::fill(model);
            // Filling can leave work queued in the event loop; it has to run before the grab so
            // that the picture shows the fixture values.
            testsupport::drainEvents();
            const QImage image = scene.grab();
            // The name carries screen, mode and renderer, so none of the twelve pictures replaces
            // another, nor those of a run with a different renderer. The three values go through
            // one arg call, which fills the markers in a single pass.
            EXPECT_TRUE(image.save(testsupport::artefactPath(
                QStringLiteral("helvaneui-phone"),
                QStringLiteral("more-%1-%2-%3")
                    .arg(QLatin1String(screen.name), isStatic ? QStringLiteral("static") : QStringLiteral("live"),
                         OffscreenWindow::rendererName()))));
            // Looks only at x 30 to 359 and y 200 to 499 of the 393 by 852 window, so that
            // something drawn along the edges or at the top cannot pass for the screen's content.
            EXPECT_TRUE(walk::drawnIn(image, QRect(30, 200, 330, 300))) << "the content";
        }
    }
}

TEST(PhoneMoreScreensView, OnlyFindAToolCallsBack) {
    OffscreenWindow scene(morescreens::inFrame("PhoneConnectionsScreen", false), 393, 852, {}, {},
                          morescreens::imports());
    auto* model = qobject_cast<PhoneConnectionsModel*>(morescreens::modelOf(scene));
    ASSERT_TRUE(model);
    morescreens::fill(model);
    int asked = 0;
    // Set before the first click, so that a callback from a row would be counted as well.
    model->setOnFindTool([&asked] { ++asked; });
    testsupport::drainEvents();
    const QList<QQuickItem*> rows = visibleNamed(scene, "phoneConnectionRow");
    const QList<QQuickItem*> skills = visibleNamed(scene, "phoneSkillRow");
    // The exact sizes keep the loop below from passing on nothing: with empty lists no row would
    // be clicked and the count would be 0 anyway.
    ASSERT_EQ(rows.size(), 3);
    ASSERT_EQ(skills.size(), 2);
    for (QQuickItem* row : rows + skills) {
        click(scene.window(), placed(row).center());
    }
    // Checked between the row clicks and the button's click, so that the 1 at the end can only
    // come from the button.
    EXPECT_EQ(asked, 0) << "rows only show";
    click(scene.window(), placed(item(scene, "phoneConnectionsFindTool")).center());
    EXPECT_EQ(asked, 1);
}

// The sheet fills the window without the phone frame, so the window's height is the sheet's own.
// The two heights aim at a sheet with room to spare and one that is short of it.
TEST(PhoneMoreScreensView, ThePaymentSheetKeepsItsButtonsAtTheBottomAndItsSpacerAtLeast16) {
    for (const int height : {900, 500}) {
        SCOPED_TRACE(height);
        OffscreenWindow scene("PhonePaymentSheet { objectName: \"screen\"; anchors.fill: parent }", 393, height, {});
        auto* model = qobject_cast<PhonePaymentModel*>(morescreens::modelOf(scene));
        ASSERT_TRUE(model);
        morescreens::fill(model);
        // The picture forces a layout; the heights, line counts and positions read below are
        // settled only after it.
        scene.grab();
        QQuickItem* spacer = item(scene, "phonePaymentSpacer");
        QQuickItem* decline = item(scene, "phonePaymentDecline");
        QQuickItem* note = item(scene, "phonePaymentNote");
        EXPECT_GE(spacer->height(), 16);
        EXPECT_GT(note->property("lineCount").toInt(), 1) << "a long note wraps";
        EXPECT_EQ(note->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
        QQuickItem* screen = item(scene, "screen");
        // The case is chosen by the height the content asks for, not by the window's number, so
        // the test holds with fonts of another size. With room to spare at 900 the decline button
        // ends at 880; otherwise the spacer gives up its extra height and stops at 16.
        if (screen->implicitHeight() < height) {
            EXPECT_NEAR(placed(decline).bottom(), height - 20, 0.5) << "the buttons at the bottom";
        } else {
            EXPECT_NEAR(spacer->height(), 16, 0.5) << "never below 16";
        }

        // Neither button does anything, and the sheet stays.
        click(scene.window(), placed(item(scene, "phonePaymentConfirm")).center());
        click(scene.window(), placed(decline).center());
        testsupport::drainEvents();
        EXPECT_TRUE(screen->isVisible());
        // The fixture's amount is still there after both clicks, so neither button cleared or
        // changed the model.
        EXPECT_EQ(model->amount(), QStringLiteral("€1,240.50"));
    }
}

TEST(PhoneMoreScreensView, ALongItemWrapsWithItsMarkCentredAndTheSwitchMirrorsTheSetting) {
    OffscreenWindow scene(morescreens::inFrame("PhoneNightShiftScreen", false), 393, 852, {}, {},
                          morescreens::imports());
    auto* model = qobject_cast<PhoneNightShiftModel*>(morescreens::modelOf(scene));
    ASSERT_TRUE(model);
    morescreens::fill(model);
    // A picture lays the rows out.
    scene.grab();
    const QList<QQuickItem*> rows = visibleNamed(scene, "phoneNightShiftItem");
    ASSERT_EQ(rows.size(), 3);
    // Searching under one row matters because each row repeats the same object names. The
    // fixture's second item is the one with the long title.
    QQuickItem* longTitle = phonescene::drawnUnder(rows.at(1), "phoneNightShiftTitle").first();
    QQuickItem* mark = phonescene::drawnUnder(rows.at(1), "phoneNightShiftMark").first();
    EXPECT_GT(longTitle->property("lineCount").toInt(), 1);
    // The row has to grow with its wrapped title; the mark is then compared with the middle of the
    // grown row, not with the title's first line.
    EXPECT_GT(rows.at(1)->height(), 52);
    EXPECT_NEAR(placed(mark).center().y(), placed(rows.at(1)).center().y(), 1);
    // Among the three rows the first is struck through and the second is not, and the last has no
    // hairline because no row follows it.
    EXPECT_TRUE(phonescene::drawnUnder(rows.at(0), "phoneNightShiftStrike").first()->isVisible());
    EXPECT_FALSE(phonescene::drawnUnder(rows.at(1), "phoneNightShiftStrike").first()->isVisible());
    EXPECT_FALSE(phonescene::drawnUnder(rows.at(2), "phoneNightShiftHairline").first()->isVisible());

    QQuickItem* track = item(scene, "phoneNightShiftSwitch");
    QQuickItem* knob = item(scene, "phoneNightShiftKnob");
    // The fixture leaves the setting on, so the knob rests 2 short of the track's right edge.
    // Switched off, it rests 2 from the left edge.
    EXPECT_NEAR(placed(knob).right(), placed(track).right() - 2, 0.5) << "on: the knob at the end";
    click(scene.window(), placed(track).center());
    click(scene.window(), placed(rows.first()).center());
    testsupport::drainEvents();
    // Neither the click on the switch nor the one on a row may write to the model; the setting
    // moves only through setEnabled, as the next step does.
    EXPECT_TRUE(model->enabled()) << "the switch only mirrors";
    model->setEnabled(false);
    // The knob's place is read again only after a new picture, which lays the scene out for the
    // changed setting.
    scene.grab();
    EXPECT_NEAR(placed(knob).left(), placed(track).left() + 2, 0.5) << "off: the knob at the start";
}

TEST(PhoneMoreScreensView, TheShareHeadWaitsForOwnersAndTheRequestDoesNothing) {
    OffscreenWindow scene(morescreens::inFrame("PhoneShareScreen", false), 393, 852, {}, {}, morescreens::imports());
    auto* model = qobject_cast<PhoneShareModel*>(morescreens::modelOf(scene));
    ASSERT_TRUE(model);
    morescreens::fill(model);
    testsupport::drainEvents();
    EXPECT_EQ(item(scene, "phoneShareApprovalText")->property("text").toString(),
              QStringLiteral("Waiting for both owners"));
    EXPECT_EQ(visibleNamed(scene, "phoneShareOwnerRow").size(), 2);
    click(scene.window(), placed(item(scene, "phoneShareRequest")).center());
    // "All owners have approved" is trivially true of an empty list, so a head derived that way
    // alone would stop waiting here. The list goes from two owners to none on the same scene,
    // which also shows that the rows follow the model.
    model->setOwners({});
    testsupport::drainEvents();
    EXPECT_TRUE(visibleNamed(scene, "phoneShareOwnerRow").isEmpty());
    EXPECT_EQ(item(scene, "phoneShareApprovalText")->property("text").toString(),
              QStringLiteral("Waiting for both owners"))
        << "nobody's approval is not everyone's";
    EXPECT_TRUE(item(scene, "phoneShareApprovals")->isVisible()) << "the section keeps its header and footer";
}
