// The notch shell drawn offscreen in a dark window, live and still, with
// reduce motion on and off, by whichever renderer the run uses, without a
// warning: every presentation in its black outline (idle, the compact
// band's counts and note, the glance's reply, live result, catalogue row
// and update, an expanded page with the dock), the texts they show, the
// goal chip gone orange, a move that animates the outline while the
// content takes its frame at once, and the bare content with and without
// the host's "Open Helvane". The pictures are kept.

#include "OffscreenWindow.h"
#include "RenderLook.h"
#include "ShellScene.h"

#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneUI/foundation/ShellMetrics.h"
#include "HelvaneUI/foundation/ShellMotion.h"
#include "HelvaneUI/shell/ShellLooks.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

using shelltests::RenderLook;

// Used with `updatePeek`, since the glance shows an update only when there is one and the host
// asks for it to be peeked. The phase is part way through a download.
UpdateInfo downloading() {
    UpdateInfo info;
    info.version = u"2.4.0"_s;
    info.phase = UpdateInfo::Phase::downloading(0.4);
    info.notes = {u"Faster start"_s};
    return info;
}

// The order matters: the test below finds shells by their position here, from 1 for the compact
// counts to 7 for the expanded page, and waits for the dock of the last one. Add new entries with
// those numbers in mind, and keep an expanded page at the end. The catalogue entry clears the live
// results because a live result would take the glance before a catalogue row.
const QList<ShellScene::Shown> everyPresentation{
    {"idle", ShellPresentation::idle(), {}},
    {"compactCounts", ShellPresentation::compact(), {}},
    {"compactNote", ShellPresentation::compact(), [](ShellActions& a) { a.compactNote = u"Saved to Offsite"_s; }},
    {"glanceReply", ShellPresentation::glance(),
     [](ShellActions& a) {
         // The peek lets the reply show, and the canvas view below turns its heading into "Your
         // answer is ready".
         a.replyPeek = true;
         a.canvasView =
             CanvasView(u"cv"_s, std::nullopt, {}, QDateTime::currentDateTimeUtc(), std::nullopt, {}, std::nullopt, 1);
     }},
    {"glanceLive", ShellPresentation::glance(), {}},
    {"glanceCatalogue",
     ShellPresentation::glance(),
     {},
     true,
     [](ShellData& d, NotchResults&) { d.liveResults.clear(); }},
    {"glanceUpdate", ShellPresentation::glance(),
     [](ShellActions& a) {
         // Both settings are needed: without the update the peek falls through to the next
         // candidate, and without the peek the update is passed over.
         a.updatePeek = true;
         a.update = downloading();
     }},
    {"expandedHome", ShellPresentation::expanded(ShellRoute::home), {}},
};

// Each presentation under the last, hanging from its row's top.
const QByteArray column = "Rectangle { anchors.fill: parent; color: \"#808080\" }\n"
                          "Column { x: 10; y: 10; spacing: 14\n"
                          "  Repeater { model: shells\n"
                          "    delegate: NotchShellView { required property var modelData; required property int index;"
                          " objectName: \"shell\" + index; model: modelData } } }\n";

// Runs the whole column once for each look, so that live and still drawing, with full and reduced
// motion, must all settle into the same sizes and texts.
class EveryPresentation : public ::testing::TestWithParam<RenderLook> {
protected:
    // The context callback puts the models under the name `shells`, which the column's Repeater
    // reads, so the scene can be built only after them.
    EveryPresentation()
        : shells(everyPresentation),
          scene(column, 740, 760, {true, Scheme::dark, GetParam().isStatic, GetParam().reduceMotion},
                [this](QQmlContext& context) { context.setContextProperty(u"shells"_s, shells.models()); }) {}

