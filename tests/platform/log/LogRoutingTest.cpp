#include "Platform/log/LogRouting.h"
#include "Platform/log/AppLog.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

Q_LOGGING_CATEGORY(lcRoutingTest, "tavro.routingtest")

TEST(LogRouting, OurInformationAsWrittenAndEveryWarningWithItsSource) {
    struct Case {
        QtMsgType type;
        const char* category;
        QString message;
        std::optional<QString> line;
    };
    const QList<Case> cases = {
        {QtInfoMsg, "tavro.ai", QStringLiteral("prompter: sonnet ready"), QStringLiteral("prompter: sonnet ready")},
        {QtDebugMsg, "tavro.ai", QStringLiteral("chunk"), std::nullopt},
        {QtInfoMsg, "qt.qpa.xcb", QStringLiteral("connected"), std::nullopt},
        {QtWarningMsg, "tavro.ui.foundation", QStringLiteral("No icon for the symbol \"x\""),
         QStringLiteral("tavro.ui.foundation warning: No icon for the symbol \"x\"")},
        {QtWarningMsg, "qml", QStringLiteral("Binding loop"), QStringLiteral("qml warning: Binding loop")},
        {QtCriticalMsg, nullptr, QStringLiteral("lost"), QStringLiteral("default critical: lost")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(platform::logLineOf(c.type, c.category, c.message), c.line);
    }
}

// The handler every test program installs, as the app does, writes a
// category's message into the log file and hands it on to the handler
// before it (the test harness, which would fail the test on a warning).
TEST(LogRouting, TheInstalledHandlerWritesIntoTheLog) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("app.log"));
    AppLog::useFile(file);
    qCInfo(lcRoutingTest).noquote() << QStringLiteral("prompter stopped");
    AppLog::flush();
    AppLog::useFile(QString());

    QFile log(file);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().endsWith(" prompter stopped\n"));
}

}  // namespace
