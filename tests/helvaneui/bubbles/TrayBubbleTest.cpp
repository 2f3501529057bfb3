// The file tray: what it hands the liquid neck (an override pins it), its
// texts, the fan of the face at 6°, −3° and −12°, the panel's files newest
// first (four in a still picture), the hit windows of the face and the
// panel with `open` exactly 0.5, and the view itself offscreen: the face
// fading in late, "Clear" only with files, an override's glow, the
// buttons of a tile, and every action reaching the host once.

#include "OffscreenWindow.h"

#include "HelvaneUI/bubbles/CircleMask.h"
#include "HelvaneUI/bubbles/LiquidTrays.h"
#include "HelvaneUI/bubbles/TrayBubble.h"
#include "support/EventLoop.h"

#include <QQuickItem>
#include <QVariantList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds paths numbered from 1 in the order the tray receives them, so the highest number stands
// for the newest file: filesUpTo(2) gives f1.txt, then f2.txt. Nothing is created on disk, and a
// count of 0 gives an empty list.
QStringList filesUpTo(int count) {
    QStringList files;
    for (int i = 1; i <= count; ++i) {
        files.append(u"/home/u/f%1.txt"_s.arg(i));
    }
    return files;
}

// Takes the first drawn item of that name below `under`, or null when there is none. The callers
// use the result at once, so the names passed in must match the object names in the QML.
QQuickItem* named(QObject* under, const char* name) {
    return drawnItemsNamed(under, QString::fromLatin1(name)).value(0);
}

}  // namespace

TEST(TrayBubble, ProgressFollowsTheHostUnlessAnOverridePinsIt) {
    // The arguments are appear, open, a flag that lights the glow fully, the glow's present spring
    // value and the optional override. With the flag off, the third figure of the result is the
    // spring value.
    EXPECT_EQ(TrayBubble::progress(0.4, 1, false, 0, std::nullopt), (TrayBubble::Progress{0.4, 1, 0}));
    EXPECT_EQ(TrayBubble::progress(1, 0, true, 0, std::nullopt), (TrayBubble::Progress{1, 0, 1}));
    EXPECT_EQ(TrayBubble::progress(1, 0, false, 0.6, std::nullopt), (TrayBubble::Progress{1, 0, 0.6}))
        << "a hovering drag glows on its spring";
    // The host passes 0.2, 1 and a spring at 1 here, and the override's 1, 0, 1 comes out
    // untouched, so the two sources are not blended.
    EXPECT_EQ(TrayBubble::progress(0.2, 1, false, 1, TrayOverride::Values{1, 0, 1}), (TrayBubble::Progress{1, 0, 1}))
        << "an override pins all three whatever the host and the drag say";
}

TEST(TrayBubble, Texts) {
    EXPECT_EQ(TrayBubble::accessibleLabel(0), u"File tray, 0 files");
    // The singular is for exactly 1; zero takes the plural, as in "0 files".
    EXPECT_EQ(TrayBubble::accessibleLabel(1), u"File tray, 1 file");
    EXPECT_EQ(TrayBubble::accessibleLabel(3), u"File tray, 3 files");
    // An empty tray replaces the count with an invitation to drop, so the tooltip never reads "0
    // files".
    EXPECT_EQ(TrayBubble::faceTooltip(0), u"Drop files here to keep them at hand");
    EXPECT_EQ(TrayBubble::faceTooltip(1), u"1 file — open the tray");
    EXPECT_EQ(TrayBubble::faceTooltip(2), u"2 files — open the tray");
}