    // The delegates name themselves "shell" plus their index. The result is null while the
    // Repeater has not made the view, which lets the wait below poll with it.
    QQuickItem* shell(qsizetype index) const {
        return drawnItemsNamed(scene.window()->contentItem(), u"shell%1"_s.arg(index)).value(0);
    }
    // Searches inside one view only, because all the views use the same item names and a search
    // from the window would find the first shell's.
    QQuickItem* in(qsizetype index, const QString& name) const {
        QQuickItem* view = shell(index);
        return view ? drawnItemsNamed(view, name).value(0) : nullptr;
    }
    // A missing item gives an empty text, so a comparison fails with a readable message where a
    // null pointer would end the run.
    QString textIn(qsizetype index, const QString& name) const {
        QQuickItem* item = in(index, name);
        return item ? item->property("text").toString() : QString();
    }

    // Declared before the window so that it is built first and destroyed last; the QML items refer
    // to its models for as long as the window lives.
    ShellScene shells;
    OffscreenWindow scene;
};

}  // namespace

TEST_P(EveryPresentation, EachInItsBlackOutlineWithItsContent) {
    // Every presentation has faded in.
    ASSERT_TRUE(testsupport::runUntil([&] {
        // The idle shell at index 0 is left out of the wait; the loop follows the fade of the
        // others.
        for (qsizetype index = 1; index < everyPresentation.size(); ++index) {
            QQuickItem* shown = in(index, u"presentation-"_s + shells.model(index).frame().value(u"kind"_s).toString());
            if (everyPresentation[index].presentation.kind() == ShellPresentation::Kind::expanded) {
                // An expanded page goes by its route's name and not by its kind, so the item
                // looked up above is replaced.
                shown = in(index, u"presentation-home"_s);
            }
            // An item that does not exist yet counts as still fading, so the wait goes on instead
            // of reading a null pointer.
            if (!shown || shown->opacity() < 1) {
                return false;
            }
        }
        // The dock has its own fade and is waited for separately. The last entry is the expanded
        // one, the only shell in the list whose dock is shown.
        return in(everyPresentation.size() - 1, u"shellDock"_s)->opacity() == 1;
    }));
    testsupport::drainEvents();
    // One picture serves all the pixel checks below. It is taken after the fades, since a
    // half-faded item would blend with the backdrop.
    const QImage drawn = scene.grab();
    EXPECT_TRUE(drawn.save(testsupport::artefactPath(
        u"helvaneui-shell"_s,
        u"shell-presentations-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), OffscreenWindow::rendererName()))));

    for (qsizetype index = 0; index < everyPresentation.size(); ++index) {
        SCOPED_TRACE(everyPresentation[index].name);
        QQuickItem* view = shell(index);
        // Ends the test here because the lines below use the view without another check.
        ASSERT_TRUE(view);
        const QVariantMap frame = shells.model(index).frame();
        // The view takes the size of the window, while the outline inside it takes the frame.
        EXPECT_EQ(view->width(), frame.value(u"windowWidth"_s).toDouble());
        QQuickItem* outline = in(index, u"shellOutline"_s);
        // The padding is added once on each side, to the width only; the height is the frame's
        // own.
        EXPECT_EQ(outline->width(), frame.value(u"width"_s).toDouble() + 2 * ShellLooks::padding());
        EXPECT_EQ(outline->height(), frame.value(u"height"_s).toDouble());
        // Black under the camera, at the top of the outline's middle.
        const QPoint top = view->mapToScene(QPointF(view->width() / 2, 3)).toPoint();
        // Scene coordinates are used directly as pixel positions, so the picture must be drawn at
        // one pixel per unit. The bound of 10 leaves a little room for how renderers round black.
        EXPECT_LT(qGray(drawn.pixel(top)), 10);
        // The window's corner beside the shoulders stays the backdrop.
        const QPoint beside = view->mapToScene(QPointF(1, outline->height() - 2)).toPoint();
        // The backdrop #808080 has a grey value of 128, so anything above 100 is clearly the
        // backdrop and not the black outline.
        EXPECT_GT(qGray(drawn.pixel(beside)), 100);
        const bool expanded = everyPresentation[index].presentation.kind() == ShellPresentation::Kind::expanded;
        // The dock is found in every view, also where it is hidden, so it is the visibility that
        // is compared and not the item's existence.
        EXPECT_EQ(in(index, u"shellDock"_s)->isVisible(), expanded);
    }
    // From here the numbers are positions in `everyPresentation`.
    EXPECT_TRUE(in(1, u"compactCounts"_s)->isVisible());
    EXPECT_FALSE(textIn(1, u"compactLabel"_s).isEmpty());
    // Compared with the model's own label, so the sample counts can change without touching this
    // test. The check above keeps two empty texts from passing as equal.
    EXPECT_EQ(textIn(1, u"compactLabel"_s), shells.model(1).compact().value(u"label"_s).toString());
    EXPECT_EQ(textIn(2, u"compactNote"_s), u"Saved to Offsite"_s);
    EXPECT_EQ(textIn(3, u"glanceHeading"_s), u"Your answer is ready"_s);
    EXPECT_EQ(textIn(3, u"glanceLine"_s), u"Yes — the loft, from ten, for twelve people."_s);
    EXPECT_TRUE(in(3, u"glanceOpen"_s)->isVisible());
    EXPECT_EQ(textIn(4, u"glanceResultTitle"_s), u"Offsite · Venue shortlist"_s);
    EXPECT_TRUE(in(4, u"glanceLiveCheck"_s)->isVisible());
    EXPECT_TRUE(in(5, u"glanceThumb"_s)->isVisible());
    EXPECT_FALSE(textIn(5, u"glanceResultTitle"_s).isEmpty());
    EXPECT_TRUE(in(6, u"glanceUpdate"_s)->isVisible());
    EXPECT_TRUE(in(7, u"shellPage"_s));
}

// The two flags are the still picture and reduced motion, in all four combinations. The name
// serves both as the suffix of the test and in the file name of the picture, so it must stay
// unique and made of letters or digits.
INSTANTIATE_TEST_SUITE_P(Looks, EveryPresentation,
                         ::testing::Values(RenderLook{"Live", false, false}, RenderLook{"Still", true, false},
                                           RenderLook{"LiveReduced", false, true},
                                           RenderLook{"StillReduced", true, true}),
                         [](const ::testing::TestParamInfo<RenderLook>& info) { return std::string(info.param.name); });

TEST(NotchShellMove, TheOutlineAnimatesWhileTheContentTakesItsFrameAtOnce) {
    // The scene is built anew for each setting, so the second pass starts from the compact band
    // again and not from where the first ended.
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduce motion" : "full motion");
        ShellScene shells({{"moving", ShellPresentation::compact(), {}}});
        NotchShellModel& model = shells.model(0);
        OffscreenWindow scene("Rectangle { anchors.fill: parent; color: \"#808080\" }\n"
                              "NotchShellView { objectName: \"shell\"; x: 10; model: moving }\n",
                              740, 300, {true, Scheme::dark, false, reduce},
                              [&](QQmlContext& context) { context.setContextProperty(u"moving"_s, &model); });
        QObject* shell = scene.find("shell");
        // These two pointers are kept through both moves, so the outline and the content must be
        // resized and not created again.
        QQuickItem* outline = drawnItemsNamed(shell, u"shellOutline"_s).value(0);
        QQuickItem* content = drawnItemsNamed(shell, u"shellContent"_s).value(0);
        // Draws the band once, so that the move starts from a finished compact frame.
        scene.grab();
        // Before any move the model already answers with the animation that belongs to where it
        // is, and the compact band is a closing target.
        EXPECT_EQ(model.move(), reduce ? motioncontext::reducedAnimation() : ShellMotion::close());

        model.setPresentation(ShellPresentation::expanded(ShellRoute::chat));
        EXPECT_EQ(model.move(), reduce ? motioncontext::reducedAnimation() : ShellMotion::open());
        const QSizeF page = ShellMetrics::expanded(ShellRoute::chat);
        // Read right after the change, before the event loop runs again. Putting a wait in front
        // of these lines would let the animation go on and spoil the comparison with the outline
        // below.
        EXPECT_EQ(content->width(), page.width()) << "the content takes its frame at once";
        EXPECT_EQ(content->height(), page.height());
        EXPECT_LT(outline->height(), page.height()) << "the outline grows over the move";
        // Waits for the exact height, so the animation must end on its target and not merely near
        // it.
        ASSERT_TRUE(testsupport::runUntil([&] { return outline->height() == page.height(); }));
        EXPECT_EQ(outline->width(), page.width() + 2 * ShellLooks::padding());
        // The dock enters with its own fade and scale, which may end later than the outline. Under
        // reduced motion it only fades.
        ASSERT_TRUE(testsupport::runUntil([&] {
            QQuickItem* dock = drawnItemsNamed(shell, u"shellDock"_s).value(0);
            return dock->opacity() == 1 && dock->scale() == 1;
        }));
        EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
            u"helvaneui-shell"_s,
            u"shell-move-%1-%2"_s.arg(reduce ? u"reduced"_s : u"full"_s, OffscreenWindow::rendererName()))));

        // Back to the band: the dock fades out and the outline closes.
        model.setPresentation(ShellPresentation::compact());
        // The dock must end up invisible and not just transparent, so the wait covers its fade as
        // well as the closing outline.
        ASSERT_TRUE(testsupport::runUntil([&] {
            return outline->height() == ShellMetrics::compact().height() &&
                   !drawnItemsNamed(shell, u"shellDock"_s).value(0)->isVisible();
        }));
    }
}

