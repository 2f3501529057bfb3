/*
 * Runs a Prompter over files written into a temporary folder and checks what it makes of them:
 * which it reads, which it lists as unreadable, and whether it keeps them whole or searches them
 * by meaning. Reading goes on after addContext returns, so a test adds its files and then turns
 * the event loop until the expected summary or size appears. The log file and PrompterHost's hooks
 * are shared by the whole process, so each test starts its own log, and TearDown puts the hooks
 * back.
 */
#include "Cuewell/prompter/CallFiles.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "HelvaneKit/following/MeaningIndex.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/log/AppLog.h"
#include "support/EventLoop.h"
#include "support/LoopWatch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace {

class CallFilesTest : public ::testing::Test {
protected:
    void SetUp() override { AppLog::useFile(folder.filePath("app.log")); }
    // Runs before the members are destroyed, so the log lets go of its file while the folder still
    // exists.
    void TearDown() override {
        AppLog::flush();
        AppLog::useFile(QString());
        // One test lowers this limit to 1000 and another raises it to 10,000,000; without the
        // reset the next test would inherit theirs.
        PrompterHost::filesWhole = [](PrompterModel) { return 260000; };
        // The archive test's hook refers to a local of the test body, so it must not outlive that
        // test.
        PrompterHost::unpack = nullptr;
    }

    // Parent folders are made as needed, which lets two files share a name, as in a/prices.txt and
    // b/prices.txt. The file is closed on return, so its contents are on disk before a reader
    // opens it.
    QUrl write(const QString& name, const QByteArray& contents) {
        const QString path = folder.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return QUrl::fromLocalFile(path);
    }
    // The page holds a rectangle and no words, so the PDF is valid but has no text to give.
    // Leaving the function ends the painter first and then the writer, which completes the file.
    QUrl blankPdf(const QString& name) {
        const QString path = folder.filePath(name);
        QPdfWriter writer(path);
        QPainter painter(&writer);
        painter.drawRect(10, 10, 100, 100);
        return QUrl::fromLocalFile(path);
    }
    // Gives the logged messages that begin with the given text. Each line is cut after its first
    // space, so "x prompter files: y" is compared as "prompter files: y". A log that can't be
    // opened gives an empty list.
    QStringList logged(const QString& beginning) const {
        AppLog::flush();
        QFile file(folder.filePath("app.log"));
        QStringList found;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                const QString text = QString::fromUtf8(line).section(u' ', 1);
                if (text.startsWith(beginning)) {
                    found.append(text);
                }
            }
        }
        return found;
    }
    // Turns the event loop until the summary reads exactly as given; false means the deadline
    // passed first.
    bool builtWith(const QString& summary, std::chrono::milliseconds deadline = testsupport::realWork) {
        return testsupport::runUntil([&] { return prompter.filesSummary() == summary; }, deadline);
    }

    // The order matters: defaults needs a path in the folder, and prompter is built on defaults.
    // They are destroyed in reverse, so the folder goes last.
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("defaults.conf")};
    Prompter prompter{defaults};
};

TEST_F(CallFilesTest, FilesThatFitAreReadWholeAndThoseWithoutTextAreListed) {
    const QUrl prices = write("a/prices.txt", "Starter: $49 per seat.");
    const QUrl samePrices = write("b/prices.txt", "Another file of the same name, longer than the first.");
    // The length is given because the third byte is zero, where a plain C string would end.
    const QUrl binary = write("photo.raw", QByteArray("\x01\x02\x00\x03", 4));
    const QUrl scan = blankPdf("scan.pdf");
    prompter.addContext({prices, samePrices, binary, scan});
    ASSERT_TRUE(builtWith("All read"));
    EXPECT_EQ(prompter.fileSizes().value(prices), "22 characters");
    // Both files are called prices.txt, and the size shown for the second is the first one's 22
    // characters, although its own text is longer.
    EXPECT_EQ(prompter.fileSizes().value(samePrices), "22 characters");
    EXPECT_EQ(prompter.unreadable(), (QSet<QUrl>{binary, scan}));
    // Files that fit whole need no search by meaning, so no index is made.
    EXPECT_EQ(prompter.meaning(), nullptr);
    ASSERT_TRUE(prompter.library().has_value());
    EXPECT_EQ(prompter.library()->documents().size(), 2);

    // A file already prepared changes nothing.
    QSignalSpy context(&prompter, &Prompter::contextChanged);
    prompter.addContext({prices});
    EXPECT_EQ(context.count(), 0);
}

// A call's PDF is read by what it holds: one saved as "report" gives its
// text; a text file named as a PDF gives none and is listed as unreadable.
TEST_F(CallFilesTest, APdfIsReadByWhatItHoldsWhateverItsName) {
    const QString report = folder.filePath("report");
    {
        // The inner block ends the painter and the writer, so the PDF is finished before the
        // prompter reads it.
        QPdfWriter writer(report);
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("Inter"), 12));
        painter.drawText(QPointF(200, 400), QStringLiteral("Starter costs 49 euros"));
    }
    const QUrl fake = write("fake.pdf", "Plain words under a PDF's name");
    prompter.addContext({QUrl::fromLocalFile(report), fake});
    ASSERT_TRUE(builtWith("All read"));
    EXPECT_EQ(prompter.unreadable(), QSet<QUrl>{fake});
    ASSERT_TRUE(prompter.library().has_value());
    ASSERT_EQ(prompter.library()->documents().size(), 1);
    EXPECT_EQ(prompter.library()->documents().front().name, "report");
    // Joined and simplified, so that line breaks and extra spaces from the PDF's layout don't
    // matter.
    EXPECT_EQ(prompter.library()->documents().front().pages.join(u' ').simplified(), "Starter costs 49 euros");
}

