// The mail block: the status table and its buttons, the texts handed to
// the host, Send and Copy remembered, the mailto address reaching the
// desktop's mail program through the real xdg-open (read back by Python),
// the failure sentence when no program takes it, and the card drawn
// offscreen in the four looks.

#include "MailDesktop.h"
#include "RichScene.h"

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/MailBlockLooks.h"
#include "HelvaneUI/canvas/MailLook.h"
#include "Platform/app/Pasteboard.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/SteppedAnimations.h"

#include <QJsonArray>
#include <QQmlContext>
#include <QQuickItem>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Scheme = platform::DesktopAppearance::ColorScheme;

// Checks mail cards at two levels: first the plain functions that turn a CanvasMail into labels,
// buttons and texts, then the QML block itself, built offscreen and clicked. The scene gathers
// what the block hands over in its sent and drafted lists, which are read after the pending events
// have been drained. Opening a mail goes through another process, so those tests set up their
// MailDesktop before the click and wait for an outcome. The last test draws a full draft in each
// look and reads colours back from the picture.
CanvasMail mailOf(const QString& status, QStringList to = {}, const QString& subject = QStringLiteral("Launch")) {
    CanvasMail mail;
    mail.status = status;
    mail.to = std::move(to);
    mail.subject = subject;
    mail.body = QStringLiteral("Hi all,\n\nThe launch moves to Thursday.");
    return mail;
}

// Gives the buttons as words in their shown order, with a star on a primary one: a primary Send
// and a plain Copy read "send*", "copy". One comparison then covers which buttons there are, their
// order and their weight.
QStringList actionsOf(const QList<MailButton>& buttons) {
    // Indexed by the action's number, so this list has to keep the order of the action's values; a
    // new action in the middle would shift the names after it.
    static const QStringList names{QStringLiteral("send"), QStringLiteral("edit"), QStringLiteral("reply"),
                                   QStringLiteral("open"), QStringLiteral("copy")};
    QStringList actions;
    for (const MailButton& button : buttons) {
        actions << names[int(button.action)] + (button.primary ? QStringLiteral("*") : QString());
    }
    return actions;
}

// The status is matched exactly, case included. "Draft" and "archived" are both unknown words:
// they get the label and amber of a draft, but the envelope mark and no Send or Edit, so only a
// real "draft" can be sent.
TEST(MailLook, StatusWordsGiveTheirMarkColourAndButtons) {
    struct Case {
        const char* status;
        const char* symbol;
        const char* label;
        QColor colour;
        QStringList actions;
    };
    const QColor amber(255, 179, 64);
    // No star on either: a mail that is neither a draft nor received has no primary button.
    const QStringList others{QStringLiteral("open"), QStringLiteral("copy")};
    const QList<Case> cases{
        {"draft",
         "square.and.pencil",
         "Draft",
         amber,
         {QStringLiteral("send*"), QStringLiteral("edit"), QStringLiteral("open"), QStringLiteral("copy")}},
        {"Draft", "envelope.fill", "Draft", amber, others},
        {"sent", "envelope.fill", "Sent", QColor(74, 222, 128), others},
        {"received",
         "envelope.fill",
         "Received",
         QColor(110, 168, 254),
         {QStringLiteral("reply*"), QStringLiteral("copy")}},
        {"archived", "envelope.fill", "Draft", amber, others},
    };
    for (const Case& c : cases) {
        // Adds the status to each failure below, as the expectations themselves do not name their
        // case.
        SCOPED_TRACE(c.status);
        const CanvasMail mail = mailOf(QString::fromLatin1(c.status), {QStringLiteral("ada@example.org")});
        const MailLook look = MailLook::of(mail);
        EXPECT_EQ(look.statusSymbol, QString::fromLatin1(c.symbol));
        EXPECT_EQ(look.statusLabel, QString::fromLatin1(c.label));
        EXPECT_EQ(look.statusColor, c.colour);
        EXPECT_EQ(actionsOf(MailLook::buttons(mail, false, false)), c.actions);
    }
    // Once pressed, Send reads "Sending…" and Copy "Copied" with a tick.
    const QList<MailButton> pressed = MailLook::buttons(mailOf(QStringLiteral("draft")), true, true);
    // A draft's buttons are Send, Edit, Open and Copy, so first and last are the two that change
    // once pressed.
    EXPECT_EQ(pressed.first().title, QStringLiteral("Sending…"));
    EXPECT_EQ(pressed.last().title, QStringLiteral("Copied"));
    EXPECT_EQ(pressed.last().symbol, QStringLiteral("checkmark"));
    const QList<MailButton> fresh = MailLook::buttons(mailOf(QStringLiteral("draft")), false, false);
    EXPECT_EQ(fresh.first().title, QStringLiteral("Send"));
    EXPECT_EQ(fresh.last().title, QStringLiteral("Copy"));
    EXPECT_EQ(fresh.last().symbol, QStringLiteral("doc.on.doc"));
    // The third button of a draft is Open, which has no pressed form.
    EXPECT_EQ(fresh[2].title, QStringLiteral("Open in mail app"));
    EXPECT_EQ(fresh[2].symbol, QStringLiteral("envelope"));
}

