#include "support/XClipboard.h"

#include "support/EventLoop.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace testsupport {

QString clipboardOfAnotherClient() {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    xclip.closeWriteChannel();
    // The program serves the clipboard from its event loop while xclip asks.
    EXPECT_TRUE(runUntil([&] { return xclip.state() == QProcess::NotRunning; }));
    EXPECT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

void putOnClipboardFromAnotherClient(const QString& text) {
    QProcess xclip;
    // xclip leaves a child behind that serves the clipboard; it must not
    // hold the test's pipes.
    xclip.setStandardOutputFile(QProcess::nullDevice());
    xclip.setStandardErrorFile(QProcess::nullDevice());
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-i"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    ASSERT_TRUE(xclip.waitForStarted());
    xclip.write(text.toUtf8());
    xclip.closeWriteChannel();
    EXPECT_TRUE(runUntil([&] { return xclip.state() == QProcess::NotRunning; }));
    EXPECT_EQ(xclip.exitCode(), 0);
}

}  // namespace testsupport
