// The call before a frame: asked from a height that settles in the window's
// polish, it is due in that same polish, so the frame drawn already shows
// the answer; asked twice, it is due once; not asked, never.

#include "OffscreenWindow.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <mutex>

namespace {

// A row whose height its positioner finds only in the polish after a child
// grew, and the call it asks for whenever that height changes.
const QByteArray settlingRow = R"(
    Row {
        id: line
        objectName: "line"
        Rectangle { width: 12; height: 12 }
        Rectangle { objectName: "grower"; width: 12; height: 12 }
        onHeightChanged: turn.ask()
    }
    BeforeFrame {
        id: turn
        objectName: "turn"
        property int dues: 0
        property real heightAtDue: 0
        onDue: {
            dues += 1;
            heightAtDue = line.height;
        }
    }
)";

}  // namespace

TEST(BeforeFrameCall, DueInThePolishThatSettledTheHeightAndOncePerAsking) {
    OffscreenWindow scene(settlingRow, 80, 80, {});
    QObject* line = scene.find("line");
    QObject* turn = scene.find("turn");
    ASSERT_TRUE(line && turn);
    scene.grab();
    const int settled = turn->property("dues").toInt();

    // What each frame synchronises: the row's height and the calls due.
    std::mutex mutex;
    QList<std::pair<double, int>> frames;
    QObject context;
    QObject::connect(
        scene.window(), &QQuickWindow::beforeSynchronizing, &context,
        [&] {
            const std::lock_guard lock(mutex);
            frames.append({line->property("height").toDouble(), turn->property("dues").toInt()});
        },
        Qt::DirectConnection);

    scene.find("grower")->setProperty("height", 30);
    EXPECT_EQ(line->property("height").toDouble(), 12) << "the row waits for its polish";
    scene.grab();
    {
        const std::lock_guard lock(mutex);
        ASSERT_FALSE(frames.isEmpty());
        const auto grown = std::ranges::find_if(frames, [](const auto& frame) { return frame.first == 30; });
        ASSERT_NE(grown, frames.end());
        EXPECT_EQ(grown->second, settled + 1) << "the frame that shows the new height has the answer";
    }
    EXPECT_EQ(turn->property("heightAtDue").toDouble(), 30);

    QMetaObject::invokeMethod(turn, "ask");
    QMetaObject::invokeMethod(turn, "ask");
    scene.grab();
    EXPECT_EQ(turn->property("dues").toInt(), settled + 2) << "asked twice before its frame, due once";
    scene.grab();
    EXPECT_EQ(turn->property("dues").toInt(), settled + 2) << "not asked, not due";
}
