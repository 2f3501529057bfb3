// The deck-to-talk scenario as a user starts it: the real program on the
// test's own X server with a window manager, a deck of two slides (a PDF
// drawn by Qt's PDF writer, or a presentation LibreOffice saved with its
// PDF), a local fake of Claude's API writing the flow, and the stage on the
// screen beneath every other window.

#include "Cuewell/harness/DeckLines.h"
#include "Cuewell/talks/Flow.h"
#include "DeckFiles.h"
#include "DeckProgram.h"
#include "Desktop.h"
#include "HarnessFiles.h"
#include "HarnessProcess.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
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

// A flow of one line on each slide.
QString twoBeatFlow(const QString& path) {
    // Slides count from zero in a flow file, so these two beats show up as slide 1 and slide 2 in
    // the program's lines. The author's answers further down count from one.
    const QByteArray json = R"({"beats": [{"slide": 0, "show": [], "say": "Here is our plan."},
                                          {"slide": 1, "show": [], "say": "And here are the numbers."}]})";
    return harnesstests::writeFile(path, json);
}

// The PDF LibreOffice exports of a presentation, beside it; empty when it
// did not.
QString officePdf(const QString& presentation) {
    // A profile folder of its own keeps this run apart from the user's LibreOffice settings and
    // from an office already open. It is removed again whether or not the export worked.
    const QFileInfo source(presentation);
    const QString profile = source.dir().filePath(QStringLiteral("pdf-profile"));
    QProcess office;
    office.start(QStringLiteral("/usr/bin/soffice"),
                 {QStringLiteral("-env:UserInstallation=file://") + profile, QStringLiteral("--headless"),
                  QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                  source.absolutePath(), presentation});
    // The exit code is asked for only once the process has ended in time; a start that failed or a
    // wait that ran out counts as not converted.
    const bool converted = office.waitForFinished(180'000) && office.exitCode() == 0;
    QDir(profile).removeRecursively();
    // The export is named after the source without its last suffix: "a.pptx" gives "a.pdf" in the
    // same folder.
    const QString pdf = source.dir().filePath(source.completeBaseName() + QStringLiteral(".pdf"));
    return converted && QFileInfo(pdf).isFile() ? pdf : QString();
}

// Members are destroyed in reverse order, so `run` goes first and ends the program before its
// folder and its display disappear. `program` and `said` are references into `run` and have to be
// declared after it.
class DeckToTalkOnDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty string means that the window manager is up; anything else is the reason, and
        // the fatal failure keeps the test body from running.
        ASSERT_EQ(desktop.startWindowManager(), QString());
        deck = harnesstests::slidesPdf(folder.filePath(QStringLiteral("talk.pdf")),
                                       {QStringLiteral("Our plan"), QStringLiteral("The numbers")});
    }

    void start(const QString& flow, const harnesstests::DeckProgram::Variables& more, bool bare = true) {
        run.start(flow, more, bare);
    }
    QStringList printed() { return run.printed(); }
    bool ended() { return run.ended(); }

    walk::Desktop desktop;
    QTemporaryDir folder;
    QString deck;
    harnesstests::DeckProgram run;
    QProcess& program = run.program;
    QString& said = run.said;
};

TEST_F(DeckToTalkOnDesktop, ATextFileIsNoDeckAndEndsWithOne) {
    const QString text = harnesstests::writeFile(folder.filePath(QStringLiteral("notes.txt")), "Just some words.");
    start(text, {});
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitCode(), 1);
    const QStringList lines = printed();
    // Exactly two lines: after a refused file the program prints no slides and no models, just the
    // reason.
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
    // The least that can come is six lines: taken, the summary, one for each of the two slides,
    // the models and the missing flow.
    ASSERT_GE(lines.size(), 6) << qPrintable(said);
    EXPECT_EQ(lines[0], QStringLiteral("taken true"));
    EXPECT_EQ(lines[1], QStringLiteral("2 slides, pictures true, note -"));
    // The two spaces after "notes:" are the empty notes between their separators, and "[]" is a
    // slide without steps, as a plain PDF page gives. At least one block with its place is
    // required.
    const QRegularExpression slide(
        QStringLiteral(R"(^  (\d): (\[.+ @ \d\.\d\d,\d\.\d\d \d\.\d\d×\d\.\d\d\] ?)+ notes:  steps \[\]$)"));
    const QRegularExpression piece(QStringLiteral(R"(^       \[\d+\] \d\.\d\d,\d\.\d\d \d\.\d\d×\d\.\d\d .*$)"));
    QStringList slides;
    qsizetype pieces = 0;
    // Starts after the two lines already checked and stops at the models. Each line between must
    // be a slide or a piece, so a stray line fails the test instead of being skipped.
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
    // Comparing the whole rest also shows that nothing follows the refusal. Had no models line
    // come, the rest would be empty and the check would fail.
    ASSERT_EQ(lines.mid(index),
              QStringList({QStringLiteral("models: "), QStringLiteral("no flow: Connect an AI first.")}))
        << qPrintable(said);
}

