// The phone counters strip and the segmented control drawn offscreen: the
// cells and their dividers, equal-width digits, a value that rolls in or is
// simply replaced, and the segmented control live and as a picture.

#include "OffscreenWindow.h"
#include "PhoneScene.h"

#include "support/EventLoop.h"

#include <QFont>
#include <QJSValue>
#include <QQuickItem>

#include <gtest/gtest.h>

using phonescene::item;
using phonescene::placed;
using phonescene::staticRender;
using phonescene::visibleNamed;

namespace {

// One [value, label] entry of a strip's `items`, as a QVariant: a list
// written QVariantList{QVariantList{...}} is one entry under g++ but, under
// clang, a copy of the inner list (the value and the label as two entries).
QVariant counter(const char* value, const char* label) {
    return QVariantList{value, label};
}

// A segmented control of three options over a host value, which counts
// how often it was written.
QByteArray segmentedScene(const char* selection) {
    // The selection is pasted in as a QML expression, so a string must bring its own quotes, as in
    // "\"results\"". The control and the host are tied both ways: the host's tab feeds the
    // selection, and a pick is written back only when it differs, so the value coming back causes
    // no second write. The tests rely on the starting value not being counted in `writes`.
    return QByteArray(R"(
        Item {
            id: host
            objectName: "host"
            property var tab: )") +
           selection + R"(
            property int writes: 0
            onTabChanged: writes += 1
            PhoneSegmented {
                objectName: "segmented"; width: 300; focus: true
                options: ["activity", "results", "memory"]
                label: function (option) { return option === "activity" ? "Activity"
                                                  : option === "results" ? "Results" : "Memory" }
                selection: host.tab
                onSelectionChanged: if (selection !== host.tab) host.tab = selection
            }
        }
    )";
}

}  // namespace

TEST(PhoneCounters, OneCellHasNeitherDividerNorPadding) {
    OffscreenWindow scene(R"(PhoneCounters { objectName: "strip"; width: 300; items: [["3", "resources"]] })", 320, 120,
                          {});
    EXPECT_TRUE(visibleNamed(scene, "phoneCounterDivider").isEmpty());
    const QRectF value = placed(visibleNamed(scene, "phoneCounterValue").at(0));
    // The strip itself insets its cells by 18; a first cell adds no padding of its own.
    EXPECT_EQ(value.left(), 18);
    EXPECT_EQ(value.top(), 14);
    // The height is the value, a gap of 2, the label, and 14 of padding both above and below, the
    // 28 at the end.
    EXPECT_EQ(item(scene, "strip")->height(),
              value.height() + 2 + placed(visibleNamed(scene, "phoneCounterLabel").at(0)).height() + 28);
}

TEST(PhoneCounters, ThreeCellsShareTheWidthWithTwoDividers) {
    OffscreenWindow scene(R"(
        PhoneCounters { objectName: "strip"; x: 10; width: 336; items: [["3", "resources"], ["1", "working"], ["12", "ready"]] }
    )",
                          360, 120, {});
    const QList<QQuickItem*> dividers = visibleNamed(scene, "phoneCounterDivider");
    ASSERT_EQ(dividers.size(), 2);
    const QList<QQuickItem*> values = visibleNamed(scene, "phoneCounterValue");
    ASSERT_EQ(values.size(), 3);
    // The 18 at each side is taken off first: 336 - 36 leaves 300, or 100 a cell. From the strip's
    // x of 10 the dividers stand at 128 and 228, and the values after them 14 further, at 142 and
    // 242.
    const double cell = (336 - 2 * 18) / 3.0;
    for (int at = 0; at < 2; ++at) {
        SCOPED_TRACE(at);
        const QRectF divider = placed(dividers.at(at));
        EXPECT_EQ(divider.height(), 34);
        EXPECT_EQ(divider.width(), 0.5);
        EXPECT_NEAR(divider.left(), 10 + 18 + cell * (at + 1), 0.01);
        EXPECT_NEAR(placed(values.at(at + 1)).left(), divider.left() + 14, 0.01);
    }
    EXPECT_EQ(placed(values.at(0)).left(), 10 + 18);
    EXPECT_EQ(values.at(2)->property("text").toString(), QStringLiteral("12")) << "shown unchanged";
}

