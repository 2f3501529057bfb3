#pragma once

// The fixture of the walks of the real program: it starts the program as a
// user's session does, on a desktop with a window manager (openbox) and a
// tray host, with Claude's API served by a local fake, clicks and types
// with XTest, and checks every step as a user would see it: read over the
// accessibility bus, on the screen and drawn in a picture of the screen,
// which is kept beside the test program. An object counts as shown only in a
// window at its full opacity: a compositing desktop does not draw a window
// faded to nothing, which this one, without a compositor, draws whole. An
// object gone is one the program no longer shows: a window faded out but
// still mapped is drawn here, as on any desktop without a compositor.

#include "AccessibleTree.h"
#include "Desktop.h"
#include "Looks.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/keychain/SecretServiceKeyStore.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "fakes/statusnotifier/FakeStatusNotifierWatcher.h"
#include "fakes/statusnotifier/TrayMenu.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/TempHome.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>

namespace walk {

// Keys as a user pastes them: one the fake provider refuses, one it takes.
inline const QString refusedKey = QStringLiteral("sk-ant-api03-made-up-key-0000000000");
inline const QString acceptedKey = QStringLiteral("sk-ant-api03-walk-accepted-key-1111");

// The program under its sanitizers is slow to start and to draw.
constexpr std::chrono::seconds onScreen{40};
// The keyring answers a write at once; one that does not has hung.
constexpr std::chrono::seconds keyringAnswers{20};

// Keeps the key the fake provider takes as Claude's in the keyring, as the
// setup does; why not, or empty when it is kept.
inline QString keepClaudeKey() {
    platform::SecretServiceKeyStore keychain;
    std::optional<platform::KeyringOutcome> written;
    const auto write = [&]() -> QCoro::Task<> {
        written = co_await keychain.write(QStringLiteral("app.cuewell.keys"), QStringLiteral("claude"),
                                          acceptedKey.toUtf8(), QStringLiteral("Claude API key"));
    };
    auto writing = write();
    if (!testsupport::runUntil([&] { return written.has_value(); }, keyringAnswers)) {
        return QStringLiteral("the keyring did not answer the write of Claude's key in %1 s")
            .arg(keyringAnswers.count());
    }
    return written->ok() ? QString() : QStringLiteral("the keyring refused Claude's key: ") + written->error().message;
}

struct Expected {
    QString role;
    QString name;
};

class ProgramWalk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(watcher.isServing()) << "the walk's session bus is needed";
        ASSERT_EQ(desktop.startWindowManager(), QString());
        ASSERT_EQ(accessibility.failure(), QString());
        provider.replyTo = [this](const fakes::FakeSSEServer::Request& request) {
            if (request.header("x-api-key") != acceptedKey.toUtf8()) {
                const QJsonObject refusal{
                    {QStringLiteral("type"), QStringLiteral("error")},
                    {QStringLiteral("error"),
                     QJsonObject{{QStringLiteral("type"), QStringLiteral("authentication_error")},
                                 {QStringLiteral("message"), QStringLiteral("invalid x-api-key")}}}};
                return fakes::FakeSSEServer::Reply{
                    401, "application/json", {QJsonDocument(refusal).toJson(QJsonDocument::Compact)}};
            }
            if (answer) {
                return answer(request);
            }
            return fakes::FakeSSEServer::Reply{200, "text/event-stream",
                                               fakes::anthropicStream({QStringLiteral("Ready.")})};
        };
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    // Starts the program as a user's session does, and waits until its
    // tray item is in the tray; a harness mode (in `extra`) makes none, and
    // what it prints is read.
    void start(const QProcessEnvironment& extra = {}) {
        const bool harness = !extra.isEmpty();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(extra);
        // The program keeps its log, as for a user.
        environment.remove(QStringLiteral("TAVRO_UNDER_TEST"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // A screen reader's session: the program answers on the accessibility bus.
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        environment.insert(QStringLiteral("TAVRO_CLAUDE_BASE_URL"), provider.url().toString());
        // The walk is about what the user sees; the program's leaks are the
        // unit tests' business, and Mesa's driver leaves some at exit.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        program.setProcessEnvironment(environment);
        program.setProgram(QStringLiteral(TAVRO_BINARY));
        program.setProcessChannelMode(harness ? QProcess::ForwardedErrorChannel : QProcess::ForwardedChannels);
        const qsizetype before = watcher.registeredItems().size();
        program.start();
        ASSERT_TRUE(program.waitForStarted());
        if (harness) {
            return;
        }
        ASSERT_TRUE(testsupport::runUntil([&] { return watcher.registeredItems().size() > before; }, onScreen))
            << "the tray item never reached the tray";
        menu.emplace(watcher.registeredItems().constLast());
    }

    void choose(const QString& item) {
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(menu) << "the program's tray item never came";
        ASSERT_TRUE(menu->click(item)) << qPrintable(menu->failure());
    }

    void quit() {
        if (HasFatalFailure()) {
            return;
        }
        choose(QStringLiteral("Quit Tavro"));
        ASSERT_TRUE(testsupport::runUntil([&] { return program.state() == QProcess::NotRunning; }, onScreen));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    // What the program saved under a key, read afresh.
    static QString saved(const QString& key) {
        platform::Defaults settings(
            QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Tavro dev/Tavro dev.conf")));
        return settings.string(key);
    }

    // A home where the setup is done, the tour seen and Claude linked by the
    // key the fake takes, as the setup and the tour leave it.
    void linkedHome() {
        platform::Defaults settings(
            QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Tavro dev/Tavro dev.conf")));
        settings.set(QStringLiteral("cuewell.onboarded"), true);
        settings.set(QStringLiteral("cuewell.tour.seen"),
                     QStringList{"answers", "reading", "explain", "screen", "presentation", "yours"});
        settings.set(QStringLiteral("cuewell.link.claude"), QStringLiteral("key"));
        ASSERT_TRUE(settings.flush());
        ASSERT_EQ(keepClaudeKey(), QString());
    }

    QList<AccessibleNode> tree() { return accessibility.read(QStringLiteral("Tavro")); }
    // The lines the program printed so far.
    QStringList printed() {
        said += QString::fromUtf8(program.readAllStandardOutput());
        return said.split(u'\n', Qt::SkipEmptyParts);
    }

    // Waits until every expected object is showing, inside the screen, and
    // drawn; keeps the picture of the screen as the step's artefact and
    // returns the tree it was seen in. A step never seen ends the walk: the
    // steps after it (seen, clicked, revealed or chosen) wait for nothing,
    // so the walk fails at once with the step that went wrong.
    QList<AccessibleNode> see(const QString& step, const QList<Expected>& expected,
                              const std::function<bool(const QList<AccessibleNode>&)>& also = {}) {
        QList<AccessibleNode> nodes;
        if (HasFatalFailure()) {
            return nodes;
        }
        QImage picture;
        QStringList missing;
        // Where each expected object was at the last look: a page that
        // still slides or fades in is not yet what the user reads.
        QList<QRect> placed;
        const bool seen = lookUntil(
            [&] {
                nodes = tree();
                missing.clear();
                QList<QRect> now;
                QList<QRect> windows;
                for (const Expected& e : expected) {
                    const auto node = walk::findShowing(nodes, e.role, e.name);
                    now.append(node ? node->extents : QRect());
                    windows.append(node ? walk::windowOf(nodes, *node) : QRect());
                    if (!node) {
                        missing.append(e.role + QStringLiteral(" \"") + e.name + QStringLiteral("\" not showing"));
                    }
                }
                const bool moving = now != placed;
                placed = now;
                if (missing.isEmpty()) {
                    for (qsizetype index = 0; index < expected.size(); ++index) {
                        if (!desktop.screen().contains(now[index]) || now[index].isEmpty()) {
                            missing.append(expected[index].name + QStringLiteral(" off the screen"));
                        }
                    }
                }
                if (missing.isEmpty() && moving) {
                    missing.append(QStringLiteral("still moving"));
                }
                // A window faded to nothing, or fading, is drawn whole on
                // this desktop without a compositor, and not on a user's
                // that has one.
                if (missing.isEmpty()) {
                    const QList<QRect> faded = desktop.fadedWindows();
                    for (qsizetype index = 0; index < expected.size(); ++index) {
                        if (!windows[index].isEmpty() && faded.contains(windows[index])) {
                            missing.append(expected[index].name + QStringLiteral(" in a window not fully opaque"));
                        }
                    }
                }
                // The screen is looked at once everything expected shows in
                // its place: a picture of the whole screen is the dearest
                // part of a look.
                if (missing.isEmpty()) {
                    picture = desktop.picture();
                    for (qsizetype index = 0; index < expected.size(); ++index) {
                        if (!walk::drawnIn(picture, now[index])) {
                            missing.append(expected[index].name + QStringLiteral(" not drawn"));
                        }
                    }
                }
                if (missing.isEmpty() && also && !also(nodes)) {
                    missing.append(QStringLiteral("the step's own check"));
                }
                return missing.isEmpty();
            },
            onScreen);
        // A step that was never seen keeps the screen as it is now.
        if (!seen) {
            picture = desktop.picture();
        }
        ++steps;
        const QString test = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        const QString file = testsupport::artefactPath(
            QStringLiteral("walk/") + test, QStringLiteral("%1-%2").arg(steps, 2, 10, QLatin1Char('0')).arg(step));
        picture.save(file);
        std::printf("walk: %s: %s\n", qPrintable(step), qPrintable(file));
        [&] {
            ASSERT_TRUE(seen) << qPrintable(step) << ": " << qPrintable(missing.join(QStringLiteral("; ")))
                              << "\nshowing: " << qPrintable(walk::showingNames(nodes))
                              << "\npicture: " << qPrintable(file);
        }();
        return nodes;
    }

    // The middle of a showing object of a tree a step saw; a step that saw
    // none ends the walk.
    QPoint middleOf(const QList<AccessibleNode>& nodes, const QString& role, const QString& name) {
        const auto node = walk::findShowing(nodes, role, name);
        if (!node) {
            if (!HasFatalFailure()) {
                [&] { FAIL() << qPrintable(role + QStringLiteral(" \"") + name + QStringLiteral("\" not showing")); }();
            }
            return {};
        }
        return node->extents.center();
    }

    // Clicks the middle of what the finder finds once it stays in place
    // (panels and pages move into place after they appear).
    void clickSteady(const QString& what,
                     const std::function<std::optional<AccessibleNode>(const QList<AccessibleNode>&)>& find,
                     QPoint offset = {}) {
        if (HasFatalFailure()) {
            return;
        }
        std::optional<AccessibleNode> last;
        std::optional<AccessibleNode> now;
        const bool steady = lookUntil(
            [&] {
                last = now;
                now = find(tree());
                return now && last && now->extents == last->extents && !now->extents.isEmpty();
            },
            onScreen);
        ASSERT_TRUE(steady) << "nothing steady to click: " << qPrintable(what);
        desktop.click((offset.isNull() ? now->extents.center() : now->extents.topLeft() + offset));
    }
    // Turns the wheel over a point of a scrolling page until the object is
    // showing; the scene is then looked at again by `see`.
    void reveal(const QString& role, const QString& name, QPoint over, bool down = true) {
        if (HasFatalFailure()) {
            return;
        }
        const bool shown = lookUntil(
            [&] {
                const auto node = walk::findShowing(tree(), role, name);
                if (node && desktop.screen().contains(node->extents)) {
                    return true;
                }
                desktop.scroll(over, down);
                return false;
            },
            onScreen);
        ASSERT_TRUE(shown) << qPrintable(role + QStringLiteral(" \"") + name +
                                         QStringLiteral("\" never came into sight"));
    }
    void click(const QString& role, const QString& name) {
        clickSteady(role + u' ' + name,
                    [&](const QList<AccessibleNode>& nodes) { return walk::findShowing(nodes, role, name); });
    }
    void clickField(const QString& nameStart, QPoint offset = {}) {
        clickSteady(
            nameStart, [&](const QList<AccessibleNode>& nodes) { return walk::findField(nodes, nameStart); }, offset);
    }

    // What the provider answers a request made with the accepted key; by
    // default "Ready.".
    std::function<fakes::FakeSSEServer::Reply(const fakes::FakeSSEServer::Request&)> answer;
    fakes::FakeStatusNotifierWatcher watcher;
    fakes::FakeSSEServer provider;
    walk::Desktop desktop;
    walk::AccessibleTree accessibility;
    // A home of the test's own, made by the test before it starts the
    // program. The program writes into it while it runs, so the home goes
    // only after TearDown has ended the program, not with the test's body.
    std::optional<testsupport::TempHome> home;
    QProcess program;
    std::optional<fakes::TrayMenu> menu;
    int steps = 0;
    QString said;
};

}  // namespace walk

// Expects what the program shows, keeps or prints to come true within the
// time a step may take to show, looked at once every `betweenLooks`; a
// message may be streamed after it as after EXPECT_TRUE. After a step that
// ended the walk it neither waits nor fails again, as the walk's own steps
// do, so a walk that went wrong fails at once with the step's reason.
#define EXPECT_SOON(...) WALK_SOON(EXPECT_TRUE, __VA_ARGS__)
// The same, ending the walk when it does not come true.
#define ASSERT_SOON(...) WALK_SOON(ASSERT_TRUE, __VA_ARGS__)
// The switch keeps an `else` written after the macro from taking its `if`.
#define WALK_SOON(check, ...)                                                                                          \
    switch (0)                                                                                                         \
    case 0:                                                                                                            \
    default:                                                                                                           \
        if (HasFatalFailure()) {                                                                                       \
        } else                                                                                                         \
            check(walk::lookUntil(__VA_ARGS__, walk::onScreen))

// Waits until the text field starting with that name holds the text.
#define EXPECT_FIELD_HOLDS(field, typed)                                                                               \
    do {                                                                                                               \
        if (HasFatalFailure()) {                                                                                       \
            break;                                                                                                     \
        }                                                                                                              \
        QString heldText;                                                                                              \
        const bool holds = walk::lookUntil(                                                                            \
            [&] {                                                                                                      \
                const auto node = walk::findField(tree(), field);                                                      \
                heldText = node ? node->text : QStringLiteral("(no field)");                                           \
                return heldText == (typed);                                                                            \
            },                                                                                                         \
            std::chrono::seconds(20));                                                                                 \
        EXPECT_TRUE(holds) << qPrintable(QString(field)) << " holds \"" << qPrintable(heldText) << "\"";               \
    } while (false)
