// The account, AI tool, permissions and ready pages drawn offscreen in each
// state of the account, by the renderer of the run (software, or hardware
// in the program's OpenGL entry), with no QML warning: what each state
// shows, where the dividers and the ready notch lie, and clicks on the
// drawn controls reaching the host. The pictures are kept as artefacts.

#include "HelvaneUI/welcome/MacWelcomeFrame.h"

#include "Desktop.h"
#include "OffscreenWindow.h"
#include "WelcomeSamples.h"
#include "WelcomeScene.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using Step = MacWelcomeModel::Step;
using Account = MacWelcomeModel::Account;

QString stepsPicture(const QString& name) {
    return name + (OffscreenWindow::drawsWithOpenGL() ? QStringLiteral("-opengl") : QStringLiteral("-software"));
}

PermissionItem asked(const char* id, const char* title, const char* detail, PermissionStatus status) {
    PermissionItem item;
    item.id = QString::fromLatin1(id);
    item.title = QString::fromLatin1(title);
    item.detail = QString::fromLatin1(detail);
    item.status = status;
    return item;
}

// The lists are made so that their counts tell something. The three tools are one ready, one that
// needs signing in and one that is merely detected. Of the four permissions the runner, second in
// the list, gets no row, so three rows are expected and model positions after the first differ
// from row positions.
MacWelcomeModel sampleOn(Step step, const Account::Value& account) {
    MacWelcomeModel model;
    model.step = step;
    model.account = account;
    model.devSignInAvailable = true;
    model.serverHost = QStringLiteral("https://connect.helvane.example");
    model.adapters = {
        welcomesamples::detected(ProviderKind::claude, AdapterDetection::verifiedSignedIn, QStringLiteral("2.1.4")),
        welcomesamples::detected(ProviderKind::codex, AdapterDetection::signInRequired),
        welcomesamples::detected(ProviderKind::gemini, AdapterDetection::detected)};
    model.primary = ProviderKind::claude;
    model.permissions = {
        asked("microphone", "Microphone", "Hear your side of the call.", PermissionStatus::denied),
        asked("runner", "Background runner", "Runs agents while the panel is closed.", PermissionStatus::granted),
        asked("screen", "Screen recording", "See the window you share, when you ask.", PermissionStatus::granted),
        asked("keys", "Key presses", "Press Next in your slide app.", PermissionStatus::notDetermined)};
    return model;
}

struct AccountCase {
    const char* name;
    Account::Value account;
};

// Built once on first use and handed out by reference, so the loops can keep references to single
// cases. The failed message is long on purpose: the account page has to wrap it.
const std::vector<AccountCase>& accountCases() {
    static const std::vector<AccountCase> cases = {
        {"working", Account::Working{QStringLiteral("Joining your team\u2026")}},
        {"connected", Account::Connected{QStringLiteral("Ada Lovelace"), QStringLiteral("Analytical Engines team")}},
        {"unavailable", Account::Unavailable{QStringLiteral("Accounts open next week.")}},
        {"failed", Account::Failed{QStringLiteral("The server at connect.helvane.example did not answer within "
                                                  "twenty seconds; check the address and your connection, then try "
                                                  "again.")}},
        {"signed-out", Account::SignedOut{}},
        {"local", Account::Local{}},
    };
    return cases;
}

QQuickItem* item(const OffscreenWindow& scene, const char* name) {
    return qobject_cast<QQuickItem*>(scene.find(name));
}

// False for an item that is missing as well as for one that is hidden, itself or through a parent.
// Opacity does not count: a control drawn faint still shows.
bool shows(const OffscreenWindow& scene, const char* name) {
    QQuickItem* found = item(scene, name);
    return found && found->isVisible();
}

// The panel on a step, settled once its page is in place.
struct Panel {
    // The order of these members matters. The holder outlives the scene, whose frame points to it,
    // and the frame is looked up in the scene, so the scene has to be built first.
    MacWelcomeModelHolder holder;
    OffscreenWindow scene;
    MacWelcomeFrame* frame;
    QStringList calls;

