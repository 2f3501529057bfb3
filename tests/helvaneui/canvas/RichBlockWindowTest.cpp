// The mail block as a user meets it: a real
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

#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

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
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport HelvaneUI\nItem {\n anchors.fill: parent\n" + items + "\n}\n",
                          QUrl());
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(
            testsupport::runUntil([&] { return !canvasdesktop::desktop().windowPlace(window.title()).isEmpty(); }));
        ASSERT_EQ(window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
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
    // A picture of the screen after two more frames were drawn.
    QImage settledPicture(const QString& name) {
        int frames = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { ++frames; });
        EXPECT_TRUE(testsupport::runUntil([&] {
            window.update();
            return frames >= 2;
        }));
        QObject::disconnect(counting);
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

// What another X client reads from the clipboard.
QString clipboardOfAnotherClient() {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    xclip.closeWriteChannel();
    // The program serves the clipboard from its event loop while xclip asks.
    EXPECT_TRUE(testsupport::runUntil([&] { return xclip.state() == QProcess::NotRunning; }));
    EXPECT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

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
    EXPECT_EQ(clipboardOfAnotherClient(), mail.plainText());

    QQuickItem* failure = named(QStringLiteral("mailOpenFailed"));
    EXPECT_FALSE(failure->isVisible());
    clickOn(named(QStringLiteral("mailButton_open")));
    ASSERT_TRUE(testsupport::runUntil([&] { return failure->isVisible(); }));
    EXPECT_EQ(failure->property("text").toString(), QStringLiteral("Couldn't open a mail app on this computer."));
    settledPicture(QStringLiteral("mail-no-mail-app"));
}

}  // namespace
