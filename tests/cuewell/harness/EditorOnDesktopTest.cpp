// The end of the deck-to-talk scenario's card branch as a user starts it:
// the real program on the test's own X server with a window manager,
// drawing with OpenGL, pictures the prompter's panel in its modes and
// places, then checks the flow editor's operations over a deck of two
// slides, or rehearses the flow out loud from espeak-ng's recordings heard
// by the real recogniser.

#include "Cuewell/harness/EditorSteps.h"
#include "DeckProgram.h"
#include "Desktop.h"
#include "HarnessFiles.h"
#include "fakes/SpokenAudio.h"
#include "support/Artefacts.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace editordesktop {

// A flow of `lines` lines, all on the second slide, so the script is one
// paragraph; each line says its number.
QString numberedFlow(const QString& path, int lines, const QString& firstSay = {}) {
    QJsonArray beats;
    for (int line = 0; line < lines; ++line) {
        const QString say =
            line == 0 && !firstSay.isEmpty() ? firstSay : QStringLiteral("Line %1 of the talk.").arg(line + 1);
        beats.append(QJsonObject{{"slide", 1}, {"show", QJsonArray()}, {"say", say}});
    }
    return harnesstests::writeFile(path, QJsonDocument(QJsonObject{{"beats", beats}}).toJson());
}

// Googletest builds this fixture anew for every test, so no test sees another's desktop, folder or
// program. SetUp prepares the window manager, the deck and the picture folder; the test then
// starts the program itself with the environment it needs, waits for its end and reads what it
// printed and drew.
class EditorOnDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        // The call answers with text, and an empty one means success. A failed assertion here
        // keeps googletest from running the test body, so the program is not started without a
        // window manager.
        ASSERT_EQ(desktop.startWindowManager(), QString());
        deck = harnesstests::slidesPdf(folder.filePath(QStringLiteral("talk.pdf")),
                                       {QStringLiteral("Our plan"), QStringLiteral("The numbers")});
        pictures = folder.filePath(QStringLiteral("card"));
        QDir().mkpath(pictures);
    }

    // A file that is missing or can't be read gives a null image. The tests rely on this both to
    // require a picture and to check that one was not made.
    QImage picture(const QString& name) const { return QImage(QDir(pictures).filePath(name + QStringLiteral(".png"))); }
    // The line that begins with `start`, or none.
    QString lineStarting(const QString& start) {
        // The first match wins. Without one the result is a null string, which equals QString(),
        // so the same call also checks that a line was not printed.
        for (const QString& line : run.printed()) {
            if (line.startsWith(start)) {
                return line;
            }
        }
        return {};
    }

    // Members are destroyed in reverse order: the program goes first, then the folder with its
    // files, and the desktop it draws on goes last.
    walk::Desktop desktop;
    QTemporaryDir folder;
    QString deck;
    QString pictures;
    harnesstests::DeckProgram run;
};

TEST_F(EditorOnDesktop, ThePanelIsPicturedAndTheEditorsOperationsChangeTheTalk) {
    run.start(deck, {{QStringLiteral("CUEWELL_CARD"), pictures},
                     {QStringLiteral("CUEWELL_WITH"), numberedFlow(folder.filePath(QStringLiteral("flow.json")), 12)}});
    // The exit code means something only after the program has ended, so this check stops the test
    // before the next one.
    ASSERT_TRUE(run.ended()) << qPrintable(run.said);
    EXPECT_EQ(run.program.exitCode(), 0) << run.program.readAllStandardError().constData();
    // How far playing got depends on the machine's speed, so the pattern leaves the line and the
    // playing state open and fixes just the total of 12.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^played to line \d+ of 12, playing (true|false)$)"))
                    .match(lineStarting(QStringLiteral("played to line ")))
                    .hasMatch())
        << qPrintable(run.said);
    // Piece 3 of the second slide comes in with the second line, which
    // held none before.
    EXPECT_EQ(lineStarting(QStringLiteral("brought in with line 2: ")),
              QStringLiteral("brought in with line 2: [3], line 3 now []"))
        << qPrintable(run.said);
    // One line removed and the empty one added is dropped when kept.
    EXPECT_EQ(lineStarting(QStringLiteral("kept ")),
              QStringLiteral("kept 11 of 12, text starts A new first line. Line 2 of the talk. Li"))
        << qPrintable(run.said);

    for (const QString& name :
         {QStringLiteral("prompter-script"), QStringLiteral("prompter-place-here"),
          QStringLiteral("prompter-place-there"), QStringLiteral("prompter-place-text"),
          QStringLiteral("prompter-meeting"), QStringLiteral("editor-0"), QStringLiteral("editor-1")}) {
        const QImage shot = picture(name);
        ASSERT_FALSE(shot.isNull()) << qPrintable(name);
        // The folder is deleted with the fixture, so a copy goes to the artefacts for looking at
        // afterwards.
        shot.save(testsupport::artefactPath(QStringLiteral("harness/editor"), name));
    }
    // The panel over its blue backdrop.
    const QImage panel = picture(QStringLiteral("prompter-script"));
    EXPECT_EQ(panel.pixel(0, panel.height() - 1), qRgb(0x2a, 0x3a, 0x6a));
    EXPECT_EQ(picture(QStringLiteral("editor-0")).size(), QSize(1049, 620));
    EXPECT_NE(picture(QStringLiteral("editor-0")), picture(QStringLiteral("editor-1")));
}

