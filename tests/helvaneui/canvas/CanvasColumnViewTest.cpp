// The canvas column as it draws, offscreen, in the four looks: every view
// of the dispatcher's in-place blocks stacked 12 apart, the title, the
// reveal and the handle.

#include "CanvasProjects.h"
#include "CanvasSceneItems.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/canvas/CanvasColumnModel.h"
#include "HelvaneUI/canvas/CanvasShellData.h"
#include "HelvaneUI/canvas/CanvasViewValue.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using namespace canvasblocks;
using Scheme = platform::DesktopAppearance::ColorScheme;

// A glass group with a title and its accent, holding a text and a card
// group in a grid of two.
CanvasGroup checksGroup() {
    // The inner group leaves its direction unset, so it lays its checklist out by the default
    // while the outer one asks for a grid. It also makes a group inside a group part of the
    // picture.
    CanvasGroup inner;
    inner.style = QStringLiteral("card");
    inner.blocks.emplace_back(Checklist{{CanvasItem{QStringLiteral("Lint"), true, std::nullopt}}});
    CanvasGroup group;
    group.direction = QStringLiteral("grid");
    group.style = QStringLiteral("glass");
    group.title = QStringLiteral("Checks");
    group.accent = QStringLiteral("green");
    group.blocks.emplace_back(Text{QStringLiteral("Two of three checks ran.")});
    group.blocks.push_back(CanvasBlock::group(inner));
    group.blocks.emplace_back(Text{QStringLiteral("The third waits for a runner.")});
    return group;
}

// Has to equal the number of top-level blocks in the list below. What the glass group holds is not
// counted, since the model keeps one height for a whole group.
constexpr int everyInPlaceCount = 11;

// The order matters to the tests: index 0, the text, and index 2, the metrics, have their heights
// checked, and index 1, the checklist, is the block hovered.
CanvasView everyInPlaceView(const QString& key) {
    std::vector<CanvasBlock> blocks{
        Text{QStringLiteral("The build passed after the cache was cleared; the deploy waits for a review.")},
        Checklist{{CanvasItem{QStringLiteral("Tests green"), true, std::nullopt},
                   CanvasItem{QStringLiteral("Review"), std::nullopt, QStringLiteral("done")}}},
        Metrics{{CanvasMetric{QStringLiteral("Runs"), QStringLiteral("128"), QStringLiteral("-4")},
                 CanvasMetric{QStringLiteral("Passed"), QStringLiteral("97%"), QStringLiteral("+2")}}},
        Unsupported{QStringLiteral("gauge"), QStringLiteral("A gauge at 40 %")},
        Files{{QStringLiteral("notes.md")}},
        Cards{{CanvasCard{QStringLiteral("API"), std::nullopt, std::nullopt, std::nullopt}}},
        CanvasBlock::group(checksGroup()),
        Steps{{CanvasItem{QStringLiteral("Build"), true, QStringLiteral("done")},
               CanvasItem{QStringLiteral("Deploy"), std::nullopt, QStringLiteral("working")}}},
        Chart{QStringLiteral("bar"),
              QStringLiteral("ms"),
              {CanvasPoint{QStringLiteral("Mon"), 120}, CanvasPoint{QStringLiteral("Tue"), 80}}},
        Table{{QStringLiteral("Check"), QStringLiteral("Result")},
              {QStringList{QStringLiteral("Lint"), QStringLiteral("**passed**")}}},
        Agents{std::nullopt},
    };
    return CanvasView(key, QStringLiteral("Release status"), blocks, {}, std::nullopt, {}, key, 1);
}

// ASSERT_TRUE works only in functions that return void, so this helper records a failure with
// EXPECT_TRUE and hands back null when no item has that name.
QQuickItem* column(const OffscreenWindow& scene) {
    auto* found = qobject_cast<QQuickItem*>(scene.find("column"));
    EXPECT_TRUE(found);
    return found;
}

// Reads the model the QML item made for itself. The result is null when the property is missing or
// holds another type, so a caller checks it before use.
CanvasColumnModel* modelOf(QQuickItem* column) {
    return column->property("model").value<CanvasColumnModel*>();
}

