// The welcome panel in a real window, the way a host shows it: the test's
// own X server with openbox managing it, drawn by Qt Quick's OpenGL
// renderer, walked through its five steps with the X server's keyboard and
// pointer. Return presses a step's default pill only while it is enabled;
// the orb's eyes follow the pointer. A second walk types a code, picks the
// default tool, allows a permission and reaches the ready page. A picture
// of the screen is kept at each step.

#include "HelvaneUI/welcome/MacWelcomeFrame.h"

#include "Desktop.h"
#include "OffscreenWindow.h"
#include "WelcomeScene.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

namespace {

using Step = MacWelcomeModel::Step;
using Account = MacWelcomeModel::Account;

// The tests and the frame share one model through holder: the frame reads and edits it while a
// walk goes on, and the tests look at it or change it through edit. Steps are driven by screen
// input, and settledOn is the meeting point after each one.
class MacWelcomeWindow : public ::testing::Test {
protected:
    // A skip or a fatal failure in here keeps the test body from running, so the bodies can use
    // scene, frame and place without testing them first.
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            GTEST_SKIP() << "runs in the program's window entry, on an X server";
        }
        // An empty string means the window manager is running; any other text ends the set-up and
        // is printed as the reason. It comes before the window is made, so the window is managed
        // from the start.
        const QString started = desktop.startWindowManager();
        ASSERT_TRUE(started.isEmpty()) << started.toStdString();
        scene = std::make_unique<OffscreenWindow>(welcomescene::panel(), 460, 510, OffscreenWindow::Look{});
        // Qt Quick can run on other graphics APIs depending on its environment. The walk stops
        // here in that case, since its pictures are meant to show OpenGL drawing.
        ASSERT_EQ(scene->window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        // windowPlace below finds the window by this title, so the title has to be set before the
        // wait.
        scene->window()->setTitle(QStringLiteral("Welcome"));
        frame = welcomescene::frame(*scene);
        ASSERT_TRUE(frame);
        frame->setHolder(&holder);
        // Only the local choice is answered, by writing Account::Local into the model as a host
        // would; another choice is merely recorded. The empty lambdas stand for actions this walk
        // does not look at.
        frame->setActions(MacWelcomeActions(
                              [this](SignInChoice choice) {
                                  calls << QStringLiteral("signIn");
                                  if (choice == SignInChoice::local) {
                                      holder.edit([](MacWelcomeModel& m) { m.account = Account::Local{}; });
                                  }
                              },
                              [] {}, [](const QString&) {}, [](const QString&) {}, [](const QString&) {}, [] {},
                              [this] { calls << QStringLiteral("finish"); })
                              .withJoin([this] { calls << QStringLiteral("join"); }));
        // Three things have to hold before any input is sent: the window manager has placed the
        // window, its width is the 460 asked for, and the window is active. Without the last one
        // the X server's key presses would go to some other window.
        ASSERT_TRUE(testsupport::runUntil([&] {
            place = desktop.windowPlace(QStringLiteral("Welcome"));
            return place.isValid() && place.width() == 460 && scene->window()->isActive();
        }));
    }

