// The notch's ten modes drawn offscreen in a dark window, live and still,
// with reduced motion on and off, by whichever renderer the run uses,
// without a warning: every panel at its mode's width and at most its
// height (the conversation exactly 323 high), black, glowing but for idle
// and compact, shadowed but for idle and compact; the surfaces' texts and
// controls; the reply preview in its full form; and a change of mode
// crossing over with the mode's motion, at once in a still picture. The
// pictures are kept.

#include "HelvaneUI/shell/ReplyPreviewModel.h"
#include "NotchScene.h"
#include "OffscreenWindow.h"
#include "RenderLook.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

// The cell size and the panel's offset are repeated as plain numbers in the scene text below.
// Change both together, or the sampled pixels will no longer lie on the panels.
constexpr int cellWidth = 460;
constexpr int cellHeight = 380;
constexpr int panelLeft = 20;
constexpr int panelTop = 10;
// The same grey as the scene's background rectangle. Where no shadow is expected, a pixel is
// compared with it exactly.
const QColor backdrop(0x80, 0x80, 0x80);

// The ten modes, two to a row, each panel hanging from the top of its cell.
const QByteArray tenModes = "Rectangle { anchors.fill: parent; color: \"#808080\" }\n"
                            "Grid { columns: 2\n"
                            "  Repeater { model: 10\n"
                            "    delegate: Item { id: cell; required property int index; width: 460; height: 380\n"
                            "      NotchContent { objectName: \"notch\" + cell.index; x: 20; y: 10;"
                            " model: notches[cell.index] } } } }\n";

using shelltests::RenderLook;

// Finds a panel's top left corner in the picture from the mode's number: mode 3 is in column 1,
// row 1, so x is 460 + 20 = 480 and y is 380 + 10 = 390. This relies on the enum's order being the
// order of the models given to the repeater.
QPoint cellOrigin(NotchMode mode) {
    const int index = int(mode);
    return {(index % 2) * cellWidth + panelLeft, (index / 2) * cellHeight + panelTop};
}

// Draws all ten modes in one window, once for each look. The helpers find items by name, first the
// notch numbered after its mode and then items inside it.
class EveryNotchMode : public ::testing::TestWithParam<RenderLook> {
protected:
    // Two columns by five rows make a window of 920 by 1900. The notch models must already exist
    // here, because the callback hands them to the scene.
    EveryNotchMode()
        : scene(tenModes, 2 * cellWidth, 5 * cellHeight,
                {true, Scheme::dark, GetParam().isStatic, GetParam().reduceMotion},
                [this](QQmlContext& context) { context.setContextProperty(u"notches"_s, notches.models()); }) {}

    QQuickItem* notch(NotchMode mode) const {
        return drawnItemsNamed(scene.window()->contentItem(), u"notch%1"_s.arg(int(mode))).value(0);
    }
    QQuickItem* panel(NotchMode mode) const { return in(mode, u"notchPanel"_s); }
    // Searches within one mode's notch, since a name such as globalComposer occurs in several
    // surfaces. Gives null while the notch or the item isn't there.
    QQuickItem* in(NotchMode mode, const QString& name) const {
        QQuickItem* surface = notch(mode);
        return surface ? drawnItemsNamed(surface, name).value(0) : nullptr;
    }

    // Declared before the scene, so it is built first and destroyed last; the scene's items are
    // bound to its models.
    NotchScene notches;
    OffscreenWindow scene;
};

}  // namespace