// The name marks failure messages and also ends up in the picture's file name, so two looks with
// the same name would overwrite each other's picture.
struct LookCase {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

TEST(CanvasColumnView, DrawsEveryInPlaceBlockInTheFourLooks) {
    const QList<LookCase> looks{{"dark-live", Scheme::dark, false},
                                {"light-live", Scheme::light, false},
                                {"dark-static", Scheme::dark, true},
                                {"light-static", Scheme::light, true}};
    for (const LookCase& look : looks) {
        // Built before the scene, and so destroyed after it: whatever in the scene uses the fake
        // clock goes first. A fresh pair for each look carries no state over.
        testsupport::FakeClock clock;
        OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                              "CanvasBlocksView { objectName: \"column\"; x: 10; y: 10; width: 380 }",
                              400, 1200, {true, look.scheme, look.isStatic, false});
        QQuickItem* view = column(scene);
        // The projects are set before the view, so they are already there when the agents block
        // arrives with it.
        view->setProperty("shellData", QVariant::fromValue(canvasprojects::twoProjects()));
        view->setProperty("view", QVariant::fromValue(CanvasViewValue(everyInPlaceView(QStringLiteral("a")))));
        CanvasColumnModel* model = modelOf(view);
        ASSERT_TRUE(model);
        // The next test finds the first row at 72 ms and the second 40 ms later. If the rest keep
        // that pace, the eleventh comes at 72 + 10 * 40 = 472 ms, within these 500.
        clock.advance(std::chrono::milliseconds(500));
        // Heights reach the model through the event loop, not by the clock alone. The test stops
        // here if some are missing, because the loop below indexes a row for every block.
        ASSERT_TRUE(testsupport::runUntil([&] { return model->heights().size() == everyInPlaceCount; })) << look.name;
        // The files block answers its check before it claims anything.
        const bool answered = testsupport::runUntil([&] {
            // The item may not exist yet on early passes; a null simply keeps the wait going.
            QQuickItem* empty = canvasscene::find(scene.window()->contentItem(), QStringLiteral("noFiles"));
            return empty && empty->isVisible();
        });
        ASSERT_TRUE(answered) << look.name;
        // Lets pending layout changes land first, so that the rows copied next and the heights
        // read live in the loop agree.
        testsupport::drainEvents();
        const QVariantList rows = model->rows();
        // Each top is the sum of the heights above it plus one spacing for each. With heights of
        // 40 and 60 and a spacing of 12, the first three tops are 0, 52 and 124.
        double expectedTop = 0;
        for (int block = 0; block < everyInPlaceCount; ++block) {
            const QVariantMap row = rows[block].toMap();
            EXPECT_TRUE(row.value(QStringLiteral("present")).toBool()) << look.name << block;
            EXPECT_DOUBLE_EQ(row.value(QStringLiteral("y")).toDouble(), expectedTop) << look.name << block;
            expectedTop += model->heights().value(block) + CanvasColumnModel::spacing;
        }
        // Lower bounds rather than exact values, as text height depends on the fonts; they still
        // catch a block that was never laid out.
        EXPECT_GT(model->heights().value(0), 10) << "the text block has its wrapped height";
        EXPECT_GT(model->heights().value(2), 40) << "the tiles have their height";
        // The entry transitions run to their end before the picture.
        ASSERT_TRUE(testsupport::runUntil([&] {
            const QList<QQuickItem*> entering =
                canvasscene::all(scene.window()->contentItem(), QStringLiteral("rowContent"));
            // The count is compared first because all_of is true for an empty list, which would
            // end the wait before any row existed.
            return entering.size() == everyInPlaceCount &&
                   std::all_of(entering.begin(), entering.end(),
                               [](QQuickItem* item) { return item->opacity() == 1 && item->scale() == 1; });
        }));
        if (look.isStatic) {
            // A still picture has its title at once.
            EXPECT_EQ(canvasscene::find(view, QStringLiteral("canvasTitle"))->opacity(), 1) << look.name;
        }
        const QImage picture = scene.grab();
        ASSERT_FALSE(picture.isNull());
        // The picture is kept for a person to look at. No reference is compared here, so a change
        // in colours alone does not fail the test.
        picture.save(testsupport::artefactPath(QStringLiteral("canvas"),
                                               QStringLiteral("column-%1").arg(QLatin1String(look.name))));
    }
}