    // Each action a test cares about writes one line to calls, so what reached the host can be
    // compared with its order. The others do nothing. The lambdas capture this, so a Panel must
    // not be moved.
    Panel(const MacWelcomeModel& model, const char* pageItem, OffscreenWindow::Look look = {})
        : scene(welcomescene::panel(), 460, 510, look), frame(welcomescene::frame(scene)) {
        holder.setModel(model);
        frame->setHolder(&holder);
        frame->setActions(MacWelcomeActions([](SignInChoice) {}, [this] { calls << QStringLiteral("devSignIn"); },
                                            [this](const QString& id) { calls << QStringLiteral("open ") + id; },
                                            [](const QString&) {},
                                            [this](const QString& text) { calls << QStringLiteral("copy ") + text; },
                                            [] {}, [] {})
                              .withRetry([this] { calls << QStringLiteral("retry"); })
                              .withProviderSignIn([this](ProviderKind provider) {
                                  calls << QStringLiteral("signIn ") + provider.rawValue();
                              }));
        // Waits for both the end of the page change and an item that belongs to the wanted page.
        // The outcome is kept in a flag because ASSERT cannot be used in a constructor; each test
        // asserts it first.
        settled = testsupport::runUntil(
            [&] { return !scene.find("welcomePages")->property("busy").toBool() && scene.find(pageItem); });
    }
    // A click at the control as it is drawn now: the grab lays the scene
    // out first.
    void click(const char* name) {
        scene.grab();
        welcomescene::clickAt(scene, welcomescene::placed(scene, name).center());
    }
    bool settled = false;
};

}  // namespace