    Step step() const { return holder.model().step; }
    // Turns a point in the window into a screen point, rounding to whole pixels. With place at
    // (100, 50), the point (10.4, 20.6) becomes (110, 71). It relies on the window staying where
    // SetUp found it and on one scene unit being one screen pixel.
    QPoint onScreen(QPointF inWindow) const { return place.topLeft() + inWindow.toPoint(); }
    // Looks a pill up by its exact text and takes the first match. Null means that no such pill is
    // drawn, and the walk uses that to show a pill has gone.
    QQuickItem* pill(const QString& text) const {
        for (QQuickItem* item : drawnItemsNamed(scene->window()->contentItem(), QStringLiteral("welcomePill"))) {
            if (item->property("text").toString() == text) {
                return item;
            }
        }
        return nullptr;
    }
    // The grabbed picture is dropped; the grab is there so that a frame is drawn before the item's
    // centre is read. A null item ends only this helper, so the caller carries on to its next
    // check.
    void clickItem(QQuickItem* item) const {
        ASSERT_TRUE(item);
        scene->grab();
        desktop.click(onScreen(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))));
    }
    // The index counts from 0 among the items of that name, in the order drawnItemsNamed lists
    // them. Past the end the result is null, so a wait condition has to test the pointer before
    // using it.
    QQuickItem* named(const char* name, int index = 0) const {
        const QList<QQuickItem*> items = drawnItemsNamed(scene->window()->contentItem(), QString::fromLatin1(name));
        return index < items.size() ? items[index] : nullptr;
    }
    // Unlike clickItem this takes the position as it stands, without a grab, so it is called once
    // settledOn has seen the page at rest.
    void clickPill(const QString& text) const {
        QQuickItem* item = pill(text);
        ASSERT_TRUE(item) << text.toStdString();
        desktop.click(onScreen(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))));
    }
    // Once the step's page is in place and the screen shows it.
    void settledOn(Step expected, const QString& name) {
        // The step alone is not enough: the model can already be on the new step while the pages
        // are still busy moving, and a picture or a click at that moment would meet a page in
        // motion.
        ASSERT_TRUE(testsupport::runUntil([&] {
            return step() == expected && !scene->find("welcomePages")->property("busy").toBool();
        })) << "on step "
            << int(step());
        // Kept outside the lambda so that the very picture that ended the wait is the one saved
        // and examined below.
        QImage screen;
        // The screen can lag behind the scene, so pictures are taken until a pixel near the
        // window's corner has the panel's dark background, within a tolerance of 2. The crop to
        // place makes window coordinates valid in the picture.
        ASSERT_TRUE(testsupport::runUntil([&] {
            screen = desktop.picture().copy(place);
            return nearColour(screen.pixelColor(3, 3), QColor(17, 17, 19), 2);
        }));
        // The name becomes the picture's file name. The first walk numbers its pictures from 01
        // and the second from 11, so neither overwrites the other's.
        EXPECT_TRUE(screen.save(testsupport::artefactPath(QStringLiteral("helvaneui-welcome"), name)));
        // The rectangle is in window coordinates and covers x 34 to 93 and y 26 to 41. The
        // footer's place is asked of the scene instead, and toAlignedRect widens it to whole
        // pixels so that no part of an edge is cut off.
        EXPECT_TRUE(walk::drawnIn(screen, QRect(34, 26, 60, 16))) << "the header on screen";
        EXPECT_TRUE(walk::drawnIn(screen, welcomescene::placed(*scene, "welcomeFooter").toAlignedRect()))
            << "the footer on screen";
    }

    walk::Desktop desktop;
    // Declared before scene and therefore destroyed after it: the frame living in scene was given
    // this object's address.
    MacWelcomeModelHolder holder;
    std::unique_ptr<OffscreenWindow> scene;
    MacWelcomeFrame* frame = nullptr;
    // Read once, in SetUp. Every screen coordinate and every cropped picture depends on it.
    QRect place;
    // Actions in the order they arrived. Comparing the whole list also catches a call that should
    // not have happened, which a search for one entry would miss.
    QStringList calls;
};

}  // namespace