TEST(TrayBubble, TheFaceFansTheThreeNewest) {
    EXPECT_TRUE(TrayBubble::fan({}).isEmpty());
    // A lone card is a case of its own: it gets 0° and not the 6° that the newest card has in a
    // fan of two or three.
    EXPECT_EQ(TrayBubble::fan(filesUpTo(1)), (QList<TrayBubble::FanCard>{{u"/home/u/f1.txt"_s, 0, QPointF(0, 0)}}))
        << "one card stands upright";
    // Cards are listed bottom to top, while angle and offset count back from the newest. Each step
    // back turns the card by −9° and moves it by (−3, 1.5): the newest has 6° at (0, 0), the one
    // before it −3° at (−3, 1.5).
    EXPECT_EQ(TrayBubble::fan(filesUpTo(2)), (QList<TrayBubble::FanCard>{{u"/home/u/f1.txt"_s, -3, QPointF(-3, 1.5)},
                                                                         {u"/home/u/f2.txt"_s, 6, QPointF(0, 0)}}));
    // Of five files, f1 and f2 are left out. Two steps back from f5 gives f3 the angle 6 − 2 × 9 =
    // −12° and the offset (−6, 3).
    EXPECT_EQ(TrayBubble::fan(filesUpTo(5)), (QList<TrayBubble::FanCard>{{u"/home/u/f3.txt"_s, -12, QPointF(-6, 3)},
                                                                         {u"/home/u/f4.txt"_s, -3, QPointF(-3, 1.5)},
                                                                         {u"/home/u/f5.txt"_s, 6, QPointF(0, 0)}}))
        << "the oldest of the three at the bottom, the newest on top at 6°";
    EXPECT_EQ(TrayBubble::newest(filesUpTo(5)), u"/home/u/f5.txt");
    EXPECT_TRUE(TrayBubble::newest({}).isEmpty()) << "an empty tray drags an empty item";
}

TEST(TrayBubble, ThePanelListsNewestFirst) {
    // Without the still flag all files are listed, in the reverse of the order the host holds
    // them.
    EXPECT_EQ(TrayBubble::gridFiles(filesUpTo(5), false),
              (QStringList{u"/home/u/f5.txt"_s, u"/home/u/f4.txt"_s, u"/home/u/f3.txt"_s, u"/home/u/f2.txt"_s,
                           u"/home/u/f1.txt"_s}));
    // The limit of four is applied from the newest end, so f1.txt, the oldest, is the one dropped.
    EXPECT_EQ(TrayBubble::gridFiles(filesUpTo(5), true),
              (QStringList{u"/home/u/f5.txt"_s, u"/home/u/f4.txt"_s, u"/home/u/f3.txt"_s, u"/home/u/f2.txt"_s}));
    // Four is an upper bound: two files stay two and the grid is not padded.
    EXPECT_EQ(TrayBubble::gridFiles(filesUpTo(2), true).size(), 2);
}

TEST(TrayBubble, HitWindowsOfTheFaceAndThePanel) {
    // The columns are open, then whether the face and whether the panel takes presses. Both
    // comparisons are strict, so at exactly 0.5 neither does, and no value in the table lets both
    // take the same press.
    const QList<std::tuple<double, bool, bool>> cases{
        {0, true, false}, {0.4, true, false}, {0.5, false, false}, {0.6, false, true}, {1, false, true}};
    for (const auto& [open, face, panel] : cases) {
        EXPECT_EQ(LiquidTrays::faceTakesPresses(open), face) << open;
        EXPECT_EQ(LiquidTrays::panelTakesPresses(open), panel) << open;
    }
    // The face stays at 0 up to an appear of 0.55 and is full at 1. The second argument is open,
    // which fades the face out again: half open leaves 0.5.
    EXPECT_EQ(LiquidTrays::faceOpacity(0.55, 0), 0) << "the face waits for the last 45 % of the appearing";
    EXPECT_NEAR(LiquidTrays::faceOpacity(1, 0), 1, 1e-12);
    EXPECT_NEAR(LiquidTrays::faceOpacity(1, 0.5), 0.5, 1e-12);
    // The panel is still invisible at 0.45 and full at 1, so it fades in during the later part of
    // the opening.
    EXPECT_EQ(LiquidTrays::panelOpacity(0.45), 0);
    EXPECT_EQ(LiquidTrays::panelOpacity(1), 1);
    // A circle 24 across in a square of 24 has its centre at (12, 12) and a radius of 12. The
    // point (12, 0.5) lies 11.5 from the centre and counts as inside, while (1, 1) lies about 15.6
    // away and is outside.
    EXPECT_TRUE(CircleMask::inCircle({12, 12}, 24, 24, 24));
    EXPECT_TRUE(CircleMask::inCircle({12, 0.5}, 24, 24, 24));
    EXPECT_FALSE(CircleMask::inCircle({1, 1}, 24, 24, 24)) << "a corner outside the circle";
    EXPECT_FALSE(CircleMask::inCircle({3, 3}, 62, 62, 24)) << "the circle of the cards, not of the bubble";
}

