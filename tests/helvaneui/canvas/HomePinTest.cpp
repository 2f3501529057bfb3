// The home pins: which tile a name draws, the date and clock tiles' texts
// in two locales and their turn at a minute boundary on the stepped clock,
// a zone without a short name, the repository pin's width, and the tiles
// drawn offscreen.

#include "BlockScene.h"

#include "HelvaneUI/canvas/CanvasShellData.h"
#include "HelvaneUI/canvas/HomePinLooks.h"
#include "HelvaneUI/canvas/HomeTime.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Kind = HomePinLooks::Kind;

// Checks the pins in three layers: HomePinLooks reads a kind and a folder out of a pin's name,
// HomeTime turns a moment, a locale and a zone into the tiles' texts, and PinScene draws a HomePin
// for a name in an offscreen window. Tests that depend on the time set a FakeClock to
// lastMinuteOfTheYear before they build a HomeTime or a scene, so that the first texts already
// come from that moment.
TEST(HomePin, NamesAreComparedExactly) {
    // Case and outer spaces are part of the name, so "Date" and "clock " draw nothing. A
    // repository needs its colon, and what follows is the folder just as it stands: "repository:
    // ../odd path" gives " ../odd path" with its space, and a bare "repository:" keeps its kind
    // with an empty folder.
    const QList<std::tuple<QString, Kind, QString>> cases = {
        {"date", Kind::Date, ""},
        {"Date", Kind::Nothing, ""},
        {" date", Kind::Nothing, ""},
        {"clock ", Kind::Nothing, ""},
        {"clock", Kind::Clock, ""},
        {"agents", Kind::Agents, ""},
        {"AGENTS", Kind::Nothing, ""},
        {"repository", Kind::Nothing, ""},
        {"repository/home/ada", Kind::Nothing, ""},
        {"repository:", Kind::Repository, ""},
        {"repository:/home/ada/site/", Kind::Repository, "/home/ada/site/"},
        {"repository: ../odd path", Kind::Repository, " ../odd path"},
        {"", Kind::Nothing, ""},
    };
    for (const auto& [pin, kind, folder] : cases) {
        EXPECT_EQ(HomePinLooks::kind(pin), kind) << pin.toStdString();
        EXPECT_EQ(HomePinLooks::folder(pin), folder) << pin.toStdString();
    }
}

// Thirty seconds before midnight UTC on New Year's Eve, so a single turn of the minute changes the
// time, day, weekday, month and year together.
const QDateTime lastMinuteOfTheYear(QDate(2026, 12, 31), QTime(23, 59, 30), Qt::UTC);

TEST(HomeTime, TextsInTwoLocales) {
    // London is on UTC in December, so these texts show the moment unshifted.
    const HomeTime::Texts british = HomeTime::textsOf(lastMinuteOfTheYear, "en_GB", "Europe/London");
    EXPECT_EQ(british.day, QStringLiteral("31"));
    EXPECT_EQ(british.weekday, QStringLiteral("Thursday"));
    EXPECT_EQ(british.monthYear, QStringLiteral("December 2026"));
    EXPECT_EQ(british.time, QStringLiteral("23:59"));
    // New York is five hours behind in December: 23:59 UTC is 18:59 there, written as 6:59 with a
    // day period and still on the 31st.
    const HomeTime::Texts american = HomeTime::textsOf(lastMinuteOfTheYear, "en_US", "America/New_York");
    EXPECT_EQ(american.day, QStringLiteral("31"));
    // CLDR 42 puts a narrow no-break space before the day period.
    EXPECT_EQ(american.time, QStringLiteral("6:59\u202fPM"));
    EXPECT_EQ(american.zone, QStringLiteral("ET"));
    // A zone without a short generic name in the locale has none.
    EXPECT_EQ(HomeTime::textsOf(lastMinuteOfTheYear, "en_US", "Asia/Kolkata").zone, QString());
}

TEST(HomeTime, TheTilesTurnAtTheMinuteBoundary) {
    testsupport::FakeClock clock;
    clock.setNow(lastMinuteOfTheYear);
    HomeTime time;
    time.setLocale(QStringLiteral("en_GB"));
    time.setTimeZone("UTC");
    EXPECT_EQ(time.time(), QStringLiteral("23:59"));
    EXPECT_EQ(time.day(), QStringLiteral("31"));
    int changes = 0;
    // Connected after the locale and the zone are set, so that only turns of the clock are
    // counted.
    QObject::connect(&time, &HomeTime::textsChanged, [&] { ++changes; });
    // 23:59:30 and 29 seconds make 23:59:59, the last second of the old texts.
    clock.advance(29s);
    EXPECT_EQ(time.time(), QStringLiteral("23:59"));
    clock.advance(1s);
    EXPECT_EQ(time.time(), QStringLiteral("00:00"));
    EXPECT_EQ(time.day(), QStringLiteral("1"));
    EXPECT_EQ(time.weekday(), QStringLiteral("Friday"));
    EXPECT_EQ(time.monthYear(), QStringLiteral("January 2027"));
    // All the texts turned, yet the signal came once: it stands for the whole set, not for each
    // text.
    EXPECT_EQ(changes, 1);
    // And again a minute later, not before.
    clock.advance(59s);
    // It is now 00:00:59. The wait must aim at the next boundary anew after each turn, so the text
    // changes with the following second.
    EXPECT_EQ(time.time(), QStringLiteral("00:00"));
    clock.advance(1s);
    EXPECT_EQ(time.time(), QStringLiteral("00:01"));
}