// The recipients are an optional tail: without any, the sentence ends right after the quoted
// subject; with several, they are joined by a comma and a space, display names included. An empty
// subject leaves empty quotes.
TEST(MailLook, TextsForTheHostQuoteTheSubjectAsStored) {
    struct Case {
        QStringList to;
        QString subject;
        const char* send;
    };
    const QList<Case> cases{
        {{}, QStringLiteral("Launch"), "Send the mail draft \u201CLaunch\u201D."},
        {{QStringLiteral("ada@example.org")},
         QStringLiteral("Launch"),
         "Send the mail draft \u201CLaunch\u201D to ada@example.org."},
        {{QStringLiteral("ada@example.org"), QStringLiteral("Grace <grace@navy.example>")},
         QStringLiteral("Launch"),
         "Send the mail draft \u201CLaunch\u201D to ada@example.org, Grace <grace@navy.example>."},
        {{QStringLiteral("ada@example.org")}, QString(), "Send the mail draft \u201C\u201D to ada@example.org."},
    };
    for (const Case& c : cases) {
        // The expected texts hold curly quotes, which take several bytes each, so they are read as
        // UTF-8; Latin-1 would turn each quote into several characters.
        EXPECT_EQ(MailLook::sendText(mailOf(QStringLiteral("draft"), c.to, c.subject)), QString::fromUtf8(c.send));
    }
    const CanvasMail untitled = mailOf(QStringLiteral("received"), {}, QString());
    // These two end in a colon and a space instead of a full stop, because they are the start of a
    // message still to be completed.
    EXPECT_EQ(MailLook::changeText(untitled), QStringLiteral("Change the mail draft \u201C\u201D: "));
    EXPECT_EQ(MailLook::replyText(untitled), QStringLiteral("Reply to \u201C\u201D: "));
    EXPECT_EQ(MailLook::replyText(mailOf(QStringLiteral("received"))), QStringLiteral("Reply to \u201CLaunch\u201D: "));
    // "(no subject)" is the card's alone.
    EXPECT_EQ(MailLook::of(untitled).subject, QStringLiteral("(no subject)"));
    EXPECT_EQ(MailLook::of(mailOf(QStringLiteral("draft"))).subject, QStringLiteral("Launch"));
}

TEST(MailLook, AddressRowsOnlyForWhatIsThere) {
    CanvasMail mail = mailOf(QStringLiteral("draft"));
    EXPECT_TRUE(MailLook::of(mail).rows.isEmpty());
    // An empty sender is not the same as none: the mail above never set one and had no From row,
    // while this one has.
    mail.from = QString();
    mail.to = {QStringLiteral("a@b.c"), QStringLiteral("d@e.f")};
    mail.cc = {QStringLiteral("g@h.i")};
    const QList<MailAddressRow> rows = MailLook::of(mail).rows;
    // A sender present but empty still has its row, with one empty address.
    EXPECT_EQ(rows, (QList<MailAddressRow>{{QStringLiteral("From"), {QString()}},
                                           {QStringLiteral("To"), mail.to},
                                           {QStringLiteral("Cc"), mail.cc}}));
}

