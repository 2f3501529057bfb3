// The shell's small page pieces drawn offscreen: the quiet scroll (a still
// stack in a static render, a vertical scroll with no indicator live), the
// icon button (its label the tooltip and the accessible name, also over a
// symbol the icon set lacks), and the placeholder with its table of texts,
// whose long detail wraps onto centred lines.

#include "HelvaneUI/foundation/ButtonKinds.h"
#include "HelvaneUI/shell/ShellPageLooks.h"
#include "HelvaneUI/shell/ShellPlaceholder.h"
#include "OffscreenWindow.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/WarningGuard.h"

#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;
using R = ShellRoute;

namespace {

QList<QQuickItem*> everyItemUnder(QQuickItem* item) {
    QList<QQuickItem*> found;
    for (QQuickItem* child : item->childItems()) {
        found << child << everyItemUnder(child);
    }
    return found;
}

// Ten rows of 40, in a scroll 100 high.
const QByteArray tenRows = "QuietScroll { objectName: \"scroll\"; width: 200; height: 100\n"
                           "  Repeater { model: 10\n"
                           "    Rectangle { required property int index; objectName: \"row\" + index;"
                           " width: 120; height: 40; color: index % 2 ? \"red\" : \"blue\" } } }\n";

}  // namespace

TEST(QuietScroll, AStillStackInAStaticRenderAndAQuietScrollLive) {
    for (const bool still : {true, false}) {
        SCOPED_TRACE(still ? "still" : "live");
        OffscreenWindow scene(tenRows, 200, 100, {true, Scheme::dark, still, false});
        auto* scroll = qobject_cast<QQuickItem*>(scene.find("scroll"));
        ASSERT_TRUE(scroll);
        scene.grab();
        QQuickItem* third = drawnItemsNamed(scroll, u"row2"_s).value(0);
        ASSERT_TRUE(third);
        EXPECT_EQ(third->x(), 40) << "centred across the width";
        EXPECT_EQ(third->y(), still ? 2 * 48 : 2 * 40);
        EXPECT_EQ(scroll->property("interactive").toBool(), !still);
        const QList<QQuickItem*> drawnItems = everyItemUnder(scroll);
        EXPECT_GT(drawnItems.size(), 10);
        for (QQuickItem* child : drawnItems) {
            EXPECT_FALSE(QString::fromLatin1(child->metaObject()->className()).contains(u"ScrollBar"_s))
                << "no scroll indicator";
        }

        // A turn of the wheel scrolls the live form and leaves the still one.
        QWheelEvent wheel(QPointF(100, 50), QPointF(100, 50), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scene.window(), &wheel);
        if (still) {
            testsupport::drainEvents();
            EXPECT_EQ(scroll->property("contentY").toDouble(), 0);
        } else {
            ASSERT_TRUE(testsupport::runUntil([&] { return scroll->property("contentY").toDouble() > 0; }));
        }
    }
}

TEST(ShellIconButton, ItsLabelIsTheTooltipAndTheAccessibleName) {
    for (const char* symbol : {"minus", "no.such.symbol"}) {
        SCOPED_TRACE(symbol);
        std::unique_ptr<testsupport::ExpectWarning> unknown;
        if (QByteArray(symbol) == "no.such.symbol") {
            unknown = std::make_unique<testsupport::ExpectWarning>(u"no\\.such\\.symbol"_s);
        }
        OffscreenWindow scene("ShellIconButton { objectName: \"button\"; symbol: \"" + QByteArray(symbol) +
                                  "\"; label: \"Hide\"; onClicked: clicks += 1; property int clicks: 0 }",
                              60, 60, {true, Scheme::dark, false, false});
        auto* button = qobject_cast<QQuickItem*>(scene.find("button"));
        ASSERT_TRUE(button);
        scene.grab();
        EXPECT_EQ(button->width(), 28);
        EXPECT_EQ(button->property("buttonStyle").toInt(), int(ButtonKinds::Style::GlassIcon));
        EXPECT_EQ(button->property("label").toString(), u"Hide"_s);
        QObject* accessible = nullptr;
        for (QObject* child : button->children()) {
            if (QString::fromLatin1(child->metaObject()->className()).startsWith(u"QQuickAccessibleAttached"_s)) {
                accessible = child;
            }
        }
        ASSERT_TRUE(accessible);
        EXPECT_EQ(accessible->property("name").toString(), u"Hide"_s);
        QObject* toolTip = nullptr;
        for (QObject* child : button->children()) {
            if (QString::fromLatin1(child->metaObject()->className()).startsWith(u"QQuickToolTipAttached"_s)) {
                toolTip = child;
            }
        }
        ASSERT_TRUE(toolTip);
        EXPECT_EQ(toolTip->property("text").toString(), u"Hide"_s);
        QTest::mouseClick(scene.window(), Qt::LeftButton, {}, button->mapToScene(QPointF(14, 14)).toPoint());
        EXPECT_EQ(button->property("clicks").toInt(), 1);
    }
}

