// The product's scroll bar in a real window on the test's own X server
// under openbox, drawn by OpenGL with the animations running, the pointer
// moved through XTest: a list that opens with its bar under a still pointer
// is told by Qt Quick that the bar is hovered; the bar shows its handle
// only once the pointer moves, and while the list moves.

#include "RealWindow.h"

#include "HelvaneUI/foundation/ControlLooks.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The page opens a list whose file the test writes: a list takes its scroll
// bar through an attached property of Qt's controls.
const QByteArray listScene = R"(
    Rectangle { anchors.fill: parent; color: Environment.palette.background }
    Loader {
        objectName: "page"
        x: 20; y: 20
        width: 220; height: 160
        active: false
    }
)";

const QByteArray listFile = R"(
    import QtQuick
    import QtQuick.Controls
    import HelvaneUI
    ListView {
        clip: true
        model: 40
        delegate: Text { required property int index; text: "Row " + index; height: 20; color: "white" }
        ScrollBar.vertical: AppScrollBar { objectName: "bar" }
    }
)";

class ScrollBarWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!realwindow::runsInARealWindow()) {
            GTEST_SKIP() << "runs on the test's own X server";
        }
        QFile list(folder.filePath(u"List.qml"_s));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(listFile);
        list.close();
        shown = std::make_unique<realwindow::RealView>(listScene, QSize(300, 220), u"A list under the pointer"_s);
        page = qobject_cast<QQuickItem*>(shown->find("page"));
        ASSERT_TRUE(page);
        page->setProperty("source", QUrl::fromLocalFile(list.fileName()));
    }

    // The list's bar, none while the page is closed.
    QQuickItem* bar() const {
        QQuickItem* list = page->property("item").value<QQuickItem*>();
        return list ? list->findChild<QQuickItem*>(u"bar"_s) : nullptr;
    }
    double handleOpacity() const { return bar()->findChild<QQuickItem*>(u"appScrollBarHandle"_s)->opacity(); }
    void setOpen(bool open) {
        page->setProperty("active", open);
        ASSERT_TRUE(testsupport::runUntil([&] { return (bar() != nullptr) == open; }));
        ASSERT_TRUE(shown->settle());
    }
    QString artefact(const QString& moment) const {
        return testsupport::artefactPath(u"helvaneui-foundation"_s, u"scroll-bar-"_s + moment);
    }

    QTemporaryDir folder;
    std::unique_ptr<realwindow::RealView> shown;
    QQuickItem* page = nullptr;
};

}  // namespace

TEST_F(ScrollBarWindow, ABarThatOpensUnderAStillPointerShowsOnlyOnceThePointerOrTheListMoves) {
    const QPoint aside = shown->onScreen(shown->view()->contentItem(), QPointF(5, 5));
    realwindow::desktop().moveTo(aside);
    setOpen(true);
    const QPoint onBar = shown->onScreen(bar(), QPointF(bar()->width() / 2, bar()->height() / 2));
    const QPoint onList = shown->onScreen(page, QPointF(60, 60));
    setOpen(false);

    // The pointer rests where the bar comes; the list opens under it.
    realwindow::desktop().moveTo(onBar);
    ASSERT_TRUE(shown->settle());
    setOpen(true);
    ASSERT_TRUE(testsupport::runUntil([&] { return bar()->property("hovered").toBool(); }))
        << "Qt Quick tells the bar it is hovered";
    EXPECT_FALSE(testsupport::runUntil([&] { return handleOpacity() > 0; }, std::chrono::milliseconds(700)))
        << "the handle showed before the pointer moved";
    EXPECT_TRUE(shown->screen().save(artefact(u"still"_s)));

    // One pixel's move over it: the handle shows.
    realwindow::desktop().moveTo(onBar + QPoint(0, 1));
    ASSERT_TRUE(testsupport::runUntil([&] { return handleOpacity() == ControlLooks::scrollBarOpacity(); }))
        << "no handle once the pointer moved";
    ASSERT_TRUE(shown->settle());
    EXPECT_TRUE(shown->screen().save(artefact(u"moved"_s)));

    // The pointer leaves: the handle fades out after a moment.
    realwindow::desktop().moveTo(aside);
    ASSERT_TRUE(testsupport::runUntil([&] { return handleOpacity() == 0; })) << "the handle stayed";

    // The wheel moves the list: the handle shows while it moves.
    realwindow::desktop().scroll(onList, true);
    EXPECT_TRUE(testsupport::runUntil([&] { return handleOpacity() > 0; })) << "no handle while the list moved";
}
