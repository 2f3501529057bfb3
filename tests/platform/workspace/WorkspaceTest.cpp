#include "Platform/workspace/Workspace.h"
#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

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

// A fake xdg-open first on the search path, which writes how it was called
// to "calls" and ends with `exitCode`; the search path is the test's own
// while it lives.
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

    QTemporaryDir tools;
    const QString calls = tools.filePath(QStringLiteral("calls"));
    const QByteArray savedPath;
};

TEST(Workspace, HandsAMailAddressToTheDesktop) {
    const FakeOpener opener;
    const QString& calls = opener.calls;

    EXPECT_TRUE(platform::Workspace::openMail(QUrl(QStringLiteral("mailto:someone@example.com?subject=Hello there"))));
    const auto written = [&] {
        QFile file(calls);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    EXPECT_TRUE(testsupport::runUntil([&] { return written().endsWith(u'\n'); }));
    EXPECT_EQ(written(), QStringLiteral("mailto:someone@example.com?subject=Hello%20there\n"));
}

TEST(Workspace, SaysWhetherTheOpenerTookAMailAddress) {
    // An address without recipients but with a subject is a mail to write.
    const QUrl address(QStringLiteral("mailto:?subject=Hello"));
    for (const auto& [exitCode, opened] : {std::pair{0, true}, std::pair{3, false}, std::pair{4, false}}) {
        SCOPED_TRACE(exitCode);
        const FakeOpener opener(exitCode);
        std::optional<bool> answer;
        QObject receiver;
        platform::Workspace::openMail(address, &receiver, [&](bool taken) { answer = taken; });
        ASSERT_TRUE(testsupport::runUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, opened);
    }
    // Refused addresses never reach the opener.
    const FakeOpener opener;
    std::optional<bool> answer;
    QObject receiver;
    platform::Workspace::openMail(QUrl(QStringLiteral("https://example.com")), &receiver,
                                  [&](bool taken) { answer = taken; });
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_FALSE(QFile::exists(opener.calls));
}

TEST(Workspace, AGoneReceiverHearsNothing) {
    const FakeOpener opener(3);
    bool called = false;
    auto receiver = std::make_unique<QObject>();
    platform::Workspace::openMail(QUrl(QStringLiteral("mailto:a@b.c")), receiver.get(), [&](bool) { called = true; });
    receiver.reset();
    // The opener still runs to its end, and goes with it.
    ASSERT_TRUE(testsupport::runUntil([&] { return QFile::exists(opener.calls); }));
    ASSERT_TRUE(
        testsupport::runUntil([&] { return QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(); }));
    EXPECT_FALSE(called);
}

}  // namespace