TEST_P(EveryNotchMode, EachPanelAtItsSizeWithItsGlowBorderAndShadow) {
    // Let the panels settle at their content's height.
    ASSERT_TRUE(testsupport::runUntil([&] {
        for (NotchMode mode : notchmode::allCases()) {
            QQuickItem* body = panel(mode);
            // An exact match with panelHeight means the panel has reached its target height; the
            // lower bound keeps out a panel that hasn't been laid out yet. A panel is only found
            // through its notch, so notch(mode) isn't null once body is set.
            if (!body || body->height() < 20 || body->height() != notch(mode)->property("panelHeight").toDouble()) {
                return false;
            }
        }
        return true;
    }));
    testsupport::drainEvents();
    const QImage drawn = scene.grab();
    // The name carries both the look and the renderer, so the pictures of the four looks and of
    // different renderers don't overwrite each other.
    EXPECT_TRUE(drawn.save(
        testsupport::artefactPath(u"helvaneui-shell"_s, u"notch-modes-%1-%2"_s.arg(QString::fromLatin1(GetParam().name),
                                                                                   OffscreenWindow::rendererName()))));

    for (NotchMode mode : notchmode::allCases()) {
        SCOPED_TRACE(notchmode::rawValue(mode).toStdString());
        QQuickItem* body = panel(mode);
        ASSERT_TRUE(body);
        const QSizeF size = notchmode::size(mode);
        EXPECT_EQ(body->width(), size.width());
        // The mode's height is an upper limit, as a panel may shrink to its content. The
        // conversation is the exception, with its fixed height checked below.
        EXPECT_LE(body->height(), size.height());
        EXPECT_GT(body->height(), 20);
        if (mode == NotchMode::conversation) {
            EXPECT_EQ(body->height(), 323);
        }
        const QPoint origin = cellOrigin(mode);
        const int bottom = origin.y() + int(body->height());
        const QColor top = drawn.pixelColor(origin + QPoint(4, 2));
        EXPECT_LT(qGray(top.rgb()), 12) << "black at the square top corner";
        // One pixel in from the left and two up from the foot lies outside the rounded corner, so
        // the backdrop shows through. Its grey is 128; the limit of 60 leaves room for the shadow
        // that darkens it around most panels.
        EXPECT_GT(qGray(drawn.pixelColor(origin + QPoint(1, int(body->height()) - 2)).rgb()), 60)
            << "the bottom corner is rounded off";
        const QColor nearBottom = drawn.pixelColor(origin.x() + int(size.width()) / 2, bottom - 3);
        const bool glows = mode != NotchMode::idle && mode != NotchMode::compact;
        if (glows) {
            // The three channels are added up because the glow is a faint tint on black, which may
            // show mainly in one of them.
            EXPECT_GT(nearBottom.red() + nearBottom.green() + nearBottom.blue(), 20) << "the glow lights the foot";
        } else if (mode == NotchMode::idle) {
            // Compact is in neither branch: it has no glow, but it does have a border, so its foot
            // is held to neither limit.
            EXPECT_LT(qGray(nearBottom.rgb()), 6) << "no glow and no border";
        }
        const QColor under = drawn.pixelColor(origin.x() + int(size.width()) / 2, bottom + 8);
        if (glows) {
            // Eight pixels below the panel the shadow must darken the grey from 128 to under 120.
            // Without a shadow the pixel has to be the backdrop exactly.
            EXPECT_LT(qGray(under.rgb()), qGray(backdrop.rgb()) - 8) << "the shadow below the panel";
        } else {
            EXPECT_EQ(under.rgb(), backdrop.rgb()) << "no shadow";
        }
    }
}

