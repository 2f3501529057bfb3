// The hand-off card as the app shows it, in a real window under openbox
// drawn by OpenGL and used through XTest: a click in the secret field takes
// the keyboard, a typed code and Return reach the host once and empty the
// field, the code appears nowhere in the product's log or in the card's
// properties, the page shows and hides inside the card on its spring, and
// every button reaches the host once per click.

#include "ColourContrast.h"
#include "FocusWalk.h"
#include "ViewWindow.h"

#include "HelvaneUI/conversation/HandoffCardModel.h"
#include "Platform/log/AppLog.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QFile>
#include <QImage>
#include <QMetaProperty>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace handoffwindow {

using namespace std::chrono_literals;
using conversationdesktop::desktop;

const QString typedCode = QStringLiteral("731904");

HandoffPrompt prompt(const QString& kind) {
    return HandoffPrompt{QStringLiteral("h1"),
                         kind,
                         QStringLiteral("bank.example"),
                         QStringLiteral("Type the code your bank sent you"),
                         QStringLiteral("https://bank.example/confirm"),
                         QStringLiteral("Firefox"),
                         std::nullopt,
                         std::nullopt,
                         std::nullopt};
}

// Every property of an object and of the items under it, as text.
QStringList propertiesOf(QObject* object) {
    QStringList values;
    const QMetaObject* meta = object->metaObject();
    for (int index = 0; index < meta->propertyCount(); ++index) {
        values.append(meta->property(index).read(object).toString());
    }
    for (QObject* child : object->children()) {
        values.append(propertiesOf(child));
    }
    return values;
}