// A mail block drawn offscreen, with its buttons by their action.
struct MailScene : RichScene {
    // The snippet takes canvasContext and richBlock from its surroundings, so the block can only
    // be built through RichScene, which receives the mail wrapped as a block value.
    explicit MailScene(const CanvasMail& mail, OffscreenWindow::Look look = {})
        : RichScene(R"(MailBlock { objectName: "block"; x: 16; y: 16; width: 428; context: canvasContext
                                   block: richBlock })",
                    CanvasBlockValue(CanvasBlock(mail)), look) {}

    QQuickItem* button(const char* action) const {
        return blockscene::itemUnder(root(), QStringLiteral("mailButton_") + QString::fromLatin1(action));
    }
    // A missing button or title gives an empty string, so a wrong action fails the comparison
    // instead of reading through a null pointer.
    QString title(const char* action) const {
        QQuickItem* found = button(action);
        QQuickItem* text = found ? blockscene::itemUnder(found, QStringLiteral("mailButtonTitle")) : nullptr;
        return text ? text->property("text").toString() : QString();
    }
    // The prefix "mailButton_" is 11 characters long, so "mailButton_send" gives "send"; both have
    // to change together. The underscore keeps the "mailButtonTitle" items out of the list.
    QStringList shownButtons() const {
        QStringList shown;
        for (QQuickItem* item : blockscene::namedUnder(root(), QStringLiteral("mailButton_"))) {
            shown << item->objectName().mid(11);
        }
        return shown;
    }
};

// The subject and body hold characters with a meaning of their own in a mailto address (&, =, ?,
// #, +, %) and line breaks, so a missed escape would cut or change the text. Each call builds an
// equal mail, which lets tests call it again for the expected values.
CanvasMail fullMail() {
    CanvasMail mail =
        mailOf(QStringLiteral("draft"), {QStringLiteral("ada@example.org"), QStringLiteral("grace@navy.example")},
               QStringLiteral("Q3 plan & budget = final?"));
    mail.from = QStringLiteral("Linus <linus@example.org>");
    mail.cc = {QStringLiteral("ken@example.org")};
    mail.body = QStringLiteral("Hi both,\n\nThe plan is attached; numbers #2 and +3% moved.\nThanks");
    mail.attachments = {QStringLiteral("plan.pdf"), QStringLiteral("budget.xlsx")};
    mail.at = QStringLiteral("Today 09:41");
    return mail;
}

TEST(MailBlockView, ButtonsHandTheirTextsAndRememberThePress) {
    testsupport::FakeClock clock;
    MailScene mail(fullMail());
    EXPECT_EQ(mail.shownButtons(), (QStringList{QStringLiteral("send"), QStringLiteral("edit"), QStringLiteral("open"),
                                                QStringLiteral("copy")}));
    EXPECT_EQ(mail.title("send"), QStringLiteral("Send"));
    // Pressing twice hands over the text twice: the changed title does not disable the button.
    blockscene::click(mail.button("send"));
    blockscene::click(mail.button("send"));
    testsupport::drainEvents();
    const QString sendText = QStringLiteral(
        "Send the mail draft \u201CQ3 plan & budget = final?\u201D to ada@example.org, grace@navy.example.");
    EXPECT_EQ(*mail.sent, QStringList({sendText, sendText}));
    EXPECT_EQ(mail.title("send"), QStringLiteral("Sending…"));
    blockscene::click(mail.button("edit"));
    testsupport::drainEvents();
    EXPECT_EQ(*mail.drafted,
              QStringList({QStringLiteral("Change the mail draft \u201CQ3 plan & budget = final?\u201D: ")}));
    blockscene::click(mail.button("copy"));
    testsupport::drainEvents();
    // What Copy puts on the pasteboard is the mail's own plain text, not the words shown on the
    // card.
    EXPECT_EQ(platform::Pasteboard::text(), fullMail().plainText());
    EXPECT_EQ(mail.title("copy"), QStringLiteral("Copied"));
    // A second press must leave "Copied" standing rather than switch it back.
    blockscene::click(mail.button("copy"));
    testsupport::drainEvents();
    EXPECT_EQ(mail.title("copy"), QStringLiteral("Copied"));
    // Send's state has to outlast the presses of the other buttons.
    EXPECT_EQ(mail.title("send"), QStringLiteral("Sending…"));
    // The card shows every address as its own chip, and the subject as
    // stored.
    int chips = 0;
    for (QQuickItem* item : blockscene::namedUnder(mail.root(), QStringLiteral("person"))) {
        // Other items may have names starting with "person" too; only those that end in nothing
        // but a number are chips.
        chips += QRegularExpression(QStringLiteral("^person\\d+$")).match(item->objectName()).hasMatch() ? 1 : 0;
    }
    // One sender, two recipients and one copy recipient.
    EXPECT_EQ(chips, 1 + 2 + 1);
    EXPECT_EQ(blockscene::itemUnder(mail.root(), QStringLiteral("mailSubject"))->property("text").toString(),
              QStringLiteral("Q3 plan & budget = final?"));
}