TEST(WelcomeStepsRender, EachStepInEachAccountState) {
    // Nothing moves this clock on here, so work that is timed on it stays at its start while the
    // pictures are taken.
    testsupport::FakeClock clock;
    // Each step comes with an item of its page, which tells the panel when that page is there.
    const std::pair<Step, const char*> steps[] = {{Step::account, "codeField"},
                                                  {Step::ai, "checkAgain"},
                                                  {Step::permissions, "permissionsStep"},
                                                  {Step::ready, "readyNotch"}};
    // Indexed by the step's number, so "welcome" has to stay at the front although this test
    // leaves that step out.
    const char* stepNames[] = {"welcome", "account", "tools", "permissions", "ready"};
    for (const auto& [step, pageItem] : steps) {
        for (const AccountCase& c : accountCases()) {
            const QString name = QStringLiteral("step-%1-%2")
                                     .arg(QString::fromLatin1(stepNames[int(step)]), QString::fromLatin1(c.name));
            SCOPED_TRACE(name.toStdString());
            Panel panel(sampleOn(step, c.account), pageItem);
            ASSERT_TRUE(panel.settled);
            const QImage image = panel.scene.grab();
            EXPECT_TRUE(image.save(testsupport::artefactPath(QStringLiteral("helvaneui-welcome"), stepsPicture(name))));
            EXPECT_TRUE(nearColour(image.pixelColor(3, 3), QColor(17, 17, 19), 1));
            if (step != Step::ready) {
                EXPECT_TRUE(walk::drawnIn(image, QRect(34, 150, 392, 40))) << "the step's content under its title";
            }

            const bool local = std::holds_alternative<Account::Local>(c.account);
            const bool connected = std::holds_alternative<Account::Connected>(c.account);
            switch (step) {
            // A local account hides the code and name fields. A connected one hides the name field
            // and the developer sign-in but keeps the code field. The card is there for connected,
            // unavailable, failed and local, while working has a line of its own and signed out
            // has neither.
            case Step::account:
                EXPECT_EQ(shows(panel.scene, "codeField"), !local);
                EXPECT_EQ(shows(panel.scene, "nameField"), !local && !connected);
                EXPECT_EQ(shows(panel.scene, "statusWorking"), std::holds_alternative<Account::Working>(c.account));
                EXPECT_EQ(shows(panel.scene, "statusCard"), !std::holds_alternative<Account::Working>(c.account) &&
                                                                !std::holds_alternative<Account::SignedOut>(c.account));
                EXPECT_EQ(shows(panel.scene, "retryButton"), std::holds_alternative<Account::Failed>(c.account));
                EXPECT_EQ(shows(panel.scene, "devSignInButton"), !connected);
                if (shows(panel.scene, "statusCard")) {
                    EXPECT_TRUE(walk::drawnIn(image, welcomescene::placed(panel.scene, "statusCard").toAlignedRect()));
                }
                if (std::holds_alternative<Account::Failed>(c.account)) {
                    // More than 39 pixels, three lines of 13, so the message has wrapped and was
                    // not cut to one line.
                    EXPECT_GT(item(panel.scene, "cardDetail")->height(), 3 * 13.0) << "a long message wraps";
                    // Measured from the card's bottom, so the button must move down with a message
                    // that takes more lines.
                    EXPECT_NEAR(welcomescene::placed(panel.scene, "retryButton").top(),
                                welcomescene::placed(panel.scene, "statusCard").bottom() + 6, 0.5);
                }
                break;
            case Step::ai: {
                const QList<QQuickItem*> rows =
                    drawnItemsNamed(panel.scene.window()->contentItem(), QStringLiteral("toolRow"));
                ASSERT_EQ(rows.size(), 3);
                // Each row carries a separator and the last one hides its own, so the number stays
                // three and the visibility differs.
                const QList<QQuickItem*> separators =
                    drawnItemsNamed(panel.scene.window()->contentItem(), QStringLiteral("toolSeparator"));
                ASSERT_EQ(separators.size(), 3);
                EXPECT_TRUE(separators[0]->isVisible());
                EXPECT_TRUE(separators[1]->isVisible());
                EXPECT_FALSE(separators[2]->isVisible());
                EXPECT_EQ(separators[0]->x(), 56);
                EXPECT_EQ(separators[0]->height(), 0.5);
                // Gemini is merely detected in the sample, which is not enough to be chosen.
                EXPECT_EQ(rows[2]->opacity(), 0.35) << "a tool that cannot be chosen draws disabled";
                const QList<QQuickItem*> signIns =
                    drawnItemsNamed(panel.scene.window()->contentItem(), QStringLiteral("toolSignIn"));
                ASSERT_EQ(signIns.size(), 3);
                EXPECT_FALSE(signIns[0]->isVisible());
                EXPECT_TRUE(signIns[1]->isVisible()) << "Codex needs signing in";
                break;
            }
            case Step::permissions: {
                const QList<QQuickItem*> dividers =
                    drawnItemsNamed(panel.scene.window()->contentItem(), QStringLiteral("permissionDivider"));
                // One divider for each row, the last hidden. Four permissions less the runner make
                // three.
                ASSERT_EQ(dividers.size(), 3) << "the runner has no row";
                EXPECT_TRUE(dividers[0]->isVisible());
                EXPECT_TRUE(dividers[1]->isVisible());
                EXPECT_FALSE(dividers[2]->isVisible());
                EXPECT_EQ(dividers[0]->x(), 12);
                break;
            }
            case Step::ready: {
                const QRectF notch = welcomescene::placed(panel.scene, "readyNotch");
                EXPECT_EQ(notch.size(), QSizeF(220, 34));
                EXPECT_NEAR(notch.center().x(), 230, 0.5) << "centred";
                EXPECT_TRUE(nearColour(image.pixelColor(notch.center().toPoint()), Qt::black, 2));
                // One pixel in from the top corner is already black, while a rounded corner would
                // leave the panel showing there.
                EXPECT_TRUE(nearColour(image.pixelColor(notch.topLeft().toPoint() + QPoint(1, 1)), Qt::black, 2))
                    << "square top corners";
                // The panel's fill of 17, 17, 19 is itself nearly black. The tolerance has to stay
                // below that gap, or the fill showing beside the rounded corner would count as
                // part of the notch.
                EXPECT_FALSE(nearColour(image.pixelColor(notch.bottomLeft().toPoint() + QPoint(1, -2)), Qt::black, 8))
                    << "rounded bottom corners";
                EXPECT_EQ(item(panel.scene, "readyMark")->property("markId").toString(), QStringLiteral("claude"));
                // Takes the text after the first line break, the line that depends on the account.
                // The sample has Claude as its default tool in each state, so being connected
                // alone decides here.
                EXPECT_EQ(item(panel.scene, "readyLine")->property("text").toString().section(u'\n', 1),
                          connected ? QStringLiteral("Your AI will say hello there in a moment.")
                                    : QStringLiteral("Move your pointer there or press Ctrl+Alt+Space."));
                break;
            }
            case Step::welcome:
                break;
            }
        }
    }
}

