// The state container: what it draws for every view state, with its exact
// texts, and the views drawn in each state.

#include "OffscreenWindow.h"

#include "HelvaneUI/foundation/ClockTime.h"
#include "HelvaneUI/foundation/StateContainerLook.h"
#include "HelvaneUI/foundation/ViewStateVariant.h"
#include "support/EventLoop.h"

#include <QLocale>
#include <QMetaObject>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using Tint = StateContainerLook::Tint;
using CountState = ViewState<int>;

// A fixed moment, so the expected texts do not depend on when the tests run. Half past twelve
// reads 12:30 on a 24-hour clock and 12:30 PM on a 12-hour one.
const QDateTime lunch(QDate(2026, 3, 4), QTime(12, 30));

// One state with the look it must produce. Whether the container has a retry action is given apart
// from the state, because the button depends on both.
struct Case {
    const char* name;
    CountState state;
    bool hasRetry;
    StateContainerLook expected;
};

// The builders set only the fields their part needs and leave the rest at their defaults. As the
// test compares the fields one by one, an unexpected spinner, banner or button fails too.
StateContainerLook notice(const char* glyph, const char* title, const QString& message, Tint tint) {
    StateContainerLook look;
    look.showsNotice = true;
    look.noticeGlyph = QString::fromUtf8(glyph);
    look.noticeTitle = QString::fromUtf8(title);
    look.noticeMessage = message;
    look.noticeTint = tint;
    return look;
}

StateContainerLook banner(const QString& text, Tint tint, bool content) {
    StateContainerLook look;
    look.showsBanner = true;
    look.bannerText = text;
    look.bannerTint = tint;
    look.showsContent = content;
    return look;
}

// Takes the look by value and adds the button to that copy, so it can wrap any other builder's
// result.
StateContainerLook withRetry(StateContainerLook look) {
    look.showsRetry = true;
    look.retryTitle = QStringLiteral("Try again");
    return look;
}

StateContainerLook spinner() {
    StateContainerLook look;
    look.showsSpinner = true;
    look.spinnerText = QString::fromUtf8("Loading…");
    // The label is a text of its own, without the ellipsis that the visible text carries.
    look.spinnerLabel = QStringLiteral("Loading");
    return look;
}

StateContainerLook contentAlone() {
    StateContainerLook look;
    look.showsContent = true;
    return look;
}

// Expected only when there is no value to show; offline with a value keeps the content and gets
// just a banner.
const QString offlineMessage =
    QStringLiteral("Messages stay queued on this device and send when the connection returns.");

// Built anew on each call and not kept in a constant, because the texts contain a time written in
// the current default locale. The list and the look compared with it must be made under the same
// locale, or the times could differ.
std::vector<Case> cases() {
    // Formatted by the same function the container uses, so the cases hold in whichever locale the
    // tests run. The exact form of the time has a test of its own.
    const QString at = StateContainerLook::timeOfDay(lunch);
    return {
        {"loading", CountState::loading(), false, spinner()},
        {"empty", CountState::empty(QStringLiteral("No results yet")), false,
         notice("○", "Nothing here yet", QStringLiteral("No results yet"), Tint::secondary)},
        {"loaded", CountState::loaded(7), true, contentAlone()},
        {"stale", CountState::stale(7, lunch), false,
         banner(QStringLiteral("Last updated ") + at + QString::fromUtf8(" · may be out of date"), Tint::warning,
                true)},
        {"offlineWithValueNoDate", CountState::offline(7, std::nullopt), false,
         banner(QString::fromUtf8("Offline · Connect unreachable"), Tint::secondary, true)},
        {"offlineWithDateNoValue", CountState::offline(std::nullopt, lunch), false,
         [&] {
             // The one case with both a notice and a banner: nothing is there to show, yet the
             // time of the last sync is known. Each builder starts from an empty look, so the
             // banner is added to the notice by hand, and the content stays hidden.
             StateContainerLook look = notice("◌", "You're offline", offlineMessage, Tint::secondary);
             look.showsBanner = true;
             look.bannerText = QString::fromUtf8("Offline · last synced ") + at;
             return look;
         }()},
        {"denied", CountState::denied(QStringLiteral("Ask the owner")), false,
         notice("⊘", "No access", QStringLiteral("Ask the owner"), Tint::warning)},
        {"errorRetryableWithAction", CountState::error(QStringLiteral("Server said 500"), true), true,
         withRetry(notice("!", "Something went wrong", QStringLiteral("Server said 500"), Tint::error))},
        {"errorRetryableWithoutAction", CountState::error(QStringLiteral("Timed out"), true), false,
         notice("!", "Something went wrong", QStringLiteral("Timed out"), Tint::error)},
        {"errorNotRetryableWithAction", CountState::error(QStringLiteral("Gone"), false), true,
         notice("!", "Something went wrong", QStringLiteral("Gone"), Tint::error)},
        {"partialNothingMissing", CountState::partial(7, {}), false,
         banner(QString::fromUtf8("Partially loaded · unavailable: "), Tint::warning, true)},
        {"partialTwoMissing", CountState::partial(7, {QStringLiteral("agents"), QStringLiteral("members")}), false,
         banner(QString::fromUtf8("Partially loaded · unavailable: agents, members"), Tint::warning, true)},
    };
}

}  // namespace