// Reply hands over a draft and must send nothing by itself. The missing subject shows in two ways:
// empty quotes in the drafted text, "(no subject)" on the card.
TEST(MailBlockView, AReceivedMailIsAnsweredAndAnUntitledOneSaysSo) {
    MailScene mail(mailOf(QStringLiteral("received"), {QStringLiteral("me@example.org")}, QString()));
    EXPECT_EQ(mail.shownButtons(), (QStringList{QStringLiteral("reply"), QStringLiteral("copy")}));
    blockscene::click(mail.button("reply"));
    testsupport::drainEvents();
    EXPECT_EQ(*mail.drafted, QStringList({QStringLiteral("Reply to \u201C\u201D: ")}));
    EXPECT_TRUE(mail.sent->isEmpty());
    EXPECT_EQ(blockscene::itemUnder(mail.root(), QStringLiteral("mailSubject"))->property("text").toString(),
              QStringLiteral("(no subject)"));
    EXPECT_EQ(blockscene::itemUnder(mail.root(), QStringLiteral("mailStatus"))->property("text").toString(),
              QStringLiteral("Received"));
}

TEST(MailBlockView, TheMailReachesTheDesktopsMailProgramWhole) {
    // Made before the click and kept to the end of the test, so the desktop with a mail program is
    // in place when the opener starts and while it runs.
    const MailDesktop desktop(true);
    const CanvasMail written = fullMail();
    MailScene mail(written);
    blockscene::click(mail.button("open"));
    // The mail arrives from another process, so the test waits for it. It stops here on failure
    // because the next line reads the optional's value.
    ASSERT_TRUE(testsupport::runUntil([&] { return desktop.received().has_value(); }));
    const QJsonObject parts = MailDesktop::partsOf(*desktop.received());
    EXPECT_EQ(parts.value(QStringLiteral("scheme")).toString(), QStringLiteral("mailto"));
    EXPECT_EQ(parts.value(QStringLiteral("to")).toArray(),
              QJsonArray({QStringLiteral("ada@example.org"), QStringLiteral("grace@navy.example")}));
    EXPECT_EQ(parts.value(QStringLiteral("subject")).toString(), written.subject);
    EXPECT_EQ(parts.value(QStringLiteral("body")).toString(), written.body);
    EXPECT_EQ(parts.value(QStringLiteral("cc")).toArray(), QJsonArray({QStringLiteral("ken@example.org")}));
    // The opener took it: no failure is shown, before or after it ended.
    ASSERT_TRUE(
        testsupport::runUntil([] { return QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(); }));
    // The opener's process object is gone by now; draining runs whatever its end left queued, so a
    // late failure would still show in the checks below.
    testsupport::drainEvents();
    EXPECT_FALSE(mail.root()->property("openFailed").toBool());
    EXPECT_FALSE(blockscene::itemUnder(mail.root(), QStringLiteral("mailOpenFailed"))->isVisible());
}

