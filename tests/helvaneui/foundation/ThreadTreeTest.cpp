// The thread tree: line geometry from depths, the connector paths, repeated
// ids, and the staged reveal on the shared clock.

#include "HelvaneUI/foundation/SvgPathShape.h"
#include "HelvaneUI/foundation/SvgPathText.h"
#include "HelvaneUI/foundation/ThreadTreeGeometry.h"
#include "HelvaneUI/foundation/ThreadTreeReveal.h"
#include "support/FakeClock.h"

#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

using Geometry = ThreadTreeGeometry;

// Path text in design units read one to one (M, L and Q, absolute).
QString expectedPath(const char* text) {
    // Both sides of a comparison pass through svgPathText, so the way numbers are written cannot
    // make equal paths differ.
    return svgPathText(SvgPathShape(QString::fromLatin1(text)).path(QRectF(0, 0, 300, 105)));
}

// Builds rows in the form setRows() takes: a list of maps, each with an "id" and a "depth".
QVariantList rows(const QList<std::pair<const char*, int>>& list) {
    QVariantList result;
    for (const auto& [id, depth] : list) {
        result << QVariantMap{{QStringLiteral("id"), QString::fromLatin1(id)}, {QStringLiteral("depth"), depth}};
    }
    return result;
}

}  // namespace

TEST(ThreadTree, GeometryFromDepths) {
    // The expected geometry is written in the order through, lastSibling, hasChildren. `through`
    // has one entry for each level from 1 to the row's own depth, so a root's is empty.
    struct Case {
        QList<int> depths;
        int index;
        Geometry expected;
    };
    // In {0, 1, 2, 1}, row 2 has {true, false}: the level 1 line goes on because row 3 is at depth
    // 1. In {0, 1, 2, 0, 1} it has {false, false}, since the new root at row 3 ends the tree
    // before the next depth 1. A row's own level stays false even with a later sibling;
    // lastSibling tells that. In {0, 3, 1} a skipped level still gets its entry.
    const std::vector<Case> cases{
        {{0}, 0, {{}, true, false}},
        {{0, 1}, 0, {{}, true, true}},
        {{0, 1}, 1, {{false}, true, false}},
        {{0, 1, 2, 1}, 2, {{true, false}, true, false}},
        {{0, 1, 2, 1}, 1, {{false}, false, true}},
        {{0, 1, 2, 1}, 3, {{false}, true, false}},
        {{0, 1, 0}, 0, {{}, false, true}},
        {{0, 1, 2, 0, 1}, 2, {{false, false}, true, false}},
        {{0, 1, 2, 2, 1}, 2, {{true, false}, false, false}},
        {{0, 3, 1}, 1, {{true, false, false}, true, false}},
    };
    for (const Case& each : cases) {
        const Geometry geometry = Geometry::of(each.depths, each.index);
        EXPECT_EQ(geometry.through, each.expected.through) << "row " << each.index;
        EXPECT_EQ(geometry.lastSibling, each.expected.lastSibling) << "row " << each.index;
        EXPECT_EQ(geometry.hasChildren, each.expected.hasChildren) << "row " << each.index;
    }
}

TEST(ThreadTree, ConnectorPaths) {
    struct Case {
        const char* what;
        QList<int> depths;
        int index;
        double height;
        const char* path;
    };
    const std::vector<Case> cases{
        {"a lone root draws nothing", {0}, 0, 34, ""},
        {"a parent draws its child stem under its avatar", {0, 1}, 0, 34, "M 11 25 L 11 34"},
        {"the last child draws its elbow alone", {0, 1}, 1, 34, "M 11 0 L 11 2 Q 11 11 20 11 L 24 11"},
        {"a grandchild carries its grandparent's line on",
         {0, 1, 2, 1},
         2,
         34,
         "M 11 0 L 11 34 M 37 0 L 37 2 Q 37 11 46 11 L 50 11"},
        {"a child with a later sibling and children",
         {0, 1, 2, 1},
         1,
         34,
         "M 11 0 L 11 2 Q 11 11 20 11 L 24 11 M 11 2 L 11 34 M 37 25 L 37 34"},
    };
    for (const Case& each : cases) {
        const Geometry geometry = Geometry::of(each.depths, each.index);
        const QPainterPath path = Geometry::lines(each.depths[each.index], geometry, 22, 26, each.height);
        // The paths are compared as text, so the order of the pieces counts too: ancestors' lines,
        // then the elbow, the line on to a later sibling, and the stem to the children.
        EXPECT_EQ(svgPathText(path).toStdString(), expectedPath(each.path).toStdString()) << each.what;
    }
}