TEST(StateContainer, EachStateHasItsArrangementAndExactTexts) {
    for (const Case& each : cases()) {
        SCOPED_TRACE(each.name);
        // The cases with an error show the rule for the button: it needs a retryable error and an
        // action. With only one of the two the notice appears alone, and a loaded state with an
        // action shows no button either.
        const StateContainerLook look = describe(each.state, each.hasRetry);
        EXPECT_EQ(look.showsSpinner, each.expected.showsSpinner);
        EXPECT_EQ(look.spinnerText, each.expected.spinnerText);
        EXPECT_EQ(look.spinnerLabel, each.expected.spinnerLabel);
        EXPECT_EQ(look.showsBanner, each.expected.showsBanner);
        // Compared as standard strings so that a failure prints the text itself, with its dots and
        // dashes.
        EXPECT_EQ(look.bannerText.toStdString(), each.expected.bannerText.toStdString());
        EXPECT_EQ(look.bannerTint, each.expected.bannerTint);
        EXPECT_EQ(look.showsNotice, each.expected.showsNotice);
        EXPECT_EQ(look.noticeGlyph.toStdString(), each.expected.noticeGlyph.toStdString());
        EXPECT_EQ(look.noticeTitle, each.expected.noticeTitle);
        EXPECT_EQ(look.noticeMessage, each.expected.noticeMessage);
        EXPECT_EQ(look.noticeTint, each.expected.noticeTint);
        EXPECT_EQ(look.showsContent, each.expected.showsContent);
        EXPECT_EQ(look.showsRetry, each.expected.showsRetry);
        EXPECT_EQ(look.retryTitle, each.expected.retryTitle);
    }
}

TEST(StateContainer, TimesAreTheShortTimeOfDayInTheUsersLocale) {
    // A default-constructed locale is a copy of the current default. The default belongs to the
    // whole process, so it is put back at the end; the checks between do not stop the test on
    // failure, which lets it reach that line.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(StateContainerLook::timeOfDay(lunch), QStringLiteral("12:30"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Locale data may put a narrow no-break space before PM. Simplifying turns it into a plain
    // space, so the check holds with either.
    EXPECT_EQ(StateContainerLook::timeOfDay(lunch).simplified(), QStringLiteral("12:30 PM"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(StateContainerLook::timeOfDay(lunch), QStringLiteral("12:30"));
    QLocale::setDefault(saved);
}

TEST(ClockTime, HoursAndMinutesInEveryLocaleWithoutSeconds) {
    // The seven seconds are there to be dropped, and the one-digit hour shows which locales pad
    // it: 09:41 in British English and German, 9:41 AM in American English, 9.41 in Finnish.
    const QTime time(9, 41, 7);
    const struct {
        QLocale locale;
        QString expected;
    } cases[] = {
        {QLocale::c(), QStringLiteral("09:41")},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("9:41 AM")},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("09:41")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("09:41")},
        {QLocale(QLocale::Finnish, QLocale::Finland), QStringLiteral("9.41")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.locale.name().toStdString());
        EXPECT_EQ(clockTime(time, each.locale).simplified(), each.expected);
    }
}

