// The file tray and the work bubble in a demo window as a host shows them:
// a real window on the test's own X server under openbox, drawn by OpenGL
// with the animations running. The tray grows out of a top-centre panel on
// the foundation's spring and opens; real pointer presses on the face's
// corner outside its circle, and on the panel while it is only 0.4 open,
// reach nothing; three files dragged from a file window over X drag and
// drop arrive as three `add` calls, and one is dragged out again onto the
// window's message field; the work bubble shows its count, arc and trouble
// dot from fixture rows. The tray opening and closing is timed frame by
// frame (a figure for the record).

#include "DropWindow.h"

#include "HelvaneUI/bubbles/LiquidTrays.h"
#include "HelvaneUI/bubbles/WorkBubbleModel.h"
#include "Platform/defaults/Defaults.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using DemoRow = LiveDeck::Row;
using DemoKind = LiveDeck::Row::Kind;

// The demo host: a notch-like panel at the top centre, the tray growing
// out of its left-hand side (the tray's canvas meets the notch at x 284)
// and the work bubble, mirrored, out of its right-hand side, each driven
// the way a host drives them, and a message field that takes dropped files.
const QByteArray demoHost =
    "property var files: []\n"
    "property var adds: []\n"
    "property var opened: []\n"
    "property var received: []\n"
    "property int toggles: 0\n"
    "property bool trayOpen: false\n"
    "property real trayAppear: 0\n"
    "property bool workOpen: false\n"
    "Behavior on trayAppear { NumberAnimation { duration: ShellMotion.open.duration;"
    " easing: ShellMotion.open.easing } }\n"
    "Rectangle { anchors.fill: parent; color: \"#30343a\" }\n"
    "Rectangle { id: notch; objectName: \"notch\"; x: (parent.width - 190) / 2; y: 0; width: 190; height: 44;"
    " radius: 12; color: \"black\" }\n"
    "TrayBubble { id: tray; objectName: \"tray\"; x: notch.x - 284; y: 0\n"
    "  files: root.files; open: root.trayOpen; appear: root.trayAppear; openMotion: ShellMotion.open\n"
    "  onToggle: { root.toggles += 1; root.trayOpen = !root.trayOpen }\n"
    "  onAdd: urls => { root.adds = root.adds.concat([urls.length]);\n"
    "    root.files = root.files.concat(Array.from(urls, u => decodeURIComponent(u.toString().slice(7)))) }\n"
    "  onOpenFile: path => root.opened = root.opened.concat([path])\n"
    "}\n"
    "WorkBubble { id: work; objectName: \"work\"; x: notch.x + notch.width - 16; y: 0; appear: 1; open: root.workOpen\n"
    "  onToggle: root.workOpen = !root.workOpen }\n"
    "Rectangle { x: 20; y: 440; width: 360; height: 60; radius: 10; color: \"#444a52\"\n"
    "  DropArea { objectName: \"composer\"; anchors.fill: parent; keys: [\"text/uri-list\"]\n"
    "    onDropped: drop => { root.received = root.received.concat(Array.from(drop.urls, u => u.toString()));\n"
    "      drop.accept(Qt.CopyAction) } }\n"
    "}\n";

DemoRow demoRow(const QString& id, DemoKind kind, const QString& title, std::optional<QString> project) {
    DemoRow row;
    row.id = id;
    row.kind = kind;
    row.title = title;
    row.since = QDateTime::currentDateTimeUtc().addSecs(-300);
    row.project = std::move(project);
    return row;
}

// Counts the button releases a window has taken: a click sent through the X
// server reaches the program later, and a test that changes the scene next
// waits until the click was handled in the scene it meant.
class Releases : public QObject {
public:
    explicit Releases(QWindow* window) { window->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            ++count_;
        }
        return false;
    }

private:
    int count_ = 0;
};

class BubbleWindow : public ::testing::Test {
protected:
    BubbleWindow() {
        model.setRows({[] {
                           DemoRow row = demoRow(u"t"_s, DemoKind::work(), u"Running the tests"_s, u"Tavro"_s);
                           row.done = 2;
                           row.total = 5;
                           return row;
                       }(),
                       demoRow(u"b"_s, DemoKind::work(), u"Building"_s, u"Tavro"_s),
                       demoRow(u"s"_s, DemoKind::stuck(), u"Needs a key"_s, u"Shop"_s)});
        scene.item("work")->setProperty("model", QVariant::fromValue(&model));
    }

    // A picture of the screen once the window has drawn what changed.
    QImage drawnScreen() {
        for (int frame = 0; frame < 2; ++frame) {
            const qsizetype before = scene.view().frames().size();
            scene.view().view()->update();
            EXPECT_TRUE(testsupport::runUntil([&] { return scene.view().frames().size() > before; }));
        }
        return scene.view().screen();
    }