TEST_F(CallFilesTest, FilesTooLongToSendWholeAreReadForMeaning) {
    // Twenty lines of at least 820 characters come to over 16,000, far beyond this limit of 1000.
    PrompterHost::filesWhole = [](PrompterModel) { return 1000; };
    QByteArray handbook;
    const QStringList topics{"warranty",  "delivery",   "pricing",   "support",  "training", "security", "invoices",
                             "refunds",   "onboarding", "hardware",  "licences", "updates",  "backups",  "privacy",
                             "contracts", "renewals",   "discounts", "partners", "travel",   "hiring"};
    // One passage of its own words per topic.
    for (const QString& topic : topics) {
        QString line = "Our " + topic + " policy:";
        // The numbered words keep a line from repeating itself: it goes on "warranty0 term0
        // rule0", "warranty1 term1 rule1", until it reaches 820 characters.
        for (int word = 0; line.size() < 820; ++word) {
            line += QString(" %1%2 term%3 rule%4").arg(topic).arg(word).arg(word % 7).arg(word % 5);
        }
        handbook += line.toUtf8() + "\n";
    }
    const QUrl file = write("handbook.txt", handbook);
    prompter.addContext({file});
    ASSERT_TRUE(builtWith("Searched as the call goes"));
    // The summary may change before the log line is written, so the line is waited for separately.
    ASSERT_TRUE(testsupport::runUntil([&] { return !logged("prompter files: ").isEmpty(); }, testsupport::realWork));
    const QStringList lines = logged("prompter files: ");
    ASSERT_EQ(lines.size(), 1);
    // Only the beginning is compared, as the time at the end differs from run to run.
    EXPECT_TRUE(lines[0].startsWith("prompter files: 20 passages read for meaning in ")) << lines[0].toStdString();
    ASSERT_NE(prompter.meaning(), nullptr);
}

TEST_F(CallFilesTest, ArchivesGoThroughTheHostOrAreNotReadYet) {
    const QUrl archive = write("deck.zip", "PK\x03\x04");
    prompter.addContext({archive});
    EXPECT_TRUE(prompter.context().isEmpty());
    EXPECT_EQ(prompter.status(), "deck.zip: archives aren't read yet.");

    const QUrl inside = write("unpacked/notes.txt", "Inside the archive");
    // This unpacker never suspends, so the context and status can be checked as soon as addContext
    // returns. A path ending in broken.zip gives a message and no files; other paths give the one
    // file inside.
    PrompterHost::unpack = [&](QString path) -> QCoro::Task<PrompterHost::Unpacked> {
        if (path.endsWith("broken.zip")) {
            co_return PrompterHost::Unpacked{{}, QString("broken.zip is damaged.")};
        }
        co_return PrompterHost::Unpacked{{inside.toLocalFile()}, std::nullopt};
    };
    prompter.addContext({archive});
    EXPECT_EQ(prompter.context(), QList<QUrl>{inside});
    EXPECT_EQ(prompter.status(), std::nullopt);
    prompter.addContext({write("broken.zip", "PK")});
    // A failed archive leaves the files already in the context alone and only sets the status.
    EXPECT_EQ(prompter.context(), QList<QUrl>{inside});
    EXPECT_EQ(prompter.status(), "broken.zip is damaged.");
}

TEST_F(CallFilesTest, TheWorkFilesComeFirstAndAChangeReadsThemAgain) {
    const QUrl dropped = write("dropped.txt", "Dropped on the panel");
    const QUrl brief = write("client/brief.txt", "Client brief");
    prompter.addContext({dropped});
    ASSERT_TRUE(builtWith("All read"));
    // dropped.txt is both in the work and on the panel, but must appear once in the full list.
    prompter.setWork(PrompterWork{"Acme", "", {brief, dropped}});
    EXPECT_EQ(prompter.allFiles(), (QList<QUrl>{brief, dropped}));
    // The summary already said "All read" before the work was set, so it can't show that the new
    // reading is done; the size of the added file can.
    ASSERT_TRUE(testsupport::runUntil([&] { return prompter.fileSizes().contains(brief); }, testsupport::realWork));
    EXPECT_EQ(prompter.library()->documents().front().name, "brief.txt");
}

TEST_F(CallFilesTest, ALargeFileIsReadWithoutHoldingUpTheWindow) {
    QByteArray text;
    while (text.size() < 1'000'000) {
        text += "Line of a long transcript about the quarterly numbers.\n";
    }
    const QUrl file = write("transcript.txt", text);

    // Raised above the file's million characters, so that it is kept whole and not searched by
    // meaning.
    PrompterHost::filesWhole = [](PrompterModel) { return 10'000'000; };
    testsupport::LoopWatch watch;
    QElapsedTimer reading;
    reading.start();
    prompter.addContext({file});
    // A million characters take the worker some two seconds under the
    // sanitizers, far longer than the loop may pause, and many times that
    // on a busy two-core machine.
    ASSERT_TRUE(builtWith("All read", 4 * testsupport::realWork));
    std::cout << "[ figure ] 1 MB file read and indexed in " << reading.elapsed() << " ms, the loop's longest pause "
              << watch.longestPause().count() << " ms\n";
    EXPECT_TRUE(watch.keptTurning()) << watch.longestPause().count() << " ms";
    // The text is plain ASCII, so its size in bytes is also its number of characters.
    EXPECT_EQ(prompter.fileSizes().value(file), QLocale().toString(text.size()) + QStringLiteral(" characters"));
}

}  // namespace