// Places the pin 480 wide with 20 on either side of the 520 wide window and leaves its height to
// the tile. The shell data is default-made, so a tile finds nothing in it to load from.
struct PinScene {
    explicit PinScene(const QString& pin, OffscreenWindow::Look look = {})
        : scene(QByteArrayLiteral("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                                  "HomePin { objectName: \"pin\"; x: 20; y: 20; width: 480; pin: pinName;"
                                  " shellData: pinData }"),
                520, 320, look, [&pin](QQmlContext& context) {
                    context.setContextProperty(QStringLiteral("pinName"), pin);
                    context.setContextProperty(QStringLiteral("pinData"), QVariant::fromValue(CanvasShellData()));
                }) {}

    QQuickItem* pin() const { return blockscene::sceneItem(scene, "pin"); }

    OffscreenWindow scene;
};

TEST(HomePinView, EachNameDrawsItsTile) {
    testsupport::FakeClock clock;
    clock.setNow(lastMinuteOfTheYear);
    {
        // Each scene has its own block, so its window is gone before the next one opens.
        PinScene repository(QStringLiteral("repository:/nowhere/site"));
        QQuickItem* tree = blockscene::itemUnder(repository.pin(), QStringLiteral("pinRepository"));
        ASSERT_TRUE(tree);
        EXPECT_EQ(tree->width(), 360);
        // The 360 wide tile is centred in the 480 wide pin: (480 - 360) / 2 = 60.
        EXPECT_NEAR(tree->mapToItem(repository.pin(), QPointF(0, 0)).x(), 60, 0.5);
        // No loader here: the folder is no repository on this computer.
        QQuickItem* empty = blockscene::itemUnder(tree, QStringLiteral("repositoryEmpty"));
        ASSERT_TRUE(testsupport::runUntil([&] { return empty->isVisible(); }));
        // The message names only the last part of the folder, "site" out of "/nowhere/site".
        EXPECT_EQ(empty->property("text").toString(), QStringLiteral("site is not a Git repository on this computer."));
    }
    {
        PinScene agents(QStringLiteral("agents"));
        EXPECT_TRUE(blockscene::itemUnder(agents.pin(), QStringLiteral("pinAgents")));
    }
    // One name in the wrong case and one without its colon: the pin must take up no height for
    // them, so no gap is left on the page.
    for (const QString& nothing : {QStringLiteral("Date"), QStringLiteral("repository")}) {
        PinScene none(nothing);
        EXPECT_EQ(none.pin()->implicitHeight(), 0) << nothing.toStdString();
        // The pin's first child is a holder that is there even with no tile; its own children tell
        // whether a tile was made.
        EXPECT_TRUE(none.pin()->childItems().first()->childItems().isEmpty()) << nothing.toStdString();
    }
    PinScene date(QStringLiteral("date"));
    QQuickItem* tile = blockscene::itemUnder(date.pin(), QStringLiteral("dateTile"));
    ASSERT_TRUE(tile);
    // The tile has a least width of 110 but is not stretched to the pin's 480.
    EXPECT_GE(tile->width(), 110);
    EXPECT_LT(tile->width(), 480);
}

class HomePinRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(HomePinRender, TheTilesDrawWithoutAWarning) {
    testsupport::FakeClock clock;
    clock.setNow(lastMinuteOfTheYear);
    for (const QString& pin : {QStringLiteral("date"), QStringLiteral("clock")}) {
        PinScene scene(pin, {true, GetParam().scheme, GetParam().isStatic, false});
        testsupport::drainEvents();
        const QImage image = scene.scene.grab();
        ASSERT_FALSE(image.isNull());
        // The file name carries both the pin and the look, so the two tiles in four looks give
        // eight pictures that do not overwrite each other.
        EXPECT_TRUE(image.save(
            testsupport::artefactPath(QStringLiteral("helvaneui-canvas"),
                                      QStringLiteral("pin-%1-%2").arg(pin, QString::fromLatin1(GetParam().name)))));
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, HomePinRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
