// The harness's panel and window checks as the program runs them: the real
// program in a real window on the test session's X server, drawn by OpenGL,
// each mode ended by itself.

#include "GiveWayLines.h"
#include "HarnessProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRectF>
#include <QRegularExpression>

#include <optional>

#include <gtest/gtest.h>

namespace panelchecks {

using harnesstests::Ran;

// Runs an in-app mode of the real program in a window of the session's X
// server, and checks that it left the user's settings and keys as they
// were.
Ran runMode(const QString& variable, const QString& value = QString(),
            std::chrono::milliseconds limit = std::chrono::seconds(90)) {
    const QByteArray before = harnesstests::settingsFile();
    const QMap<QString, QByteArray> keysBefore = harnesstests::keyringFiles();
    const Ran ran =
        harnesstests::runProgram({{variable, value},
                                  {"DISPLAY", qEnvironmentVariable("DISPLAY")},
                                  {"QT_QPA_PLATFORM", "xcb"},
                                  {"QSG_RHI_BACKEND", "opengl"},
                                  // The program's leaks are the unit tests' business;
                                  // Mesa's driver leaves some at exit.
                                  {"ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":detect_leaks=0"}},
                                 QString(), limit);
    EXPECT_EQ(harnesstests::settingsFile(), before) << "the user's settings stay as they were";
    EXPECT_EQ(harnesstests::keyringFiles(), keysBefore) << "the user's keys stay as they were";
    return ran;
}

TEST(PanelChecks, TheReadoutPrintsThePanelsSize160TimesAndEnds) {
    const Ran ran = runMode(QStringLiteral("CUEWELL_LOWER"));
    ASSERT_TRUE(ran.finished) << ran.err.constData();
    EXPECT_EQ(ran.status, QProcess::NormalExit);
    EXPECT_EQ(ran.code, 0) << ran.err.constData();
    const QStringList lines = ran.lines();
    ASSERT_EQ(lines.size(), 160) << ran.out.constData();
    // The open panel has its size from the first line on.
    const QRegularExpression form(
        QStringLiteral("^open (-|left|right) panel [1-9]\\d*\u00D7[1-9]\\d* key (true|false)$"));
    for (const QString& line : lines) {
        EXPECT_TRUE(form.match(line).hasMatch()) << line.toStdString();
    }
}

TEST(PanelChecks, TheGiveWayWalkShowsHowEachSettingMakesRoomForThePointer) {
    QElapsedTimer walked;
    walked.start();
    const Ran ran = runMode(QStringLiteral("CUEWELL_WAYS"));
    ASSERT_TRUE(ran.finished) << ran.err.constData();
    EXPECT_EQ(ran.code, 0) << ran.err.constData();
    harnesstests::expectGiveWayLines(ran.lines());
    EXPECT_GE(walked.elapsed(), 17000);
}

TEST(PanelChecks, TheWindowWalkShowsHowTheSettingsWindowAndThePanelMakeWay) {
    const Ran ran = runMode(QStringLiteral("CUEWELL_WINDOWS"));
    ASSERT_TRUE(ran.finished) << ran.err.constData();
    EXPECT_EQ(ran.code, 0) << ran.err.constData();
    const QStringList lines = ran.lines();
    ASSERT_EQ(lines.size(), 5) << ran.out.constData();
    const QString number = QStringLiteral(R"((-?\d+\.\d+))");
    const QString frame =
        QStringLiteral(R"(\()") + QStringList(4, number).join(QStringLiteral(", ")) + QStringLiteral(R"(\))");
    const QRegularExpression form(QStringLiteral("^(.+) prompter shown: (true|false) ") + frame +
                                  QStringLiteral(" window: (none|") + frame + QStringLiteral(")$"));
    struct Seen {
        QString step;
        bool shown = false;
        QRectF panel;
        std::optional<QRectF> window;
    };
    QList<Seen> seen;
    for (const QString& line : lines) {
        const auto match = form.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        const auto rect = [&](int from) {
            return QRectF(match.captured(from).toDouble(), match.captured(from + 1).toDouble(),
                          match.captured(from + 2).toDouble(), match.captured(from + 3).toDouble());
        };
        seen.append({match.captured(1), match.captured(2) == QStringLiteral("true"), rect(3),
                     match.captured(7) == QStringLiteral("none") ? std::nullopt : std::optional(rect(8))});
    }
    EXPECT_EQ(seen[0].step, QStringLiteral("open"));
    EXPECT_EQ(seen[1].step, QStringLiteral("settings"));
    EXPECT_EQ(seen[2].step, QStringLiteral("settings again"));
    EXPECT_EQ(seen[3].step, QStringLiteral("closed"));
    EXPECT_EQ(seen[4].step, QStringLiteral("in a call"));
    // Outside a call a window hides the panel until the last one closes.
    EXPECT_TRUE(seen[0].shown && !seen[0].window);
    EXPECT_TRUE(!seen[1].shown && seen[1].window);
    EXPECT_TRUE(!seen[2].shown && seen[2].window);
    EXPECT_TRUE(seen[3].shown && !seen[3].window);
    // During a call the window moves to sit below the panel (y upwards:
    // its top edge under the panel's bottom edge).
    ASSERT_TRUE(seen[4].shown && seen[4].window);
    EXPECT_LE(seen[4].window->y() + seen[4].window->height(), seen[4].panel.y());
}

TEST(PanelChecks, TheDemonstrationPrintsNothingAndEndsAfterItsSteps) {
    QElapsedTimer played;
    played.start();
    const Ran ran = runMode(QStringLiteral("CUEWELL_DEMO"));
    ASSERT_TRUE(ran.finished) << ran.err.constData();
    EXPECT_EQ(ran.status, QProcess::NormalExit);
    EXPECT_EQ(ran.code, 0) << ran.err.constData();
    EXPECT_EQ(ran.out, QByteArray());
    EXPECT_GE(played.elapsed(), 5400);
}

TEST(PanelChecks, TheDropCheckWithNothingDroppedPrintsNoFilesAndTheStoredTexts) {
    // A word that names no mode is not refused: the panel opens as stored.
    QElapsedTimer waited;
    waited.start();
    const Ran ran = runMode(QStringLiteral("CUEWELL_DROP"), QStringLiteral("slides"));
    ASSERT_TRUE(ran.finished) << ran.err.constData();
    EXPECT_EQ(ran.code, 0) << ran.err.constData();
    EXPECT_EQ(ran.lines(), QStringList({"files: [] | text:  | brief: "})) << ran.out.constData();
    EXPECT_GE(waited.elapsed(), 20000);
}

}  // namespace panelchecks
