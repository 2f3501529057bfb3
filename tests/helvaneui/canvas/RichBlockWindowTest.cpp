// The mail, compare, timeline and code blocks as a user meets them: a real
// window on the test's own X server under openbox, drawn by OpenGL on Qt's
// render thread with animations on the real clock, clicked through the X
// server's test extension. Pictures of the screen are kept as artefacts.

#include "BlockScene.h"
#include "CanvasDesktop.h"
#include "MailDesktop.h"

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"
#include "support/XClipboard.h"

#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class RichBlockWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(qEnvironmentVariable("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        ASSERT_EQ(canvasdesktop::start(), QString());
        ASSERT_TRUE(Fonts::loadBundledFamily().ok());
        actions.send = [this](const QString& text) { sent << text; };
        actions.draft = [this](const QString& text) { drafted << text; };
    }
    void TearDown() override {
        root.reset();
        window.close();
    }

    // Shows `items` (QML with the canvas context as `canvasContext`) in a
    // dark window of `size` titled `title`, once the window manager has it.
    void show(const QString& title, QSize size, const QByteArray& items) {
        engine->rootContext()->setContextProperty(QStringLiteral("canvasContext"),
                                                  QVariant::fromValue(CanvasContext({}, actions, {})));
        window.setTitle(title);
        window.resize(size);
        window.setColor(Qt::black);
        WindowEnvironment::of(&window)->setColorScheme(platform::DesktopAppearance::ColorScheme::dark);
        // The window is on screen and has drawn before the blocks are made,
        // so their entrances play in frames however long the window took
        // to come up on a busy machine.
        window.show();
        ASSERT_TRUE(
            testsupport::runUntil([&] { return !canvasdesktop::desktop().windowPlace(window.title()).isEmpty(); }));
        ASSERT_EQ(window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        ASSERT_TRUE(drawFrames(1));
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport HelvaneUI\nItem {\n anchors.fill: parent\n" + items + "\n}\n",
                          QUrl());
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    }
    QRect onScreen(QQuickItem* item) const {
        const QPointF origin = item->mapToScene(QPointF(0, 0));
        return QRect(window.mapToGlobal(origin.toPoint()), item->size().toSize());
    }
    QQuickItem* named(const QString& name) const {
        auto* item = root ? blockscene::itemUnder(qobject_cast<QQuickItem*>(root.get()), name) : nullptr;
        EXPECT_TRUE(item) << name.toStdString();
        return item;
    }
    void clickOn(QQuickItem* item) const { canvasdesktop::desktop().click(onScreen(item).center()); }
    // Asks the window for frames until `count` more were drawn.
    bool drawFrames(int count) {
        int frames = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { ++frames; });
        const bool drawn = testsupport::runUntil([&] {
            window.update();
            return frames >= count;
        });
        QObject::disconnect(counting);
        return drawn;
    }
    // A picture of the screen after two more frames were drawn.
    QImage settledPicture(const QString& name) {
        EXPECT_TRUE(drawFrames(2));
        const QImage screen = canvasdesktop::desktop().picture();
        EXPECT_FALSE(screen.isNull());
        screen.save(testsupport::artefactPath(QStringLiteral("canvas-window"), name));
        return screen;
    }

    QStringList sent;
    QStringList drafted;
    CanvasActions actions;
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    QQuickWindow window;
    // The scene, gone before the window.
    std::unique_ptr<QObject> root;
};

TEST_F(RichBlockWindow, TheMailSendsCopiesToTheClipboardAndSaysWhenNoMailAppTookIt) {
    const MailDesktop desktop(false);
    CanvasMail mail;
    mail.status = QStringLiteral("draft");
    mail.from = QStringLiteral("Linus <linus@example.org>");
    mail.to = {QStringLiteral("ada@example.org"), QStringLiteral("grace@navy.example")};
    mail.subject = QStringLiteral("Launch moves to Thursday");
    mail.body = QStringLiteral("Hi both,\n\tthe launch moves to Thursday; the **beta** stays open.\n\nLinus");
    mail.attachments = {QStringLiteral("plan.pdf")};
    mail.at = QStringLiteral("09:41");
    engine->rootContext()->setContextProperty(QStringLiteral("mailBlock"),
                                              QVariant::fromValue(CanvasBlockValue(CanvasBlock(mail))));
    show(QStringLiteral("Mail block"), QSize(480, 420),
         R"(MailBlock { objectName: "mail"; x: 20; y: 20; width: 440; context: canvasContext; block: mailBlock })");
    QQuickItem* body = named(QStringLiteral("mailBody"));
    ASSERT_TRUE(body);
    ASSERT_TRUE(testsupport::runUntil([&] { return body->property("visibleText").toString() == mail.body; },
                                      std::chrono::milliseconds(10000)));
    settledPicture(QStringLiteral("mail"));

    clickOn(named(QStringLiteral("mailButton_send")));
    ASSERT_TRUE(testsupport::runUntil([&] { return sent.size() == 1; }));
    EXPECT_EQ(sent.last(), QStringLiteral("Send the mail draft \u201CLaunch moves to Thursday\u201D to "
                                          "ada@example.org, grace@navy.example."));

    clickOn(named(QStringLiteral("mailButton_copy")));
    ASSERT_TRUE(testsupport::runUntil([&] {
        return named(QStringLiteral("mail"))
                   ->property("buttons")
                   .toList()
                   .last()
                   .toMap()
                   .value(QStringLiteral("title")) == QStringLiteral("Copied");
    }));
    EXPECT_EQ(testsupport::clipboardOfAnotherClient(), mail.plainText());

    QQuickItem* failure = named(QStringLiteral("mailOpenFailed"));
    EXPECT_FALSE(failure->isVisible());
    clickOn(named(QStringLiteral("mailButton_open")));
    ASSERT_TRUE(testsupport::runUntil([&] { return failure->isVisible(); }));
    EXPECT_EQ(failure->property("text").toString(), QStringLiteral("Couldn't open a mail app on this computer."));
    settledPicture(QStringLiteral("mail-no-mail-app"));
}