TEST(NotchShellMove, AStillPictureMovesAtOnce) {
    ShellScene shells({{"still", ShellPresentation::compact(), {}}});
    NotchShellModel& model = shells.model(0);
    OffscreenWindow scene("NotchShellView { objectName: \"shell\"; model: still }\n", 740, 300,
                          {true, Scheme::dark, true, false},
                          [&](QQmlContext& context) { context.setContextProperty(u"still"_s, &model); });
    QObject* shell = scene.find("shell");
    scene.grab();
    // The scene is created as a still picture with full motion, so it is the still flag alone that
    // must skip the animation.
    model.setPresentation(ShellPresentation::glance());
    // Handles what is already queued and nothing more. The checks below read the end state without
    // waiting for it, which is the point of the test.
    testsupport::drainEvents();
    EXPECT_EQ(drawnItemsNamed(shell, u"shellOutline"_s).value(0)->height(), ShellMetrics::glance.height());
    EXPECT_EQ(drawnItemsNamed(shell, u"presentation-glance"_s).value(0)->opacity(), 1);
    // The item of the outgoing presentation stays in the tree, but it is switched off at once and
    // does not fade.
    EXPECT_TRUE(drawnItemsNamed(shell, u"presentation-compact"_s).value(0)->property("active").toBool() == false);
}

