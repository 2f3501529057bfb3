#include "Platform/workspace/Workspace.h"
#include "support/EventLoop.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Workspace, OpensOnlyWebAddresses) {
    EXPECT_FALSE(platform::Workspace::open(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(platform::Workspace::open(QUrl(QStringLiteral("javascript:alert(1)"))));
    EXPECT_FALSE(platform::Workspace::open(QUrl(QStringLiteral("mailto:someone@example.com"))));
    EXPECT_FALSE(platform::Workspace::open(QUrl()));
}

TEST(Workspace, OpensOnlyMailAddressesAsMail) {
    for (const char* address : {"https://example.com", "file:///etc/passwd", "javascript:alert(1)",
                                "mailto:", "mailto:%20", "tavro://mail", ""}) {
        EXPECT_FALSE(platform::Workspace::openMail(QUrl(QString::fromLatin1(address)))) << address;
    }
}

TEST(Workspace, HandsAMailAddressToTheDesktop) {
    // A fake xdg-open first on the search path writes how it was called.
    QTemporaryDir tools;
    const QString calls = tools.filePath(QStringLiteral("calls"));
    QFile script(tools.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"$*\" >> '" + QFile::encodeName(calls) + "'\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools.path()) + ":" + savedPath);

    EXPECT_TRUE(platform::Workspace::openMail(QUrl(QStringLiteral("mailto:someone@example.com?subject=Hello there"))));
    const auto written = [&] {
        QFile file(calls);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    EXPECT_TRUE(testsupport::runUntil([&] { return written().endsWith(u'\n'); }));
    EXPECT_EQ(written(), QStringLiteral("mailto:someone@example.com?subject=Hello%20there\n"));
    qputenv("PATH", savedPath);
}

}  // namespace
