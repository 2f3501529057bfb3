// The platform onboarding in a real window on the test's own X server with
// openbox, drawn by OpenGL. With callbacks that do nothing, pressing every
// control of every page leaves the picture as it was: the view changes only
// by a new model. A host that moves the steps is walked through with the
// X server's pointer.

#include "Desktop.h"
#include "OffscreenWindow.h"
#include "OnboardingScene.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

namespace {

using OnStep = OnboardingState::Step;

// Puts the view in a real window and keeps what is needed to aim the pointer at it: the desktop,
// the scene and the window's place on the screen.
class OnboardingWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so on another platform nothing
        // touches the null scene and view.
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            GTEST_SKIP() << "runs in the program's window entry, on an X server";
        }
        // The result is empty on success and otherwise the text shown with the failure.
        const QString started = desktop.startWindowManager();
        ASSERT_TRUE(started.isEmpty()) << started.toStdString();
        scene = std::make_unique<OffscreenWindow>(onboardingscene::view(), onboardingscene::width,
                                                  onboardingscene::height, OffscreenWindow::Look{});
        ASSERT_EQ(scene->window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        // The title is what windowPlace() searches for below, so it has to be set before the wait.
        scene->window()->setTitle(QStringLiteral("Onboarding"));
        view = onboardingscene::viewModel(*scene);
        ASSERT_TRUE(view);
        // The window manager places the window in its own time, so the place is polled until it is
        // valid and 536 wide. It is read only here, and each later click relies on the window
        // staying there.
        ASSERT_TRUE(testsupport::runUntil([&] {
            place = desktop.windowPlace(QStringLiteral("Onboarding"));
            return place.isValid() && place.width() == onboardingscene::width;
        }));
    }

    // Rows made by a repeater are no object children of the view, so the
    // drawn items are searched.
    QQuickItem* item(const QString& name) const {
        // Null when nothing of that name is drawn yet, which lets the tests poll this method until
        // a page has made its controls.
        const QList<QQuickItem*> drawn = drawnItemsNamed(scene->window()->contentItem(), name);
        return drawn.isEmpty() ? nullptr : drawn.first();
    }
    // A failed assertion leaves only this method, not the test that called it. The failure is
    // still recorded, and the caller goes on to its next check.
    void click(const QString& name) const {
        QQuickItem* control = item(name);
        ASSERT_TRUE(control) << name.toStdString();
        ASSERT_TRUE(control->isVisible()) << name.toStdString();
        // The centre of the control in the scene is added to the window's corner on the screen.
        // With the window at (50, 60), a control of 100 by 40 at (200, 300) is pressed at (300,
        // 380).
        desktop.click(place.topLeft() +
                      control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint());
    }
    // The pointer put where no control is, so no hover look remains.
    void pointerAway() const { desktop.moveTo(place.topLeft() + QPoint(4, onboardingscene::height - 4)); }

    // Declared before the scene, so it is destroyed after the window.
    walk::Desktop desktop;
    std::unique_ptr<OffscreenWindow> scene;
    // Found inside the scene and not owned here; it is set anew in SetUp for each test.
    helvaneui::OnboardingViewModel* view = nullptr;
    QRect place;
};

}  // namespace

