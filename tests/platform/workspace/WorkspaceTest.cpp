/*
 * Checks which addresses may leave the program, what the desktop's opener is handed and what the
 * caller hears back. A FakeOpener puts its own xdg-open first on the search path for as long as it
 * lives, so it has to exist before the address is opened. The opener runs as a separate process,
 * so the tests wait on the event loop for its record or for the answer before they compare.
 */
#include "Platform/workspace/Workspace.h"
#include "support/EventLoop.h"
#include "support/FakeOpener.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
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
    // A mail address with no recipient, or with just an encoded space as one, is refused when
    // nothing else is given; the table further down shows that a subject alone is enough.
    for (const char* address : {"https://example.com", "file:///etc/passwd", "javascript:alert(1)",
                                "mailto:", "mailto:%20", "tavro://mail", ""}) {
        EXPECT_FALSE(platform::Workspace::openMail(QUrl(QString::fromLatin1(address)))) << address;
    }
}

using testsupport::FakeOpener;

TEST(Workspace, HandsAMailAddressToTheDesktop) {
    const FakeOpener opener;
    const QString& calls = opener.calls;

    EXPECT_TRUE(platform::Workspace::openMail(QUrl(QStringLiteral("mailto:someone@example.com?subject=Hello there"))));
    // Reads as empty until the opener has made its file. The wait ends at the line break, so a
    // half-written line is not compared.
    const auto written = [&] {
        QFile file(calls);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    EXPECT_TRUE(testsupport::runUntil([&] { return written().endsWith(u'\n'); }));
    // The space in the subject is handed on as %20, so the address stays one word.
    EXPECT_EQ(written(), QStringLiteral("mailto:someone@example.com?subject=Hello%20there\n"));
}

// A mail or a web address handed to the desktop's opener, the words the
// opener is given, and addresses of other kinds, which never reach it.
struct Opening {
    const char* kind;
    std::function<void(const QUrl&, QObject*, std::function<void(bool)>)> open;
    QUrl address;
    // Ends with the line break that the fake opener's echo adds.
    QByteArray handed;
    QStringList refused;
};

// The opener's end says whether the address was taken: where xdg-open finds
// no program (no mail program, no browser) it ends with 3, though it
// started.
TEST(Workspace, SaysWhetherTheOpenerTookTheAddress) {
    const QList<Opening> openings{
        // An address without recipients but with a subject is a mail to write.
        {"mail",
         [](const QUrl& address, QObject* receiver, std::function<void(bool)> done) {
             platform::Workspace::openMail(address, receiver, std::move(done));
         },
         QUrl(QStringLiteral("mailto:?subject=Hello")),
         "mailto:?subject=Hello\n",
         {QStringLiteral("https://example.com")}},
        {"web",
         [](const QUrl& address, QObject* receiver, std::function<void(bool)> done) {
             platform::Workspace::open(address, receiver, std::move(done));
         },
         QUrl(QStringLiteral("https://chatgpt.com/?q=Hello there")),
         "https://chatgpt.com/?q=Hello%20there\n",
         {QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"), QStringLiteral("mailto:a@b.c"),
          QString()}},
    };
    // Opens the address and waits for the answer. The receiver lives until the wait is over, since
    // a gone receiver hears nothing. If no answer comes in time the result is empty, which equals
    // neither true nor false and so fails the comparison.
    const auto answerOf = [](const Opening& opening, const QUrl& address) {
        std::optional<bool> answer;
        QObject receiver;
        opening.open(address, &receiver, [&](bool taken) { answer = taken; });
        EXPECT_TRUE(testsupport::runUntil([&] { return answer.has_value(); }));
        return answer;
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.kind);
        for (const auto& [exitCode, opened] : {std::pair{0, true}, std::pair{3, false}, std::pair{4, false}}) {
            SCOPED_TRACE(exitCode);
            // A new opener for each exit code starts without a record, so exactly one line is
            // expected in it.
            const FakeOpener opener(exitCode);
            EXPECT_EQ(answerOf(opening, opening.address), std::optional<bool>(opened));
            QFile calls(opener.calls);
            ASSERT_TRUE(calls.open(QIODevice::ReadOnly));
            EXPECT_EQ(calls.readAll(), opening.handed);
        }
        // Shared by all the refused addresses: its record must still be missing after the last of
        // them, which shows that none started it. Refusals are answered too, with false.
        const FakeOpener opener;
        for (const QString& refused : opening.refused) {
            EXPECT_EQ(answerOf(opening, QUrl(refused)), std::optional<bool>(false)) << refused.toStdString();
        }
        EXPECT_FALSE(QFile::exists(opener.calls));
    }
}

TEST(Workspace, AGoneReceiverHearsNothing) {
    const FakeOpener opener(3);
    bool called = false;
    auto receiver = std::make_unique<QObject>();
    platform::Workspace::openMail(QUrl(QStringLiteral("mailto:a@b.c")), receiver.get(), [&](bool) { called = true; });
    // The receiver goes before the event loop runs again, while the opener's end is still to be
    // handled.
    receiver.reset();
    // The opener still runs to its end, and goes with it.
    ASSERT_TRUE(testsupport::runUntil([&] { return QFile::exists(opener.calls); }));
    // Waits until no process is left under the application. By then the opener's end has been
    // handled, so a call that was still coming would have been seen.
    ASSERT_TRUE(
        testsupport::runUntil([&] { return QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(); }));
    EXPECT_FALSE(called);
}

}  // namespace
