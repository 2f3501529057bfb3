// A button of every kind placed on its own in a plain row, drawn offscreen:
// its face holds its label whole with room on both sides (the picture is
// kept).

#include "ButtonRoom.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ButtonLabelRoom, EveryKindHoldsItsLabelInAPlainRow) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n" +
                              buttonroom::scene(),
                          buttonroom::sceneSize().width(), buttonroom::sceneSize().height(), {});
    testsupport::drainEvents();
    buttonroom::expectLabelsHeld(scene.window()->contentItem());
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
        u"helvaneui-foundation"_s, u"button-label-room-%1"_s.arg(OffscreenWindow::rendererName()))));
}