    QQuickItem* tray() const { return scene.item("tray"); }
    QQuickItem* inTray(const char* name) const { return drawnItemsNamed(tray(), QString::fromLatin1(name)).value(0); }
    int root(const char* name) const { return scene.rootProperty(name).toInt(); }
    QVariantList list(const char* name) const { return scene.rootProperty(name).toList(); }
    QPoint face(QPointF offset = {}) const {
        QQuickItem* stack = inTray("trayFaceStack");
        return scene.onScreen(stack, QPointF(stack->width() / 2, stack->height() / 2) + offset);
    }

    // Brings the tray out on its spring and waits until it rests.
    void comeOut() {
        scene.view().view()->rootObject()->setProperty("trayAppear", 1);
        ASSERT_TRUE(testsupport::runUntil([&] { return inTray("trayLiquid")->property("appear").toDouble() == 1; }));
    }

    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(u"Tavro.conf"_s)};
    WorkBubbleModel model{defaults};
    DropWindow scene{demoHost, QSize(860, 520)};
};

}  // namespace

TEST_F(BubbleWindow, PressesOutsideTheHitWindowsReachNothing) {
    scene.file(u"a.txt"_s);
    scene.view().view()->rootObject()->setProperty("files", QStringList{folder.filePath(u"a.txt"_s)});
    comeOut();
    // The cards' circle is 24 across: (10, 10) from its centre lies in the
    // face's square but outside the circle.
    realwindow::desktop().click(face(QPointF(10, 10)));
    realwindow::desktop().click(face());
    ASSERT_TRUE(testsupport::runUntil([&] { return root("toggles") > 0; }));
    testsupport::drainEvents();
    EXPECT_EQ(root("toggles"), 1) << "only the press inside the circle toggled";
    ASSERT_TRUE(testsupport::runUntil([&] { return inTray("trayLiquid")->property("open").toDouble() == 1; }));
    QQuickItem* cell = inTray("trayCell");
    ASSERT_TRUE(cell);
    const QPoint onTile = scene.onScreen(cell, QPointF(cell->width() / 2, 45));

    // The host holds the panel part way open.
    tray()->setProperty("opening", 0.4);
    ASSERT_TRUE(testsupport::runUntil([&] { return inTray("trayLiquid")->property("open").toDouble() == 0.4; }));
    const Releases releases(scene.view().view());
    realwindow::desktop().click(onTile);
    ASSERT_TRUE(testsupport::runUntil([&] { return releases.count() == 1; })) << "the click reached the window";
    tray()->setProperty("opening", 1);
    ASSERT_TRUE(testsupport::runUntil([&] { return inTray("trayLiquid")->property("open").toDouble() == 1; }));
    realwindow::desktop().click(onTile);
    ASSERT_TRUE(testsupport::runUntil([&] { return !list("opened").isEmpty(); }));
    testsupport::drainEvents();
    EXPECT_EQ(list("opened").size(), 1) << "the press at 0.4 open reached nothing";
    EXPECT_EQ(root("toggles"), 1);
    const QImage screen = drawnScreen();
    EXPECT_TRUE(screen.save(testsupport::artefactPath(u"helvaneui-bubbles"_s, u"window-open"_s)));
}

TEST_F(BubbleWindow, TheDemoTakesThreeDropsAndLetsOneOut) {
    comeOut();
    const QImage out = drawnScreen();
    EXPECT_TRUE(out.save(testsupport::artefactPath(u"helvaneui-bubbles"_s, u"window-out"_s)));
    const QStringList paths{scene.file(u"one.png"_s), scene.file(u"two notes.txt"_s), scene.file(u"three.pdf"_s)};
    EXPECT_EQ(scene.dragOnto(inTray("trayFaceStack"), paths), u"copy");
    ASSERT_TRUE(testsupport::runUntil([&] { return list("files").size() == 3; }));
    EXPECT_EQ(list("adds"), (QVariantList{1, 1, 1})) << "three calls of one file each";
    QStringList kept = scene.rootProperty("files").toStringList();
    kept.sort();
    QStringList expected = paths;
    expected.sort();
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(inTray("trayBadgeText")->property("text").toString(), u"3");

    realwindow::desktop().click(face());
    ASSERT_TRUE(testsupport::runUntil([&] { return inTray("trayLiquid")->property("open").toDouble() == 1; }));
    const QImage open = drawnScreen();
    EXPECT_TRUE(open.save(testsupport::artefactPath(u"helvaneui-bubbles"_s, u"window-three-files"_s)));

    // A hand drags the newest file's tile onto the message field.
    QQuickItem* cell = inTray("trayCell");
    QQuickItem* composer = scene.item("composer");
    const QPoint from = scene.onScreen(cell, QPointF(cell->width() / 2, 35));
    const QPoint to = scene.onScreen(composer, QPointF(composer->width() / 2, composer->height() / 2));
    QProcess hand;
    QStringList steps{u"mousemove"_s, QString::number(from.x()), QString::number(from.y()), u"mousedown"_s, u"1"_s};
    for (int step = 1; step <= 8; ++step) {
        const QPoint at = from + (to - from) * step / 8;
        steps << u"sleep"_s << u"0.1"_s << u"mousemove"_s << QString::number(at.x()) << QString::number(at.y());
    }
    steps << u"sleep"_s << u"0.3"_s << u"mouseup"_s << u"1"_s;
    hand.start(u"xdotool"_s, steps);
    ASSERT_TRUE(testsupport::runUntil([&] { return !list("received").isEmpty(); }, 20s));
    hand.waitForFinished();
    EXPECT_EQ(QUrl(list("received").value(0).toString()).toLocalFile(), cell->property("path").toString());
    EXPECT_EQ(list("files").size(), 3) << "a file dragged out stays in the tray";
}

