// The approval card in a real window under openbox, drawn by OpenGL, with
// the keyboard played through XTest: Ctrl+Return answers a plain request as
// its main button does, does nothing for a payment, and does nothing while
// the message composer beside it holds the keyboard. Each "nothing" is read
// after a later click that answers, as the window handles its input in
// order.

#include "OffscreenWindow.h"
#include "RealWindow.h"
#include "ShellScene.h"

#include "HelvaneUI/shell/ExpandedShellModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray keystrokeScene = R"(
    property ExpandedShellModel shell: null
    Column {
        x: 20; y: 20; width: 520; spacing: 16
        ApprovalCard { objectName: "card"; width: parent.width; model: shell }
        GlobalComposer { objectName: "composer"; width: parent.width }
    })";

ApprovalPrompt keyedApproval(const QString& id, const QString& summary) {
    ApprovalPrompt prompt;
    prompt.id = id;
    prompt.summary = summary;
    return prompt;
}

QQuickItem* itemNamed(const realwindow::RealView& scene, const QString& name) {
    return drawnItemsNamed(scene.view()->contentItem(), name).value(0);
}

}  // namespace

TEST(ApprovalWindow, CtrlReturnAnswersAPlainRequestOnly) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    ShellScene shells({{"keys", ShellPresentation::expanded(ShellRoute::projects), {}}});
    NotchShellModel& model = shells.model(0);
    QStringList answers;
    auto ask = [&](const ApprovalPrompt& prompt) {
        ShellActions actions = shells.actions();
        actions.approvals = {prompt};
        actions.answerApproval = [&](const QString& id, bool allowed, bool always) {
            answers << u"%1 %2 %3"_s.arg(id).arg(allowed).arg(always);
        };
        model.setActions(actions);
    };
    ask(keyedApproval(u"a1"_s, u"Deploy the site"_s));
    realwindow::RealView scene(keystrokeScene, QSize(560, 300), u"Approval keystroke"_s, [&](QQuickItem& root) {
        root.setProperty("shell", QVariant::fromValue(model.expanded()));
    });
    QQuickItem* card = itemNamed(scene, u"card"_s);
    ASSERT_TRUE(card && card->isVisible());
    realwindow::desktop().click(scene.onScreen(card, QPointF(card->width() - 4, 4)));
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.view()->isActive(); }));
    EXPECT_TRUE(scene.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"approval-window"_s)));

    realwindow::desktop().key(u"ctrl+Return"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return !answers.isEmpty(); }));
    EXPECT_EQ(answers, QStringList{u"a1 1 0"_s});

    // A payment: the keystroke answers nothing; the click on Deny after it does.
    answers.clear();
    ask(keyedApproval(u"p1"_s, u"Subscribe for $20/month"_s));
    QQuickItem* deny = itemNamed(scene, u"approvalDeny"_s);
    ASSERT_TRUE(deny);
    realwindow::desktop().key(u"ctrl+Return"_s);
    realwindow::desktop().click(scene.onScreen(deny, QPointF(deny->width() / 2, deny->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] { return !answers.isEmpty(); }));
    testsupport::drainEvents();
    EXPECT_EQ(answers, QStringList{u"p1 0 0"_s});

    // The composer holds the keyboard: the keystroke belongs to it.
    answers.clear();
    ask(keyedApproval(u"a2"_s, u"Deploy the site again"_s));
    QQuickItem* field = itemNamed(scene, u"composerField"_s);
    ASSERT_TRUE(field);
    realwindow::desktop().click(scene.onScreen(field, QPointF(field->width() / 2, field->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* focused = scene.view()->activeFocusItem();
        return focused && focused->inherits("QQuickTextInput");
    }));
    realwindow::desktop().key(u"ctrl+Return"_s);
    realwindow::desktop().click(scene.onScreen(deny, QPointF(deny->width() / 2, deny->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] { return !answers.isEmpty(); }));
    testsupport::drainEvents();
    EXPECT_EQ(answers, QStringList{u"a2 0 0"_s});
}