namespace {

// A tray offscreen with a host that records every call.
const QByteArray trayHost = "property var calls: []\n"
                            "function note(what) { calls = calls.concat([what]) }\n"
                            "Rectangle { anchors.fill: parent; color: \"#3a3a3a\" }\n"
                            "TrayBubble { id: tray; objectName: \"tray\"\n"
                            "  onToggle: root.note(\"toggle\")\n"
                            "  onClear: root.note(\"clear\")\n"
                            "  onRemove: path => root.note(\"remove \" + path)\n"
                            "  onOpenFile: path => root.note(\"open \" + path)\n"
                            "  onAttach: path => root.note(\"attach \" + path)\n"
                            "  onAdd: urls => root.note(\"add \" + urls.length)\n"
                            "}\n";

// Reads the `calls` property of the first item in the window, which is the scene's root. The
// entries keep the order in which the handlers ran, so comparing the list checks the order and the
// number of calls together.
QStringList callsOf(OffscreenWindow& scene) {
    QStringList calls;
    for (const QVariant& call : scene.window()->contentItem()->childItems().value(0)->property("calls").toList()) {
        calls.append(call.toString());
    }
    return calls;
}

}  // namespace

TEST(TrayBubbleView, TheFaceComesLateAndClearNeedsAFile) {
    // The handlers in trayHost call root.note, so the scene text has to name its root before the
    // host text is added.
    OffscreenWindow scene("id: root\n" + trayHost, 300, 360, {});
    QObject* tray = scene.find("tray");
    // 0.5 lies just below the 0.55 at which the face starts to show, while the body of the droplet
    // is already fully opaque.
    tray->setProperty("appear", 0.5);
    scene.grab();
    EXPECT_EQ(named(tray, "trayFace")->opacity(), 0) << "invisible while the droplet already grows";
    EXPECT_EQ(named(tray, "liquidBody")->opacity(), 1);
    // Visibility and opacity are separate in Qt Quick: the empty face counts as visible here
    // although its parent face has opacity 0.
    EXPECT_TRUE(named(tray, "trayFaceEmpty")->isVisible());
    tray->setProperty("appear", 1);
    scene.grab();
    EXPECT_NEAR(named(tray, "trayFace")->opacity(), 1, 1e-9);
    EXPECT_FALSE(named(tray, "trayClear")->isVisible());
    tray->setProperty("files", filesUpTo(1));
    tray->setProperty("open", true);
    scene.grab();
    // isVisible and isEnabled report the effective state, ancestors included. "Clear" therefore
    // needs the panel around it to be shown as well as a file in the list.
    EXPECT_TRUE(named(tray, "trayClear")->isVisible());
    EXPECT_EQ(named(tray, "trayPanel")->opacity(), 1);
    EXPECT_TRUE(named(tray, "trayPanel")->isEnabled());
    // Opening swaps the two layers: the panel takes input and the face gives it up, so a press
    // cannot land on both.
    EXPECT_FALSE(named(tray, "trayFace")->isEnabled());
}

