// A button of every kind placed on its own in a plain row, in a real window
// on the test's own X server under openbox, drawn by OpenGL: its face holds
// its label whole with room on both sides (the screen's picture is kept).

#include "ButtonRoom.h"
#include "RealWindow.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ButtonLabelRoomWindow, EveryKindHoldsItsLabelInAPlainRowOnTheScreen) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    realwindow::RealView shown("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n" +
                                   buttonroom::scene(),
                               buttonroom::sceneSize(), u"Button labels"_s);
    ASSERT_TRUE(shown.settle());
    buttonroom::expectLabelsHeld(shown.view()->contentItem());
    const QPoint corner = shown.view()->mapToGlobal(QPoint(0, 0));
    EXPECT_TRUE(shown.screen()
                    .copy(QRect(corner, shown.view()->size()))
                    .save(testsupport::artefactPath(u"helvaneui-foundation"_s, u"button-label-room-window"_s)));
}
