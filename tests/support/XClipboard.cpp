#include "support/XClipboard.h"

#include "support/EventLoop.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace testsupport {

namespace {

struct Read {
    bool ended = false;
    int exitCode = -1;
    QString text;
    QString error;
};

Read readAsAnotherClient(std::chrono::milliseconds deadline) {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    xclip.closeWriteChannel();
    // The program serves the clipboard from its event loop while xclip asks.
    Read read;
    read.ended = runUntil([&] { return xclip.state() == QProcess::NotRunning; }, deadline);
    read.exitCode = xclip.exitCode();
    read.text = QString::fromUtf8(xclip.readAllStandardOutput());
    read.error = QString::fromUtf8(xclip.readAllStandardError());
    return read;
}

}  // namespace

QString clipboardOfAnotherClient() {
    const Read read = readAsAnotherClient(std::chrono::seconds(20));
    EXPECT_TRUE(read.ended);
    EXPECT_EQ(read.exitCode, 0) << read.error.toStdString();
    return read.text;
}

QString clipboardOfAnotherClientOnceItHolds(const QString& text) {
    QString last;
    runUntil([&] {
        // Each ask has its own short limit, so an ask lost on the way is
        // asked again.
        const Read read = readAsAnotherClient(std::chrono::seconds(2));
        last = read.ended && read.exitCode == 0 ? read.text : read.error;
        return last == text;
    });
    return last;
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
