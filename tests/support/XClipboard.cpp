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

}  // namespace testsupport
