// The home answer's pieces in a real window on the test's own X server
// under openbox, drawn by OpenGL in the threaded render loop with the
// animations running, clicked through XTest: a long reply unfolded by
// "Show more" and folded by "Show less", an earlier exchange opened in
// place, and "Read it all in Chat" asking the host for the Chat page; the
// control that puts the answer away stands whole on the answer's corner
// inside the shell's own outline, which cuts off whatever leaves the page.

#include "HomeFixture.h"
#include "HomeScene.h"
#include "OffscreenWindow.h"
#include "RealWindow.h"
#include "ShellScene.h"

#include "HelvaneUI/shell/EarlierExchangesModel.h"
#include "HelvaneUI/shell/ReplyBubbleModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

QString longText(const QString& about) {
    QStringList sentences;
    for (int sentence = 1; sentence <= 16; ++sentence) {
        sentences << u"Point %1 about %2 is settled and written down for the team."_s.arg(sentence).arg(about);
    }
    return sentences.join(u' ');
}

}  // namespace

TEST(HomeAnswerWindow, ShowMoreUnfoldsTheReplyAndAnEarlierRowOpensInPlace) {
    HomeScene scene;
    const QString catering = scene.say(u"Who is catering?"_s);
    scene.answer(longText(u"the catering"_s), catering);
    scene.pass(60);
    const QString venue = scene.say(u"Is the venue booked?"_s);
    const QString reply = scene.answer(longText(u"the venue"_s), venue);

    realwindow::RealView window(R"(
Column {
    x: 12; y: 12; width: 520; spacing: 12
    EarlierExchanges { objectName: "earlier"; width: parent.width }
    ReplyBubble { objectName: "reply"; width: parent.width }
})",
                                QSize(544, 560), u"Home answer"_s, [&](QQuickItem& root) {
                                    for (const char* name : {"earlier", "reply"}) {
                                        root.findChild<QObject*>(QString::fromLatin1(name))
                                            ->setProperty("shell", QVariant::fromValue(&scene.shell()));
                                    }
                                    root.findChild<QObject*>(u"reply"_s)->setProperty("replyId", reply);
                                });
    QQuickItem* root = window.view()->contentItem();
    const auto item = [&](const QString& name) { return drawnItemsNamed(root, name).value(0); };
    const auto click = [&](QQuickItem* target) {
        ASSERT_TRUE(target && target->isVisible());
        ASSERT_TRUE(window.settle()) << "still moving where it is clicked";
        ASSERT_TRUE(window.clickHeard(window.onScreen(target, QPointF(target->width() / 2, target->height() / 2))));
    };
    auto* bubble = root->findChild<QObject*>(u"reply"_s)->property("model").value<ReplyBubbleModel*>();
    ASSERT_TRUE(bubble);
    ASSERT_EQ(bubble->foldLabel(), u"Show more"_s);
    QQuickItem* head = item(u"replyHead"_s);
    const double folded = head->height();

    click(item(u"replyFold"_s));
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.view().wholeReply() == reply; }));
    ASSERT_TRUE(testsupport::runUntil([&] { return head->height() > folded * 1.3; }));
    EXPECT_EQ(bubble->foldLabel(), u"Show less"_s);
    ASSERT_TRUE(window.settle());
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"home-answer-unfolded"_s)));

    click(item(u"replyFold"_s));
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.view().wholeReply().isEmpty(); }));
    ASSERT_TRUE(testsupport::runUntil([&] { return head->height() == folded; }));

    click(item(u"earlierRow0"_s));
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.view().openEarlier() == catering; }));
    QQuickItem* readAll = item(u"earlierReadAll"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return readAll->isVisible() && readAll->height() > 0; }));
    ASSERT_TRUE(window.settle());
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"home-answer-earlier-open"_s)));
    click(readAll);
    ASSERT_TRUE(testsupport::runUntil([&] { return !scene.calls().isEmpty(); }));
    EXPECT_EQ(scene.calls(), QStringList{u"route chat"_s});
}

TEST(HomeAnswerWindow, ThePutAwayControlStandsWholeOnTheAnswersCorner) {
    for (const Scheme scheme : {Scheme::dark, Scheme::light}) {
        ShellScene shells({{"home", ShellPresentation::expanded(ShellRoute::home), {}, true}});
        realwindow::RealView window(
            "NotchShellView { objectName: \"shell\"; x: 10 }", QSize(820, 560), u"Home answer put away"_s,
            [&](QQuickItem& root) {
                root.findChild<QObject*>(u"shell"_s)->setProperty("model", QVariant::fromValue(&shells.model(0)));
            },
            scheme);
        // Once the outline has opened and the control has faded in.
        ASSERT_TRUE(window.settle());
        QQuickItem* root = window.view()->contentItem();
        QQuickItem* putAway = drawnItemsNamed(root, u"homePutAway"_s).value(0);
        QQuickItem* answer = drawnItemsNamed(root, u"livingAnswer"_s).value(0);
        QQuickItem* page = drawnItemsNamed(root, u"routeContent"_s).value(0);
        QQuickItem* outline = drawnItemsNamed(root, u"shellOutline"_s).value(0);
        ASSERT_TRUE(putAway && answer && page && outline);
        EXPECT_EQ(putAway->opacity(), 1);
        EXPECT_TRUE(homefixture::sceneRect(outline).contains(homefixture::sceneRect(page)));
        const QRectF control = homefixture::sceneRect(putAway);
        EXPECT_EQ(control.topLeft(), homefixture::sceneRect(answer).topLeft())
            << "on the corner of an answer at the page's top and leading edge";
        EXPECT_TRUE(homefixture::sceneRect(page).contains(control))
            << "the page cuts off what leaves it: " << control.y() << " above " << homefixture::sceneRect(page).y();
        // The circle is drawn to its top: just under its top edge the faint
        // fill lightens the black outline, as it does at its middle.
        QImage shown;
        ASSERT_TRUE(testsupport::runUntil([&] {
            window.view()->update();
            shown = window.screen();
            const QPoint top = window.onScreen(putAway, {putAway->width() / 2, 2});
            const QPoint side = window.onScreen(putAway, {2.5, putAway->height() / 2});
            const QPoint outside = window.onScreen(putAway, {putAway->width() / 2, -3});
            const int ground = shown.pixelColor(outside).lightness();
            return shown.pixelColor(top).lightness() > ground + 6 && shown.pixelColor(side).lightness() > ground + 6;
        })) << "the circle's top and leading edge are not drawn";
        EXPECT_TRUE(shown.save(testsupport::artefactPath(
            u"helvaneui-shell"_s, scheme == Scheme::dark ? u"home-put-away-dark"_s : u"home-put-away-light"_s)));
    }
}