TEST(CanvasColumnView, RowsComeInOnTheClockAndTheHandleShowsOnHover) {
    testsupport::FakeClock clock;
    OffscreenWindow scene("CanvasBlocksView { objectName: \"column\"; width: 380 }", 400, 520, {});
    QQuickItem* view = column(scene);
    view->setProperty("view", QVariant::fromValue(CanvasViewValue(everyInPlaceView(QStringLiteral("a")))));
    CanvasColumnModel* model = modelOf(view);
    // Events run but the fake clock stands still, which shows that loading the view by itself
    // reveals no row.
    testsupport::drainEvents();
    EXPECT_EQ(model->shown(), 0);
    clock.advance(std::chrono::milliseconds(72));
    EXPECT_EQ(model->shown(), 1);
    clock.advance(std::chrono::milliseconds(40));
    EXPECT_EQ(model->shown(), 2);
    // Brings the total to 512 ms, past the last row at the pace seen so far.
    clock.advance(std::chrono::milliseconds(400));
    EXPECT_TRUE(model->entered());
    // Tells the model directly that the pointer is over block 1, so no pointer has to be played;
    // the handle flag is then read from that block's row.
    model->hoverEntered(1);
    testsupport::drainEvents();
    const QVariantMap row = model->rows()[1].toMap();
    EXPECT_TRUE(row.value(QStringLiteral("handle")).toBool());
}

// Two texts; then a revision that keeps only the first.
CanvasViewValue textsView(int count, qint64 rev) {
    std::vector<CanvasBlock> blocks;
    for (int at = 0; at < count; ++at) {
        // Each text names its index and revision, so a test can tell which revision a row was
        // drawn from.
        blocks.emplace_back(Text{QStringLiteral("Text %1 of revision %2").arg(at).arg(rev)});
    }
    // The key stays the same while the revision grows, so the second view updates the first canvas
    // instead of replacing it with another.
    return CanvasViewValue(
        CanvasView(QStringLiteral("texts"), std::nullopt, blocks, {}, std::nullopt, {}, QStringLiteral("texts"), rev));
}

TEST(CanvasColumnView, ABlockARevisionDropsFadesOutWithItsTextThenGoes) {
    testsupport::FakeClock clock;
    OffscreenWindow scene("CanvasBlocksView { objectName: \"column\"; width: 380 }", 400, 300, {});
    QQuickItem* view = column(scene);
    view->setProperty("view", QVariant::fromValue(textsView(2, 1)));
    CanvasColumnModel* model = modelOf(view);
    // Two rows need 72 + 40 = 112 ms, so 200 is enough for both.
    clock.advance(std::chrono::milliseconds(200));
    ASSERT_TRUE(model->entered());
    ASSERT_TRUE(testsupport::runUntil([&] {
        const QList<QQuickItem*> entering = canvasscene::all(view, QStringLiteral("rowContent"));
        // The second row has to be fully opaque first, or the later wait for opacity 0 could pass
        // without any fade. The size check also guards the index.
        return entering.size() == 2 && entering[1]->opacity() == 1;
    }));
    view->setProperty("view", QVariant::fromValue(textsView(1, 2)));
    // The clock is not advanced here, so the removal cannot have come due and both rows must still
    // be found.
    testsupport::drainEvents();
    const QList<QQuickItem*> rows = canvasscene::all(view, QStringLiteral("columnRow"));
    ASSERT_EQ(rows.size(), 2) << "the dropped row stays while it fades";
    EXPECT_TRUE(rows[1]->isVisible());
    QQuickItem* text = canvasscene::find(rows[1], QStringLiteral("textBlock"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("Text 1 of revision 1")) << "with what it drew";
    QQuickItem* fading = canvasscene::find(rows[1], QStringLiteral("rowContent"));
    // The fade runs on the animation clock; the row stays, transparent,
    // until the column's clock lets it go.
    ASSERT_TRUE(testsupport::runUntil([&] { return fading->opacity() == 0; }));
    EXPECT_TRUE(rows[1]->isVisible());
    // The length is taken from the model, so the test follows when the removal time changes.
    clock.advance(std::chrono::milliseconds(CanvasColumnModel::removalMotion().durationMs));
    testsupport::drainEvents();
    EXPECT_EQ(canvasscene::all(view, QStringLiteral("columnRow")).size(), 1);
    // The surviving row must show the new revision's text, which proves that it was updated and
    // not merely left in place.
    EXPECT_EQ(canvasscene::find(view, QStringLiteral("textBlock"))->property("text").toString(),
              QStringLiteral("Text 0 of revision 2"));
}

}  // namespace