TEST(StateContainer, StatesSurviveTheTripThroughQml) {
    for (const Case& each : cases()) {
        SCOPED_TRACE(each.name);
        // The value comes back as a QVariant whatever type it had, so the check below asks only
        // whether there is one; the other parts are compared in full.
        const ViewState<QVariant> back = viewstatevariant::fromVariant(viewstatevariant::toVariant(each.state));
        EXPECT_EQ(back.kind(), each.state.kind());
        EXPECT_EQ(back.value().has_value(), each.state.value().has_value());
        EXPECT_EQ(back.lastUpdated(), each.state.lastUpdated());
        EXPECT_EQ(back.text(), each.state.text());
        EXPECT_EQ(back.retryable(), each.state.retryable());
        EXPECT_EQ(back.missing(), each.state.missing());
    }
    // An unknown name reads as loading, so a misspelt state in QML shows the spinner and not stale
    // content or an error.
    EXPECT_EQ(viewstatevariant::caseNamed(QStringLiteral("nonsense")), ViewStateCase::loading);
}

namespace {

// A container over a text value, with a retry that counts its presses.
QByteArray containerFor(const QByteArray& state) {
    // The state is pasted into the source as it stands, so it must be a valid QML expression such
    // as an object with a case. The counter lives on the item around the container, which is why
    // the retry function reaches it through parent.
    return R"(
        property int retries: 0
        StateContainer {
            objectName: "container"
            width: 300
            viewState: )" +
           state + R"(
            retry: function() { parent.retries += 1 }
            content: Component {
                Text {
                    objectName: "shownValue"
                    property var value
                    textFormat: Text.PlainText
                    text: "value " + value
                }
            }
        }
    )";
}

QQuickItem* child(OffscreenWindow& scene, const char* name) {
    // The cast gives null for an object that is not a visual item, so the callers check the result
    // before relying on it.
    return qobject_cast<QQuickItem*>(scene.find(name));
}

}  // namespace

TEST(StateContainerView, LoadedDrawsExactlyTheContent) {
    OffscreenWindow scene(containerFor(R"({ "case": "loaded", "value": 42 })"), 300, 200, {});
    QQuickItem* container = child(scene, "container");
    QQuickItem* shown = child(scene, "shownValue");
    ASSERT_TRUE(container && shown);
    EXPECT_EQ(shown->property("text").toString(), QStringLiteral("value 42"));
    // The container has a fixed width but no height, so its height comes from what it shows; any
    // banner, gap or padding would make it taller than the text.
    EXPECT_DOUBLE_EQ(container->height(), shown->height()) << "no banner, spacing or padding around it";
    // The banner and the notice exist in the scene even when the state does not need them, and are
    // hidden.
    EXPECT_FALSE(child(scene, "stateBanner")->isVisible());
    EXPECT_FALSE(child(scene, "stateNotice")->isVisible());
}

TEST(StateContainerView, TryAgainCallsTheRetryOnlyWhenTryingAgainCanHelp) {
    {
        OffscreenWindow scene(containerFor(R"({ "case": "error", "text": "Boom", "retryable": true })"), 300, 300, {});
        QQuickItem* button = child(scene, "stateRetry");
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->isVisible());
        EXPECT_DOUBLE_EQ(button->width(), 300) << "the secondary style spans the width";
        // Sends the button's signal by name, without a mouse event. This proves that the signal
        // reaches the retry function, not that a press at some position hits the button.
        QMetaObject::invokeMethod(button, "clicked");
        // The first child of the window's content is the item that declares the counter. Exactly 1
        // also rules out a retry that runs on its own when the scene loads.
        EXPECT_EQ(scene.window()->contentItem()->childItems().front()->property("retries").toInt(), 1);
    }
    {
        // The same retry function is set here, so only the retryable flag can hide the button; the
        // notice must remain to tell what went wrong.
        OffscreenWindow scene(containerFor(R"({ "case": "error", "text": "Boom", "retryable": false })"), 300, 300, {});
        EXPECT_FALSE(child(scene, "stateRetry")->isVisible());
        EXPECT_TRUE(child(scene, "stateNotice")->isVisible());
    }
}