TEST_F(BubbleWindow, TheWorkBubbleShowsItsCountArcAndTroubleDot) {
    QQuickItem* work = scene.item("work");
    ASSERT_TRUE(testsupport::runUntil([&] { return !scene.view().frames().isEmpty(); }));
    EXPECT_EQ(drawnItemsNamed(work, u"workCount"_s).value(0)->property("text").toString(), u"2");
    EXPECT_TRUE(drawnItemsNamed(work, u"workTroubleDot"_s).value(0)->isVisible());
    EXPECT_TRUE(drawnItemsNamed(work, u"workArc"_s).value(0)->isVisible());
    const QImage screen = drawnScreen();
    EXPECT_TRUE(screen.save(testsupport::artefactPath(u"helvaneui-bubbles"_s, u"window-work"_s)));
    QQuickItem* faceItem = drawnItemsNamed(work, u"workFace"_s).value(0);
    realwindow::desktop().click(scene.onScreen(faceItem, QPointF(faceItem->width() / 2, faceItem->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.rootProperty("workOpen").toBool(); }));
    ASSERT_TRUE(testsupport::runUntil([&] {
        return drawnItemsNamed(work, u"workPanel"_s).value(0)->opacity() == 1 &&
               drawnItemsNamed(work, u"workCard"_s).size() >= 3;
    }));
    const QImage open = drawnScreen();
    EXPECT_TRUE(open.save(testsupport::artefactPath(u"helvaneui-bubbles"_s, u"window-work-open"_s)));
}

TEST_F(BubbleWindow, TheTrayOpensAndClosesFrameByFrame) {
    QStringList five;
    for (const char* name : {"a.png", "b.txt", "c.pdf", "d.mov", "e.m4a"}) {
        five.append(scene.file(QString::fromLatin1(name)));
    }
    scene.view().view()->rootObject()->setProperty("files", five);
    comeOut();
    QList<qint64> frames;
    for (int cycle = 0; cycle < 4; ++cycle) {
        for (const bool open : {true, false}) {
            const qsizetype before = scene.view().frames().size();
            scene.view().view()->rootObject()->setProperty("trayOpen", open);
            ASSERT_TRUE(testsupport::runUntil(
                [&] { return inTray("trayLiquid")->property("open").toDouble() == (open ? 1.0 : 0.0); }));
            const QList<qint64> all = scene.view().frames();
            frames.append(all.mid(before));
        }
    }
    QList<double> gaps;
    for (qsizetype i = 1; i < frames.size(); ++i) {
        if (frames[i] > frames[i - 1]) {
            gaps.append(double(frames[i] - frames[i - 1]) / 1e6);
        }
    }
    ASSERT_GE(gaps.size(), 20) << "the opening is drawn frame by frame";
    std::sort(gaps.begin(), gaps.end());
    const double median = gaps[gaps.size() / 2];
    const double p99 = gaps[std::min(gaps.size() - 1, qsizetype(double(gaps.size()) * 0.99))];

    // The geometry the view asks of C++ on each frame, on this thread.
    QElapsedTimer timing;
    timing.start();
    constexpr int asked = 20'000;
    double sink = 0;
    for (int i = 0; i < asked; ++i) {
        const LiquidGeometry g = LiquidTrays::geometry(1, double(i % 100) / 100, 0, LiquidTrays::panelHeight());
        sink += g.shape().width() + g.cornerRadius() + g.h1() + g.pinch() + g.rimOpacity() + g.shadowOpacity() +
                g.glowOpacity() + g.bubble().x() + g.neckRootTop().x() + g.neckDropTop().y();
    }
    const double perFrameMs = double(timing.nsecsElapsed()) / asked / 1e6;
    std::cout << "[ figure ] tray opening and closing, five files, OpenGL: " << gaps.size() << " frames, median "
              << median << " ms, 99th percentile " << p99 << " ms; geometry " << perFrameMs
              << " ms a frame (this build)" << (sink > 0 ? "\n" : "\n");
    EXPECT_LT(perFrameMs, 0.1);
}
