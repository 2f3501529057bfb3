// The hand-off card as the app shows it, in a real window under openbox
// drawn by OpenGL and used through XTest: a click in the secret field takes
// the keyboard, a typed code and Return reach the host once and empty the
// field, the code appears nowhere in the product's log or in the card's
// properties, the page shows and hides inside the card on its spring, and
// every button reaches the host once per click.

#include "ViewWindow.h"

#include "HelvaneUI/conversation/HandoffCardModel.h"
#include "Platform/log/AppLog.h"
#include "support/EventLoop.h"

#include <QFile>
#include <QMetaProperty>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace handoffwindow {

using namespace std::chrono_literals;
using conversationdesktop::desktop;

const QString typedCode = QStringLiteral("731904");

HandoffPrompt prompt(const QString& kind) {
    return HandoffPrompt{QStringLiteral("h1"),
                         kind,
                         QStringLiteral("bank.example"),
                         QStringLiteral("Type the code your bank sent you"),
                         QStringLiteral("https://bank.example/confirm"),
                         QStringLiteral("Firefox"),
                         std::nullopt,
                         std::nullopt,
                         std::nullopt};
}

// Every property of an object and of the items under it, as text.
QStringList propertiesOf(QObject* object) {
    QStringList values;
    const QMetaObject* meta = object->metaObject();
    for (int index = 0; index < meta->propertyCount(); ++index) {
        values.append(meta->property(index).read(object).toString());
    }
    for (QObject* child : object->children()) {
        values.append(propertiesOf(child));
    }
    return values;
}

