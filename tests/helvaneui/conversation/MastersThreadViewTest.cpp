// The thread between the AIs and its pulse line drawn offscreen in the four
// looks, without a warning: an empty thread, and one with a waiting
// proposal, an answered one, long texts folded and unfolded, days and costs.

#include "OffscreenWindow.h"

#include "HelvaneUI/conversation/MastersAnswers.h"
#include "HelvaneUI/conversation/MastersConversationModel.h"
#include "HelvaneUI/conversation/MastersPulseModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/HostZone.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace mastersview {

using Scheme = platform::DesktopAppearance::ColorScheme;
using Message = MastersThread::Message;

// Unlike a proposal with default values, each message here states its type and time, since the
// sample needs several days and both directions.
Message message(const QString& id, const QString& type, bool outgoing, const QString& text, const QDateTime& at) {
    Message made;
    made.id = id;
    made.from = outgoing ? QStringLiteral("me") : QStringLiteral("Dana's master");
    made.type = type;
    made.text = text;
    made.at = at;
    made.outgoing = outgoing;
    return made;
}

// Two messages from yesterday and one from ten minutes before now give two day labels. Only m3 is
// an incoming suggestion still without an answer. Its five lines are more than the four a card
// shows, so its card folds.
MastersThread sampleThread() {
    const QDateTime now(QDate(2026, 12, 19), QTime(18, 0), QTimeZone::utc());
    QList<Message> messages{
        message(QStringLiteral("m1"), QStringLiteral("info"), false, QStringLiteral("Morning. I am on the checkout."),
                now.addDays(-1)),
        message(QStringLiteral("m2"), QStringLiteral("proposal"), true,
                QStringLiteral("We take the landing page; you take the pricing table."), now.addDays(-1).addSecs(60)),
        message(QStringLiteral("m3"), QStringLiteral("counter"), false,
                QStringLiteral("Let us split it by week instead:\nweek one the landing page,\nweek two pricing,\n"
                               "week three the checkout,\nweek four tests."),
                now.addSecs(-600))};
    // Index 2 is m3. The test below relies on the same position for the pulse line and on the same
    // id for the answer.
    messages[2].cost = QStringLiteral("$40 of shared compute");
    return MastersThread(messages);
}

struct Variant {
    // Used in the picture's file name and as the name of the test case, where GoogleTest accepts
    // only letters, digits and underscores.
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class MastersThreadLooks : public ::testing::TestWithParam<Variant> {};

TEST_P(MastersThreadLooks, TheThreadAndThePulseDrawWithoutAWarning) {
    testsupport::HostZone zone("UTC");
    // The answers and both models are declared before the window, so they outlive the QML items
    // that are bound to them.
    MastersAnswers answers;
    MastersConversationModel thread;
    thread.setAnswers(&answers);
    thread.setProject(QStringLiteral("Website"));
    thread.setNow(QDateTime(QDate(2026, 12, 19), QTime(18, 0), QTimeZone::utc()));
    thread.setCanTell(true);
    thread.setCanDraft(true);
    thread.setCanShare(true);
    MastersPulseModel pulse;
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Column {
            x: 10; y: 10; width: 440; spacing: 12
            MastersPulseLine { objectName: "pulse"; width: parent.width; model: pulseModel }
            MastersConversationView { objectName: "thread"; width: parent.width; model: threadModel }
        }
    )",
                          460, 820, {true, GetParam().scheme, GetParam().isStatic, false}, [&](QQmlContext& context) {
                              // The names must match those in the QML text above. A context
                              // property does not take ownership of the object.
                              context.setContextProperty(QStringLiteral("threadModel"), &thread);
                              context.setContextProperty(QStringLiteral("pulseModel"), &pulse);
                          });
    const QString look = QString::fromLatin1(GetParam().name);
    // Events are drained first so that changes to the models reach the items before the picture is
    // taken. A failed ASSERT leaves only this lambda, and the test goes on with its next step.
    const auto save = [&](const QString& name) {
        testsupport::drainEvents();
        const QImage image = scene.grab();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(testsupport::artefactPath(QStringLiteral("helvaneui-conversation"),
                                                         QStringLiteral("masters-%1-%2").arg(name, look))));
    };
    thread.setThread(MastersThread());
    save(QStringLiteral("empty"));
    const MastersThread sample = sampleThread();
    thread.setThread(sample);
    pulse.setPulse(MastersPulse{QStringLiteral("p"), QStringLiteral("Website"), sample.messages.at(2), true, 3});
    // Saving also lets the new rows become items, so the counts below must come after it.
    save(QStringLiteral("waiting"));
    EXPECT_EQ(drawnItemsNamed(scene.window()->contentItem(), QStringLiteral("mastersBubble")).size(), 3);
    // Three bubbles but one Agree button: m1 is a note and m2 is our own, so only m3 can be
    // answered.
    EXPECT_EQ(drawnItemsNamed(scene.window()->contentItem(), QStringLiteral("mastersAgree")).size(), 1);
    // This takes effect because telling was turned on above and m3 is an id that can be answered.
    thread.agree(QStringLiteral("m3"));
    thread.toggleFold(QStringLiteral("m3"));
    // The pulse line now shows a plain note with nothing waiting, its other state.
    pulse.setPulse(MastersPulse{QStringLiteral("p"), QStringLiteral("Website"), sample.messages.at(0), false, 0});
    save(QStringLiteral("answered"));
}

// Both colour schemes, each live and static. The last argument names the cases, so a failure reads
// "darkStatic" instead of an index.
INSTANTIATE_TEST_SUITE_P(Looks, MastersThreadLooks,
                         ::testing::Values(Variant{"darkLive", Scheme::dark, false},
                                           Variant{"darkStatic", Scheme::dark, true},
                                           Variant{"lightLive", Scheme::light, false},
                                           Variant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace mastersview