TEST_F(EditorOnDesktop, AFlowOfTwoLinesKeepsWhatItCanAndEndsWithNought) {
    run.start(deck, {{QStringLiteral("CUEWELL_CARD"), pictures},
                     {QStringLiteral("CUEWELL_WITH"), numberedFlow(folder.filePath(QStringLiteral("flow.json")), 2)}});
    ASSERT_TRUE(run.ended()) << qPrintable(run.said);
    EXPECT_EQ(run.program.exitCode(), 0) << run.program.readAllStandardError().constData();
    // The prefix leaves out the line number, so a piece brought in with any line would fail here.
    EXPECT_EQ(lineStarting(QStringLiteral("brought in")), QString()) << qPrintable(run.said);
    // The printed beginning of the text holds at most 40 characters. The longer flow is cut there,
    // after "Li"; these two sentences with their space make 37 and appear whole.
    EXPECT_EQ(lineStarting(QStringLiteral("kept ")),
              QStringLiteral("kept 2 of 2, text starts A new first line. Line 2 of the talk."))
        << qPrintable(run.said);
}

TEST_F(EditorOnDesktop, ARehearsalFollowsTheRecordingsItIsFed) {
    // The same sentence is spoken in the recording and written as the flow's first line, so the
    // words heard can be matched to the script.
    const QString said = QStringLiteral("Good morning everyone and welcome to our plan");
    const QString rehearsal = folder.filePath(QStringLiteral("aloud"));
    QDir().mkpath(rehearsal);
    harnesstests::writeFile(rehearsal + QStringLiteral("/a.wav"), harnesstests::waveOf(testsupport::spokenAudio(said)));
    // The steps are parted by a carriage return with line feed, a blank line and a Unicode line
    // separator, and must still be read one by one. "stop" ends the rehearsal and prints no timed
    // line, so the last "read" never runs and three lines remain: read, line and hold.
    harnesstests::writeFile(rehearsal + QStringLiteral("/steps.txt"),
                            "read a.wav\r\nline 3\n\nhold 0.5\u2028stop\nread a.wav\n");
    run.start(deck,
              {{QStringLiteral("CUEWELL_CARD"), pictures},
               {QStringLiteral("CUEWELL_ALOUD"), rehearsal},
               {QStringLiteral("CUEWELL_WITH"), numberedFlow(folder.filePath(QStringLiteral("flow.json")), 4, said)}});
    ASSERT_TRUE(run.ended()) << qPrintable(run.said);
    EXPECT_EQ(run.program.exitCode(), 0) << run.program.readAllStandardError().constData();
    const QStringList lines = run.printed().filter(QRegularExpression(QStringLiteral(R"(^ {0,5}\d+\.\d  )")));
    ASSERT_EQ(lines.size(), 3) << qPrintable(run.said);
    const QRegularExpression read(
        QStringLiteral(R"(^ +\d+\.\d  read a\.wav: line ([12]) of 4, said (\d+)/(\d+), light (\d+)(, WAITING)?$)"));
    const QRegularExpressionMatch first = read.match(lines[0]);
    ASSERT_TRUE(first.hasMatch()) << qPrintable(run.said);
    // The recogniser heard the recording: the reader got into the first
    // line, or, on a slow machine, was already through it by the time the
    // step's line was written, and at the second.
    EXPECT_GT(first.captured(4).toInt(), 0) << qPrintable(run.said);
    if (first.captured(1) == u"1") {
        EXPECT_EQ(first.captured(3).toInt(), int(said.split(u' ').size()));
    }
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^ +\d+\.\d  line 3: line 3 of 4, said \d+/\d+, light \d+(, WAITING)?$)"))
            .match(lines[1])
            .hasMatch())
        << qPrintable(lines[1]);
    EXPECT_TRUE(lines[2].contains(QStringLiteral("hold 0.5: line 3 of 4, "))) << qPrintable(lines[2]);
    EXPECT_FALSE(picture(QStringLiteral("editor-aloud-end")).isNull());
    // A rehearsal takes the place of the editor's operations, so neither their pictures nor their
    // playing line may appear.
    EXPECT_TRUE(picture(QStringLiteral("editor-0")).isNull());
    EXPECT_EQ(lineStarting(QStringLiteral("played to line ")), QString());
    picture(QStringLiteral("editor-aloud-end"))
        .save(testsupport::artefactPath(QStringLiteral("harness/editor"), QStringLiteral("editor-aloud-end")));
}

