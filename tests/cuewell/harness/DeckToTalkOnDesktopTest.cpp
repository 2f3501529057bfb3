// The deck-to-talk scenario as a user starts it: the real program on the
// test's own X server with a window manager, a deck of two slides (a PDF
// drawn by Qt's PDF writer), and the stage on the screen beneath every
// other window.

#include "Desktop.h"
#include "HarnessFiles.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace decktotalkdesktop {

using namespace std::chrono_literals;

// Two 16:9 slides, each a title and a line of text.
QString slidesPdf(const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(960, 540), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    QPainter painter(&writer);
    const QStringList titles{QStringLiteral("Our plan"), QStringLiteral("The numbers")};
    for (qsizetype page = 0; page < titles.size(); ++page) {
        if (page > 0) {
            writer.newPage();
        }
        painter.setFont(QFont(QStringLiteral("Inter"), 48));
        painter.drawText(QRectF(80, 60, 800, 90), titles[page]);
        painter.setFont(QFont(QStringLiteral("Inter"), 24));
        painter.drawText(QRectF(80, 300, 800, 60), QStringLiteral("Slide %1 of two, with words on it").arg(page + 1));
        painter.fillRect(QRectF(600, 400, 200, 80), QColor(30, 90, 200));
    }
    return path;
}

// A flow of one line on each slide.
QString twoBeatFlow(const QString& path) {
    const QByteArray json = R"({"beats": [{"slide": 0, "show": [], "say": "Here is our plan."},
                                          {"slide": 1, "show": [], "say": "And here are the numbers."}]})";
    return harnesstests::writeFile(path, json);
}

class DeckToTalkOnDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(desktop.startWindowManager(), QString());
        deck = slidesPdf(folder.filePath(QStringLiteral("talk.pdf")));
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    void start(const QString& flow, const QList<std::pair<QString, QString>>& more) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUEWELL_FLOW"), flow);
        // No AI is linked for the run.
        environment.insert(QStringLiteral("CUEWELL_BARE"), QString());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        for (const auto& [name, value] : more) {
            environment.insert(name, value);
        }
        program.setProcessEnvironment(environment);
        program.setProgram(QStringLiteral(TAVRO_BINARY));
        program.start();
        ASSERT_TRUE(program.waitForStarted());
    }
    QStringList printed() {
        said += QString::fromUtf8(program.readAllStandardOutput());
        return said.split(u'\n', Qt::SkipEmptyParts);
    }
    bool ended() {
        const bool done = testsupport::runUntil([&] { return program.state() == QProcess::NotRunning; }, 2min);
        printed();
        return done;
    }

    walk::Desktop desktop;
    QTemporaryDir folder;
    QString deck;
    QProcess program;
    QString said;
};

TEST_F(DeckToTalkOnDesktop, ATextFileIsNoDeckAndEndsWithOne) {
    const QString text = harnesstests::writeFile(folder.filePath(QStringLiteral("notes.txt")), "Just some words.");
    start(text, {});
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitCode(), 1);
    const QStringList lines = printed();
    ASSERT_EQ(lines.size(), 2) << qPrintable(said);
    EXPECT_EQ(lines[0], QStringLiteral("taken false"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("no deck: "))) << qPrintable(lines[1]);
}

TEST_F(DeckToTalkOnDesktop, TheDeckIsPrintedAndARunWithoutAFlowWritesWithNoAiToWriteIt) {
    // An empty piece after the comma is dropped; the run folder without a
    // flow leaves the write branch to run.
    start(deck + u',',
          {{QStringLiteral("CUEWELL_RUN"), folder.path()}, {QStringLiteral("CUEWELL_MODEL"), QStringLiteral("none")}});
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitCode(), 1);
    const QStringList lines = printed();
    ASSERT_GE(lines.size(), 6) << qPrintable(said);
    EXPECT_EQ(lines[0], QStringLiteral("taken true"));
    EXPECT_EQ(lines[1], QStringLiteral("2 slides, pictures true, note -"));
    const QRegularExpression slide(
        QStringLiteral(R"(^  (\d): (\[.+ @ \d\.\d\d,\d\.\d\d \d\.\d\d×\d\.\d\d\] ?)+ notes:  steps \[\]$)"));
    const QRegularExpression piece(QStringLiteral(R"(^       \[\d+\] \d\.\d\d,\d\.\d\d \d\.\d\d×\d\.\d\d .*$)"));
    QStringList slides;
    qsizetype pieces = 0;
    qsizetype index = 2;
    for (; index < lines.size() && !lines[index].startsWith(QStringLiteral("models: ")); ++index) {
        if (const QRegularExpressionMatch match = slide.match(lines[index]); match.hasMatch()) {
            slides.append(match.captured(1));
        } else {
            EXPECT_TRUE(piece.match(lines[index]).hasMatch()) << qPrintable(lines[index]);
            ++pieces;
        }
    }
    EXPECT_EQ(slides, QStringList({QStringLiteral("1"), QStringLiteral("2")})) << qPrintable(said);
    EXPECT_TRUE(said.contains(QStringLiteral("[Our plan @ "))) << qPrintable(said);
    EXPECT_GT(pieces, 0) << "the pieces found on the slides' pictures";
    ASSERT_EQ(lines.mid(index),
              QStringList({QStringLiteral("models: "), QStringLiteral("no flow: Connect an AI first.")}))
        << qPrintable(said);
}

