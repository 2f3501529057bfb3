// The "Updates" card: its sentence for every state of the updater, when it
// is busy and which button it offers, and the card over a real updater
// asking a feed on 127.0.0.1, drawn in a window of the test run's display.

#include "SettingsScene.h"

#include "Cuewell/settings/views/Look.h"
#include "Cuewell/settings/views/UpdatesCard.h"
#include "Cuewell/updater/Updater.h"
#include "HelvaneUI/foundation/ClockTime.h"
#include "Platform/defaults/Defaults.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QHttpServer>
#include <QHttpServerResponse>
#include <QLocale>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using PhaseKind = UpdatePhase::Kind;
using State = UpdatesCard::State;

State released(std::optional<UpdatePhase> phase) {
    State state;
    state.available = QStringLiteral("1.4");
    state.phase = std::move(phase);
    state.current = QStringLiteral("1.3");
    return state;
}

State idle(const QString& current = QStringLiteral("1.3")) {
    State state;
    state.current = current;
    return state;
}

}  // namespace

TEST(UpdatesCard, EachStateHasItsSentence) {
    const QDateTime nine = QDateTime(QDate(2026, 3, 2), QTime(9, 5));
    State checking = idle();
    checking.checking = true;
    // A look that failed after an earlier success says so.
    State offline = idle();
    offline.checked = nine;
    offline.unreachable = true;
    State newest = idle();
    newest.checked = nine;
    const QString at = clockTime(QTime(9, 5), QLocale::system());
    const std::pair<State, QString> cases[] = {
        {released(std::nullopt), "1.4 is out."},
        {released(UpdatePhase{PhaseKind::downloading, {}}), "Downloading 1.4\u2026"},
        {released(UpdatePhase{PhaseKind::verifying, {}}), "Checking 1.4\u2026"},
        {released(UpdatePhase{PhaseKind::waiting, {}}),
         "1.4 is ready. It installs by itself when no call is running and the windows are closed."},
        {released(UpdatePhase{PhaseKind::installing, {}}), "Installing 1.4\u2026"},
        {released(UpdatePhase::failure("the download stopped")), "1.4 couldn't be installed: the download stopped."},
        {checking, "Looking for a new version\u2026"},
        {offline, "Version 1.3. Couldn't look for updates; are you online?"},
        {newest, "Version 1.3 is the newest. Checked " + at + "; new ones install by themselves, never during a call."},
        {idle(), "Version 1.3. New ones install by themselves, never during a call."},
        {idle("0"), "Version 0. New ones install by themselves, never during a call."},
    };
    for (const auto& [state, line] : cases) {
        EXPECT_EQ(UpdatesCard::line(state), line);
    }
    EXPECT_TRUE(UpdatesCard::warns(offline));
    EXPECT_TRUE(UpdatesCard::warns(released(UpdatePhase::failure("no"))));
    EXPECT_FALSE(UpdatesCard::warns(newest));
    EXPECT_FALSE(UpdatesCard::warns(released(UpdatePhase{PhaseKind::waiting, {}})));
}

TEST(UpdatesCard, OnlyDownloadingCheckingInstallingOrLookingIsBusy) {
    State looking = idle();
    looking.checking = true;
    const std::pair<State, bool> cases[] = {
        {released(UpdatePhase{PhaseKind::downloading, {}}), true},
        {released(UpdatePhase{PhaseKind::verifying, {}}), true},
        {released(UpdatePhase{PhaseKind::installing, {}}), true},
        {looking, true},
        {released(UpdatePhase{PhaseKind::waiting, {}}), false},
        {released(UpdatePhase::failure("no")), false},
        {released(std::nullopt), false},
        {idle(), false},
    };
    for (const auto& [state, busy] : cases) {
        EXPECT_EQ(UpdatesCard::busy(state), busy) << qPrintable(UpdatesCard::line(state));
    }
}

namespace {

// A real updater over a tree of version 1.0 that asks a feed on 127.0.0.1.
class UpdatesOverAFeed : public ::testing::Test {
protected:
    void SetUp() override {
        server.route("/feed/version.json",
                     [] { return QHttpServerResponse("application/json", R"({"version":"1.0","zip_sha256":"00"})"); });
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
        server.bind(&listener);
        defaults.set("updateFeed", QStringLiteral("http://127.0.0.1:%1/feed/").arg(listener.serverPort()));
    }

    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("Tavro.conf")};
    QHttpServer server;
    QTcpServer listener;
    Updater updater{defaults, Updater::Origin{std::nullopt, InstalledBundle{QString(), "1.0"}, {}}};
    int notesShown = 0;
    UpdatesCard card{updater, [this] { ++notesShown; }};
};

}  // namespace