TEST_F(DeckToTalkOnDesktop, TheCardBranchGoesFirst) {
    const QString pictures = folder.filePath(QStringLiteral("card"));
    QDir().mkpath(pictures);
    // Both variables are set and the flow is a good one, so the stage film could run if the card
    // didn't come first.
    start(deck, {{QStringLiteral("CUEWELL_CARD"), pictures},
                 {QStringLiteral("CUEWELL_STAGE"), twoBeatFlow(folder.filePath(QStringLiteral("flow.json")))}});
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().constData();
    // The film's first line would hold "part 0"; its absence shows that the film did not run after
    // the card either.
    EXPECT_FALSE(said.contains(QStringLiteral("part 0"))) << qPrintable(said);
    EXPECT_TRUE(QFileInfo(QDir(pictures).filePath(QStringLiteral("card.png"))).isFile());
}

TEST_F(DeckToTalkOnDesktop, APresentationAndItsPdfAreTakenAsOneDeck) {
    ASSERT_TRUE(deckfiles::officeInstalled()) << "scripts/setup installs LibreOffice (libreoffice-impress-nogui)";
    // 75 characters long, so the cut at 60 has something to remove. It falls right after the space
    // that follows "matters to".
    const QString notes = QStringLiteral("Greet the room, say who we are and why this plan matters to all of us today");
    const QString presentation = deckfiles::officePptx(
        folder.path(), QStringLiteral("a.pptx"),
        {{QStringLiteral("Our plan"), {QStringLiteral("Revenue doubled"), QStringLiteral("Costs held")}, notes},
         {QString(), {}, QString()}});
    ASSERT_FALSE(presentation.isEmpty());
    const QString pdf = officePdf(presentation);
    ASSERT_FALSE(pdf.isEmpty());
    // The two paths go in as one value joined by a comma. Were they taken as two decks, or the
    // PDF's pages added to the presentation's, the summary would not say 2 slides.
    start(presentation + u',' + pdf, {{QStringLiteral("CUEWELL_MODEL"), QStringLiteral("none")}});
    ASSERT_TRUE(ended()) << qPrintable(said);
    const QStringList lines = printed();
    ASSERT_GE(lines.size(), 4) << qPrintable(said);
    EXPECT_EQ(lines[0], QStringLiteral("taken true"));
    EXPECT_EQ(lines[1], QStringLiteral("2 slides, pictures true, note -"));
    // The title and the points with their places, the notes cut at 60
    // characters and the click that brings in the rectangle.
    const QRegularExpression first(QStringLiteral(
        R"(^  1: \[Our plan @ \d\.\d\d,\d\.\d\d \d\.\d\d×\d\.\d\d\] \[Revenue doubled.* notes: (.*) steps \[\[\d+\]\]$)"));
    // The group is greedy, so it keeps the space at which the notes were cut; the other space
    // before "steps" belongs to the pattern. The captured text is then equal to `notes.left(60)`,
    // trailing space included.
    const QRegularExpressionMatch slide = first.match(lines[2]);
    ASSERT_TRUE(slide.hasMatch()) << qPrintable(lines[2]);
    EXPECT_EQ(slide.captured(1), notes.left(60));
    const QRegularExpression piece(QStringLiteral(R"(^       \[(\d+)\] \d\.\d\d,\d\.\d\d \d\.\d\d×\d\.\d\d (.*)$)"));
    qsizetype index = 3;
    QStringList pieces;
    for (; index < lines.size(); ++index) {
        const QRegularExpressionMatch match = piece.match(lines[index]);
        if (!match.hasMatch()) {
            break;
        }
        // `pieces` still has its old size here, so the first piece must be numbered 1, the second
        // 2, with no gap or repeat.
        EXPECT_EQ(match.captured(1).toInt(), pieces.size() + 1);
        pieces.append(match.captured(2));
    }
    ASSERT_FALSE(pieces.isEmpty()) << qPrintable(said);
    EXPECT_EQ(pieces.first(), QStringLiteral("Our plan"));
    // The empty slide has no blocks: two spaces before its notes.
    ASSERT_LT(index, lines.size()) << qPrintable(said);
    // The loop stopped at the first line that is no piece, so the second slide has to stand
    // directly behind the first one's pieces.
    EXPECT_EQ(lines[index], QStringLiteral("  2:  notes:  steps []"));
}

