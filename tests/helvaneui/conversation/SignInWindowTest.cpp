// The sign-in card as the app shows it: a real window on the test's own X
// server under openbox, drawn by OpenGL (Mesa) in the threaded render loop
// with the animations on the real clock, clicked through XTest. Its texts
// and buttons lie on the screen after every change of phase, its buttons
// reach their callbacks once, the code is copied to the X clipboard, and
// once a change has settled the window draws nothing more.

#include "ViewWindow.h"

#include "HelvaneUI/conversation/SignInCardModel.h"
#include "support/EventLoop.h"
#include "support/XClipboard.h"

#include <gtest/gtest.h>

namespace signinwindow {

using namespace std::chrono_literals;
using conversationdesktop::desktop;
using Case = SignInPrompt::Phase::Case;

class SignInWindow : public ViewWindow {
protected:
    void SetUp() override {
        QObject::connect(&model, &SignInCardModel::acted, &model, [this] { ++acted; });
        QObject::connect(&model, &SignInCardModel::cancelled, &model, [this] { ++cancelled; });
        model.setPrompt(phase(Case::preparing, QStringLiteral("Asking GitHub for a code")));
        open(QStringLiteral("Sign-in card"), QSize(380, 240), "SignInCard { x: 20; y: 12; width: 340; model: signIn }",
             {{QStringLiteral("signIn"), &model}});
    }

    static SignInPrompt phase(Case kind, const QString& text,
                              std::optional<QString> action = QStringLiteral("Open GitHub")) {
        return SignInPrompt{QStringLiteral("s1"), QStringLiteral("GitHub"), SignInPrompt::Phase{kind, text},
                            std::move(action)};
    }
    void expectShown(std::initializer_list<const char*> names, const QString& picture) {
        ViewWindow::expectShown(names, QStringLiteral("sign-in-window"), picture);
    }

    SignInCardModel model;
    int acted = 0;
    int cancelled = 0;
};

TEST_F(SignInWindow, EveryPhaseShowsItsTextsAndButtonsWhichCallOnce) {
    expectShown({"signInTitle", "signInSentence", "signInCancel", "signInAction"}, QStringLiteral("01-preparing"));
    model.setPrompt(phase(Case::code, QStringLiteral("WDJB-MJHT")));
    expectShown({"signInTitle", "signInCode", "signInHint", "signInCancel", "signInAction"}, QStringLiteral("02-code"));
    desktop().click(onScreen(one("signInAction")).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return acted == 1; }));
    desktop().click(onScreen(one("signInCancel")).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return cancelled == 1; }));
    model.setPrompt(phase(Case::waiting, QStringLiteral("Approve the sign-in on GitHub's page")));
    expectShown({"signInTitle", "signInSentence", "signInCancel"}, QStringLiteral("03-waiting"));
    model.setPrompt(phase(Case::done, QStringLiteral("Your AIs can use GitHub now.")));
    expectShown({"signInTitle", "signInSentence", "signInOk"}, QStringLiteral("04-done"));
    EXPECT_FALSE(one("signInCancel"));
    EXPECT_FALSE(one("signInAction"));
    desktop().click(onScreen(one("signInOk")).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return cancelled == 2; }));
    runFor(300ms);
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(cancelled, 2);
    model.setPrompt(phase(Case::failed, QStringLiteral("The code expired before it was approved.")));
    expectShown({"signInTitle", "signInSentence", "signInOk"}, QStringLiteral("05-failed"));
}

TEST_F(SignInWindow, AChangeSettlesAndThenNothingIsDrawn) {
    settled();
    model.setPrompt(phase(Case::code, QStringLiteral("WDJB-MJHT")));
    // The spring runs on the real clock, frames late or not, and ends whole.
    ASSERT_TRUE(
        testsupport::runUntil([&] { return one("signInCode") && one("signInCode")->parentItem()->opacity() == 1; }));
    settled();
    const int from = frames;
    runFor(2000ms);
    EXPECT_EQ(frames - from, 0);
}

TEST_F(SignInWindow, TheCodeDraggedOverAndCopiedIsOnTheXClipboard) {
    model.setPrompt(phase(Case::code, QStringLiteral("WDJB-MJHT")));
    settled();
    QQuickItem* code = one("signInCode");
    ASSERT_TRUE(code);
    const QRect place = onScreen(code);
    QRectF last;
    QMetaObject::invokeMethod(code, "positionToRectangle", Q_RETURN_ARG(QRectF, last), Q_ARG(int, 9));
    const QPoint from(place.left() + 1, place.center().y());
    const QPoint to = view->mapToGlobal(code->mapToScene(last.center() + QPointF(2, 0)).toPoint());
    desktop().press(from);
    for (int step = 1; step <= 4; ++step) {
        desktop().moveTo(from + (to - from) * step / 4);
    }
    desktop().release();
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return code->property("selectedText").toString() == QStringLiteral("WDJB-MJHT"); }));
    desktop().key(QStringLiteral("ctrl+c"));
    EXPECT_EQ(testsupport::clipboardOfAnotherClientOnceItHolds(QStringLiteral("WDJB-MJHT")),
              QStringLiteral("WDJB-MJHT"));
}

}  // namespace signinwindow