TEST(ThreadTree, ARepeatedIdKeepsItsFirstRow) {
    // The second "a" has depth 1, so finding depth 0 shows that the first one was kept, and "c" in
    // third place shows that the order holds.
    const QVariantList unique = ThreadTreeReveal::withoutRepeatedIds(rows({{"a", 0}, {"b", 1}, {"a", 1}, {"c", 1}}));
    ASSERT_EQ(unique.size(), 3);
    EXPECT_EQ(unique[0].toMap().value(QStringLiteral("depth")).toInt(), 0);
    EXPECT_EQ(unique[2].toMap().value(QStringLiteral("id")).toString(), QStringLiteral("c"));
}

TEST(ThreadTreeReveal, RowsComeInFiftyFiveMillisecondsApart) {
    // The reveal is never handed this clock, yet advancing it brings the rows in, so it must exist
    // before start() and outlive the reveal.
    testsupport::FakeClock clock;
    ThreadTreeReveal reveal;
    reveal.setRows(rows({{"a", 0}, {"b", 1}, {"c", 2}, {"d", 1}}));
    reveal.start();
    QList<int> shownAt;
    // Steps of one millisecond record the exact moment of each change. The first row waits its 55
    // milliseconds too, and running on to 250 shows that nothing follows the fourth at 220.
    for (int ms = 1; ms <= 250; ++ms) {
        const int before = reveal.shown();
        clock.advance(std::chrono::milliseconds(1));
        if (reveal.shown() != before) {
            shownAt << ms;
        }
    }
    EXPECT_EQ(shownAt, (QList<int>{55, 110, 165, 220}));
    EXPECT_EQ(reveal.shown(), 4);
    // After the last row no timer may be left behind.
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(ThreadTreeReveal, AnEmptyTreeEndsAtOnceAndAStaticTreeNeverWaits) {
    testsupport::FakeClock clock;
    ThreadTreeReveal empty;
    empty.start();
    EXPECT_EQ(clock.pendingCount(), 0);

    ThreadTreeReveal still;
    // The static mode is set before the rows and the start, so that no wait is ever scheduled.
    still.setStaticRender(true);
    still.setRows(rows({{"a", 0}, {"b", 1}}));
    still.start();
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(ThreadTreeReveal, AppendedRowsComeInAfterTheShownOnes) {
    testsupport::FakeClock clock;
    ThreadTreeReveal reveal;
    reveal.setRows(rows({{"a", 0}, {"b", 1}}));
    reveal.start();
    clock.advance(std::chrono::milliseconds(110));
    ASSERT_EQ(reveal.shown(), 2);
    // The list grows but begins with the same ids, which makes it a continuation: the reveal goes
    // on by itself, with no second start().
    reveal.setRows(rows({{"a", 0}, {"b", 1}, {"c", 1}}));
    EXPECT_EQ(reveal.shown(), 2) << "the shown rows stay";
    // 54 and then 1 make the 55 millisecond wait, counted from the moment the row was added.
    clock.advance(std::chrono::milliseconds(54));
    EXPECT_EQ(reveal.shown(), 2);
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(reveal.shown(), 3);
}

TEST(ThreadTreeReveal, NewIdsMidRevealShowTheRestAtOnce) {
    testsupport::FakeClock clock;
    ThreadTreeReveal reveal;
    reveal.setRows(rows({{"a", 0}, {"b", 1}, {"c", 1}}));
    reveal.start();
    clock.advance(std::chrono::milliseconds(55));
    ASSERT_EQ(reveal.shown(), 1);
    // Ids change without the count growing: every row shows at once.
    reveal.setRows(rows({{"x", 0}, {"y", 1}, {"z", 1}}));
    EXPECT_EQ(reveal.shown(), 3);
    // Showing the rest at once must also cancel the wait that was running for the second row.
    EXPECT_EQ(clock.pendingCount(), 0);
    // Fewer rows lower the count.
    reveal.setRows(rows({{"x", 0}}));
    EXPECT_EQ(reveal.shown(), 1);
    // The same ids in new rows are no new reveal.
    QSignalSpy shown(&reveal, &ThreadTreeReveal::shownChanged);
    // The spy was created after the earlier changes, so it counts this call alone. The id "x"
    // stays while its depth goes from 0 to 2, and the ids are what decides.
    reveal.setRows(rows({{"x", 2}}));
    EXPECT_EQ(shown.count(), 0);
}