TEST_P(EveryNotchMode, TheSurfacesShowTheirTextsAndControls) {
    // Items are found only once their surface has been built, and in() gives null until then, so
    // the wait comes before the checks that read properties from its result.
    ASSERT_TRUE(testsupport::runUntil([&] { return in(NotchMode::urgent, u"openSecureAction"_s) != nullptr; }));
    EXPECT_TRUE(in(NotchMode::compact, u"notchCompact"_s));
    // Compared with the model's own text, not a literal: the wording is settled by the model's
    // tests, and this checks only that it reaches the screen.
    EXPECT_EQ(in(NotchMode::compact, u"compactCounts"_s)->property("text").toString(),
              notches.model(NotchMode::compact).look().value(u"compactText"_s).toString());
    EXPECT_TRUE(in(NotchMode::peek, u"peekLine"_s)->isVisible()) << "the scripted reply leads the peek";
    EXPECT_EQ(in(NotchMode::activity, u"headerSubtitle"_s)->property("text").toString(), u"3 projects · Not connected");
    EXPECT_EQ(drawnItemsNamed(in(NotchMode::activity, u"liveRows"_s), u"jobTitle"_s).size(), 3);
    EXPECT_TRUE(in(NotchMode::activity, u"replyPreview"_s));
    EXPECT_TRUE(in(NotchMode::activity, u"globalComposer"_s));
    EXPECT_TRUE(in(NotchMode::conversation, u"globalComposer"_s));
    // The hint item exists but is hidden, as the scripted scene already holds turns. This checks
    // visibility and not absence.
    EXPECT_FALSE(in(NotchMode::conversation, u"conversationHint"_s)->isVisible());
    EXPECT_TRUE(in(NotchMode::resultArrival, u"richArrival"_s)->isVisible());
    EXPECT_TRUE(in(NotchMode::resultArrival, u"viewArrival"_s));
    EXPECT_TRUE(in(NotchMode::approval, u"approvePlan"_s)->isVisible());
    EXPECT_TRUE(in(NotchMode::approval, u"reviewPlan"_s)->isVisible());
    EXPECT_EQ(drawnItemsNamed(notch(NotchMode::media), u"transport-toggle"_s).size(), 1);
    EXPECT_EQ(drawnItemsNamed(notch(NotchMode::results), u"resultRow"_s).size(), 3);
    EXPECT_TRUE(in(NotchMode::results, u"moreInReady"_s)->isVisible());
}

// Covers each pairing of live or still with full or reduced motion. The first text is also part of
// the saved pictures' names.
INSTANTIATE_TEST_SUITE_P(Looks, EveryNotchMode,
                         ::testing::Values(RenderLook{"live", false, false}, RenderLook{"still", true, false},
                                           RenderLook{"live-reduced", false, true},
                                           RenderLook{"still-reduced", true, true}),
                         [](const ::testing::TestParamInfo<RenderLook>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the hyphenated ones are mapped by hand. Any other name
                             // falls through to "Still", so a further look needs its own branch,
                             // or two tests would share a name.
                             return std::string(info.param.name) == "live-reduced"    ? std::string("LiveReduced")
                                    : std::string(info.param.name) == "still-reduced" ? std::string("StillReduced")
                                    : std::string(info.param.name) == "live"          ? std::string("Live")
                                                                                      : std::string("Still");
                         });

TEST(NotchModeChange, TheContentCrossesOverLiveAndAtOnceInAStillPicture) {
    for (const bool still : {false, true}) {
        SCOPED_TRACE(still ? "still" : "live");
        // Built anew on each pass, so the still run starts from activity again and not from the
        // urgent mode the live run ended in.
        NotchScene notches;
        NotchContentModel& model = notches.model(NotchMode::activity);
        OffscreenWindow scene("Rectangle { anchors.fill: parent; color: \"#808080\" }\n"
                              "NotchContent { objectName: \"notch\"; model: notch }\n",
                              480, 360, {true, Scheme::dark, still, false},
                              [&](QQmlContext& context) { context.setContextProperty(u"notch"_s, &model); });
        QObject* notch = scene.find("notch");
        ASSERT_TRUE(testsupport::runUntil([&] { return !drawnItemsNamed(notch, u"notchActivity"_s).isEmpty(); }));
        // Draws the activity content once before the mode changes, so the change starts from a
        // picture already shown.
        scene.grab();
        model.setMode(NotchMode::urgent);
        testsupport::drainEvents();
        EXPECT_FALSE(drawnItemsNamed(notch, u"notchUrgent"_s).isEmpty());
        if (still) {
            EXPECT_TRUE(drawnItemsNamed(notch, u"notchActivity"_s).isEmpty()) << "a still picture changes at once";
        } else {
            // Has to stop the test on failure, because the next line takes the first item of this
            // list. Old and new content exist side by side during the crossing.
            ASSERT_FALSE(drawnItemsNamed(notch, u"notchActivity"_s).isEmpty()) << "the old content fades out";
            // The opacity is read from the parent item, which holds the surface during the fade.
            // Above 0 means the old content is still partly visible.
            EXPECT_GT(drawnItemsNamed(notch, u"notchActivity"_s).first()->parentItem()->opacity(), 0);
            ASSERT_TRUE(testsupport::runUntil([&] { return drawnItemsNamed(notch, u"notchActivity"_s).isEmpty(); }));
        }
        QQuickItem* panel = drawnItemsNamed(notch, u"notchPanel"_s).value(0);
        // Waits for the panel to reach the urgent mode's width, so the kept picture shows the
        // finished change rather than a frame on the way.
        ASSERT_TRUE(testsupport::runUntil([&] { return panel->width() == 350; }));
        const QImage drawn = scene.grab();
        EXPECT_TRUE(drawn.save(testsupport::artefactPath(
            u"helvaneui-shell"_s,
            u"notch-change-%1-%2"_s.arg(still ? u"still"_s : u"live"_s, OffscreenWindow::rendererName()))));
    }
}

