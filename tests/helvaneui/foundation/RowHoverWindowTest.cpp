// A row's hover in a real window on the test's own X server under openbox,
// drawn by OpenGL with the animations running, the pointer moved through
// XTest: rows a list adds under a still pointer, or puts in the place of
// gone ones, are told they are hovered by Qt Quick (at the first frame after
// they were laid out, which their fading in brings), and show it only once
// the pointer moves.

#include "RealWindow.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray rowsScene = R"(
    Rectangle { anchors.fill: parent; color: "#202020" }
    Column {
        id: list
        objectName: "list"
        x: 20; y: 20
        property int rows: 0
        Repeater {
            model: list.rows
            Rectangle {
                required property int index
                readonly property bool hovered: hover.hovered
                readonly property bool pointed: hover.pointed
                objectName: "row" + index
                width: 200; height: 30
                color: hover.pointed ? "#f0f0f0" : "#505050"
                // Each row fades in as it comes: Qt Quick tells the rows
                // it laid out under the pointer at the next frame.
                NumberAnimation on opacity { from: 0; to: 1; duration: 150 }
                RowHover { id: hover }
            }
        }
    }
)";

class RowHoverWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!realwindow::runsInARealWindow()) {
            GTEST_SKIP() << "runs on the test's own X server";
        }
        shown = std::make_unique<realwindow::RealView>(rowsScene, QSize(260, 160), u"Rows under the pointer"_s);
        list = qobject_cast<QQuickItem*>(shown->find("list"));
        ASSERT_TRUE(list);
    }

    // The list's row of that place, none while it has no such row.
    QQuickItem* row(int index) const {
        for (QQuickItem* child : list->childItems()) {
            if (child->objectName() == u"row"_s + QString::number(index)) {
                return child;
            }
        }
        return nullptr;
    }
    // Where the middle of the second row stands on the screen, with or
    // without rows.
    QPoint secondRow(int nudge = 0) const { return shown->onScreen(list, QPointF(100 + nudge, 45)); }
    // The colour the screen shows in the middle of the second row.
    QRgb drawnThere() const { return shown->screen().pixel(secondRow()); }
    void fillList(int rows) {
        list->setProperty("rows", rows);
        // Gone rows are deleted once the event loop turns.
        ASSERT_TRUE(testsupport::runUntil([&] { return !row(rows) && (rows == 0 || row(rows - 1)); }));
        ASSERT_TRUE(shown->settle());
    }

    std::unique_ptr<realwindow::RealView> shown;
    QQuickItem* list = nullptr;
};

}  // namespace

TEST_F(RowHoverWindow, ARowThatComesUnderAStillPointerShowsHoveredOnlyOnceThePointerMoves) {
    // The pointer parks where the second row will come, over an empty list.
    realwindow::desktop().moveTo(secondRow());
    ASSERT_TRUE(shown->settle());
    fillList(3);
    // Qt Quick tells the row it is hovered; the row does not show it.
    ASSERT_TRUE(testsupport::runUntil([&] { return row(1)->property("hovered").toBool(); }));
    ASSERT_TRUE(shown->settle());
    EXPECT_FALSE(row(1)->property("pointed").toBool()) << "hovered before the pointer moved";
    EXPECT_EQ(qGray(drawnThere()), qGray(qRgb(0x50, 0x50, 0x50))) << "drawn hovered";
    EXPECT_TRUE(shown->screen().save(testsupport::artefactPath(u"helvaneui-foundation"_s, u"row-hover-still"_s)));

    // The pointer moves a little on the row: now it is the row's.
    realwindow::desktop().moveTo(secondRow(3));
    ASSERT_TRUE(testsupport::runUntil([&] { return row(1)->property("pointed").toBool(); }));
    ASSERT_TRUE(shown->settle());
    EXPECT_EQ(qGray(shown->screen().pixel(secondRow(3))), qGray(qRgb(0xf0, 0xf0, 0xf0)));
    EXPECT_FALSE(row(0)->property("pointed").toBool());
    EXPECT_FALSE(row(2)->property("pointed").toBool());
    EXPECT_TRUE(shown->screen().save(testsupport::artefactPath(u"helvaneui-foundation"_s, u"row-hover-moved"_s)));

    // The list made again under the still pointer: the new rows wait for
    // it to move again.
    fillList(0);
    fillList(3);
    ASSERT_TRUE(testsupport::runUntil([&] { return row(1)->property("hovered").toBool(); }));
    ASSERT_TRUE(shown->settle());
    EXPECT_FALSE(row(1)->property("pointed").toBool()) << "a new row hovered before the pointer moved";
    realwindow::desktop().moveTo(shown->onScreen(list, QPointF(100, 75)));
    ASSERT_TRUE(testsupport::runUntil([&] { return row(2)->property("pointed").toBool(); }));
    EXPECT_FALSE(row(1)->property("pointed").toBool());
}