TEST_F(RichBlockWindow, TheDecisionTimelineAndCodePlaySettleAndAnswer) {
    canvasblocks::Compare compare;
    compare.options = {{QStringLiteral("Plan A"),
                        QStringLiteral("The basic tier"),
                        {QStringLiteral("Cheapest")},
                        {QStringLiteral("Slow **support**")},
                        QStringLiteral("€9")},
                       {QStringLiteral("Plan B"), std::nullopt, {QStringLiteral("Fast")}, {}, QStringLiteral("€19")}};
    compare.pick = 1;
    canvasblocks::Timeline timeline;
    timeline.items = {{QStringLiteral("09:00"), QStringLiteral("Kick-off"), std::nullopt, QStringLiteral("done")},
                      {QStringLiteral("11:30"), QStringLiteral("Build the beta"), QStringLiteral("On **track**"),
                       QStringLiteral("now")},
                      {QStringLiteral("Fri"), QStringLiteral("Ship"), std::nullopt, QStringLiteral("waiting")}};
    const QString code = QStringLiteral("int main() {\n\treturn 0;  // a line long enough to run past the card's "
                                        "right edge and scroll sideways\n}");
    engine->rootContext()->setContextProperty(QStringLiteral("compareBlock"),
                                              QVariant::fromValue(CanvasBlockValue(CanvasBlock(compare))));
    engine->rootContext()->setContextProperty(QStringLiteral("timelineBlock"),
                                              QVariant::fromValue(CanvasBlockValue(CanvasBlock(timeline))));
    engine->rootContext()->setContextProperty(QStringLiteral("codeText"), code);
    show(QStringLiteral("Decision blocks"), QSize(480, 560), R"(
        Column {
            x: 20; y: 20; width: 440; spacing: 18
            CompareBlock { objectName: "compare"; width: parent.width; context: canvasContext; block: compareBlock }
            TimelineBlock { objectName: "timeline"; width: parent.width; context: canvasContext; block: timelineBlock }
            CodeBlock { objectName: "code"; width: parent.width; context: canvasContext; language: "cpp"; code: codeText }
        })");
    QQuickItem* compareView = named(QStringLiteral("compare"));
    QQuickItem* timelineView = named(QStringLiteral("timeline"));
    ASSERT_TRUE(compareView && timelineView);
    // What each frame showed of the glow and the growth.
    QList<double> glows;
    QList<double> growths;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        glows << compareView->property("glow").toDouble();
        growths << timelineView->property("drawn").toDouble();
    });
    ASSERT_TRUE(testsupport::runUntil([&] { return !glows.isEmpty() && glows.last() == 1 && growths.last() == 1; },
                                      std::chrono::milliseconds(10000)));
    EXPECT_TRUE(std::any_of(glows.begin(), glows.end(), [](double glow) { return glow > 0 && glow < 1; }))
        << "frames came while the pick lit up";
    EXPECT_TRUE(std::any_of(growths.begin(), growths.end(), [](double drawn) { return drawn > 0 && drawn < 1; }))
        << "frames came while the segments grew";
    const QImage screen = settledPicture(QStringLiteral("decision"));
    // The pick's border is lit blue on the window's black.
    const QRect picked = onScreen(blockscene::itemUnder(compareView, QStringLiteral("compareColumn1")));
    const QColor border = screen.pixelColor(picked.left(), picked.center().y());
    EXPECT_GT(border.blue(), border.red() + 30) << "the pick's border";

    clickOn(blockscene::itemUnder(compareView, QStringLiteral("compareColumn1"))
                ->findChild<QQuickItem*>(QStringLiteral("compareChoose")));
    ASSERT_TRUE(testsupport::runUntil([&] { return sent.size() == 1; }));
    EXPECT_EQ(sent.last(), QStringLiteral("Go with Plan B."));

    // The long line scrolls sideways under the wheel; the card stays put.
    QQuickItem* scroller = named(QStringLiteral("codeScroller"));
    ASSERT_TRUE(scroller);
    const QRect card = onScreen(named(QStringLiteral("codeCard")));
    // Buttons 6 and 7 are the wheel tilted left and right.
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(card.center().x()),
                       QString::number(card.bottom() - 14), QStringLiteral("click"), QStringLiteral("--repeat"),
                       QStringLiteral("6"), QStringLiteral("7")});
    ASSERT_TRUE(testsupport::runUntil([&] { return scroller->property("contentX").toDouble() > 0; }));
    EXPECT_EQ(onScreen(named(QStringLiteral("codeCard"))), card);
    clickOn(named(QStringLiteral("codeCopy")));
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return named(QStringLiteral("codeCopyTitle"))->property("text") == QStringLiteral("Copied"); }));
    EXPECT_EQ(testsupport::clipboardOfAnotherClient(), code);
    settledPicture(QStringLiteral("decision-scrolled"));
}

}  // namespace