// One panel goes through three account situations in turn: working, where the controls are locked,
// failed, where they react, and last an invitation link as the join code.
TEST(WelcomeStepsRender, ClicksOnTheAccountStepReachTheHost) {
    testsupport::FakeClock clock;
    MacWelcomeModel model = sampleOn(Step::account, Account::Working{QStringLiteral("Checking the server\u2026")});
    Panel panel(model, "codeField");
    ASSERT_TRUE(panel.settled);
    EXPECT_EQ(item(panel.scene, "serverChoice")->opacity(), 0.35) << "the server row draws disabled";
    EXPECT_EQ(item(panel.scene, "codeHelpButton")->opacity(), 0.35);
    // These clicks land on the drawn controls. Model and page must stay as they are, so being
    // disabled has to mean more than looking faint.
    panel.click("serverChoice");
    panel.click("codeHelpButton");
    EXPECT_FALSE(panel.holder.model().useCustomServer) << "and does not react";
    EXPECT_FALSE(shows(panel.scene, "codeHelp"));

    // Leaving the working state unlocks the same controls without the page being built again.
    panel.holder.edit([](MacWelcomeModel& m) { m.account = Account::Failed{QStringLiteral("No answer.")}; });
    panel.click("serverChoice");
    ASSERT_TRUE(testsupport::runUntil([&] { return shows(panel.scene, "serverField"); }));
    EXPECT_TRUE(panel.holder.model().useCustomServer);
    EXPECT_EQ(item(panel.scene, "serverChoice")->property("text").toString(), QStringLiteral("Use default server"));
    EXPECT_TRUE(shows(panel.scene, "serverHint"));
    panel.click("codeHelpButton");
    // The command's button appears with the help, so it is awaited before it can be clicked.
    ASSERT_TRUE(testsupport::runUntil([&] { return shows(panel.scene, "copyCommand"); }));
    panel.click("copyCommand");
    panel.click("retryButton");
    // The help, the server field and the card make the page taller than
    // its area: it scrolls, and nothing runs under the footer.
    panel.scene.grab();
    QQuickItem* scroll = item(panel.scene, "sectionScroll");
    // What does not fit is the furthest the page can scroll. Setting contentY to it brings the
    // page's end, with the developer sign-in, into view.
    const double overflow = scroll->property("contentHeight").toDouble() - scroll->height();
    ASSERT_GT(overflow, 0);
    scroll->setProperty("contentY", overflow);
    // Lays the scene out again after the scroll; the positions compared next would otherwise be
    // the old ones.
    panel.scene.grab();
    EXPECT_LE(welcomescene::placed(panel.scene, "devSignInButton").bottom(),
              welcomescene::placed(panel.scene, "welcomeFooter").top());
    panel.click("devSignInButton");
    // The list is compared whole and in order, so a click that reached the host twice, or one of
    // the locked clicks above, would fail here.
    EXPECT_EQ(panel.calls, (QStringList{QStringLiteral("copy helvane-admin setup-code"), QStringLiteral("retry"),
                                        QStringLiteral("devSignIn")}));

    // An invitation link brings its own server. The label keeps scheme, host and port and drops
    // the path, so "/join/abc" does not show. The server field and its choice go away although a
    // custom server was chosen earlier.
    panel.holder.edit([](MacWelcomeModel& m) { m.joinCode = QStringLiteral("https://team.example:8443/join/abc"); });
    ASSERT_TRUE(testsupport::runUntil([&] { return shows(panel.scene, "invitationServer"); }));
    EXPECT_EQ(item(panel.scene, "invitationServerLabel")->property("text").toString(),
              QStringLiteral("Invitation server \u00B7 https://team.example:8443"));
    EXPECT_FALSE(shows(panel.scene, "serverField"));
    EXPECT_FALSE(shows(panel.scene, "serverChoice"));
    EXPECT_TRUE(panel.scene.grab().save(testsupport::artefactPath(QStringLiteral("helvaneui-welcome"),
                                                                  stepsPicture(QStringLiteral("account-invitation")))));
}