TEST(ReplyPreviewRender, TheFullFormDrawsSixLanesAndFiveConnectors) {
    NotchScene notches;
    // Works on a copy of the scripted plan, so the store keeps the old one until present() is
    // called with the changed copy. The scripted scene must hold a plan, since the result is
    // dereferenced directly.
    PlanPreview plan = *notches.store().plan();
    // The altered items go out under a higher revision, which sets them apart from the plan the
    // store already has.
    plan.revision += 1;
    plan.items.clear();
    // Eight items are more than the card draws, so the limit of six lanes takes effect. Odd and
    // even items alternate in owner and provider, which gives neighbouring lanes different looks.
    for (int index = 0; index < 8; ++index) {
        plan.items.append(PlanPreview::Item{index % 2 ? u"Morlan’s"_s : u"Your"_s,
                                            index % 2 ? ProviderKind::codex : ProviderKind::claude,
                                            u"Step %1 of the plan"_s.arg(index + 1)});
    }
    notches.store().present(plan);
    // Declared before the window, so the card outlives the items bound to it. It shares the
    // scene's store and actions, and so shows the plan just presented.
    ReplyPreviewModel card;
    card.setStore(&notches.store());
    card.setActions(notches.actions());
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: \"black\" }\n"
                          "ReplyPreview { objectName: \"card\"; x: 10; y: 10; width: 420; model: card }\n",
                          440, 560, {true, Scheme::dark, true, false},
                          [&](QQmlContext& context) { context.setContextProperty(u"card"_s, &card); });
    const QImage drawn = scene.grab();
    EXPECT_TRUE(drawn.save(testsupport::artefactPath(u"helvaneui-shell"_s,
                                                     u"reply-preview-full-%1"_s.arg(OffscreenWindow::rendererName()))));
    QObject* root = scene.find("card");
    ASSERT_TRUE(root);
    EXPECT_EQ(drawnItemsNamed(root, u"replyLane"_s).size(), 6);
    int connectors = 0;
    for (QQuickItem* connector : drawnItemsNamed(root, u"laneConnector"_s)) {
        // Adds 1 for each visible connector. Visibility is what counts, since a hidden connector
        // may still be found by name; six lanes leave five gaps between them.
        connectors += connector->isVisible();
    }
    EXPECT_EQ(connectors, 5) << "the last lane has none";
    // The approve control and the needs-you mark must both be there in the full form, even though
    // two of the plan's items have no lane.
    EXPECT_TRUE(drawnItemsNamed(root, u"approvePlan"_s).value(0)->isVisible());
    EXPECT_TRUE(drawnItemsNamed(root, u"planNeedsYou"_s).value(0)->isVisible());
}
