// The clock widget: its time and date at a fixed instant in three locales,
// 12- and 24-hour, turning on the shared clock only while live, and drawn.

#include "OffscreenWindow.h"

#include "HelvaneUI/widgets/ClockModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Thursday 5 March 2026, 15:04:30 UTC.
const QDateTime instant = QDateTime(QDate(2026, 3, 5), QTime(15, 4, 30), Qt::UTC);

}  // namespace

// Formats one instant without a model or a running clock, so a mismatch points at the locale or
// zone handling alone. On this date New York is still five hours behind UTC, which turns 15:04
// into 10:04. Kiritimati is fourteen hours ahead, which gives 05:04 on the next day, so its date
// moves on as well.
TEST(Clock, TimeAndDateInTheLocalesForm) {
    const struct {
        const char* locale;
        QByteArray zone;
        const char16_t* time;
        const char16_t* date;
    } cases[] = {
        {"en_US", "UTC", u"3:04 PM", u"Thursday, March 5"},
        {"de_DE", "UTC", u"15:04", u"Donnerstag, 5. März"},
        {"fr_FR", "UTC", u"15:04", u"jeudi 5 mars"},
        {"en_US", "America/New_York", u"10:04 AM", u"Thursday, March 5"},
        {"de_DE", "Pacific/Kiritimati", u"05:04", u"Freitag, 6. März"},
    };
    for (const auto& c : cases) {
        const ClockModel::Texts texts = ClockModel::textsOf(instant, QString::fromLatin1(c.locale), c.zone);
        EXPECT_EQ(texts.time, QString::fromUtf16(c.time)) << c.locale << " " << c.zone.constData();
        EXPECT_EQ(texts.date, QString::fromUtf16(c.date)) << c.locale << " " << c.zone.constData();
    }
}

TEST(Clock, TurnsEverySecondOnlyWhileLive) {
    // The clock is set before either model is built, so neither can read another time first.
    testsupport::FakeClock clock;
    clock.setNow(instant);
    ClockModel live;
    live.setLocale(u"de_DE"_s);
    live.setTimeZone("UTC");
    ClockModel still;
    // Locale and zone match those of the live model, so the static flag is the only difference
    // between the two.
    still.setStaticRender(true);
    still.setLocale(u"de_DE"_s);
    still.setTimeZone("UTC");
    EXPECT_EQ(live.time(), u"15:04");
    // From 15:04:30 this reaches 15:04:59, the last second of the old minute; the next step lands
    // on 15:05:00 exactly.
    clock.advance(29s);
    EXPECT_EQ(live.time(), u"15:04");
    clock.advance(1s);
    EXPECT_EQ(live.time(), u"15:05") << "within a second of the minute";
    EXPECT_EQ(still.time(), u"15:04") << "a still picture stands still";
}

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// The name ends up in the test's name and in the saved picture's file name, so it must be unique
// and hold only letters, digits or underscores.
struct ClockLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryClock : public ::testing::TestWithParam<ClockLook> {};

}  // namespace

TEST_P(EveryClock, Draws) {
    testsupport::FakeClock clock;
    clock.setNow(instant);
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.surface }\n"
                          "Column { x: 12; y: 12; spacing: 16\n"
                          "  ClockWidget { objectName: \"english\"; locale: \"en_US\"; timeZone: \"UTC\" }\n"
                          "  ClockWidget { objectName: \"french\"; locale: \"fr_FR\"; timeZone: \"UTC\" } }",
                          240, 170, {true, GetParam().scheme, GetParam().isStatic, false});
    // This first picture is thrown away; it has the scene drawn once before the texts are read.
    scene.grab();
    const auto textOf = [&](const char* widget, const char* name) {
        return scene.find(widget)->findChild<QQuickItem*>(QString::fromLatin1(name))->property("text").toString();
    };
    EXPECT_EQ(textOf("english", "clockTime"), u"3:04 PM");
    EXPECT_EQ(textOf("french", "clockDate"), u"jeudi 5 mars");
    // The renderer goes into the file name so that a software run doesn't overwrite the pictures
    // of an OpenGL run.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
        u"helvaneui-widgets"_s, u"clock-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryClock,
                         ::testing::Values(ClockLook{"darkLive", Scheme::dark, false},
                                           ClockLook{"darkStatic", Scheme::dark, true},
                                           ClockLook{"lightLive", Scheme::light, false},
                                           ClockLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
