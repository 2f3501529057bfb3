#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {

// A fake xdg-open first on the search path, which writes how it was called
// to "calls" and ends with `exitCode` (xdg-open ends with 3 where it finds
// no program for the address); the search path is the test's own while it
// lives.
struct FakeOpener {
    explicit FakeOpener(int exitCode = 0) : savedPath(qgetenv("PATH")) {
        QFile script(tools.filePath(QStringLiteral("xdg-open")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$*\" >> '" + QFile::encodeName(calls) + "'\nexit " +
                     QByteArray::number(exitCode) + "\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(tools.path()) + ":" + savedPath);
    }
    ~FakeOpener() { qputenv("PATH", savedPath); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    QTemporaryDir tools;
    const QString calls = tools.filePath(QStringLiteral("calls"));
    const QByteArray savedPath;
};

}  // namespace testsupport