class HandoffWindow : public ViewWindow {
protected:
    void SetUp() override {
        // The attention surface's halo pulses as long as the card shows.
        breathes = true;
        AppLog::useFile(folder.filePath(QStringLiteral("app.log")));
        QObject::connect(&model, &HandoffCardModel::codeSubmitted, &model,
                         [this](const QString& code) { submitted << code; });
        QObject::connect(&model, &HandoffCardModel::openRequested, &model, [this] { ++opened; });
        QObject::connect(&model, &HandoffCardModel::doneReported, &model, [this] { ++done; });
        QObject::connect(&model, &HandoffCardModel::cancelled, &model, [this] { ++cancelled; });
        QObject::connect(&model, &HandoffCardModel::approved, &model, [this] { ++approved; });
        model.setPrompt(prompt(QStringLiteral("code")));
        open(QStringLiteral("Hand-off card"), QSize(440, 420),
             "Rectangle { id: page; objectName: \"page\"; width: 200; height: 90; color: \"#3b6ea5\" }\n"
             "HandoffCard { x: 20; y: 12; width: 400; model: handoff; mirror: page }",
             {{QStringLiteral("handoff"), &model}});
    }
    void TearDown() override {
        ViewWindow::TearDown();
        AppLog::flush();
        AppLog::useFile(QString());
    }
    QByteArray logged() const {
        AppLog::flush();
        QFile log(folder.filePath(QStringLiteral("app.log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    HandoffCardModel model;
    QStringList submitted;
    int opened = 0;
    int done = 0;
    int cancelled = 0;
    int approved = 0;
};

TEST_F(HandoffWindow, ACodeTypedAndEnteredReachesTheHostOnceAndIsKeptNowhere) {
    expectShown({"handoffSecret", "handoffFieldNote", "handoffMirror", "handoffMain", "handoffHere", "handoffOpen",
                 "handoffCancel"},
                QStringLiteral("handoff-window"), QStringLiteral("01-code"));
    QQuickItem* secret = one("handoffSecret");
    QQuickItem* mirror = one("handoffMirror");
    ASSERT_TRUE(testsupport::runUntil([&] { return mirror->opacity() == 1 && mirror->height() == 90; }));
    // The page stands whole above the field, cut to its place.
    expectShown({"handoffMirror"}, QStringLiteral("handoff-window"), QStringLiteral("01-code-page"));
    EXPECT_GE(onScreen(secret).top(), onScreen(mirror).bottom());
    EXPECT_EQ(onScreen(one("page")).bottom(), onScreen(mirror).bottom());
    click("handoffSecret");
    ASSERT_TRUE(testsupport::runUntil([&] { return secret->hasActiveFocus() && view->isActive(); }));
    desktop().type(typedCode);
    ASSERT_TRUE(testsupport::runUntil([&] { return secret->property("length").toInt() == typedCode.size(); }));
    EXPECT_TRUE(model.mainEnabled());
    // Hidden as it is typed.
    EXPECT_NE(secret->property("displayText").toString(), typedCode);
    expectShown({"handoffSecret"}, QStringLiteral("handoff-window"), QStringLiteral("02-typed"));
    desktop().key(QStringLiteral("Return"));
    ASSERT_TRUE(testsupport::runUntil([&] { return !submitted.isEmpty(); }));
    ASSERT_TRUE(testsupport::runUntil([&] { return secret->property("length").toInt() == 0; }));
    runFor(300ms);
    EXPECT_EQ(submitted, QStringList{typedCode});
    EXPECT_FALSE(model.mainEnabled());
    EXPECT_FALSE(secret->property("canUndo").toBool());
    // The field is empty and "Enter" disabled: Return and a click give nothing.
    desktop().key(QStringLiteral("Return"));
    click("handoffMain");
    runFor(300ms);
    EXPECT_EQ(submitted.size(), 1);

    EXPECT_FALSE(logged().contains(typedCode.toUtf8()));
    for (const QString& value : propertiesOf(&model) + propertiesOf(view->contentItem())) {
        EXPECT_FALSE(value.contains(typedCode)) << value.toStdString();
    }
}

TEST_F(HandoffWindow, ThePageHidesAndShowsOnItsSpringAndEachButtonCallsOnce) {
    QQuickItem* mirror = one("handoffMirror");
    ASSERT_TRUE(mirror);
    ASSERT_TRUE(testsupport::runUntil([&] { return mirror->opacity() == 1 && mirror->scale() == 1; }));
    EXPECT_EQ(one("handoffHere")->property("text").toString(), QStringLiteral("Hide"));
    click("handoffHere");
    ASSERT_TRUE(testsupport::runUntil([&] { return !mirror->isVisible(); }));
    expectShown({"handoffHere"}, QStringLiteral("handoff-window"), QStringLiteral("03-hidden"));
    EXPECT_EQ(one("handoffHere")->property("text").toString(), QStringLiteral("Show here"));
    click("handoffHere");
    ASSERT_TRUE(testsupport::runUntil([&] { return mirror->opacity() == 1 && mirror->scale() == 1; }));
    click("handoffOpen");
    ASSERT_TRUE(testsupport::runUntil([&] { return opened == 1; }));
    click("handoffCancel");
    ASSERT_TRUE(testsupport::runUntil([&] { return cancelled == 1; }));

    model.setPrompt(prompt(QStringLiteral("consent")));
    expectShown({"handoffMain", "handoffApprove", "handoffHere", "handoffOpen", "handoffCancel"},
                QStringLiteral("handoff-window"), QStringLiteral("04-consent"));
    click("handoffApprove");
    ASSERT_TRUE(testsupport::runUntil([&] { return approved == 1; }));
    click("handoffMain");
    ASSERT_TRUE(testsupport::runUntil([&] { return done == 1; }));

    model.setPrompt(prompt(QStringLiteral("payment")));
    expectShown({"handoffMain", "handoffPaid", "handoffPaymentNote", "handoffCancel"}, QStringLiteral("handoff-window"),
                QStringLiteral("05-payment"));
    // The page fades out and is not offered for a payment.
    ASSERT_TRUE(testsupport::runUntil([&] { return !one("handoffMirror"); }));
    EXPECT_FALSE(one("handoffHere"));
    click("handoffMain");
    ASSERT_TRUE(testsupport::runUntil([&] { return opened == 2; }));
    expectShown({"handoffMain"}, QStringLiteral("handoff-window"), QStringLiteral("06-paid"));
    EXPECT_EQ(one("handoffMain")->property("text").toString(), QStringLiteral("I've paid"));
    click("handoffMain");
    ASSERT_TRUE(testsupport::runUntil([&] { return done == 2; }));
    runFor(300ms);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(approved, 1);
}

}  // namespace handoffwindow
