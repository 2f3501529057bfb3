// The battery widget: the fold of the power sources into a level and a
// charging state, the bar's fill and colour, the reads when it comes on
// screen and every 30 s on the manual clock, UPower's real protocol, and
// the widget drawn.

#include "OffscreenWindow.h"

#include "HelvaneUI/widgets/BatteryModel.h"
#include "fakes/power/SupplyFolder.h"
#include "fakes/power/UPowerMock.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using platform::PowerSource;
using platform::PowerSources;
using Reading = BatteryModel::Reading;

// Installs sources as the product's for as long as it lives.
struct InstalledSources {
    PowerSources sources;
    // The shared pointer is the address of this struct's own member, so an instance must stay
    // where it was built, which is why copying is deleted below.
    explicit InstalledSources(PowerSources given) : sources(std::move(given)) { PowerSources::setShared(&sources); }
    // Clears the shared sources instead of putting back earlier ones, so instances must follow one
    // another and not overlap. Anything that reads the shared sources has to be gone, or done
    // reading, by now.
    ~InstalledSources() { PowerSources::setShared(nullptr); }
    InstalledSources(const InstalledSources&) = delete;
    InstalledSources& operator=(const InstalledSources&) = delete;
};

// The power-supply folder, read with no bus.
struct FolderSources {
    // Must stay above installed: members are initialised in the order they are declared, and
    // installed takes this folder's path.
    fakes::SupplyFolder folder;
    // No bus was ever opened under this name, so the connection is a disconnected one and the
    // figures can come from the folder alone.
    InstalledSources installed{PowerSources(QDBusConnection(u"no bus"_s), folder.path())};
};

}  // namespace

