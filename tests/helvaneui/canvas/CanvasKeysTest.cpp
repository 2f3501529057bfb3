// The shared canvas pieces: the state colours, the height keys and the
// actions a host gives the blocks.

#include "OffscreenWindow.h"

#include "HelvaneUI/canvas/CanvasActions.h"
#include "HelvaneUI/canvas/CanvasPalette.h"
#include "HelvaneUI/canvas/HeightPreference.h"
#include "support/EventLoop.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Words are matched exactly: "Done" and " ok" differ from known words only by a capital and a
// space, yet fall back to the quiet colour, as do an empty word and no word.
TEST(CanvasPalette, GivesEachStateWordItsColour) {
    const QColor green(74, 222, 128);
    const QColor quiet = QColor::fromRgbF(1, 1, 1, 0.35F);
    const QList<std::pair<std::optional<QString>, QColor>> cases = {
        {QStringLiteral("ok"), green},
        {QStringLiteral("done"), green},
        {QStringLiteral("working"), QColor(110, 168, 254)},
        {QStringLiteral("failed"), QColor(255, 105, 97)},
        {QStringLiteral("attention"), QColor(255, 179, 64)},
        {QStringLiteral("waiting"), quiet},
        {QStringLiteral("Done"), quiet},
        {QStringLiteral(" ok"), quiet},
        {QString(), quiet},
        {std::nullopt, quiet},
    };
    for (const auto& [word, colour] : cases) {
        const QColor got = CanvasPalette::color(word);
        // Compares 8-bit values, because QColor stores 16 bits per channel and a colour built from
        // fractions need not equal one built from integers bit for bit.
        EXPECT_EQ(got.rgba(), colour.rgba()) << word.value_or(QStringLiteral("(none)")).toStdString();
    }
    EXPECT_EQ(CanvasPalette::color(QStringLiteral("ok")).alpha(), 255);
    // The quiet colour is white at 0.35 opacity: 0.35 * 255 = 89.25, stored as 89.
    EXPECT_EQ(CanvasPalette::color(std::nullopt).alpha(), 89);
}

// Each reporter holds one entry, keyed by its object, and the value is the largest entry, or 0
// without any. The steps cover the ways an entry can change: replaced, withdrawn, or gone with its
// object.
TEST(HeightPreference, TheReaderSeesTheLargestPresentReport) {
    HeightPreference canvas;
    QSignalSpy changes(&canvas, &HeightPreference::valueChanged);
    EXPECT_EQ(canvas.value(), 0);
    auto small = std::make_unique<QObject>();
    auto tall = std::make_unique<QObject>();
    canvas.report(small.get(), 40);
    canvas.report(tall.get(), 120);
    EXPECT_EQ(canvas.value(), 120);
    // From 0 to 40 and from 40 to 120 make two signals.
    EXPECT_EQ(changes.count(), 2);
    // The same height again changes nothing; a new one replaces the old.
    canvas.report(tall.get(), 120);
    EXPECT_EQ(changes.count(), 2);
    canvas.report(tall.get(), 30);
    // The tall reporter's 30 replaces its own 120, so the other reporter's 40 is now the largest.
    EXPECT_EQ(canvas.value(), 40);
    canvas.report(tall.get(), 120);
    // A reporter that goes takes its report along.
    tall.reset();
    EXPECT_EQ(canvas.value(), 40);
    canvas.withdraw(small.get());
    EXPECT_EQ(canvas.value(), 0);
    // A withdrawn reporter leaves nothing to take back when it goes.
    small.reset();
    EXPECT_EQ(canvas.value(), 0);
}

// One object reports to two keys, so entries must be kept per key: a shared table would let the 64
// overwrite the 200.
TEST(HeightPreference, TheThreeKeysAreSeparate) {
    HeightKeys keys;
    QObject view;
    keys.canvas()->report(&view, 200);
    keys.liveDeck()->report(&view, 64);
    EXPECT_EQ(keys.canvas()->value(), 200);
    EXPECT_EQ(keys.liveDeck()->value(), 64);
    EXPECT_EQ(keys.updateLine()->value(), 0);
}

// Runs the same rules through QML, where an item's measured height is the report. The 120 comes
// from inside a Loader, which shows that nesting does not matter and lets the test destroy that
// view later.
TEST(HeightReport, ViewsReportTheirMeasuredHeightsUpToTheReader) {
    OffscreenWindow scene(R"(
        HeightKeys { id: keys; objectName: "keys" }
        Column {
            Rectangle { id: small; width: 10; height: 40; HeightReport { anchors.fill: parent; key: keys.canvas } }
            Loader {
                objectName: "tall"
                sourceComponent: Rectangle {
                    objectName: "tallRegion"; width: 10; height: 120
                    HeightReport { anchors.fill: parent; key: keys.canvas }
                }
            }
            Rectangle { width: 10; height: 64; HeightReport { objectName: "deck"; anchors.fill: parent; key: keys.liveDeck } }
        }
    )",
                          40, 300, {});
    // QML ids cannot be looked up from C++, so the scene's objects carry an objectName as well.
    auto* keys = qobject_cast<HeightKeys*>(scene.find("keys"));
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->canvas()->value(), 120);
    EXPECT_EQ(keys->liveDeck()->value(), 64);
    EXPECT_EQ(keys->updateLine()->value(), 0);
    // A region that grows reports again.
    QObject* tall = scene.find("tall");
    auto* region = qobject_cast<QQuickItem*>(scene.find("tallRegion"));
    ASSERT_TRUE(tall && region);
    // The report fills its parent through anchors, so resizing the region is enough to send the
    // new height.
    region->setHeight(150);
    EXPECT_EQ(keys->canvas()->value(), 150);
    // A report moved to another key leaves the first.
    QObject* deck = scene.find("deck");
    // The property holds an object pointer, so it is wrapped with its type. The move must both
    // withdraw the 64 from the old key and report it to the new one.
    deck->setProperty("key", QVariant::fromValue(keys->updateLine()));
    EXPECT_EQ(keys->liveDeck()->value(), 0);
    EXPECT_EQ(keys->updateLine()->value(), 64);
    // A view that goes takes its report along.
    tall->setProperty("active", false);
    // An inactive Loader deletes its item later, through the event loop. Until those events have
    // run, the 150 may still be reported; afterwards the small rectangle's 40 is left.
    testsupport::drainEvents();
    EXPECT_EQ(keys->canvas()->value(), 40);
}

// Unset actions must be callable without effect, so that blocks need not test for a host. A copy
// keeps the set action and leaves the unset one silent, hence one entry after two calls.
TEST(CanvasActions, DoNothingWithoutAHostAndCopyTheHostsActions) {
    const CanvasActions none;
    none.send(QStringLiteral("Go with “A”"));
    none.draft(QStringLiteral("Develop this idea further: B"));
    QStringList sent;
    CanvasActions host;
    host.send = [&](const QString& text) { sent << QStringLiteral("send ") + text; };
    const CanvasActions copy = host;
    copy.send(QStringLiteral("yes"));
    copy.draft(QStringLiteral("ignored"));
    EXPECT_EQ(sent, QStringList{QStringLiteral("send yes")});
}

}  // namespace