TEST(PhoneCounters, DigitsOfEqualWidthAndAValueThatRollsOrIsReplaced) {
    OffscreenWindow scene(R"(
        Column {
            PhoneCounters { objectName: "still"; width: 300; items: [["3", "working"], ["11", "ready"]] }
            PhoneCounters { objectName: "rolling"; width: 300; rolls: true; items: [["3", "working"]] }
            PhoneCounters { objectName: "other"; width: 300; items: [["47", "ready"]] }
        }
    )",
                          320, 300, {});
    // The three strips use the same object name for their values, so the search is limited to one
    // strip. It is made anew on each call, which lets a pointer kept from before show whether the
    // cell survived.
    const auto valueOf = [&](const char* strip, int at) {
        return phonescene::drawnUnder(item(scene, strip), "phoneCounterValue").at(at);
    };
    // Equal within the rounding of the face's design units.
    EXPECT_NEAR(valueOf("still", 1)->implicitWidth(), valueOf("other", 0)->implicitWidth(), 0.05)
        << "11 is as wide as 47";

    QQuickItem* kept = valueOf("still", 0);
    // The whole list is replaced, although only the first value differs, so cells survive only if
    // they are matched by position and not by list.
    item(scene, "still")->setProperty("items", QVariantList{counter("4", "working"), counter("11", "ready")});
    testsupport::drainEvents();
    EXPECT_EQ(valueOf("still", 0), kept) << "the cell is kept by its position";
    EXPECT_EQ(kept->property("shown").toString(), QStringLiteral("4"));
    EXPECT_EQ(kept->property("progress").toDouble(), 1) << "replaced at once";

    QQuickItem* rolling = valueOf("rolling", 0);
    item(scene, "rolling")->setProperty("items", QVariantList{counter("4", "working")});
    testsupport::drainEvents();
    // This must stop the test on failure: the lines below read through the old pointer, which is
    // known to be alive only when it is also the cell found now.
    ASSERT_EQ(valueOf("rolling", 0), rolling) << "the rolling cell is kept by its position";
    // The roll is caught midway, right after the change: the old value is still held in `leaving`
    // while the new one is already in `shown`. A progress of 1 means that the roll is over.
    EXPECT_LT(rolling->property("progress").toDouble(), 1) << "rolling in";
    EXPECT_EQ(rolling->property("leaving").toString(), QStringLiteral("3"));
    EXPECT_EQ(rolling->property("shown").toString(), QStringLiteral("4"));
    // The roll takes real time, so the test runs the event loop until it has ended.
    ASSERT_TRUE(testsupport::runUntil([&] { return rolling->property("progress").toDouble() == 1; }));
}

TEST(PhoneCounters, NoRollInAStaticRender) {
    OffscreenWindow scene(
        R"(PhoneCounters { objectName: "strip"; width: 300; rolls: true; items: [["3", "working"]] })", 320, 100,
        staticRender());
    // `rolls` is true here as well, so it is the static render alone that makes the new value
    // appear finished.
    item(scene, "strip")->setProperty("items", QVariantList{counter("4", "working")});
    testsupport::drainEvents();
    const QList<QQuickItem*> values = visibleNamed(scene, "phoneCounterValue");
    ASSERT_EQ(values.size(), 1) << "one value, one cell";
    EXPECT_EQ(values.at(0)->property("progress").toDouble(), 1);
}

TEST(PhoneSegmented, StaticPictureOfTheSecondOfThree) {
    OffscreenWindow scene(segmentedScene("\"results\""), 320, 60, staticRender());
    QQuickItem* segmented = item(scene, "segmented");
    const QRectF thumb = placed(segmented->findChild<QQuickItem*>(QStringLiteral("segmentedThumb")));
    const QRectF track = placed(segmented->findChild<QQuickItem*>(QStringLiteral("segmentedTrack")));
    // The capsule sits 2 inside the track on every side, so 296 is shared by three segments of
    // about 98.67, and the second starts at about 100.67.
    EXPECT_NEAR(thumb.left(), 2 + (300 - 4) / 3.0, 0.01) << "only the middle segment";
    EXPECT_NEAR(thumb.width(), (300 - 4) / 3.0, 0.01);
    EXPECT_EQ(thumb.top() - track.top(), 2);
    EXPECT_EQ(track.bottom() - thumb.bottom(), 2);
    EXPECT_EQ(track.width(), 300);

    const QImage image = scene.grab();
    // One sample is taken just inside the capsule and one at x 20, in the unselected first
    // segment, where the track shows through.
    EXPECT_TRUE(nearColour(image.pixelColor(int(thumb.left()) + 20, int(thumb.top()) + 3), QColor(90, 90, 94)));
    EXPECT_TRUE(nearColour(image.pixelColor(20, int(track.top()) + 4), QColor(44, 44, 46)));

    QList<QObject*> labels;
    for (auto* segment : phonescene::drawnUnder(segmented, "segment")) {
        // Not every item named "segment" has to carry a label, so the ones with a labelLook
        // property are picked out before they are counted.
        if (segment->property("labelLook").isValid()) {
            labels << segment;
        }
    }
    ASSERT_EQ(labels.size(), 3);
    for (int at = 0; at < 3; ++at) {
        const QVariantMap look = labels.at(at)->property("labelLook").toMap();
        EXPECT_EQ(look.value("weight").toInt(), at == 1 ? QFont::DemiBold : QFont::Normal) << at;
        EXPECT_NEAR(look.value("color").value<QColor>().alphaF(), at == 1 ? 1 : 0.8, 0.01) << at;
    }

    // The point at x 250 is in the third segment, which runs from about 199 to 298. In a live
    // control this click would pick "memory", as the live test below shows.
    phonescene::click(scene.window(), {250, 20});
    EXPECT_EQ(scene.find("host")->property("tab").toString(), QStringLiteral("results"))
        << "a picture never changes it";
    EXPECT_EQ(scene.find("host")->property("writes").toInt(), 0);
}