TEST_F(DeckToTalkOnDesktop, TheCardBranchGoesFirstAndIsNotPartOfThisBuild) {
    start(deck, {{QStringLiteral("CUEWELL_CARD"), folder.path()},
                 {QStringLiteral("CUEWELL_STAGE"), twoBeatFlow(folder.filePath(QStringLiteral("flow.json")))}});
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_TRUE(program.readAllStandardError().contains("CUEWELL_CARD")) << qPrintable(said);
    EXPECT_FALSE(said.contains(QStringLiteral("part 0"))) << qPrintable(said);
}

TEST_F(DeckToTalkOnDesktop, TheStageFilmTakesNumberedShotsAtMostTenASecond) {
    QDir(folder.path()).mkdir(QStringLiteral("shots"));
    const QString shots = folder.filePath(QStringLiteral("shots"));
    start(deck, {{QStringLiteral("CUEWELL_STAGE"), twoBeatFlow(folder.filePath(QStringLiteral("flow.json")))},
                 {QStringLiteral("CUEWELL_EACH"), QStringLiteral("0.5")},
                 {QStringLiteral("CUEWELL_SHOTS"), shots}});
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitCode(), 0);
    const QStringList lines = printed();
    ASSERT_GE(lines.size(), 2);
    const QStringList parts = lines.filter(QRegularExpression(QStringLiteral("^part ")));
    ASSERT_EQ(parts.size(), 2) << qPrintable(said);
    EXPECT_EQ(parts[0], QStringLiteral("part 0 slide 1 at shot 0"));
    const QRegularExpression second(QStringLiteral(R"(^part 1 slide 2 at shot (\d+)$)"));
    const QRegularExpressionMatch match = second.match(parts[1]);
    ASSERT_TRUE(match.hasMatch()) << qPrintable(parts[1]);
    const int before = match.captured(1).toInt();
    EXPECT_GE(before, 1);
    // Half a second a part, a shot at most every tenth of a second.
    EXPECT_LE(before, 6);
    const QStringList files = QDir(shots).entryList(QDir::Files, QDir::Name);
    ASSERT_GT(files.size(), before);
    EXPECT_LE(files.size(), 12);
    for (qsizetype number = 0; number < files.size(); ++number) {
        EXPECT_EQ(files[number], QString::asprintf("s%04d.jpg", int(number) + 1));
        const QImage shot(QDir(shots).filePath(files[number]));
        EXPECT_FALSE(shot.isNull()) << qPrintable(files[number]);
    }
    EXPECT_FALSE(said.contains(QStringLiteral("longest stop"))) << qPrintable(said);
    // The last shot, of the second slide, kept for people to look at.
    QImage(QDir(shots).filePath(files.last()))
        .save(testsupport::artefactPath(QStringLiteral("harness/stage"), QStringLiteral("last-shot")));
}

TEST_F(DeckToTalkOnDesktop, WithoutShotsTheLongestStopOfEachPartIsPrinted) {
    start(deck, {{QStringLiteral("CUEWELL_STAGE"), twoBeatFlow(folder.filePath(QStringLiteral("flow.json")))},
                 {QStringLiteral("CUEWELL_EACH"), QStringLiteral("1.5")}});
    ASSERT_TRUE(
        testsupport::runUntil([&] { return printed().contains(QStringLiteral("part 0 slide 1 at shot 0")); }, 2min))
        << qPrintable(said);
    // The whole program stands still for 80 ms during the first part.
    ::kill(pid_t(program.processId()), SIGSTOP);
    std::this_thread::sleep_for(80ms);
    ::kill(pid_t(program.processId()), SIGCONT);
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitCode(), 0);
    const QStringList stops = printed().filter(QRegularExpression(QStringLiteral("^    longest stop \\d+ ms$")));
    ASSERT_EQ(stops.size(), 2) << qPrintable(said);
    EXPECT_GE(stops[0].section(u' ', 6, 6).toInt(), 50) << qPrintable(stops[0]);
}

}  // namespace decktotalkdesktop