// The sentence must wait for the opener's answer: hidden before the click, still hidden directly
// after it, and shown only once the opener has failed.
TEST(MailBlockView, NoMailProgramIsSaidOnlyOnceTheOpenerFailed) {
    const MailDesktop desktop(false);
    MailScene mail(mailOf(QStringLiteral("sent"), {QStringLiteral("ada@example.org")}));
    QQuickItem* failure = blockscene::itemUnder(mail.root(), QStringLiteral("mailOpenFailed"));
    ASSERT_TRUE(failure);
    // Measured while the sentence is hidden, as the height the card has to outgrow later.
    const double height = mail.root()->height();
    EXPECT_FALSE(failure->isVisible());
    blockscene::click(mail.button("open"));
    EXPECT_FALSE(failure->isVisible()) << "the opener has not answered yet";
    ASSERT_TRUE(testsupport::runUntil([&] { return failure->isVisible(); }));
    EXPECT_EQ(failure->property("text").toString(), QStringLiteral("Couldn't open a mail app on this computer."));
    // The sentence takes its room under the actions once the card is laid
    // out again.
    EXPECT_TRUE(testsupport::runUntil([&] {
        // Asks for another frame on each round of the wait, since the new height comes only with a
        // fresh layout.
        mail.scene.window()->update();
        return mail.root()->height() > height;
    }));
    // Nothing else changed, and Copy still works.
    EXPECT_EQ(mail.shownButtons(), (QStringList{QStringLiteral("open"), QStringLiteral("copy")}));
    blockscene::click(mail.button("copy"));
    testsupport::drainEvents();
    EXPECT_EQ(platform::Pasteboard::text(),
              mailOf(QStringLiteral("sent"), {QStringLiteral("ada@example.org")}).plainText());
}

class MailRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

// Runs once for each look. The clock and the animations are both moved two seconds on before the
// picture is taken, so it shows the card at a fixed moment, whatever the speed of the machine.
TEST_P(MailRender, TheCardDrawsWithoutAWarning) {
    testsupport::FakeClock clock;
    testsupport::SteppedAnimations animations;
    MailScene mail(fullMail(), {true, GetParam().scheme, GetParam().isStatic, false});
    clock.advance(2000ms);
    animations.step(2000ms);
    testsupport::drainEvents();
    const QImage image = mail.scene.grab();
    // Stops here without a picture, as the pixel checks below would have nothing to read.
    ASSERT_FALSE(image.isNull());
    // The look's name is part of the file name, so the looks do not overwrite each other's
    // pictures.
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("mail-%1").arg(QString::fromLatin1(GetParam().name)))));
    for (const QString& text : textsUnder(mail.root())) {
        EXPECT_FALSE(namesAnotherSystem(text)) << text.toStdString();
    }
    // The body is compared with its line breaks, so text that is cut short or joined into one line
    // fails.
    EXPECT_EQ(blockscene::itemUnder(mail.root(), QStringLiteral("mailBody"))->property("visibleText").toString(),
              fullMail().body);
    // The card is dark in both schemes: its fill shows under the body, and
    // the draft's amber band at its top.
    const qreal ratio = image.devicePixelRatio();
    QQuickItem* card = blockscene::itemUnder(mail.root(), QStringLiteral("mailCard"));
    // A point six units in from the left edge, halfway down. Scene units are multiplied by the
    // pixel ratio to find the pixel: at a ratio of 2, scene point (22, 150) is pixel (44, 300).
    const QPointF fill = card->mapToScene(QPointF(6, card->height() / 2));
    EXPECT_TRUE(nearColour(image.pixelColor((fill * ratio).toPoint()), MailBlockLooks::fill(), 3));
    const QColor band = image.pixelColor((card->mapToScene(QPointF(card->width() / 2, 4)) * ratio).toPoint());
    // A neutral grey has equal red and blue, while amber (255, 179, 64) has far more red, so even
    // a faint tint lifts red above blue. The margin of 4 leaves room for rounding. This relies on
    // fullMail being a draft.
    EXPECT_GT(band.red(), band.blue() + 4) << "the draft's amber band";
}

// Takes its looks from the shared list, so a look added there is drawn here too, and names each
// run with lookName.
INSTANTIATE_TEST_SUITE_P(Looks, MailRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