TEST(EditorSteps, EachLineIsReadAsAStep) {
    using editorsteps::Step;
    struct Case {
        QString line;
        Step step;
    };
    const QList<Case> cases{
        {QStringLiteral("read a.wav"), {Step::Kind::read, QStringLiteral("a.wav"), 0, 1}},
        {QStringLiteral("read"), {Step::Kind::read, std::nullopt, 0, 1}},
        {QStringLiteral("line 3"), {Step::Kind::line, std::nullopt, 2, 1}},
        {QStringLiteral("line three"), {Step::Kind::line, std::nullopt, 0, 1}},
        {QStringLiteral("line 0"), {Step::Kind::line, std::nullopt, 0, 1}},
        {QStringLiteral("line -4"), {Step::Kind::line, std::nullopt, 0, 1}},
        {QStringLiteral("line"), {Step::Kind::line, std::nullopt, 0, 1}},
        {QStringLiteral("stop"), {Step::Kind::stop, std::nullopt, 0, 1}},
        {QStringLiteral("Stop"), {Step::Kind::pause, std::nullopt, 0, 1}},
        {QStringLiteral("wait"), {Step::Kind::pause, std::nullopt, 0, 1}},
        {QStringLiteral("wait  for 0.5"), {Step::Kind::pause, std::nullopt, 0, 0.5}},
        {QStringLiteral("2.5 then more"), {Step::Kind::pause, std::nullopt, 0, 1}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(editorsteps::step(each.line), each.step) << qPrintable(each.line);
    }
    EXPECT_EQ(editorsteps::reader(3, 7, 4, false), QStringLiteral("said 3/7, light 4"));
    EXPECT_EQ(editorsteps::reader(0, 2, 0, true), QStringLiteral("said 0/2, light 0, WAITING"));
    // The position is printed as given, counted from one, unlike the index in a step. Without a
    // reader's text the rehearsal counts as over, and the closing note follows, or "-" when there
    // is none.
    EXPECT_EQ(editorsteps::status(QStringLiteral("line 3"), 3, 12, QStringLiteral("said 0/4, light 0"), std::nullopt),
              QStringLiteral("line 3: line 3 of 12, said 0/4, light 0"));
    EXPECT_EQ(editorsteps::status(QStringLiteral("wait"), 4, 4, std::nullopt, QStringLiteral("That took you 0:09.")),
              QStringLiteral("wait: line 4 of 4, over: That took you 0:09."));
    EXPECT_EQ(editorsteps::status(QStringLiteral("wait"), 1, 4, std::nullopt, std::nullopt),
              QStringLiteral("wait: line 1 of 4, over: -"));
    EXPECT_EQ(editorsteps::notListening(QStringLiteral("The prompter is running. Stop it first.")),
              QStringLiteral("not listening: The prompter is running. Stop it first."));
}

}  // namespace editordesktop