// An author that writes the flow of a five-slide deck in two questions: a
// local fake of Claude's API holds each answer open until the progress line
// of its batch was printed.
TEST_F(DeckToTalkOnDesktop, TheWriteBranchPrintsTheFlowTheAuthorWroteAndSavesIt) {
    // The link has to be there before the program starts, and it lasts until the end of the test.
    // The program is started with `bare` false below, or it would run as if no AI were linked.
    const harnesstests::LinkedClaude claude;
    ASSERT_TRUE(claude.written());
    fakes::FakeSSEServer api;
    // The client's warm-up is answered at once; a question about slides
    // is held.
    int questions = 0;
    api.replyTo = [&questions](const fakes::FakeSSEServer::Request& request) {
        // The wording of the request tells a question about slides from other calls, so that the
        // warm-up neither raises the count nor is left waiting.
        if (!request.body.contains("Now the lines for slide")) {
            return fakes::FakeSSEServer::Reply{200, "text/event-stream",
                                               fakes::anthropicStream({QStringLiteral("ready")})};
        }
        ++questions;
        // The last field holds the reply open with nothing sent yet; the test feeds it later
        // through `sendHeld` and closes it with `endHeld`.
        return fakes::FakeSSEServer::Reply{200, "text/event-stream", {}, true};
    };
    const QString five = harnesstests::slidesPdf(folder.filePath(QStringLiteral("five.pdf")),
                                                 {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"),
                                                  QStringLiteral("Four"), QStringLiteral("Five")});
    const QString saved = folder.filePath(QStringLiteral("written.json"));
    // The model asked for does not exist, yet the run is expected to write its flow and exit with
    // 0, so an unknown name must not stop the write branch.
    start(five,
          {{QStringLiteral("CUEWELL_MODEL"), QStringLiteral("no-such-model")},
           {QStringLiteral("CUEWELL_FLOW_OUT"), saved},
           {QStringLiteral("TAVRO_CLAUDE_BASE_URL"), api.url().toString()}},
          false);
    // One answer for each question: the first covers slides 1 to 4, the second slide 5 alone. Some
    // lines leave out "how" or "enter" to show what the program fills in. The first answer has no
    // line break at its end, so its last line must count without one.
    const QStringList answers{
        QStringLiteral("{\"slide\":1,\"show\":[],\"how\":\"rise\",\"say\":\"Welcome, everyone.\",\"enter\":\"zoom\"}\n"
                       "{\"slide\":1,\"show\":[],\"say\":\"This is the plan.\"}\n"
                       "{\"slide\":2,\"show\":[],\"say\":\"Two comes next.\",\"enter\":\"push\"}\n"
                       "{\"slide\":3,\"show\":[],\"say\":\"Then three.\"}\n"
                       "{\"slide\":4,\"show\":[],\"how\":\"up\",\"say\":\"And four.\",\"enter\":\"fade\"}"),
        QStringLiteral("{\"slide\":5,\"show\":[],\"say\":\"Five ends it.\"}")};
    for (qsizetype batch = 0; batch < answers.size(); ++batch) {
        // A batch is four slides, so batch 0 announces slide 1 and batch 1 slide 5.
        const QString progress = QStringLiteral("writing slide %1").arg(batch * 4 + 1);
        // Both conditions are needed: the line shows that progress is printed before any answer
        // exists, and the count shows that the question has arrived, so there is a held reply to
        // write into.
        ASSERT_TRUE(testsupport::runUntil([&] { return printed().contains(progress) && questions == batch + 1; },
                                          std::chrono::minutes(2)))
            << qPrintable(said);
        for (const QByteArray& chunk : fakes::anthropicStream({answers[batch]})) {
            api.sendHeld(chunk);
        }
        // Closing the reply completes this answer; the next round waits for the question that
        // follows it.
        api.endHeld();
    }
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().constData();
    const QStringList lines = printed();
    // Searched for rather than indexed, since the number of piece lines before it depends on what
    // was found in the slides.
    const qsizetype models = lines.indexOf(QRegularExpression(QStringLiteral("^models: .*")));
    ASSERT_GE(models, 0) << qPrintable(said);
    EXPECT_TRUE(lines[models].contains(QStringLiteral(" = "))) << qPrintable(lines[models]);
    // Slide 1 shows both rules: its first line keeps the "zoom" it named, its second names none
    // and stays blank. Slides 3 and 5 named no entrance and still print "fade". No other line may
    // come between or after these.
    EXPECT_EQ(
        lines.mid(models + 1),
        QStringList({QStringLiteral("writing slide 1"), QStringLiteral("writing slide 5"),
                     QStringLiteral("1 zoom  rise: Welcome, everyone."), QStringLiteral("1       : This is the plan."),
                     QStringLiteral("2 push  : Two comes next."), QStringLiteral("3 fade  : Then three."),
                     QStringLiteral("4 fade  up: And four."), QStringLiteral("5 fade  : Five ends it.")}))
        << qPrintable(said);
    // A slide's first line that names no entrance fades in; a line with
    // neither entrance nor how keeps a space before its colon.
    // The saved flow reads back as the flow printed, and only its owner may
    // read it.
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Masks out the read bits of group and others; the result must be empty.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    auto flow = Flow::fromJson(QJsonDocument::fromJson(file.readAll()).object());
    ASSERT_TRUE(flow.ok());
    QStringList beats;
    for (const Beat& beat : flow.value().beats) {
        beats.append(decklines::beat(beat));
    }
    // The models line and the two progress lines are skipped, which leaves the six beats. Printing
    // the loaded flow through the same function makes the two lists comparable.
    EXPECT_EQ(beats, lines.mid(models + 3));
}

