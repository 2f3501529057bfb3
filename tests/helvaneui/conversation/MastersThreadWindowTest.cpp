// The thread between the AIs and its pulse line as the app shows them, in a
// real window under openbox drawn by OpenGL and clicked through XTest:
// "Show all" unfolds a long proposal, Agree hands one instruction to the
// user's AI, "Show earlier" widens the window of messages, and a click on
// the pulse line opens the thread, each once per click.

#include "ViewWindow.h"

#include "HelvaneUI/conversation/MastersAnswers.h"
#include "HelvaneUI/conversation/MastersConversationModel.h"
#include "HelvaneUI/conversation/MastersPulseModel.h"
#include "support/EventLoop.h"
#include "support/HostZone.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace mastersthreadwindow {

using namespace std::chrono_literals;
using Message = MastersThread::Message;

// Builds 40 messages half an hour apart: the notes n0 to n38, then the proposal p-1. From 09:00 on
// the 18th, the last note falls at 04:00 on the 19th and the proposal, 39 * 1800 s in, at 04:30.
// The counts in the first test (28, 32, 8, 40) rest on this total, so a message added here changes
// them.
MastersThread longThread() {
    const QDateTime start(QDate(2026, 12, 18), QTime(9, 0), QTimeZone::utc());
    QList<Message> messages;
    for (int index = 0; index < 39; ++index) {
        Message note;
        note.id = QStringLiteral("n%1").arg(index);
        note.from = QStringLiteral("Dana's master");
        note.text = QStringLiteral("Note %1").arg(index);
        note.at = start.addSecs(index * 1800);
        note.outgoing = index % 3 == 0;
        messages.append(note);
    }
    Message proposal;
    proposal.id = QStringLiteral("p-1");
    proposal.from = QStringLiteral("Dana's master");
    proposal.type = QStringLiteral("proposal");
    // Five lines, enough for the view to fold the text: the first test needs its fold to start out
    // as "Show all".
    proposal.text = QStringLiteral("Let us ship on Friday.\nThe landing page first,\nthen pricing,\nthen the "
                                   "checkout,\nthen the tests.");
    proposal.at = start.addSecs(39 * 1800);
    messages.append(proposal);
    return MastersThread(messages);
}

class MastersThreadWindow : public ViewWindow {
protected:
    void SetUp() override {
        thread.setAnswers(&answers);
        thread.setProject(QStringLiteral("Website"));
        // Half an hour after the proposal's 04:30, so that the whole thread lies in the past
        // whatever the machine's own clock says.
        thread.setNow(QDateTime(QDate(2026, 12, 19), QTime(5, 0), QTimeZone::utc()));
        thread.setCanTell(true);
        thread.setCanDraft(true);
        thread.setThread(longThread());
        // The pulse line carries the message that ends the thread, the proposal. A second call of
        // longThread() is fine here, as it builds equal messages each time.
        pulse.setPulse(
            MastersPulse{QStringLiteral("w"), QStringLiteral("Website"), longThread().messages.last(), true, 1});
        // Requests are appended and openings counted rather than kept as flags, so that a click
        // that fires twice shows up as 2.
        QObject::connect(&thread, &MastersConversationModel::tellRequested, &thread,
                         [this](const QString& text) { told << text; });
        QObject::connect(&pulse, &MastersPulseModel::opened, &pulse, [this] { ++opened; });
        open(QStringLiteral("Thread between the AIs"), QSize(480, 760),
             "Column { x: 12; y: 12; width: 456; spacing: 10\n"
             "MastersPulseLine { width: parent.width; model: pulseModel }\n"
             "MastersConversationView { width: parent.width; model: threadModel } }",
             {{QStringLiteral("threadModel"), &thread}, {QStringLiteral("pulseModel"), &pulse}});
    }

    testsupport::HostZone zone{"UTC"};
    // Declared before the thread model, which is given its address, so that it is destroyed after
    // it.
    MastersAnswers answers;
    MastersConversationModel thread;
    MastersPulseModel pulse;
    QStringList told;
    int opened = 0;
};

TEST_F(MastersThreadWindow, ShowAllAgreeShowEarlierAndThePulseEachReachTheirHostOnce) {
    expectShown({"pulseHead", "mastersParticipants", "mastersCount", "mastersTrust", "mastersWaitingCard",
                 "mastersAgree", "mastersDecline", "mastersDraft", "mastersShowEarlier"},
                QStringLiteral("masters-window"), QStringLiteral("01-waiting"));
    QQuickItem* card = one("mastersWaitingCard");
    const double folded = card->height();
    QQuickItem* fold = nullptr;
    // Folds share one object name, so the card's own is found by its place in the tree, three
    // parents below the card. An item put between them in the QML leaves fold null and stops the
    // test at the ASSERT.
    for (QQuickItem* candidate : every(QStringLiteral("mastersFold"))) {
        if (candidate->parentItem()->parentItem()->parentItem() == card) {
            fold = candidate;
        }
    }
    ASSERT_TRUE(fold);
    EXPECT_EQ(fold->property("text").toString(), QStringLiteral("Show all"));
    conversationdesktop::desktop().click(onScreen(fold).center());
    ASSERT_TRUE(
        testsupport::runUntil([&] { return fold->property("text").toString() == QStringLiteral("Show less"); }));
    expectShown({"mastersWaitingCard"}, QStringLiteral("masters-window"), QStringLiteral("02-unfolded"));
    EXPECT_GT(card->height(), folded);

    click("mastersAgree");
    ASSERT_TRUE(testsupport::runUntil([&] { return !told.isEmpty(); }));
    expectShown({"mastersSent"}, QStringLiteral("masters-window"), QStringLiteral("03-agreed"));
    EXPECT_FALSE(one("mastersAgree"));

    // 40 messages less the 12 shown at first leave 28. The click adds 20, which makes 32 rows with
    // 8 still hidden, and the next adds just those 8.
    EXPECT_EQ(one("mastersShowEarlier")->property("text").toString(), QStringLiteral("Show earlier (28)"));
    click("mastersShowEarlier");
    ASSERT_TRUE(testsupport::runUntil([&] { return thread.rows()->count() == 32; }));
    expectShown({"mastersShowEarlier"}, QStringLiteral("masters-window"), QStringLiteral("04-earlier"));
    EXPECT_EQ(one("mastersShowEarlier")->property("text").toString(), QStringLiteral("Show earlier (8)"));
    click("mastersShowEarlier");
    ASSERT_TRUE(testsupport::runUntil([&] { return thread.rows()->count() == 40; }));
    // The row count changes in the model first; the button's absence is checked once the window
    // has caught up.
    settled();
    EXPECT_FALSE(one("mastersShowEarlier"));

    click("pulseHead");
    ASSERT_TRUE(testsupport::runUntil([&] { return opened == 1; }));
    // runUntil returns at the first opening, so a second one from the same click would go unseen
    // without this further wait. The check of told also shows that no click after Agree sent
    // another instruction.
    runFor(300ms);
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(opened, 1);
}

// Guards against an animation that keeps repainting an idle window. The first settled() keeps the
// opening's own frames out of the count, the second lets the fold run its course, and only then
// are two seconds watched.
TEST_F(MastersThreadWindow, AFoldSettlesAndThenNothingIsDrawn) {
    settled();
    thread.toggleFold(QStringLiteral("p-1"));
    settled();
    EXPECT_EQ(framesDuring(2000ms), 0);
}

}  // namespace mastersthreadwindow
