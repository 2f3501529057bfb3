// The computer's batteries: UPower's real protocol as python-dbusmock's
// template serves it on a bus of the test's own, and the kernel's
// power-supply folder as a tree of files when UPower is not on the bus.

#include "Platform/power/PowerSources.h"
#include "fakes/power/SupplyFolder.h"
#include "fakes/power/UPowerMock.h"
#include "support/Await.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using platform::PowerSource;
using platform::PowerSources;

TEST(PowerSources, UPowerGivesTheSystemBatteriesAndNoPeripheral) {
    fakes::UPowerMock upower;
    ASSERT_EQ(upower.failure(), "");
    // With 100 Wh as full, 62 percent comes back as 62000 and 87.5 percent as 87500; the half
    // shows that the share is not cut to whole percents.
    upower.addSystemBattery(u"BAT0"_s, 62, true);
    upower.addMouseBattery(u"mouse"_s, 40);
    upower.addSystemBattery(u"BAT1"_s, 87.5, false);
    // BAT9 has all that a reading needs, so if the folder were merged in, a third entry would show
    // up in the result.
    fakes::SupplyFolder folder;
    ASSERT_TRUE(
        folder.write(u"BAT9"_s, {{u"type"_s, u"Battery"_s}, {u"energy_now"_s, u"1"_s}, {u"energy_full"_s, u"2"_s}}));
    const PowerSources sources(upower.bus(), folder.path());
    const QList<PowerSource> read = testsupport::await(sources.read());
    // 100 Wh full, in milliwatt-hours; the folder is not read while UPower answers.
    EXPECT_EQ(read, (QList<PowerSource>{{62000, 100000, true}, {87500, 100000, false}}));
}

TEST(PowerSources, UPowerWithoutBatteriesGivesNone) {
    fakes::UPowerMock upower;
    ASSERT_EQ(upower.failure(), "");
    upower.addMouseBattery(u"mouse"_s, 40);
    // The unnamed QTemporaryDir is gone at the end of this statement and takes its folder with it,
    // so read() is left with a path where nothing exists.
    const PowerSources sources(upower.bus(), QTemporaryDir().path());
    EXPECT_TRUE(testsupport::await(sources.read()).isEmpty());
}

TEST(PowerSources, WithoutUPowerTheKernelsFolderIsRead) {
    fakes::SupplyFolder folder;
    ASSERT_TRUE(folder.write(u"AC"_s, {{u"type"_s, u"Mains"_s}, {u"online"_s, u"1"_s}}));
    ASSERT_TRUE(folder.write(u"BAT0"_s, {{u"type"_s, u"Battery"_s},
                                         {u"scope"_s, u"System"_s},
                                         {u"status"_s, u"Charging"_s},
                                         {u"energy_now"_s, u"31000000"_s},
                                         {u"energy_full"_s, u"50000000"_s}}));
    // Without a scope a battery still counts as the computer's, and the charge_ pair fills in
    // where there is no energy_ pair.
    ASSERT_TRUE(folder.write(u"BAT1"_s, {{u"type"_s, u"Battery"_s},
                                         {u"status"_s, u"Discharging"_s},
                                         {u"charge_now"_s, u"2000000"_s},
                                         {u"charge_full"_s, u"4000000"_s}}));
    // Only the level is known: full and charging must come back as std::nullopt, and the battery
    // is still listed.
    ASSERT_TRUE(folder.write(u"BAT2"_s, {{u"type"_s, u"Battery"_s}, {u"energy_now"_s, u"5"_s}}));
    // Complete and charging, yet left out: its scope is Device, so it belongs to a peripheral.
    ASSERT_TRUE(folder.write(u"hidpp_battery_0"_s, {{u"type"_s, u"Battery"_s},
                                                    {u"scope"_s, u"Device"_s},
                                                    {u"status"_s, u"Charging"_s},
                                                    {u"charge_now"_s, u"1"_s},
                                                    {u"charge_full"_s, u"1"_s}}));
    // The folder's numbers pass through unscaled, 31000000 of 50000000 for BAT0, and comparing
    // lists checks the order too.
    const QList<PowerSource> expected{
        {31000000, 50000000, true}, {2000000, 4000000, false}, {5, std::nullopt, std::nullopt}};
    EXPECT_EQ(PowerSources::readFolder(folder.path()), expected);
    // A bus without UPower on it, and no bus at all.
    QDBusConnection session = QDBusConnection::sessionBus();
    ASSERT_TRUE(session.isConnected()) << "the test's own session bus is needed";
    EXPECT_EQ(testsupport::await(PowerSources(session, folder.path()).read()), expected);
    // No connection was ever made under this name, so the object is a disconnected one.
    EXPECT_EQ(testsupport::await(PowerSources(QDBusConnection(u"no bus"_s), folder.path()).read()), expected);
    EXPECT_TRUE(PowerSources::readFolder(folder.path() + u"/missing"_s).isEmpty());
}

}  // namespace