TEST(PhoneSegmented, ASelectionOutsideTheOptionsHighlightsNothing) {
    OffscreenWindow scene(segmentedScene("\"elsewhere\""), 320, 60, staticRender());
    // The capsule is still in the scene and can be found, but it is hidden, since there is no
    // segment to put it under.
    EXPECT_FALSE(item(scene, "segmented")->findChild<QQuickItem*>(QStringLiteral("segmentedThumb"))->isVisible());
    for (auto* segment : phonescene::drawnUnder(item(scene, "segmented"), "segment")) {
        if (segment->property("labelLook").isValid()) {
            EXPECT_EQ(segment->property("labelLook").toMap().value("weight").toInt(), QFont::Normal);
        }
    }
}

TEST(PhoneSegmented, LivePickingWritesTheBindingAndNothingElse) {
    OffscreenWindow scene(segmentedScene("\"activity\""), 320, 60, {});
    QObject* host = scene.find("host");
    QQuickItem* segmented = item(scene, "segmented");
    // The options are held as a JavaScript value, so they are turned into a C++ list that can be
    // compared before and after a pick.
    const auto optionsOf = [&] { return segmented->property("options").value<QJSValue>().toVariant().toList(); };
    const QVariantList options = optionsOf();
    ASSERT_EQ(options.size(), 3);

    phonescene::click(scene.window(), {250, 20});
    EXPECT_EQ(host->property("tab").toString(), QStringLiteral("memory"));
    // One pick is one write, even though the new value also returns to the control through its
    // binding.
    EXPECT_EQ(host->property("writes").toInt(), 1);
    EXPECT_EQ(optionsOf(), options) << "the options stay";

    phonescene::click(scene.window(), {250, 20});
    EXPECT_EQ(host->property("writes").toInt(), 1) << "picking the selection again writes nothing";

    // The arrow keys step through the options, kept within them.
    segmented->forceActiveFocus();
    // The click left "memory" selected, index 2. Left goes to 1, then 0, and stays at 0 on the
    // third press; Right goes back to 1.
    for (const auto& [key, expected] : {std::pair{Qt::Key_Left, "results"}, std::pair{Qt::Key_Left, "activity"},
                                        std::pair{Qt::Key_Left, "activity"}, std::pair{Qt::Key_Right, "results"}}) {
        // The key goes to the window, which passes it to the item with active focus, so the
        // control has to be given the focus first.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(scene.window(), &press);
        testsupport::drainEvents();
        EXPECT_EQ(host->property("tab").toString(), QString::fromLatin1(expected));
    }
    // The click wrote once and three of the four key presses moved the selection; the Left held at
    // the start writes nothing.
    EXPECT_EQ(host->property("writes").toInt(), 4);

    // This is a copy of the place before the wait, used only in the failure message. The condition
    // below looks the capsule up afresh and waits for the second segment's start, 2 + 296 / 3,
    // about 100.67, because the move is not immediate.
    const QRectF thumb = placed(segmented->findChild<QQuickItem*>(QStringLiteral("segmentedThumb")));
    ASSERT_TRUE(testsupport::runUntil([&] {
        return std::abs(placed(segmented->findChild<QQuickItem*>(QStringLiteral("segmentedThumb"))).left() -
                        (2 + 296 / 3.0)) < 0.01;
    })) << "the capsule moves under the pick, from "
        << thumb.left();
}
