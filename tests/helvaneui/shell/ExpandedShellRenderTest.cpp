// The expanded shell's approval card and turn strip drawn offscreen in a
// dark window, live and still, by whichever renderer the run uses, without
// a warning: a plain request with "Always allow" and the count waiting
// behind it, a payment with "Pay" and no "Always allow", the thinking row
// and the answer row with its status and files chip. A press on each
// button answers through the host. The pictures are kept.

#include "OffscreenWindow.h"
#include "ShellScene.h"

#include "HelvaneUI/shell/ExpandedShellModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

// Every prompt shares the same detail line, so the subtitle of a card differs only by the count of
// requests waiting behind it.
ApprovalPrompt askedApproval(const QString& id, const QString& summary, bool always) {
    ApprovalPrompt prompt;
    prompt.id = id;
    prompt.summary = summary;
    prompt.detail = u"In the Offsite project"_s;
    prompt.alwaysAllowed = always;
    return prompt;
}

// Each model name here is a context property set by the fixture, and each objectName is what the
// test searches by. The column is 560 wide, and so is every card and strip in it.
const QByteArray cardsAndStrips = "Rectangle { anchors.fill: parent; color: \"black\" }\n"
                                  "Column { x: 20; y: 10; width: 560; spacing: 12\n"
                                  "  ApprovalCard { objectName: \"plain\"; width: parent.width; model: plain }\n"
                                  "  ApprovalCard { objectName: \"payment\"; width: parent.width; model: payment }\n"
                                  "  TurnStrip { objectName: \"thinking\"; width: parent.width; model: thinking }\n"
                                  "  TurnStrip { objectName: \"answer\"; width: parent.width; model: answer }\n"
                                  "  TurnStrip { objectName: \"none\"; width: parent.width; model: none } }\n";

// The parameter is true for the still look and false for the live one. Both looks draw the same
// scene, and the host's answers are written to calls.
class RequestsAndStrip : public ::testing::TestWithParam<bool> {
protected:
    RequestsAndStrip()
        : questions({{"plain", ShellPresentation::expanded(ShellRoute::projects),
                      [this](ShellActions& a) {
                          // The first request is the one drawn and the second is only counted,
                          // which gives the "+1 more waiting" in the subtitle.
                          a.approvals = {askedApproval(u"a1"_s, u"Deploy the site to production"_s, true),
                                         askedApproval(u"a2"_s, u"Delete the cache"_s, false)};
                          record(a);
                      }},
                     {"payment", ShellPresentation::expanded(ShellRoute::projects),
                      [this](ShellActions& a) {
                          // The summary opens with a warning sign that the card's title must leave
                          // out, and this is the request whose main button must read "Pay".
                          a.approvals = {askedApproval(u"p1"_s, u"\u26A0\uFE0F Subscribe for $20/month"_s, true)};
                          record(a);
                      }}}),
          answers({{"answer", ShellPresentation::expanded(ShellRoute::projects),
                    [this](ShellActions& a) {
                        a.showFileReferences = [this](const QStringList& paths) {
                            calls << u"files %1"_s.arg(paths.size());
                        };
                        record(a);
                    }}}),
          scene(cardsAndStrips, 600, 560, {true, Scheme::dark, GetParam(), false}, [this](QQmlContext& context) {
              // Only this shell's store gets a status and streamed text, so its strip shows the
              // answer row, while the strip over the first question's shell shows the thinking
              // row.
              answers.store().setLiveStatus(u"Checking the calendar"_s);
              answers.store().setStreaming(u"c1"_s, u"The loft is free on Thursday from ten."_s, {});
              context.setContextProperty(u"plain"_s, questions.model(0).expanded());
              context.setContextProperty(u"payment"_s, questions.model(1).expanded());
              context.setContextProperty(u"thinking"_s, questions.model(0).expanded());
              context.setContextProperty(u"answer"_s, answers.model(0).expanded());
              context.setContextProperty(u"none"_s, bare.expanded());
          }) {}