TEST_F(OnboardingWindow, PressingEveryControlWithCallbacksThatDoNothingChangesNothing) {
    struct Page {
        const char* name;
        QStringList controls;
    };
    // The names must match those of pages(). One that matches nothing would leave a default model,
    // and the test would press controls on the wrong page. Of the four capabilities only screen,
    // not yet determined, and keys, denied, are pressed.
    const Page pages[] = {
        {"signin-idle", {QStringLiteral("signInApple"), QStringLiteral("signInGoogle"), QStringLiteral("signInLocal")}},
        {"choose-empty", {QStringLiteral("chooseContinue"), QStringLiteral("onboardingBack")}},
        {"capabilities",
         {QStringLiteral("capabilityButton:screen"), QStringLiteral("capabilityButton:keys"),
          QStringLiteral("capabilitiesContinue"), QStringLiteral("capabilitiesLater"),
          QStringLiteral("onboardingBack")}},
        {"phone-offer", {QStringLiteral("phoneButton"), QStringLiteral("onboardingBack")}},
        {"phone-paired", {QStringLiteral("phoneButton")}},
        {"ready-full", {QStringLiteral("readyButton")}},
    };
    // The choose-empty model has no adapters and so no rows to press. This one stands in for it
    // with one usable and one unsupported adapter, while the picture keeps the name choose-empty.
    OnboardingModel choose;
    choose.state.step = OnStep::chooseAI;
    choose.adapters = {onboardingscene::adapter(ProviderKind::claude, AdapterDetection::verifiedSignedIn),
                       onboardingscene::adapter(ProviderKind::gemini, AdapterDetection::unsupported)};
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        OnboardingModel model;
        for (const auto& [name, shown] : onboardingscene::pages()) {
            if (name == QString::fromLatin1(page.name)) {
                model = shown;
            }
        }
        QStringList controls = page.controls;
        if (model.state.step == OnStep::chooseAI) {
            model = choose;
            controls << QStringLiteral("adapterRow:claude") << QStringLiteral("adapterRow:gemini");
        }
        view->setModel(model);
        pointerAway();
        QImage before;
        // Waits until two grabs in a row are equal. The first is compared with a null image and so
        // cannot pass, and the last one stays in before as the reference for every press.
        ASSERT_TRUE(testsupport::runUntil([&] {
            const QImage now = scene->grab();
            const bool settled = now == before;
            before = now;
            return settled;
        }));
        EXPECT_TRUE(before.save(
            testsupport::artefactPath(QStringLiteral("helvaneui-welcome"),
                                      QStringLiteral("onboarding-window-") + QString::fromLatin1(page.name))));
        for (const QString& control : controls) {
            SCOPED_TRACE(control.toStdString());
            click(control);
            pointerAway();
            // Polled because a press or hover look may take a moment to go. A lasting change never
            // matches the reference and fails when the wait ends.
            EXPECT_TRUE(testsupport::runUntil([&] { return scene->grab() == before; }))
                << "the press changed the picture";
            // Catches a change to the model that does not show in the picture.
            EXPECT_EQ(view->model(), model);
        }
    }
}