TEST(ShellPlaceholder, TheTableOfTexts) {
    const struct {
        R route;
        const char* symbol;
        const char* title;
        const char* detail;
    } pages[] = {
        {R::calendar, "calendar", "Calendar", "Calendar is available in the installed desktop app."},
        {R::files, "folder", "Files", "Choose a folder to browse files on this computer."},
        {R::browser, "macwindow", "Browser", "Window preview is available in the installed desktop app."},
        {R::history, "clock.arrow.circlepath", "History",
         "Past conversations are read on the computer where your AI runs."},
    };
    for (const auto& page : pages) {
        const ShellPlaceholder expected{QString::fromLatin1(page.symbol), QString::fromLatin1(page.title),
                                        QString::fromLatin1(page.detail)};
        EXPECT_EQ(ShellPlaceholder::forRoute(page.route), expected);
        EXPECT_EQ(ShellPageLooks::forRoute(shellroute::rawValue(page.route)).value(u"detail"_s), expected.detail);
    }
    for (R route : shellroute::allCases()) {
        if (route != R::calendar && route != R::files && route != R::browser && route != R::history) {
            EXPECT_EQ(ShellPlaceholder::forRoute(route), std::nullopt) << shellroute::rawValue(route).toStdString();
        }
    }
    EXPECT_TRUE(ShellPageLooks::forRoute(u"nowhere"_s).isEmpty());
    EXPECT_EQ(ShellPlaceholder::nothingRunning(),
              (ShellPlaceholder{u"waveform.path.ecg"_s, u"Nothing running"_s,
                                u"Your AI, its helpers and your teammates' AIs show here while they work, wait or get "
                                u"stuck."_s}));
    EXPECT_EQ(ShellPlaceholder::noLiveResults(),
              (ShellPlaceholder{u"tray"_s, u"Nothing ready yet"_s, u"Finished tasks appear here."_s}));
    EXPECT_EQ(ShellPlaceholder::noCatalogueResults(),
              (ShellPlaceholder{u"tray"_s, u"Nothing ready yet"_s,
                                u"Finished work lands here and stays until you archive it."_s}));
}

TEST(ShellPlaceholder, ALongDetailWrapsOntoCentredLines) {
    for (const Scheme scheme : {Scheme::dark, Scheme::light}) {
        OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                              "ShellUnavailable { objectName: \"placeholder\"; width: 220\n"
                              "  symbol: ShellPageLooks.nothingRunning.symbol\n"
                              "  title: ShellPageLooks.nothingRunning.title\n"
                              "  detail: ShellPageLooks.nothingRunning.detail }",
                              220, 200, {true, scheme, false, false});
        const QImage drawn = scene.grab();
        EXPECT_TRUE(drawn.save(testsupport::artefactPath(
            u"helvaneui-shell"_s, u"placeholder-%1-%2"_s.arg(scheme == Scheme::dark ? u"dark"_s : u"light"_s,
                                                             OffscreenWindow::rendererName()))));
        auto* detail = qobject_cast<QQuickItem*>(scene.find("unavailableDetail"));
        ASSERT_TRUE(detail);
        EXPECT_GE(detail->property("lineCount").toInt(), 3);
        EXPECT_EQ(detail->width(), 220);
        auto* title = qobject_cast<QQuickItem*>(scene.find("unavailableTitle"));
        EXPECT_EQ(title->mapToScene(QPointF(0, 0)).y(), 40 + 20 + 6) << "40 above, the symbol, 6 between";

        // Each drawn line of the detail is centred: its ink starts as far
        // from the left edge as it ends from the right.
        const QColor ground = drawn.pixelColor(0, 0);
        const int top = int(detail->mapToScene(QPointF(0, 0)).y());
        const int bottom = top + int(detail->height());
        int lines = 0;
        bool inLine = false;
        int lineLeft = 220;
        int lineRight = -1;
        for (int y = top; y <= bottom + 1; ++y) {
            int left = 220;
            int right = -1;
            for (int x = 0; x < 220 && y < bottom; ++x) {
                if (!nearColour(drawn.pixelColor(x, y), ground, 24)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            if (right >= 0) {
                inLine = true;
                lineLeft = std::min(lineLeft, left);
                lineRight = std::max(lineRight, right);
            } else if (inLine) {
                ++lines;
                EXPECT_NEAR(lineLeft, 219 - lineRight, 3) << "line " << lines;
                inLine = false;
                lineLeft = 220;
                lineRight = -1;
            }
        }
        EXPECT_EQ(lines, detail->property("lineCount").toInt());
    }
}