TEST(TrayBubbleView, AnOverridePinsTheBubbleOutAndGlowing) {
    // The tray's own values, appear 0.1 and open true, contradict the scope on purpose, so reading
    // 1 and 0 below proves that the scope wins.
    OffscreenWindow scene("id: root\n"
                          "TrayOverride { anchors.fill: parent; appear: 1; open: 0; targeted: 1\n"
                          "  TrayBubble { objectName: \"tray\"; appear: 0.1; open: true } }",
                          300, 360, {});
    QObject* tray = scene.find("tray");
    scene.grab();
    QObject* liquid = named(tray, "trayLiquid");
    EXPECT_EQ(liquid->property("appear").toDouble(), 1);
    EXPECT_EQ(liquid->property("open").toDouble(), 0);
    EXPECT_EQ(liquid->property("targeted").toDouble(), 1);
    // Fully targeted means a glow of opacity 0.4, not 1.
    EXPECT_NEAR(named(tray, "liquidGlow")->opacity(), 0.4, 1e-6);
    EXPECT_NEAR(named(tray, "trayFace")->opacity(), 1, 1e-9);

    // The visual parent of the tray is the TrayOverride itself, which is how the test reaches the
    // scope without giving it a name.
    QQuickItem* scope = qobject_cast<QQuickItem*>(tray)->parentItem();
    scope->setProperty("open", 0.7);
    EXPECT_EQ(liquid->property("open").toDouble(), 0.7) << "the tray follows the scope's values";
    // setParentItem changes the visual parent and leaves the QObject owner alone, so the tray must
    // look for its scope along the visual tree and look again when it is moved. Its own 0.1 and
    // true (read as 1) then apply again.
    qobject_cast<QQuickItem*>(tray)->setParentItem(scope->parentItem());
    EXPECT_EQ(liquid->property("appear").toDouble(), 0.1) << "and lets go of them outside it";
    EXPECT_EQ(liquid->property("open").toDouble(), 1);
}

TEST(TrayBubbleView, HalfOpenNeitherTheFaceNorThePanelTakesPresses) {
    // The override is what holds the tray at exactly 0.5, a value the boolean `open` of the tray
    // cannot express.
    OffscreenWindow scene("id: root\n"
                          "TrayOverride { anchors.fill: parent; appear: 1; open: 0.5\n"
                          "  TrayBubble { objectName: \"tray\"; files: [\"/a/one.txt\"] } }",
                          300, 360, {});
    scene.grab();
    EXPECT_FALSE(named(scene.find("tray"), "trayFace")->isEnabled());
    EXPECT_FALSE(named(scene.find("tray"), "trayPanel")->isEnabled());
}

TEST(TrayBubbleView, EveryActionReachesTheHostOnce) {
    OffscreenWindow scene("id: root\n" + trayHost, 300, 360, {});
    QObject* tray = scene.find("tray");
    tray->setProperty("appear", 1);
    tray->setProperty("open", true);
    // The host's order is oldest first, so "my notes.txt" is the newest and must come out as the
    // first cell.
    tray->setProperty("files", QStringList{u"/home/u/a.png"_s, u"/home/u/my notes.txt"_s});
    scene.grab();
    const QList<QQuickItem*> cells = drawnItemsNamed(tray, u"trayCell"_s);
    // An assertion, because the cells are indexed right below.
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[0]->property("path").toString(), u"/home/u/my notes.txt") << "newest first";
    // Emits the button's signal directly, without a pointer, so hit windows play no part here. The
    // search starts at the cell because both tiles hold buttons with the same names.
    QMetaObject::invokeMethod(named(cells[0], "trayRemove"), "clicked");
    QMetaObject::invokeMethod(named(cells[1], "trayAttach"), "clicked");
    QMetaObject::invokeMethod(named(tray, "trayClear"), "clicked");
    QMetaObject::invokeMethod(named(tray, "trayClose"), "clicked");
    // Comparing the whole list catches a doubled call, a missing one and a wrong path alike.
    EXPECT_EQ(callsOf(scene),
              (QStringList{u"remove /home/u/my notes.txt"_s, u"attach /home/u/a.png"_s, u"clear"_s, u"toggle"_s}));
    // The host only records and does not act on the calls, so two files and an open tray show that
    // the tray left its own properties alone after remove, clear and toggle.
    EXPECT_EQ(tray->property("files").toStringList().size(), 2) << "the tray changes nothing itself";
    EXPECT_TRUE(tray->property("open").toBool());
}