TEST_F(MacWelcomeWindow, WalksTheFiveStepsWithKeysAndClicks) {
    // No step is set beforehand, so this also shows that a fresh model opens on the welcome step.
    settledOn(Step::welcome, QStringLiteral("window-01-welcome"));

    // The orb's eyes follow the pointer over the notch's box, and a click
    // opens the notch.
    NotchIntroductionModel* introduction = welcomescene::introductionModel(*scene);
    ASSERT_TRUE(introduction);
    const QRectF box = welcomescene::placed(*scene, "notchBox");
    // The gaze is measured from the point (124, 16) of the box, 18 units of pointer to one of gaze
    // across and 11 down. At the corner, -124 / 18 is about -6.9 and is held at -3.5, while -16 /
    // 11 stays as it is. The comparison is exact, so the corner has to lie on a whole pixel.
    desktop.moveTo(onScreen(box.topLeft()));
    ASSERT_TRUE(testsupport::runUntil([&] { return introduction->gaze() == QPointF(-3.5, -16.0 / 11); }));
    // The point the gaze is measured from, so both offsets are zero and the eyes look straight
    // ahead.
    desktop.moveTo(onScreen(box.topLeft() + QPointF(124, 16)));
    ASSERT_TRUE(testsupport::runUntil([&] { return introduction->gaze() == QPointF(0, 0); }));
    desktop.click(onScreen(welcomescene::placed(*scene, "orbButton").center()));
    ASSERT_TRUE(testsupport::runUntil([&] { return introduction->expanded(); }));
    ASSERT_TRUE(testsupport::runUntil([&] { return !introduction->pulsing(); })) << "the burst ends by itself";

    // Return presses "Get started".
    desktop.key(QStringLiteral("Return"));
    settledOn(Step::account, QStringLiteral("window-02-account"));

    // Signed out with no code: "Connect" is the default pill but disabled,
    // so Return does nothing; "Use offline" clicked goes local and on.
    ASSERT_TRUE(pill(QStringLiteral("Connect")));
    // Checked before the key is sent, so that the Return below is known to meet a disabled pill.
    EXPECT_FALSE(pill(QStringLiteral("Connect"))->isEnabled());
    // A key that does nothing gives no event to wait for. It is sent ahead of the click, and the
    // list of calls is compared once the click has led to the next step: a Return that got through
    // would have left a second entry.
    desktop.key(QStringLiteral("Return"));
    clickPill(QStringLiteral("Use offline"));
    settledOn(Step::ai, QStringLiteral("window-03-tools"));
    EXPECT_EQ(calls, QStringList{QStringLiteral("signIn")}) << "Return did not press the disabled Connect";

    // No usable tool: Return does nothing, "Set up later" moves on; then
    // "Back" and a usable tool, and Return continues.
    desktop.key(QStringLiteral("Return"));
    // This also proves that the Return was ignored. Had it moved on to the permissions, "Back"
    // would lead to the tools and not to the account step awaited next.
    clickPill(QStringLiteral("Back"));
    settledOn(Step::account, QStringLiteral("window-04-back"));
    // The frame remembers which way the last move went, and after "Back" that is not forward.
    EXPECT_FALSE(frame->forward());
    // The account is still Local from the earlier click, so the same key that did nothing while
    // signed out now continues.
    desktop.key(QStringLiteral("Return"));
    settledOn(Step::ai, QStringLiteral("window-05-tools-again"));
    DetectedAdapter claude;
    claude.provider = ProviderKind::claude;
    claude.status = AdapterDetection::verifiedSignedIn;
    // Tools and primary change in one edit, so the page is not shown a usable tool with nothing
    // chosen in between.
    holder.edit([&](MacWelcomeModel& m) {
        m.adapters = {claude};
        m.primary = ProviderKind::claude;
    });
    // The pointer is tested before isEnabled because the pill may not be drawn yet. The wait
    // itself is needed since a Return sent while the pill is still disabled would be lost.
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return pill(QStringLiteral("Continue")) && pill(QStringLiteral("Continue"))->isEnabled(); }));
    // A null pill counts as false: the button for going on without a tool is gone once one can be
    // used.
    EXPECT_FALSE(pill(QStringLiteral("Set up later")));
    desktop.key(QStringLiteral("Return"));
    settledOn(Step::permissions, QStringLiteral("window-06-permissions"));

    clickPill(QStringLiteral("Continue"));
    settledOn(Step::ready, QStringLiteral("window-07-ready"));
    desktop.key(QStringLiteral("Return"));
    // The first finish is awaited before the click, so the count of 2 below must come from the key
    // and the click together and not from one of them acting late.
    ASSERT_TRUE(testsupport::runUntil([&] { return calls.contains(QStringLiteral("finish")); }));
    clickPill(QStringLiteral("Open Helvane"));
    ASSERT_TRUE(testsupport::runUntil([&] { return calls.count(QStringLiteral("finish")) == 2; }));
    EXPECT_EQ(step(), Step::ready) << "the last step stays";
    // Looks back over the whole walk: the offline route never asked the host to join.
    EXPECT_FALSE(calls.contains(QStringLiteral("join")));
}