TEST_F(UpdatesOverAFeed, CheckNowLooksAndTellsWhenAndAnUnreachableFeedSaysSo) {
    EXPECT_EQ(card.line(), "Version 1.0. New ones install by themselves, never during a call.");
    EXPECT_TRUE(card.offersCheck());
    EXPECT_FALSE(card.offersUpdate());
    card.check();
    EXPECT_TRUE(card.busy());
    EXPECT_FALSE(card.offersCheck());
    EXPECT_EQ(card.line(), "Looking for a new version\u2026");
    ASSERT_TRUE(testsupport::runUntil([&] { return !card.busy(); }));
    ASSERT_TRUE(updater.checked().has_value());
    EXPECT_TRUE(card.line().startsWith("Version 1.0 is the newest. Checked ")) << qPrintable(card.line());
    EXPECT_FALSE(card.warns());

    // A feed that does not answer: the next look says it could not reach it.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    defaults.set("updateFeed", QStringLiteral("http://127.0.0.1:%1/feed/").arg(port));
    card.check();
    ASSERT_TRUE(testsupport::runUntil([&] { return !card.busy(); }));
    EXPECT_EQ(card.line(), "Version 1.0. Couldn't look for updates; are you online?");
    EXPECT_TRUE(card.warns());
    EXPECT_TRUE(card.offersCheck());
}

TEST_F(UpdatesOverAFeed, TheCardOffersCheckNowAndASpinnerWhileItLooks) {
    SettingsScene scene(R"(
        Rectangle {
            width: 560
            height: 120
            color: Look.window
            UpdatesCardView {
                objectName: "card"
                x: 20
                y: 20
                width: 520
                updates: updatesCard
            }
        })",
                        560, 120, QVariantMap{{"updatesCard", QVariant::fromValue(&card)}});
    QQuickItem* check = scene.find("checkNow");
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible());
    EXPECT_FALSE(scene.find("updateNow")->isVisible());
    // Beside "Check now", "What's new" opens the release notes.
    QQuickItem* notes = scene.find("whatsNew");
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->isVisible());
    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, scene.place(notes).center().toPoint());
    EXPECT_EQ(notesShown, 1);
    EXPECT_FALSE(scene.find("updatesSpinner")->isVisible());
    EXPECT_EQ(scene.find("updatesLine")->property("color").value<QColor>(), Look::soft());
    scene.grab().save(testsupport::artefactPath("settings", "updates"));

    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, scene.place(check).center().toPoint());
    EXPECT_TRUE(updater.checking());
    EXPECT_TRUE(scene.find("updatesSpinner")->isVisible());
    EXPECT_FALSE(check->isVisible());
    EXPECT_FALSE(notes->isVisible()) << "nothing but the spinner while it looks";
    scene.grab().save(testsupport::artefactPath("settings", "updates-looking"));
    ASSERT_TRUE(testsupport::runUntil([&] { return !updater.checking(); }));
    EXPECT_TRUE(check->isVisible());
    EXPECT_FALSE(scene.find("updatesSpinner")->isVisible());
}

TEST(UpdatesCard, AFixedCardShowsItsStateAndItsButtonsChangeNothing) {
    UpdatesCard::State newest;
    newest.current = QStringLiteral("2.3");
    newest.checked = QDateTime(QDate(2026, 3, 4), QTime(9, 41));
    UpdatesCard card(newest);
    int changes = 0;
    QObject::connect(&card, &UpdatesCard::changed, [&] { ++changes; });
    EXPECT_EQ(card.line(), UpdatesCard::line(newest));
    EXPECT_TRUE(card.line().startsWith("Version 2.3 is the newest. Checked ")) << qPrintable(card.line());
    EXPECT_TRUE(card.offersCheck());
    EXPECT_FALSE(card.busy());
    card.check();
    card.updateNow();
    card.showNotes();
    EXPECT_FALSE(card.busy());
    EXPECT_EQ(card.line(), UpdatesCard::line(newest));
    EXPECT_EQ(changes, 0);
}