TEST_F(DeckToTalkOnDesktop, TheStageFilmTakesNumberedShotsAtMostTenASecond) {
    // The folder is made before the start and is empty, so the files counted below all come from
    // this run.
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
    // The number in the second part's line is how many shots were taken before it began, so it
    // also tells which files belong to the first slide.
    const int before = match.captured(1).toInt();
    EXPECT_GE(before, 1);
    // Half a second a part, a shot at most every tenth of a second.
    EXPECT_LE(before, 6);
    const QStringList files = QDir(shots).entryList(QDir::Files, QDir::Name);
    // More files than that count means that the second slide was pictured too.
    ASSERT_GT(files.size(), before);
    // Twice the bound of one part: 0.5 s at a tenth of a second each is five shots and one at the
    // start, so 6 for a part and 12 for both.
    EXPECT_LE(files.size(), 12);
    for (qsizetype number = 0; number < files.size(); ++number) {
        // File numbers start at 1 while the list starts at 0, and a gap would shift each later
        // name. The cast is needed because `%d` takes an `int` and `qsizetype` is wider on 64-bit
        // systems.
        EXPECT_EQ(files[number], QString::asprintf("s%04d.jpg", int(number) + 1));
        const QImage shot(QDir(shots).filePath(files[number]));
        EXPECT_FALSE(shot.isNull()) << qPrintable(files[number]);
    }
    // A run that takes shots leaves the stop times out; the next test has them printed by running
    // without a shots folder.
    EXPECT_FALSE(said.contains(QStringLiteral("longest stop"))) << qPrintable(said);
    // The last shot, of the second slide, kept for people to look at.
    QImage(QDir(shots).filePath(files.last()))
        .save(testsupport::artefactPath(QStringLiteral("harness/stage"), QStringLiteral("last-shot")));
}

TEST_F(DeckToTalkOnDesktop, WithoutShotsTheLongestStopOfEachPartIsPrinted) {
    // A part of 1.5 s leaves room for the 80 ms pause to begin and end within the first one.
    start(deck, {{QStringLiteral("CUEWELL_STAGE"), twoBeatFlow(folder.filePath(QStringLiteral("flow.json")))},
                 {QStringLiteral("CUEWELL_EACH"), QStringLiteral("1.5")}});
    // The stop must wait for this line: sent earlier, it would fall into the program's start and
    // not into the first part.
    ASSERT_TRUE(
        testsupport::runUntil([&] { return printed().contains(QStringLiteral("part 0 slide 1 at shot 0")); }, 2min))
        << qPrintable(said);
    // The whole program stands still for 80 ms during the first part.
    ::kill(pid_t(program.processId()), SIGSTOP);
    // SIGSTOP can't be caught or ignored and halts all threads of the program, so no frame can be
    // drawn until SIGCONT.
    std::this_thread::sleep_for(80ms);
    ::kill(pid_t(program.processId()), SIGCONT);
    ASSERT_TRUE(ended()) << qPrintable(said);
    EXPECT_EQ(program.exitCode(), 0);
    const QStringList stops = printed().filter(QRegularExpression(QStringLiteral("^    longest stop \\d+ ms$")));
    // One line for each of the two parts, in the order of the parts, so the first belongs to the
    // part that was halted.
    ASSERT_EQ(stops.size(), 2) << qPrintable(said);
    // The four leading spaces give four empty sections, then come "longest", "stop" and the
    // number, which is section 6. The bar of 50 ms lies below the 80 ms halt, so the measured stop
    // may fall somewhat short of it.
    EXPECT_GE(stops[0].section(u' ', 6, 6).toInt(), 50) << qPrintable(stops[0]);
}

}  // namespace decktotalkdesktop