TEST(NotchShellBare, TheHostsChromeLeavesTheOutlineAndTheDockOut) {
    // The `false` at the end of each entry leaves the chrome to the host. The second and third
    // entries also drop the expand action, which is what decides whether "Open Helvane" is
    // offered. The fourth gives the Files page a preview size of 600 by 300.
    ShellScene shells({{"bareExpand", ShellPresentation::compact(), {}, false},
                       {"bareIdle", ShellPresentation::idle(), [](ShellActions& a) { a.expand.reset(); }, false},
                       {"bareCompact", ShellPresentation::compact(), [](ShellActions& a) { a.expand.reset(); }, false},
                       {"bareFiles", ShellPresentation::expanded(ShellRoute::files),
                        [](ShellActions& a) { a.filesPreviewSize = QSizeF(600, 300); }, false}});
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: \"#808080\" }\n"
                          "Column { spacing: 10\n"
                          "  Repeater { model: shells\n"
                          "    delegate: NotchShellView { required property var modelData; required property int index;"
                          " objectName: \"bare\" + index; model: modelData } } }\n",
                          740, 500, {true, Scheme::dark, false, false},
                          [&](QQmlContext& context) { context.setContextProperty(u"shells"_s, shells.models()); });
    const auto bare = [&](int index) {
        return drawnItemsNamed(scene.window()->contentItem(), u"bare%1"_s.arg(index)).value(0);
    };
    const auto in = [&](int index, const QString& name) { return drawnItemsNamed(bare(index), name).value(0); };
    // The content of a shell may appear after the window does, so the picture waits for the first
    // band.
    ASSERT_TRUE(testsupport::runUntil([&] { return in(0, u"shellCompact"_s) != nullptr; }));
    const QImage drawn = scene.grab();
    EXPECT_TRUE(drawn.save(
        testsupport::artefactPath(u"helvaneui-shell"_s, u"shell-bare-%1"_s.arg(OffscreenWindow::rendererName()))));
    // The bound is the number of entries above and has to grow with them.
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(in(index, u"shellOutline"_s)->isVisible());
        EXPECT_FALSE(in(index, u"shellEdge"_s)->isVisible());
        EXPECT_FALSE(in(index, u"shellDock"_s)->isVisible());
    }
    EXPECT_EQ(bare(3)->width(), 600) << "the Files page's bare content takes the preview size";
    EXPECT_EQ(bare(3)->height(), 300);
    QQuickItem* open = in(0, u"openHelvane"_s);
    ASSERT_TRUE(open->isVisible());
    // Read through the accessibility interface, so the name and role are checked as a screen
    // reader would receive them.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(open);
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->text(QAccessible::Name), u"Open Helvane"_s);
    EXPECT_EQ(spoken->role(), QAccessible::Button);
    EXPECT_FALSE(in(1, u"openHelvane"_s)->isVisible()) << "no expand: the idle area is only clear";
    EXPECT_FALSE(in(2, u"openHelvane"_s)->isVisible()) << "no expand: the band is no button";

    // Half way down but only 4 units in from the right edge, which shows that the button takes
    // clicks out there and not just on its text.
    const QPoint middle = open->mapToScene(QPointF(open->width() - 4, open->height() / 2)).toPoint();
    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, middle);
    ASSERT_TRUE(testsupport::runUntil([&] { return !shells.calls().isEmpty(); }));
    // The whole list is compared, so a second call from the same click would fail too.
    EXPECT_EQ(shells.calls(), QStringList{u"expand"_s});
}