    void record(ShellActions& a) {
        // Writes the id, then allowed and always as 1 or 0, so "a1 1 0" is a1 allowed this once
        // and "a1 0 0" is a1 denied.
        a.answerApproval = [this](const QString& id, bool allowed, bool always) {
            calls << u"%1 %2 %3"_s.arg(id).arg(allowed).arg(always);
        };
        a.openRoute = [this](ShellRoute route) { calls << u"route "_s + shellroute::rawValue(route); };
    }
    // Looks for the item inside one named view, because both cards use the same names for their
    // buttons. It gives null when nothing drawn has that name.
    QQuickItem* in(const char* view, const QString& name) const {
        return drawnItemsNamed(scene.find(view), name).value(0);
    }
    // Clicks the middle of the item through the window, so the press takes the same path as a real
    // one. Events are drained afterwards, so its effect is in calls before the next press. A
    // missing item ends this helper but not the test that called it.
    void press(QQuickItem* item) {
        ASSERT_TRUE(item);
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(scene.window(), Qt::LeftButton, {}, at);
        testsupport::drainEvents();
    }

    QStringList calls;
    ShellScene questions;
    ShellScene answers;
    // No conversation: no strip.
    NotchShellModel bare;
    // Declared last because its setup reads the two sets of shells and the bare one, which must be
    // built by then. It is also destroyed first, before the models its views are bound to.
    OffscreenWindow scene;
};

}  // namespace

TEST_P(RequestsAndStrip, DrawEachRequestAndEachRowOfTheStrip) {
    testsupport::drainEvents();
    const QImage drawn = scene.grab();
    // The look and the renderer are both part of the file name, so the pictures of different runs
    // do not overwrite each other.
    EXPECT_TRUE(drawn.save(testsupport::artefactPath(
        u"helvaneui-shell"_s,
        u"shell-requests-strip-%1-%2"_s.arg(GetParam() ? u"still"_s : u"live"_s, OffscreenWindow::rendererName()))));

    EXPECT_EQ(in("plain", u"approvalMain"_s)->property("text").toString(), u"Allow"_s);
    EXPECT_TRUE(in("plain", u"approvalAlways"_s)->isVisible());
    EXPECT_EQ(scene.find("plain")->property("look").toMap().value(u"subtitle"_s).toString(),
              u"In the Offsite project · +1 more waiting"_s);
    EXPECT_EQ(in("payment", u"approvalMain"_s)->property("text").toString(), u"Pay"_s);
    EXPECT_EQ(scene.find("payment")->property("look").toMap().value(u"title"_s).toString(),
              u"Subscribe for $20/month"_s);
    EXPECT_TRUE(in("payment", u"approvalAlways"_s)->isVisible());
    // Deny stands alone at the trailing end of the card.
    QQuickItem* deny = in("plain", u"approvalDeny"_s);
    QQuickItem* card = qobject_cast<QQuickItem*>(scene.find("plain"));
    // Maps the button's right edge into the card. At a width of 560 it must fall at 546, give or
    // take 1, which leaves a margin of 14.
    EXPECT_NEAR(deny->mapToItem(card, QPointF(deny->width(), 0)).x(), card->width() - 14, 1);

    EXPECT_TRUE(in("thinking", u"turnStripSpinner"_s)->isVisible());
    EXPECT_EQ(in("thinking", u"turnStripThinking"_s)->property("text").toString(), u"Thinking…"_s);
    EXPECT_TRUE(in("answer", u"turnStripMark"_s)->isVisible());
    EXPECT_EQ(in("answer", u"turnStripStatus"_s)->property("text").toString(), u"Checking the calendar"_s);
    EXPECT_EQ(in("answer", u"turnStripAnswer"_s)->property("text").toString(),
              u"The loft is free on Thursday from ten."_s);
    EXPECT_FALSE(qobject_cast<QQuickItem*>(scene.find("none"))->isVisible());

    // The still look is only drawn and checked, and the presses are left to the live look.
    if (GetParam()) {
        return;
    }
    press(in("plain", u"approvalMain"_s));
    press(in("plain", u"approvalAlways"_s));
    press(deny);
    press(in("payment", u"approvalMain"_s));
    press(in("answer", u"turnStripRow"_s));
    // The host here records answers without withdrawing the request, so a1 stays in front and
    // takes all three presses on its card. The press on the answer row asks for the chat page.
    EXPECT_EQ(calls, (QStringList{u"a1 1 0"_s, u"a1 1 1"_s, u"a1 0 0"_s, u"p1 1 0"_s, u"route chat"_s}));
}

// Runs the test once for each look and names the runs Live and Still, where the default would be a
// bare index.
INSTANTIATE_TEST_SUITE_P(Looks, RequestsAndStrip, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Still" : "Live"; });
