// The sign-in card as the app shows it: a real window on the test's own X
// server under openbox, drawn by OpenGL (Mesa) in the threaded render loop
// with the animations on the real clock, clicked through XTest. Its texts
// and buttons lie on the screen after every change of phase, its buttons
// reach their callbacks once, the code is copied to the X clipboard, and
// once a change has settled the window draws nothing more.

#include "ConversationDesktop.h"

#include "HelvaneUI/conversation/SignInCardModel.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace signinwindow {

using namespace std::chrono_literals;
using conversationdesktop::desktop;
using Case = SignInPrompt::Phase::Case;

void collect(QQuickItem* under, QList<QQuickItem*>& into) {
    for (QQuickItem* child : under->childItems()) {
        into.append(child);
        collect(child, into);
    }
}

class SignInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(qEnvironmentVariable("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        ASSERT_TRUE(Fonts::loadBundledFamily().ok());
        desktop();
        QObject::connect(&model, &SignInCardModel::acted, &model, [this] { ++acted; });
        QObject::connect(&model, &SignInCardModel::cancelled, &model, [this] { ++cancelled; });
        model.setPrompt(phase(Case::preparing, QStringLiteral("Asking GitHub for a code")));
        engine->rootContext()->setContextProperty(QStringLiteral("signIn"), &model);
        view = std::make_unique<QQuickView>(engine.get(), nullptr);
        view->setTitle(QStringLiteral("Sign-in card"));
        view->resize(380, 240);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        WindowEnvironment* environment = WindowEnvironment::of(view.get());
        environment->setColorScheme(platform::DesktopAppearance::ColorScheme::dark);
        view->setColor(environment->palette().background);
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport HelvaneUI\nItem { SignInCard { x: 20; y: 12; width: 340; model: "
                          "signIn } }\n",
                          QUrl(QStringLiteral("qrc:/test/SignIn.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        ASSERT_TRUE(root) << qPrintable(component.errorString());
        view->setContent(QUrl(), &component, root);
        QObject::connect(
            view.get(), &QQuickWindow::frameSwapped, view.get(), [this] { ++frames; }, Qt::DirectConnection);
        view->show();
        ASSERT_TRUE(testsupport::runUntil([&] { return view->isExposed() && frames > 0; }));
        ASSERT_TRUE(testsupport::runUntil([&] { return desktop().windowPlace(view->title()).isValid(); }));
        EXPECT_EQ(view->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    }
    void TearDown() override { view.reset(); }

    static SignInPrompt phase(Case kind, const QString& text,
                              std::optional<QString> action = QStringLiteral("Open GitHub")) {
        return SignInPrompt{QStringLiteral("s1"), QStringLiteral("GitHub"), SignInPrompt::Phase{kind, text},
                            std::move(action)};
    }

    QQuickItem* one(const char* name) const {
        QList<QQuickItem*> all;
        collect(view->contentItem(), all);
        for (QQuickItem* candidate : all) {
            if (candidate->objectName() == QLatin1String(name) && candidate->isVisible()) {
                return candidate;
            }
        }
        return nullptr;
    }
    QRect onScreen(QQuickItem* item) const {
        return QRect(view->mapToGlobal(item->mapToScene(QPointF()).toPoint()), item->size().toSize());
    }
    QRect windowRect() const { return QRect(view->mapToGlobal(QPoint()), view->size()); }
    static void runFor(std::chrono::milliseconds span) {
        QElapsedTimer waited;
        waited.start();
        testsupport::runUntil([&] { return waited.elapsed() >= span.count(); }, span + 1s);
    }
    // The card has settled: no frame for a while.
    void settled() {
        int before = -1;
        ASSERT_TRUE(testsupport::runUntil([&] {
            if (frames == before) {
                return true;
            }
            before = frames;
            runFor(400ms);
            return false;
        }));
    }
    // Each named item of the phase lies inside the window with some size.
    void expectShown(std::initializer_list<const char*> names, const QString& picture) {
        settled();
        for (const char* name : names) {
            QQuickItem* shown = one(name);
            ASSERT_TRUE(shown) << name;
            const QRect place = onScreen(shown).intersected(windowRect());
            EXPECT_GT(place.width(), 4) << name;
            EXPECT_GT(place.height(), 4) << name;
        }
        desktop()
            .picture()
            .copy(windowRect())
            .save(testsupport::artefactPath(QStringLiteral("sign-in-window"), picture));
    }

    SignInCardModel model;
    int acted = 0;
    int cancelled = 0;
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    std::atomic<int> frames = 0;
    // Goes first: its render thread counts into `frames`.
    std::unique_ptr<QQuickView> view;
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
    QString pasted;
    ASSERT_TRUE(testsupport::runUntil([&] {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
        // The clipboard's owner is this program: its loop answers xclip.
        while (!xclip.waitForFinished(10)) {
            testsupport::drainEvents();
        }
        pasted = QString::fromUtf8(xclip.readAllStandardOutput());
        // A copy made before this one may still be on the clipboard.
        return pasted == QStringLiteral("WDJB-MJHT");
    })) << pasted.toStdString();
}

}  // namespace signinwindow
