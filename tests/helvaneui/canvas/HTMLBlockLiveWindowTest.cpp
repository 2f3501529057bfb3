// A canvas with a live page, a diagram and a reply document as a user
// meets it: a real window on the test's own X server under openbox, drawn
// by OpenGL on Qt's render thread with animations running, typed into
// through the X server's test extension. The picture of the screen is kept
// as an artefact.

#include "BlockWindow.h"
#include "CanvasDesktop.h"
#include "CornerPixels.h"
#include "LivePages.h"

#include "HelvaneKit/canvas/Diagram.h"
#include "HelvaneKit/canvas/ReplySegment.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/foundation/ReplyDocument.h"

#include <QCoreApplication>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QQmlContext>

#include <gtest/gtest.h>

#include <vector>

namespace {

using livepages::evaluate;
using livepages::loaded;
using livepages::pageSays;

class HTMLBlockLiveWindow : public BlockWindow {
protected:
    void SetUp() override {
        BlockWindow::SetUp();
        actions.draft = [this](const QString& text) { drafted << text; };
        engine->rootContext()->setContextProperty(QStringLiteral("canvasContext"),
                                                  QVariant::fromValue(CanvasContext({}, actions, {})));
        engine->rootContext()->setContextProperty(QStringLiteral("diagramPage"),
                                                  Diagram::page(u"flowchart LR\n  Draft-->Review-->Ship"));
        engine->rootContext()->setContextProperty(
            QStringLiteral("replySegments"),
            QVariant::fromValue(
                ReplyDocument({ReplySegment::heading(QStringLiteral("Next steps")),
                               ReplySegment::text(QStringLiteral("Type your name in the page above; "
                                                                 "it goes into your **draft**.")),
                               ReplySegment::list(true, {QStringLiteral("Draft"), QStringLiteral("Review")})})));
    }
    // Pages whose heights fall between two pixels take the next whole one,
    // so nothing of them is left to scroll and no scroll bar takes their
    // right edge, also on a screen scaled by a fraction (where Chromium
    // rounds the scroll height to its own pixels, down as often as up). A
    // page shorter than the view it was first drawn in shrinks to itself.
    void expectFractionalPagesWhole(const QString& picture) {
        const QList<QByteArray> heights{"200.3", "200.45", "200.8", "120.5"};
        QByteArray blocks;
        for (int i = 0; i < heights.size(); ++i) {
            blocks += "HTMLBlock { objectName: \"page" + QByteArray::number(i) +
                      "\"; width: 200; context: canvasContext; html: \"<style>body{padding:0}</style>"
                      "<div style='height:" +
                      heights[i] + "px;background:#6ea8fe'></div>\" }\n";
        }
        show(QStringLiteral("Fractional pages"), QSize(890, 300), "Row { x: 10; y: 10; spacing: 10\n" + blocks + "}");
        std::vector<QQuickItem*> contents;
        for (int i = 0; i < heights.size(); ++i) {
            SCOPED_TRACE(heights[i].toStdString());
            QQuickItem* block = named(QStringLiteral("page%1").arg(i));
            SandboxCoordinator* page = livepages::sandboxUnder(block);
            ASSERT_TRUE(loaded(page));
            QQuickItem* content = blockscene::itemUnder(block, QStringLiteral("htmlContent"));
            const double laidOut = heights[i].toDouble();
            EXPECT_TRUE(testsupport::runUntil([&] { return content->height() >= laidOut; }, testsupport::realWork))
                << "took " << content->height();
            EXPECT_LT(content->height(), laidOut + 2);
            EXPECT_TRUE(pageSays(page, QStringLiteral("document.documentElement.scrollHeight <= "
                                                      "document.documentElement.clientHeight && "
                                                      "window.innerWidth === document.documentElement.clientWidth")))
                << "nothing to scroll, and no scroll bar narrows the page";
            contents.push_back(content);
        }
        const QImage screen = settledPicture(picture);
        const double scale = window.devicePixelRatio();
        for (QQuickItem* content : contents) {
            const QRect drawn = onScreen(content);
            for (const int x : {drawn.right() - 3, drawn.right() - 10, drawn.center().x()}) {
                const QColor colour = screen.pixelColor(int(x * scale), int(drawn.center().y() * scale));
                EXPECT_GT(colour.blue(), 200) << "the page's colour at x " << x << ", not a scroll bar";
                EXPECT_GT(colour.red(), 90) << x;
            }
        }
    }
    QPointF cornerOf(QQuickItem* item) const {
        return QPointF(window.mapToGlobal(QPoint(0, 0))) + item->mapToScene(QPointF(0, 0));
    }