class HandoffWindow : public ViewWindow {
protected:
    void SetUp() override {
        // The attention surface's halo pulses as long as the card shows.
        breathes = true;
        AppLog::useFile(folder.filePath(QStringLiteral("app.log")));
        QObject::connect(&model, &HandoffCardModel::codeSubmitted, &model,
                         [this](const QString& code) { submitted << code; });
        QObject::connect(&model, &HandoffCardModel::openRequested, &model, [this] { ++opened; });
        QObject::connect(&model, &HandoffCardModel::doneReported, &model, [this] { ++done; });
        QObject::connect(&model, &HandoffCardModel::cancelled, &model, [this] { ++cancelled; });
        QObject::connect(&model, &HandoffCardModel::approved, &model, [this] { ++approved; });
        model.setPrompt(prompt(QStringLiteral("code")));
        open(QStringLiteral("Hand-off card"), QSize(440, 420),
             "Rectangle { id: page; objectName: \"page\"; width: 200; height: 90; color: \"#3b6ea5\" }\n"
             "HandoffCard { x: 20; y: 12; width: 400; model: handoff; mirror: page }",
             {{QStringLiteral("handoff"), &model}});
    }
    void TearDown() override {
        ViewWindow::TearDown();
        AppLog::flush();
        AppLog::useFile(QString());
    }
    QByteArray logged() const {
        AppLog::flush();
        QFile log(folder.filePath(QStringLiteral("app.log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    HandoffCardModel model;
    QStringList submitted;
    int opened = 0;
    int done = 0;
    int cancelled = 0;
    int approved = 0;
};

TEST_F(HandoffWindow, ACodeTypedAndEnteredReachesTheHostOnceAndIsKeptNowhere) {
    expectShown({"handoffSecret", "handoffFieldNote", "handoffMirror", "handoffMain", "handoffHere", "handoffOpen",
                 "handoffCancel"},
                QStringLiteral("handoff-window"), QStringLiteral("01-code"));
    QQuickItem* secret = one("handoffSecret");
    QQuickItem* mirror = one("handoffMirror");
    ASSERT_TRUE(testsupport::runUntil([&] { return mirror->opacity() == 1 && mirror->height() == 90; }));
    // The page stands whole above the field, cut to its place.
    expectShown({"handoffMirror"}, QStringLiteral("handoff-window"), QStringLiteral("01-code-page"));
    EXPECT_GE(onScreen(secret).top(), onScreen(mirror).bottom());
    EXPECT_EQ(onScreen(one("page")).bottom(), onScreen(mirror).bottom());
    click("handoffSecret");
    ASSERT_TRUE(testsupport::runUntil([&] { return secret->hasActiveFocus() && view->isActive(); }));
    desktop().type(typedCode);
    ASSERT_TRUE(testsupport::runUntil([&] { return secret->property("length").toInt() == typedCode.size(); }));
    EXPECT_TRUE(model.mainEnabled());
    // Hidden as it is typed.
    EXPECT_NE(secret->property("displayText").toString(), typedCode);
    expectShown({"handoffSecret"}, QStringLiteral("handoff-window"), QStringLiteral("02-typed"));
    desktop().key(QStringLiteral("Return"));
    ASSERT_TRUE(testsupport::runUntil([&] { return !submitted.isEmpty(); }));
    ASSERT_TRUE(testsupport::runUntil([&] { return secret->property("length").toInt() == 0; }));
    runFor(300ms);
    EXPECT_EQ(submitted, QStringList{typedCode});
    EXPECT_FALSE(model.mainEnabled());
    EXPECT_FALSE(secret->property("canUndo").toBool());
    // The field is empty and "Enter" disabled: Return and a click give nothing.
    desktop().key(QStringLiteral("Return"));
    click("handoffMain");
    runFor(300ms);
    EXPECT_EQ(submitted.size(), 1);

    EXPECT_FALSE(logged().contains(typedCode.toUtf8()));
    for (const QString& value : propertiesOf(&model) + propertiesOf(view->contentItem())) {
        EXPECT_FALSE(value.contains(typedCode)) << value.toStdString();
    }
}

namespace {

// How a button reads on the screen: its label's ink on its face, and its
// face on the card round it, as contrast ratios.
struct ButtonContrast {
    double inkOnFace = 0;
    double faceOnCard = 0;
};

ButtonContrast contrastOf(const QImage& screen, const QRect& button) {
    // The face is most of the button; the label's ink is its darkest point.
    QList<QRgb> inside;
    for (int y = button.top() + button.height() / 4; y <= button.bottom() - button.height() / 4; ++y) {
        for (int x = button.left() + button.height() / 2; x <= button.right() - button.height() / 2; ++x) {
            inside.append(screen.pixel(x, y));
        }
    }
    const auto lighter = [](QRgb a, QRgb b) {
        return colourcontrast::luminance(QColor(a)) < colourcontrast::luminance(QColor(b));
    };
    std::sort(inside.begin(), inside.end(), lighter);
    const QColor face(inside[inside.size() * 3 / 4]);
    const QColor ink(inside.first());
    const QColor card(screen.pixel(button.center().x(), button.top() - 3));
    return {colourcontrast::contrast(ink, face), colourcontrast::contrast(face, card)};
}

}  // namespace

// With nothing typed, "Enter" is drawn faded as the app's other disabled
// buttons are (its ink and face dimmed towards the card) and a press on it
// neither shrinks it nor reaches the host; with a code typed it is drawn
// whole again.
TEST_F(HandoffWindow, AnEmptyCodesEnterLooksDisabledAndAPressDoesNothing) {
    QQuickItem* mirror = one("handoffMirror");
    ASSERT_TRUE(mirror);
    ASSERT_TRUE(testsupport::runUntil([&] { return mirror->opacity() == 1 && mirror->scale() == 1; }));
    QQuickItem* enter = one("handoffMain");
    ASSERT_TRUE(enter);
    EXPECT_FALSE(model.mainEnabled());
    ASSERT_TRUE(testsupport::runUntil([&] { return enter->opacity() < 0.5; })) << "drawn as if it could be pressed";
    expectShown({"handoffMain"}, QStringLiteral("handoff-window"), QStringLiteral("07-enter-disabled"));
    const ButtonContrast disabled = contrastOf(desktop().picture(), onScreen(enter));

    // A press and hold on it: no shrink, nothing for the host.
    desktop().press(onScreen(enter).center());
    const int pressedFrame = frames;
    ASSERT_TRUE(testsupport::runUntil([&] { return frames > pressedFrame + 2; }));
    EXPECT_FALSE(enter->property("pressed").toBool());
    EXPECT_EQ(enter->scale(), 1);
    desktop().release();

    // A code typed: "Enter" is whole, and the same press gives the code,
    // the first and only one the host heard.
    click("handoffSecret");
    ASSERT_TRUE(testsupport::runUntil([&] { return one("handoffSecret")->hasActiveFocus(); }));
    desktop().type(typedCode);
    ASSERT_TRUE(testsupport::runUntil([&] { return model.mainEnabled() && enter->opacity() == 1; }));
    expectShown({"handoffMain"}, QStringLiteral("handoff-window"), QStringLiteral("08-enter-enabled"));
    const ButtonContrast enabled = contrastOf(desktop().picture(), onScreen(enter));
    std::cout << "Enter's ink on its face: " << enabled.inkOnFace << ":1 enabled, " << disabled.inkOnFace
              << ":1 disabled; its face on the card: " << enabled.faceOnCard << ":1 enabled, " << disabled.faceOnCard
              << ":1 disabled\n";
    EXPECT_GE(enabled.inkOnFace, 4.5) << "the label reads on the pearl";
    EXPECT_LT(disabled.inkOnFace, enabled.inkOnFace / 2) << "the disabled label is not dimmed";
    EXPECT_LT(disabled.faceOnCard, enabled.faceOnCard / 2) << "the disabled face stands out as the enabled one does";
    EXPECT_TRUE(submitted.isEmpty());
    click("handoffMain");
    ASSERT_TRUE(testsupport::runUntil([&] { return !submitted.isEmpty(); }));
    EXPECT_EQ(submitted, QStringList{typedCode});
}

TEST_F(HandoffWindow, ThePageHidesAndShowsOnItsSpringAndEachButtonCallsOnce) {
    QQuickItem* mirror = one("handoffMirror");
    ASSERT_TRUE(mirror);
    ASSERT_TRUE(testsupport::runUntil([&] { return mirror->opacity() == 1 && mirror->scale() == 1; }));
    EXPECT_EQ(one("handoffHere")->property("text").toString(), QStringLiteral("Hide"));
    click("handoffHere");
    ASSERT_TRUE(testsupport::runUntil([&] { return !mirror->isVisible(); }));
    expectShown({"handoffHere"}, QStringLiteral("handoff-window"), QStringLiteral("03-hidden"));
    EXPECT_EQ(one("handoffHere")->property("text").toString(), QStringLiteral("Show here"));
    click("handoffHere");
    ASSERT_TRUE(testsupport::runUntil([&] { return mirror->opacity() == 1 && mirror->scale() == 1; }));
    click("handoffOpen");
    ASSERT_TRUE(testsupport::runUntil([&] { return opened == 1; }));
    click("handoffCancel");
    ASSERT_TRUE(testsupport::runUntil([&] { return cancelled == 1; }));

    model.setPrompt(prompt(QStringLiteral("consent")));
    expectShown({"handoffMain", "handoffApprove", "handoffHere", "handoffOpen", "handoffCancel"},
                QStringLiteral("handoff-window"), QStringLiteral("04-consent"));
    click("handoffApprove");
    ASSERT_TRUE(testsupport::runUntil([&] { return approved == 1; }));
    click("handoffMain");
    ASSERT_TRUE(testsupport::runUntil([&] { return done == 1; }));

    model.setPrompt(prompt(QStringLiteral("payment")));
    expectShown({"handoffMain", "handoffPaid", "handoffPaymentNote", "handoffCancel"}, QStringLiteral("handoff-window"),
                QStringLiteral("05-payment"));
    // The page fades out and is not offered for a payment.
    ASSERT_TRUE(testsupport::runUntil([&] { return !one("handoffMirror"); }));
    EXPECT_FALSE(one("handoffHere"));
    click("handoffMain");
    ASSERT_TRUE(testsupport::runUntil([&] { return opened == 2; }));
    expectShown({"handoffMain"}, QStringLiteral("handoff-window"), QStringLiteral("06-paid"));
    EXPECT_EQ(one("handoffMain")->property("text").toString(), QStringLiteral("I've paid"));
    click("handoffMain");
    ASSERT_TRUE(testsupport::runUntil([&] { return done == 2; }));
    runFor(300ms);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(approved, 1);
}

namespace {

QStringList stopNames(const QList<focuswalk::Stop>& stops) {
    QStringList names;
    for (const focuswalk::Stop& stop : stops) {
        names << stop.name;
    }
    return names;
}

}  // namespace

// The card worked from the keyboard alone: Tab reaches the code field and
// then every button shown, in the order they stand, each button showing
// its ring on the screen and the field its caret; "Enter" joins the order
// once a code is typed and takes it with Space. A sign-in card's buttons
// are reached in their order too.
TEST_F(HandoffWindow, TabReachesTheFieldAndEveryButtonInOrderAndSpaceEntersTheCode) {
    QQuickItem* mirror = one("handoffMirror");
    ASSERT_TRUE(mirror);
    ASSERT_TRUE(testsupport::runUntil([&] { return mirror->opacity() == 1 && mirror->scale() == 1; }));
    view->requestActivate();
    ASSERT_TRUE(testsupport::runUntil([&] { return view->isActive(); }));
    // The halo breathes: a picture is taken once two frames were drawn
    // since the key.
    int shot = 0;
    auto picture = [&] {
        const int from = frames;
        EXPECT_TRUE(testsupport::runUntil([&] { return frames >= from + 2; }));
        const QImage now = desktop().picture().copy(windowRect());
        now.save(testsupport::artefactPath(QStringLiteral("handoff-window"), QStringLiteral("tab-%1").arg(shot++)));
        return now;
    };
    auto pressTab = [] { desktop().key(QStringLiteral("Tab")); };
    const QImage start = picture();

    // "Enter" takes no keyboard while there is no code to enter.
    const QList<focuswalk::Stop> empty = focuswalk::walk(*view, pressTab, picture);
    EXPECT_EQ(stopNames(empty), (QStringList{QStringLiteral("handoffSecret"), QStringLiteral("handoffHere"),
                                             QStringLiteral("handoffOpen"), QStringLiteral("handoffCancel")}));
    focuswalk::expectRingsAtEveryStop(empty, {});

    QQuickItem* input = focuswalk::tabToField(*view, pressTab, QStringLiteral("handoffSecret"));
    ASSERT_TRUE(input) << "Tab never reaches the code field";
    EXPECT_TRUE(focuswalk::caretShown(
        input, [&] { return desktop().picture().copy(windowRect()); }, start));
    desktop().type(typedCode);
    ASSERT_TRUE(testsupport::runUntil([&] { return input->property("length").toInt() == typedCode.size(); }));

    const QList<focuswalk::Stop> typed = focuswalk::walk(*view, pressTab, picture);
    EXPECT_EQ(stopNames(typed),
              (QStringList{QStringLiteral("handoffMain"), QStringLiteral("handoffHere"), QStringLiteral("handoffOpen"),
                           QStringLiteral("handoffCancel"), QStringLiteral("handoffSecret")}));
    focuswalk::expectRingsAtEveryStop(typed, {});
    ASSERT_EQ(view->activeFocusItem(), one("handoffMain"));
    desktop().key(QStringLiteral("space"));
    ASSERT_TRUE(testsupport::runUntil([&] { return !submitted.isEmpty(); }));
    EXPECT_EQ(submitted, QStringList{typedCode});
    ASSERT_TRUE(testsupport::runUntil([&] { return input->property("length").toInt() == 0; }));

    model.setPrompt(prompt(QStringLiteral("login")));
    ASSERT_TRUE(testsupport::runUntil([&] { return one("handoffApprove") != nullptr; }));
    const QList<focuswalk::Stop> login = focuswalk::walk(*view, pressTab, picture);
    QStringList order = stopNames(login);
    // The walk starts wherever the keyboard was left; the order runs round.
    const qsizetype field = order.indexOf(QStringLiteral("handoffSecret"));
    ASSERT_GE(field, 0) << order.join(QStringLiteral(", ")).toStdString();
    order = order.mid(field) + order.first(field);
    EXPECT_EQ(order, (QStringList{QStringLiteral("handoffSecret"), QStringLiteral("handoffMain"),
                                  QStringLiteral("handoffApprove"), QStringLiteral("handoffHere"),
                                  QStringLiteral("handoffOpen"), QStringLiteral("handoffCancel")}));
    focuswalk::expectRingsAtEveryStop(login, {});
    EXPECT_EQ(opened, 0) << "no key opened the page";
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(approved, 0);
}

}  // namespace handoffwindow