// Replaces the fixture's actions with ones that play the host's part, then puts the model straight
// on the account step instead of walking there from the welcome page.
TEST_F(MacWelcomeWindow, WalksAccountToolsPermissionsAndReady) {
    DetectedAdapter claude;
    claude.provider = ProviderKind::claude;
    claude.status = AdapterDetection::verifiedSignedIn;
    claude.version = QStringLiteral("2.1.4");
    DetectedAdapter codex;
    codex.provider = ProviderKind::codex;
    // This status gives the row a "Sign in" button, which the walk presses further down.
    codex.status = AdapterDetection::signInRequired;
    PermissionItem microphone;
    microphone.id = QStringLiteral("microphone");
    microphone.title = QStringLiteral("Microphone");
    microphone.detail = QStringLiteral("Hear your side of the call.");
    microphone.status = PermissionStatus::denied;
    int refreshes = 0;
    bool allowedInSettings = false;
    // The new actions go in before the model is edited, so that nothing the later steps trigger
    // can reach the ones from SetUp.
    frame->setActions(
        MacWelcomeActions([](SignInChoice) {}, [] {},
                          [&](const QString& id) {
                              // Opening the settings only raises a flag. The model still says
                              // denied until the next permission check, like a user who allows
                              // something outside the program.
                              calls << QStringLiteral("open ") + id;
                              allowedInSettings = true;
                          },
                          [](const QString&) {}, [](const QString&) {}, [] {},
                          [this] { calls << QStringLiteral("finish"); })
            .withJoin([this] {
                // The code is recorded before the edit, because the edit clears it; the other way
                // round the entry would read "join " with nothing after it.
                calls << QStringLiteral("join ") + holder.model().joinCode;
                holder.edit([](MacWelcomeModel& m) {
                    m.account = Account::Connected{QStringLiteral("Ada"), QStringLiteral("Engines team")};
                    m.joinCode.clear();
                });
            })
            .withProviderSignIn(
                [this](ProviderKind provider) { calls << QStringLiteral("signIn ") + provider.rawValue(); })
            .withPermissionCheck([&] {
                // Counts the checks and, once the flag is up, grants the first permission. Index 0
                // is valid because the edit below puts the microphone into the list before that
                // page can show.
                ++refreshes;
                if (allowedInSettings) {
                    holder.edit([](MacWelcomeModel& m) { m.permissions[0].status = PermissionStatus::granted; });
                }
            }));
    // Step, tools and permissions go in together, so the later pages find their data in place when
    // they are reached.
    holder.edit([&](MacWelcomeModel& m) {
        m.step = Step::account;
        m.adapters = {claude, codex};
        m.permissions = {microphone};
    });
    settledOn(Step::account, QStringLiteral("window-11-account"));

    // The code typed on the X server's keyboard goes into the model as it
    // stands; Return in the field presses "Connect".
    clickItem(named("codeField"));
    desktop.type(QStringLiteral("abc123"));
    ASSERT_TRUE(testsupport::runUntil([&] { return holder.model().joinCode == QStringLiteral("abc123"); }));
    // The code has to reach the model and then enable the pill. Return sent earlier would find
    // "Connect" disabled and be ignored.
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return pill(QStringLiteral("Connect")) && pill(QStringLiteral("Connect"))->isEnabled(); }));
    desktop.key(QStringLiteral("Return"));
    ASSERT_TRUE(testsupport::runUntil([&] { return holder.model().connected(); }));
    // One entry with the letters in lower case shows that the join ran once and that the code was
    // passed on unchanged.
    EXPECT_EQ(calls, QStringList{QStringLiteral("join abc123")});
    ASSERT_TRUE(testsupport::runUntil([&] { return named("statusCard") && named("statusCard")->isVisible(); }));
    EXPECT_FALSE(named("nameField")->isVisible()) << "signed in with no code, no name is asked";
    // Draws a frame after the account changed, so that the card's place is read from the new
    // layout.
    scene->grab();
    const QRect card = welcomescene::placed(*scene, "statusCard").toAlignedRect();
    // The scene having the card does not mean the X server shows it yet, so the real screen is
    // polled at that place.
    ASSERT_TRUE(testsupport::runUntil([&] { return walk::drawnIn(desktop.picture().copy(place), card); }))
        << "the card on screen";
    settledOn(Step::account, QStringLiteral("window-12-signed-in"));
    clickPill(QStringLiteral("Continue"));
    settledOn(Step::ai, QStringLiteral("window-13-tools"));

    // A click on Claude Code's row makes it the default; Codex's "Sign in"
    // only names it to the host.
    clickItem(named("toolRow", 0));
    ASSERT_TRUE(testsupport::runUntil([&] { return holder.model().primary == ProviderKind::claude; }));
    // Making a tool the default also adds it to the enabled ones; the page does both for a single
    // click.
    EXPECT_TRUE(holder.model().enabled.contains(ProviderKind::claude));
    clickItem(named("toolSignIn", 1));
    ASSERT_TRUE(testsupport::runUntil([&] { return calls.contains(QStringLiteral("signIn codex")); }));
    // The button lies in the row, so this makes sure that its click was not taken as choosing that
    // row as well.
    EXPECT_EQ(holder.model().primary, ProviderKind::claude);
    settledOn(Step::ai, QStringLiteral("window-14-tool-chosen"));
    desktop.key(QStringLiteral("Return"));
    settledOn(Step::permissions, QStringLiteral("window-15-permissions"));

    // The list re-reads the statuses from the moment it shows; after
    // "Allow" the host's next reading turns the row to "Allowed".
    ASSERT_TRUE(testsupport::runUntil([&] { return refreshes >= 1; }));
    clickItem(named("permissionAllow"));
    ASSERT_TRUE(testsupport::runUntil([&] { return calls.contains(QStringLiteral("open microphone")); }));
    // Being visible is not enough: opacity and scale must have reached exactly 1, the end of the
    // label's entrance, so that the next picture shows it at rest.
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* allowed = named("permissionAllowed");
        return allowed && allowed->isVisible() && allowed->opacity() == 1.0 && allowed->scale() == 1.0;
    }));
    settledOn(Step::permissions, QStringLiteral("window-16-allowed"));
    desktop.key(QStringLiteral("Return"));
    settledOn(Step::ready, QStringLiteral("window-17-ready"));

    EXPECT_EQ(named("readyLine")->property("text").toString(),
              QStringLiteral("Helvane lives at the top of your screen.\nYour AI will say hello there in a moment."));
    // The mark follows the primary tool chosen by the click on its row.
    EXPECT_EQ(named("readyMark")->property("markId").toString(), QStringLiteral("claude"));
    desktop.key(QStringLiteral("Return"));
    ASSERT_TRUE(testsupport::runUntil([&] { return calls.contains(QStringLiteral("finish")); }));
}
