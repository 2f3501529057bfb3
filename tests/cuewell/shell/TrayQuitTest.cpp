// The real program, started as a child process on the test run's display
// and session bus: its tray item reaches the desktop's tray host with the
// status menu's items, choosing "Quit Tavro" (or SIGTERM) ends it with
// code 0, and a second start asks the running one to open and ends with 0.

#include "fakes/statusnotifier/FakeStatusNotifierWatcher.h"
#include "support/EventLoop.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Walks a com.canonical.dbusmenu layout, (ia{sv}av), collecting each
// item's label and id.
void collectLabels(const QDBusArgument& layout, QMap<QString, int>& labels) {
    int id = 0;
    QVariantMap properties;
    layout.beginStructure();
    layout >> id >> properties;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        collectLabels(child.variant().value<QDBusArgument>(), labels);
    }
    layout.endArray();
    layout.endStructure();
    if (properties.contains(QStringLiteral("label"))) {
        // As a tray host shows it: "_" marks the access key, "__" is one "_".
        QString label = properties.value(QStringLiteral("label")).toString();
        label.replace(QStringLiteral("__"), QStringLiteral("\x01")).remove(u'_').replace(u'\x01', u'_');
        labels.insert(label, id);
    }
}

// The program may call our tray host while we wait for its answer, so every
// call runs the event loop instead of blocking it.
QDBusMessage call(const QString& service, const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(message);
    testsupport::runUntil([&] { return pending.isFinished(); });
    return pending.reply();
}

QVariant property(const QString& service, const QString& path, const QString& interface, const QString& name) {
    const QDBusMessage reply = call(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {interface, name});
    return reply.arguments().isEmpty() ? QVariant() : reply.arguments().constFirst().value<QDBusVariant>().variant();
}

class TrayProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(watcher.isServing()) << "the test run's session bus is needed";
        // The program's windows draw without OpenGL here: Mesa's driver,
        // unloaded at exit, would leave allocations the leak check cannot
        // name.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        program.setProcessEnvironment(environment);
        program.setProgram(QStringLiteral(TAVRO_BINARY));
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start();
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_TRUE(testsupport::runUntil([&] { return !watcher.registeredItems().isEmpty(); }))
            << "the tray item never registered with the tray host";
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }
    // The menu's labels and ids as the tray host reads them after telling
    // the program the menu is about to open.
    QMap<QString, int> menuLabels() {
        const QString service = watcher.registeredItems().constFirst();
        const auto menuPath = property(service, QStringLiteral("/StatusNotifierItem"),
                                       QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Menu"))
                                  .value<QDBusObjectPath>();
        menu = {service, menuPath.path()};
        const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");
        call(service, menuPath.path(), menuInterface, QStringLiteral("AboutToShow"), {0});
        const QDBusMessage layout =
            call(service, menuPath.path(), menuInterface, QStringLiteral("GetLayout"), {0, -1, QStringList()});
        QMap<QString, int> labels;
        if (layout.type() != QDBusMessage::ReplyMessage) {
            ADD_FAILURE() << qPrintable(layout.errorMessage());
            return labels;
        }
        collectLabels(layout.arguments().at(1).value<QDBusArgument>(), labels);
        return labels;
    }
    bool exitsCleanly() {
        testsupport::runUntil([&] { return program.state() == QProcess::NotRunning; });
        return program.state() == QProcess::NotRunning && program.exitStatus() == QProcess::NormalExit &&
               program.exitCode() == 0;
    }

    fakes::FakeStatusNotifierWatcher watcher;
    QProcess program;
    // The D-Bus service and path of the program's menu.
    std::pair<QString, QString> menu;
};

}  // namespace

TEST_F(TrayProgram, TheTrayMenuOffersTheStatusMenuOfAFirstStart) {
    const QMap<QString, int> labels = menuLabels();
    for (const QString title : {"Open Prompter", "Finish Setup…", "Settings…", "Work…", "Quit Tavro"}) {
        EXPECT_TRUE(labels.contains(title))
            << qPrintable(title) << " missing; menu items: " << labels.keys().join(u", ").toStdString();
    }
}

TEST_F(TrayProgram, QuitInTheTrayMenuEndsTheProgramWithCodeZero) {
    const QMap<QString, int> labels = menuLabels();
    ASSERT_TRUE(labels.contains(QStringLiteral("Quit Tavro")))
        << "menu items: " << labels.keys().join(u", ").toStdString();
    call(menu.first, menu.second, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"),
         {labels.value(QStringLiteral("Quit Tavro")), QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)),
          0u});
    EXPECT_TRUE(exitsCleanly());
}

TEST_F(TrayProgram, ASecondStartAsksTheFirstToOpenAndEndsWithCodeZero) {
    QProcess second;
    second.setProgram(QStringLiteral(TAVRO_BINARY));
    second.start();
    ASSERT_TRUE(second.waitForStarted());
    ASSERT_TRUE(testsupport::runUntil([&] { return second.state() == QProcess::NotRunning; }))
        << "the second start kept running";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains("already running"));
    EXPECT_EQ(program.state(), QProcess::Running) << "the first start goes on";
    EXPECT_EQ(watcher.registeredItems().size(), 1) << "only one tray item";
}

TEST_F(TrayProgram, TerminationSignalQuitsCleanly) {
    program.terminate();
    EXPECT_TRUE(exitsCleanly());
}