TEST(WelcomeStepsRender, ATapOnAToolRowChoosesIt) {
    testsupport::FakeClock clock;
    MacWelcomeModel model = sampleOn(Step::ai, Account::Local{});
    // Claude is not installed and gets no row, which leaves two: Codex, ready to be chosen, and
    // Gemini, merely detected.
    model.adapters = {welcomesamples::detected(ProviderKind::codex, AdapterDetection::verifiedSignedIn),
                      welcomesamples::detected(ProviderKind::gemini, AdapterDetection::detected),
                      welcomesamples::detected(ProviderKind::claude, AdapterDetection::notInstalled)};
    // The sample comes with Claude as its default tool. Without clearing it the test would not
    // start from an open choice.
    model.primary.reset();
    Panel panel(model, "checkAgain");
    ASSERT_TRUE(panel.settled);
    const QList<QQuickItem*> rows = drawnItemsNamed(panel.scene.window()->contentItem(), QStringLiteral("toolRow"));
    ASSERT_EQ(rows.size(), 2);
    // Aimed 20 pixels from the row's right end and halfway down, away from the label, since the
    // empty part of the row has to react too.
    welcomescene::clickAt(panel.scene, rows[0]->mapToScene(QPointF(rows[0]->width() - 20, rows[0]->height() / 2)));
    EXPECT_EQ(panel.holder.model().primary, ProviderKind::codex) << "the whole row takes the tap, its space too";
    EXPECT_TRUE(panel.holder.model().enabled.contains(ProviderKind::codex));
    // The tap on Gemini must leave Codex as the choice, neither replacing nor clearing it.
    welcomescene::clickAt(panel.scene, rows[1]->mapToScene(QPointF(rows[1]->width() / 2, rows[1]->height() / 2)));
    EXPECT_EQ(panel.holder.model().primary, ProviderKind::codex) << "the Gemini row takes no tap";

    panel.click("installToggle");
    ASSERT_TRUE(testsupport::runUntil([&] { return shows(panel.scene, "installClaude"); }));
    // Codex is already on this computer, so the list of tools to install leaves it out and offers
    // Claude.
    EXPECT_FALSE(shows(panel.scene, "getCodex"));
    panel.click("installClaude");
    // Installing is passed to the host through the same action as a provider's sign-in.
    EXPECT_EQ(panel.calls, QStringList{QStringLiteral("signIn claude")});
    EXPECT_TRUE(panel.scene.grab().save(
        testsupport::artefactPath(QStringLiteral("helvaneui-welcome"), stepsPicture(QStringLiteral("tools-chosen")))));
}

// Run once with motion and once without. Both end with the same picture; they differ in what may
// be seen right after the status changes.
TEST(WelcomeStepsRender, AGrantedPermissionGrowsIntoAllowed) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduce motion" : "animated");
        testsupport::FakeClock clock;
        OffscreenWindow::Look look;
        look.reduceMotion = reduce;
        Panel panel(sampleOn(Step::permissions, Account::Local{}), "permissionsStep", look);
        ASSERT_TRUE(panel.settled);
        // Each row holds both the Allow button and the Allowed mark and shows one of them. So
        // there are three buttons, for microphone, screen and keys, and the second is hidden.
        const QList<QQuickItem*> allows =
            drawnItemsNamed(panel.scene.window()->contentItem(), QStringLiteral("permissionAllow"));
        ASSERT_EQ(allows.size(), 3);
        EXPECT_TRUE(allows[0]->isVisible());
        EXPECT_FALSE(allows[1]->isVisible()) << "granted shows Allowed";
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(allows[0]);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Allow Microphone"));

        // Near the button's top edge, 6 pixels down, so the pressed area must reach further than
        // the label's middle.
        welcomescene::clickAt(panel.scene, allows[0]->mapToScene(QPointF(allows[0]->width() / 2, 6)));
        EXPECT_EQ(panel.calls, QStringList{QStringLiteral("open microphone")});

        // Position 0 is the microphone in the model and in the rows alike, as the runner comes
        // after it.
        panel.holder.edit([](MacWelcomeModel& m) { m.permissions[0].status = PermissionStatus::granted; });
        QQuickItem* allowed =
            drawnItemsNamed(panel.scene.window()->contentItem(), QStringLiteral("permissionAllowed"))[0];
        // Lets the change reach the page but does not wait for the growing to end, so the animated
        // run can still catch the mark below full size.
        testsupport::drainEvents();
        EXPECT_FALSE(allows[0]->isVisible());
        if (reduce) {
            EXPECT_EQ(allowed->scale(), 1.0) << "no growing under reduce motion";
            EXPECT_EQ(allowed->opacity(), 1.0) << "and no fade: it just shows";
        } else {
            EXPECT_LT(allowed->scale(), 1.0) << "it grows in from 0.8";
            // The virtual clock is not moved here, so the growing and the fade have to run to
            // their end through the event loop.
            ASSERT_TRUE(testsupport::runUntil([&] { return allowed->scale() == 1.0 && allowed->opacity() == 1.0; }));
        }
    }
}