    CanvasActions actions;
    QStringList drafted;
};

TEST_F(HTMLBlockLiveWindow, ThePageDrawsTakesItsHeightAndHearsTheKeyboard) {
    show(QStringLiteral("Web canvas"), QSize(500, 960), R"(
        Column {
            x: 20; y: 20; width: 460; spacing: 12
            HTMLBlock {
                objectName: "pageBlock"; width: 460; context: canvasContext
                html: "<label>Your name <input id=name></label><div id=r></div>"
                    + "<div style='height:150px;margin-top:8px;border-radius:8px;"
                    + "background:linear-gradient(90deg,#6ea8fe,#c4a1ff)'></div><script>"
                    + "document.getElementById('name').addEventListener('change',function(e){"
                    + "document.getElementById('r').textContent=e.target.value;"
                    + "window.helvane.send('typed: '+e.target.value)})</script>"
            }
            HTMLBlock { objectName: "diagramBlock"; width: 460; html: diagramPage; htmlHeight: 200 }
            ReplyDocView { width: 460; segments: replySegments; fontSize: 13; context: canvasContext }
        })");
    QQuickItem* pageBlock = named(QStringLiteral("pageBlock"));
    SandboxCoordinator* page = livepages::sandboxUnder(pageBlock);
    SandboxCoordinator* diagram = livepages::sandboxUnder(named(QStringLiteral("diagramBlock")));
    ASSERT_TRUE(loaded(page));
    ASSERT_TRUE(loaded(diagram));
    EXPECT_TRUE(pageSays(diagram, QStringLiteral("!!document.querySelector('.mermaid svg')")));

    // The page's own height, reported and taken.
    QQuickItem* content = blockscene::itemUnder(pageBlock, QStringLiteral("htmlContent"));
    const double pageHeight = evaluate(page, QStringLiteral("document.documentElement.scrollHeight")).toDouble();
    EXPECT_TRUE(testsupport::runUntil([&] { return content->height() != 160; }, testsupport::realWork));
    EXPECT_NEAR(content->height(), std::clamp(pageHeight, 80.0, 560.0), 1);

    // A click into the page's field and keys typed on the X server.
    const QVariantMap field =
        evaluate(page, QStringLiteral("(function(){var r=document.getElementById('name').getBoundingClientRect();"
                                      "return {x:r.x+r.width/2,y:r.y+r.height/2}})()"))
            .toMap();
    const QPoint at = onScreen(content).topLeft() + QPoint(int(field.value(QStringLiteral("x")).toDouble()),
                                                           int(field.value(QStringLiteral("y")).toDouble()));
    canvasdesktop::desktop().click(at);
    EXPECT_TRUE(pageSays(page, QStringLiteral("document.activeElement && document.activeElement.id === 'name'")));
    canvasdesktop::desktop().type(QStringLiteral("Ada"));
    canvasdesktop::desktop().key(QStringLiteral("Return"));
    EXPECT_TRUE(
        testsupport::runUntil([&] { return drafted.contains(QStringLiteral("typed: Ada")); }, testsupport::realWork));
    EXPECT_EQ(evaluate(page, QStringLiteral("document.getElementById('r').textContent")).toString(),
              QStringLiteral("Ada"));

    // Drawn: the page's gradient inside its card, and the card's corner
    // smooth.
    const QImage screen = settledPicture(QStringLiteral("web-canvas"));
    const QRect drawn = onScreen(content);
    const QColor middle = screen.pixelColor(drawn.center().x(), drawn.bottom() - 40);
    EXPECT_GT(middle.blue(), 200) << "the page's gradient shows";
    EXPECT_GT(middle.red(), 90);
    QQuickItem* card = blockscene::itemUnder(pageBlock, QStringLiteral("htmlCard"));
    EXPECT_GE(cornerpixels::partlyCovered(screen, cornerOf(card), 13), 6) << "the card's corner is smooth";

    // Ctrl and the wheel zoom the page.
    canvasdesktop::desktop().keyDown(QStringLiteral("ctrl"));
    canvasdesktop::desktop().scroll(drawn.center(), false);
    canvasdesktop::desktop().keyUp(QStringLiteral("ctrl"));
    EXPECT_TRUE(pageSays(page, QStringLiteral("window.devicePixelRatio > 1")));
}

// A touchpad pinch as Qt hands it to the window once the X server reports
// its gesture (XInput 2.4: begin, the scale growing, end) magnifies the
// page. No X server here has a touchpad to make such gestures, and neither
// XTest nor a sent event can carry one, so the test gives the window the
// events Qt makes of them.
TEST_F(HTMLBlockLiveWindow, ATouchpadPinchMagnifiesThePage) {
    show(QStringLiteral("Pinched page"), QSize(500, 300), R"(
        HTMLBlock { objectName: "pageBlock"; x: 20; y: 20; width: 460; context: canvasContext
                    html: "<p>Pinch me</p><div style='height:150px;background:#6ea8fe'></div>" })");
    SandboxCoordinator* page = livepages::sandboxUnder(named(QStringLiteral("pageBlock")));
    ASSERT_TRUE(loaded(page));
    QQuickItem* content = blockscene::itemUnder(named(QStringLiteral("pageBlock")), QStringLiteral("htmlContent"));
    ASSERT_TRUE(testsupport::runUntil([&] { return content->height() > 160; }, testsupport::realWork));
    const QPointF inside = content->mapToScene(QPointF(content->width() / 2, content->height() / 2));
    const QPointF global = window.mapToGlobal(inside);
    QPointingDevice touchpad(QStringLiteral("touchpad"), 7, QInputDevice::DeviceType::TouchPad,
                             QPointingDevice::PointerType::Finger,
                             QInputDevice::Capability::Position | QInputDevice::Capability::Scroll, 2, 0);
    canvasdesktop::desktop().moveTo(global.toPoint());
    const auto gesture = [&](Qt::NativeGestureType type, double value) {
        QNativeGestureEvent event(type, &touchpad, 2, inside, inside, global, value, QPointF());
        QCoreApplication::sendEvent(&window, &event);
    };
    const auto pinch = [&] {
        gesture(Qt::BeginNativeGesture, 0);
        for (int step = 0; step < 8; ++step) {
            gesture(Qt::ZoomNativeGesture, 0.1);
        }
        gesture(Qt::EndNativeGesture, 0);
    };
    // A page whose renderer does not take input yet lets a pinch pass
    // unseen, as a hand would find; the hand pinches again.
    const auto magnified = [&] { return evaluate(page, QStringLiteral("window.visualViewport.scale > 1.2")).toBool(); };
    EXPECT_TRUE(testsupport::runUntil(
        [&] {
            pinch();
            return testsupport::runUntil(magnified, std::chrono::seconds(3));
        },
        testsupport::realWork))
        << "scale " << evaluate(page, QStringLiteral("window.visualViewport.scale")).toDouble();
    EXPECT_EQ(evaluate(page, QStringLiteral("window.devicePixelRatio")).toDouble(), 1)
        << "a pinch magnifies, it does not zoom the page's layout";
    settledPicture(QStringLiteral("pinched-page"));
}

TEST_F(HTMLBlockLiveWindow, PagesOfFractionalHeightShowNoScrollBar) {
    expectFractionalPagesWhole(QStringLiteral("fractional-pages"));
}

// The same on a screen scaled by 1.75 (the entry's QT_SCALE_FACTOR).
using HTMLBlockLiveScaledWindow = HTMLBlockLiveWindow;

TEST_F(HTMLBlockLiveScaledWindow, PagesOfFractionalHeightShowNoScrollBarAtAFractionalScale) {
    ASSERT_EQ(window.devicePixelRatio(), 1.75);
    expectFractionalPagesWhole(QStringLiteral("fractional-pages-scaled"));
}

}  // namespace