TEST(GoalChipRender, ASilentGoalTurnsOrangeAndOpensActivity) {
    ShellScene shells({{"chip", ShellPresentation::expanded(ShellRoute::home), {}}});
    NotchShellModel& model = shells.model(0);
    // The chip is drawn on its own, without the shell around it, and reads the same model.
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: \"black\" }\n"
                          "GoalChip { objectName: \"chip\"; x: 10; y: 10; model: chipModel }\n",
                          360, 60, {true, Scheme::dark, false, false},
                          [&](QQmlContext& context) { context.setContextProperty(u"chipModel"_s, &model); });
    QObject* chip = scene.find("chip");
    const auto item = [&](const QString& name) { return drawnItemsNamed(chip, name).value(0); };
    const QImage drawn = scene.grab();
    EXPECT_TRUE(drawn.save(
        testsupport::artefactPath(u"helvaneui-shell"_s, u"goal-chip-%1"_s.arg(OffscreenWindow::rendererName()))));
    EXPECT_EQ(item(u"goalTitle"_s)->property("text").toString(), u"Launch checklist"_s);
    EXPECT_EQ(item(u"goalSteps"_s)->property("text").toString(), u"3/7 steps"_s);
    EXPECT_EQ(item(u"goalElapsed"_s)->property("text").toString(), u"3m"_s);
    // The flag and the elapsed text must both take the silent colour; the next line checks the
    // flag.
    EXPECT_EQ(item(u"goalElapsed"_s)->property("color").value<QColor>(), ShellLooks::silent());
    EXPECT_EQ(item(u"goalFlag"_s)->property("color").value<QColor>(), ShellLooks::silent());
    EXPECT_EQ(model.goalChip().value(u"tooltip"_s), u"Booking the venue — open Activity"_s);

    // `find` gives a plain QObject, and mapping the click into the window needs the item.
    auto* button = qobject_cast<QQuickItem*>(chip);
    QTest::mouseClick(scene.window(), Qt::LeftButton, {},
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    ASSERT_TRUE(testsupport::runUntil([&] { return !shells.calls().isEmpty(); }));
    // The scene writes a route down as "route" and its name, so this is the Activity page opened
    // exactly once.
    EXPECT_EQ(shells.calls(), QStringList{u"route activity"_s});
}