TEST(Battery, FoldsTheSourcesLastQualifyingOneWinning) {
    const Reading fresh;
    // Differs from the fresh reading in both fields, so a case that starts here can tell a reading
    // that was kept from one that was reset.
    const Reading before{40, true};
    // Each source is the present figure, the full figure and the charging flag. 50 of 80 is 62.5
    // and gives 62. The missing flag starts from a charging reading, so the false it ends with was
    // written and not left over. In the µWh row both figures are already past 32 bits, and
    // 99'000'000'000 times 100 must fit as well, so the sum needs 64-bit arithmetic.
    const struct {
        const char* what;
        QList<PowerSource> sources;
        Reading from;
        Reading after;
    } cases[] = {
        {"no sources keep a fresh widget empty", {}, fresh, fresh},
        {"no sources keep what was shown", {}, before, before},
        {"the level is cut toward zero", {{50, 80, true}}, fresh, {62, true}},
        {"no charging flag is not charging", {{50, 80, std::nullopt}}, before, {62, false}},
        {"a full figure of 0 is skipped", {{50, 0, false}}, before, before},
        {"a missing figure is skipped", {{std::nullopt, 80, false}, {50, std::nullopt, false}}, before, before},
        {"the second of two qualifying sources wins", {{10, 100, false}, {90, 100, true}}, fresh, {90, true}},
        {"a skipped source after a qualifying one changes nothing",
         {{90, 100, true}, {1, 0, false}},
         fresh,
         {90, true}},
        {"more than full gives more than 100", {{150, 100, false}}, fresh, {150, false}},
        {"µWh figures of a large battery", {{99'000'000'000, 100'000'000'000, false}}, fresh, {99, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BatteryModel::fold(c.sources, c.from), c.after) << c.what;
    }
}

TEST(Battery, TheBarFillsWithTheLevelRedFromTwentyDown) {
    // 20 is the last red level and 21 the first green one. The fill is held between 0 and 1, so
    // 150 gives 1 and -5 gives 0, though fold itself lets a level above 100 through.
    const struct {
        qint64 level;
        double fill;
        QColor color;
    } cases[] = {
        {0, 0, BatteryLooks::low()},      {20, 0.2, BatteryLooks::low()}, {21, 0.21, BatteryLooks::high()},
        {62, 0.62, BatteryLooks::high()}, {100, 1, BatteryLooks::high()}, {150, 1, BatteryLooks::high()},
        {-5, 0, BatteryLooks::low()},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(BatteryModel::fillOf(c.level), c.fill) << c.level;
        EXPECT_EQ(BatteryModel::fillColorOf(c.level), c.color) << c.level;
    }
    // The table above compares with the same named colours the model uses, so it would pass
    // whatever they were. These two lines pin the actual values.
    EXPECT_EQ(BatteryLooks::high(), QColor::fromRgb(74, 222, 128));
    EXPECT_EQ(BatteryLooks::low(), QColor::fromRgb(255, 105, 97));
}

TEST(Battery, ReadsWhenShownAndThirtySecondsAfterEachAnswer) {
    // Declared first, and so destroyed last: the clock and the installed sources both outlive the
    // models made below.
    testsupport::FakeClock clock;
    FolderSources power;
    ASSERT_TRUE(power.folder.writeBattery(u"BAT0"_s, 50, 80, false));
    BatteryModel battery;
    // The spy is connected before the widget is shown, since showing it is what starts the first
    // read.
    QSignalSpy reads(&battery, &BatteryModel::read);
    // Until the first answer there is no level, and the title carries the plain 75 percent symbol
    // whatever the folder holds.
    EXPECT_FALSE(battery.hasLevel());
    EXPECT_EQ(battery.symbol(), u"battery.75percent");
    battery.setShown(true);
    // The answer comes through the event loop, so the texts are looked at once the signal has
    // arrived. 50 of 80 shows as 62%.
    ASSERT_TRUE(testsupport::runUntil([&] { return reads.size() == 1; }));
    EXPECT_EQ(battery.levelText(), u"62%");
    EXPECT_EQ(battery.stateText(), u"On battery");

    // Changing the folder tells the model nothing; the new figures show at the next timed read.
    ASSERT_TRUE(power.folder.writeBattery(u"BAT0"_s, 80, 80, true));
    // One second short of the interval. Events are drained before counting, so a read started too
    // early would have delivered its answer and be seen.
    clock.advance(29s);
    testsupport::drainEvents();
    EXPECT_EQ(reads.size(), 1);
    clock.advance(1s);
    ASSERT_TRUE(testsupport::runUntil([&] { return reads.size() == 2; }));
    EXPECT_EQ(battery.levelText(), u"100%");
    EXPECT_EQ(battery.stateText(), u"Charging");
    EXPECT_EQ(battery.symbol(), u"battery.100percent.bolt");

    // Off screen it reads nothing, and on screen again it reads at once.
    battery.setShown(false);
    // Long enough for ten intervals, so a timer left running while hidden would show in the count.
    clock.advance(5min);
    testsupport::drainEvents();
    EXPECT_EQ(reads.size(), 2);
    // The clock is not moved after this, so the third read comes from being shown and not from the
    // timer.
    battery.setShown(true);
    ASSERT_TRUE(testsupport::runUntil([&] { return reads.size() == 3; }));

    // A still picture reads once and stands.
    BatteryModel still;
    // The first model is still on screen and shares the clock, so the five minutes below can make
    // it read again. A spy of its own keeps those reads out of this count.
    QSignalSpy stillReads(&still, &BatteryModel::read);
    // Set before the widget is shown, so that it already holds when the first read starts.
    still.setStaticRender(true);
    still.setShown(true);
    ASSERT_TRUE(testsupport::runUntil([&] { return stillReads.size() == 1; }));
    clock.advance(5min);
    testsupport::drainEvents();
    EXPECT_EQ(stillReads.size(), 1);
    // The folder still holds the 80 of 80 written earlier.
    EXPECT_EQ(still.levelText(), u"100%");
}

namespace {

// The texts and title symbol a battery widget shows, once it has read.
struct Shown {
    QString level;
    QString state;
    QString empty;
    QString symbol;
};

// Call it after readOnce, or the texts may be those from before the first answer. The named parts
// must exist in the widget, as the pointers found are used unchecked.
Shown shownBy(OffscreenWindow& scene, const char* name) {
    QObject* widget = scene.find(name);
    // A hidden item counts as an empty text, whatever its text property still says. An expected {}
    // therefore means that the line is not on screen.
    const auto text = [widget](const QString& part) {
        auto* item = widget->findChild<QQuickItem*>(part);
        return item->isVisible() ? item->property("text").toString() : QString();
    };
    return {text(u"batteryLevel"_s), text(u"batteryState"_s), text(u"batteryEmpty"_s),
            widget->findChild<QQuickItem*>(u"batteryTitle"_s)->property("symbol").toString()};
}

bool readOnce(OffscreenWindow& scene, const char* name) {
    // Waits for an answer and not for a level, because a computer with no battery answers too and
    // never gets a level. It returns false if the wait runs out.
    auto* model = scene.find(name)->property("model").value<BatteryModel*>();
    return testsupport::runUntil([model] { return model->answers() > 0; });
}

}  // namespace

TEST(Battery, ShowsUPowersSystemBatteryAndNeverAPeripherals) {
    testsupport::FakeClock clock;
    // Charging at 62 shows the same bolt symbol as charging at 100 does in the test above, so the
    // symbol does not follow the level here. With no battery the title keeps the symbol it had
    // before any read.
    const struct {
        const char* what;
        bool battery;
        Shown shown;
    } cases[] = {
        {"a system battery charging beside a mouse and a keyboard",
         true,
         {u"62%"_s, u"Charging"_s, {}, u"battery.100percent.bolt"_s}},
        {"a mouse's battery alone", false, {{}, {}, u"No battery on this computer"_s, u"battery.75percent"_s}},
    };
    for (const auto& c : cases) {
        // A new mock for each case, so no device is carried over from the one before.
        fakes::UPowerMock upower;
        ASSERT_EQ(upower.failure(), "");
        upower.addMouseBattery(u"mouse"_s, 35);
        if (c.battery) {
            upower.addSystemBattery(u"BAT0"_s, 62, true);
        }
        // Added after the system battery on purpose. The last qualifying source wins the fold, so
        // if peripherals counted, the widget would show 90% and not 62%.
        upower.addMouseBattery(u"keyboard"_s, 90);
        // Left empty, so a level that shows can only have come over the mock's bus. Locals go in
        // reverse order: the scene is destroyed before the sources it reads, and those before the
        // folder and the bus.
        const fakes::SupplyFolder folder;
        const InstalledSources installed(PowerSources(upower.bus(), folder.path()));
        OffscreenWindow scene("BatteryWidget { objectName: \"battery\"; x: 12; y: 12; width: 200 }", 224, 120, {});
        ASSERT_TRUE(readOnce(scene, "battery")) << c.what;
        const Shown shown = shownBy(scene, "battery");
        EXPECT_EQ(shown.level, c.shown.level) << c.what;
        EXPECT_EQ(shown.state, c.shown.state) << c.what;
        EXPECT_EQ(shown.empty, c.shown.empty) << c.what;
        EXPECT_EQ(shown.symbol, c.shown.symbol) << c.what;
    }
}

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

struct BatteryLook {
    // Becomes part of the test's name and of the picture's file name. GoogleTest accepts letters,
    // digits and underscores there, and each name must be unique.
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryBattery : public ::testing::TestWithParam<BatteryLook> {};

}  // namespace

TEST_P(EveryBattery, DrawsEachState) {
    testsupport::FakeClock clock;
    // The widths are the level's share of a 200 wide track: 62 gives 124, 20 gives 40, and 150 is
    // held at 200. The last row's width and colour are placeholders, as the branch without a level
    // does not look at them.
    const struct {
        const char* name;
        std::optional<qint64> level;
        bool charging;
        double fillWidth;
        QColor fill;
    } states[] = {
        {"charging", 62, true, 124, BatteryLooks::high()},
        {"low", 20, false, 40, BatteryLooks::low()},
        {"overfull", 150, false, 200, BatteryLooks::high()},
        {"none", std::nullopt, false, 0, {}},
    };
    // Part of the file name below, so a run with one renderer does not overwrite the pictures of
    // the other.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    for (const auto& state : states) {
        FolderSources power;
        if (state.level) {
            // Written out of 100, so the percentage read back is the level itself. With no level
            // the folder stays empty.
            ASSERT_TRUE(power.folder.writeBattery(u"BAT0"_s, *state.level, 100, state.charging));
        }
        OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.surface }\n"
                              "BatteryWidget { objectName: \"battery\"; x: 12; y: 12; width: 200 }",
                              224, 110, {true, GetParam().scheme, GetParam().isStatic, false});
        ASSERT_TRUE(readOnce(scene, "battery")) << state.name;
        // This picture is thrown away. It has a frame drawn before the items are measured; the one
        // that is kept is taken at the end.
        scene.grab();
        const Shown shown = shownBy(scene, "battery");
        auto* fill = scene.find("battery")->findChild<QQuickItem*>(u"batteryFill"_s);
        if (state.level) {
            // The text is not held at 100 as the fill is: the overfull battery reads 150% beside a
            // full bar.
            EXPECT_EQ(shown.level, QString::number(*state.level) + u'%') << state.name;
            EXPECT_EQ(shown.state, state.charging ? u"Charging"_s : u"On battery"_s) << state.name;
            EXPECT_DOUBLE_EQ(fill->width(), state.fillWidth) << state.name << ": the fill stays in its track";
            EXPECT_EQ(fill->property("color").value<QColor>(), state.fill) << state.name;
        } else {
            EXPECT_EQ(shown.empty, u"No battery on this computer");
        }
        // save returns false when the file cannot be written, which fails the test. A name comes
        // out as battery-low-darkLive-opengl, one for each state, look and renderer.
        EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
            u"helvaneui-widgets"_s, u"battery-%1-%2-%3"_s.arg(QString::fromLatin1(state.name),
                                                              QString::fromLatin1(GetParam().name), renderer))));
    }
}

// Both colour schemes, each live and static. The last argument names the runs after the look, as
// in Looks/EveryBattery.DrawsEachState/darkLive, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Looks, EveryBattery,
                         ::testing::Values(BatteryLook{"darkLive", Scheme::dark, false},
                                           BatteryLook{"darkStatic", Scheme::dark, true},
                                           BatteryLook{"lightLive", Scheme::light, false},
                                           BatteryLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