// The test plays the host: it owns the model, the callbacks edit it, and each edit is handed back
// to the view. Every step therefore goes from pointer to callback to model to view.
TEST_F(OnboardingWindow, AHostMovesItFromSignInToReady) {
    OnboardingModel model;
    model.adapters = {onboardingscene::adapter(ProviderKind::claude, AdapterDetection::verifiedSignedIn),
                      onboardingscene::adapter(ProviderKind::codex, AdapterDetection::signInRequired)};
    model.permissions = {PermissionItem{QStringLiteral("screen"), QStringLiteral("Screen"),
                                        QStringLiteral("See what you share."), true, PermissionStatus::notDetermined}};
    QStringList finished;
    // The host's model is edited first and then passed on whole, so the two stay in step after
    // each callback.
    const auto change = [&](const std::function<void(OnboardingModel&)>& edit) {
        edit(model);
        view->setModel(model, true);
    };
    view->setModel(model);
    // The callbacks stand in the order sign-in, provider, permission, next, back, skip phone and
    // finish. The last one only records the call and leaves the model alone.
    view->setCallbacks(OnboardingCallbacks(
        [&](SignInChoice choice) { change([&](OnboardingModel& m) { m.state.choose(choice); }); },
        [&](ProviderKind provider) { change([&](OnboardingModel& m) { m.state.select(provider); }); },
        [&](const QString& id) {
            change([&](OnboardingModel& m) {
                for (PermissionItem& item : m.permissions) {
                    if (item.id == id) {
                        item.status = PermissionStatus::granted;
                    }
                }
            });
        },
        [&] { change([](OnboardingModel& m) { m.state.next(); }); },
        [&] { change([](OnboardingModel& m) { m.state.back(); }); },
        [&] { change([](OnboardingModel& m) { m.state.skipPhone(); }); },
        [&] { finished << QStringLiteral("finish"); }));
    // The view gives its step as an int, hence the cast. The result is false when the step does
    // not come in time, so callers assert it.
    const auto onStep = [&](OnStep step) { return testsupport::runUntil([&] { return view->step() == int(step); }); };

    click(QStringLiteral("signInLocal"));
    ASSERT_TRUE(onStep(OnStep::chooseAI));
    // The step can change before the rows of the new page are drawn, and click() fails at once on
    // a missing item, so the row is awaited first. The same wait precedes the first press on the
    // later pages.
    ASSERT_TRUE(testsupport::runUntil([&] { return item(QStringLiteral("adapterRow:codex")) != nullptr; }));
    click(QStringLiteral("adapterRow:codex"));
    ASSERT_TRUE(testsupport::runUntil([&] { return model.state.primary == ProviderKind::codex; }));
    // The check before this one shows that the host took the choice; the label shows that the new
    // model reached the view.
    ASSERT_TRUE(testsupport::runUntil([&] {
        return item(QStringLiteral("chooseContinue"))->property("text").toString() ==
               QStringLiteral("Continue with Codex");
    }));
    // Going back and signing in again must not lose the provider. Codex is not chosen a second
    // time, yet the summary at the end names it.
    click(QStringLiteral("onboardingBack"));
    ASSERT_TRUE(onStep(OnStep::signIn));
    click(QStringLiteral("signInLocal"));
    ASSERT_TRUE(onStep(OnStep::chooseAI));
    ASSERT_TRUE(testsupport::runUntil([&] { return item(QStringLiteral("chooseContinue")) != nullptr; }));
    click(QStringLiteral("chooseContinue"));
    ASSERT_TRUE(onStep(OnStep::permissions));
    ASSERT_TRUE(testsupport::runUntil([&] { return item(QStringLiteral("capabilityButton:screen")) != nullptr; }));
    click(QStringLiteral("capabilityButton:screen"));
    ASSERT_TRUE(testsupport::runUntil([&] { return model.permissions[0].status == PermissionStatus::granted; }));
    click(QStringLiteral("capabilitiesContinue"));
    ASSERT_TRUE(onStep(OnStep::phone));
    ASSERT_TRUE(testsupport::runUntil([&] { return item(QStringLiteral("phoneButton")) != nullptr; }));
    // The label follows from the local sign-in chosen at the start. Pressing it has to lead to the
    // last page without a paired phone.
    EXPECT_EQ(item(QStringLiteral("phoneButton"))->property("text").toString(), QStringLiteral("Continue locally"));
    click(QStringLiteral("phoneButton"));
    ASSERT_TRUE(onStep(OnStep::done));
    ASSERT_TRUE(testsupport::runUntil([&] { return item(QStringLiteral("readyButton")) != nullptr; }));
    // Joins two choices made on different pages, the provider and the local sign-in, so it shows
    // that both lasted through the whole walk.
    EXPECT_EQ(item(QStringLiteral("readySummary"))->property("text").toString(),
              QStringLiteral("Codex \u00B7 Local edition"));
    // Cut from the picture of the whole desktop at the window's place, and not grabbed from the
    // scene as in the other test.
    EXPECT_TRUE(desktop.picture().copy(place).save(
        testsupport::artefactPath(QStringLiteral("helvaneui-welcome"), QStringLiteral("onboarding-window-walked"))));
    click(QStringLiteral("readyButton"));
    // The whole list is compared, so the wait ends well only with exactly one finish recorded; an
    // earlier one from another button would make it two.
    ASSERT_TRUE(testsupport::runUntil([&] { return finished == QStringList{QStringLiteral("finish")}; }));
}
