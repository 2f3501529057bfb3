// The stage run's steps and the figures of how far the prompter's following
// lags behind a reading, worked out from samples made up for each case.

#include "Cuewell/harness/FollowLag.h"
#include "Cuewell/harness/StageSteps.h"
#include "Cuewell/harness/StepFile.h"
#include "HarnessFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using followlag::Figures;
using followlag::Sample;
using Points = followlag::Sample::Points;

// Two words of three letters (four letters' time each) over ten frames
// whose voiced share rises evenly to 1: the speech ends at 0.18 s, 0.09 s
// a word, and the speaker is at word 1 after frame 4 (0.08 s).
followlag::Reading twoWords() {
    QList<double> voiced;
    for (int frame = 1; frame <= 10; ++frame) {
        voiced.append(frame / 10.0);
    }
    return {voiced, {QStringLiteral("one"), QStringLiteral("two")}};
}

void expectFigures(const Figures& got, const Figures& wanted, const char* name) {
    constexpr double near = 1e-9;
    EXPECT_NEAR(got.late, wanted.late, near) << name;
    EXPECT_NEAR(got.yellowOff, wanted.yellowOff, near) << name;
    EXPECT_NEAR(got.yellowNineInTen, wanted.yellowNineInTen, near) << name;
    EXPECT_NEAR(got.onTheWord, wanted.onTheWord, near) << name;
    EXPECT_EQ(got.jumps, wanted.jumps) << name;
    EXPECT_NEAR(got.greenBehind, wanted.greenBehind, near) << name;
    ASSERT_EQ(got.nextLine.has_value(), wanted.nextLine.has_value()) << name;
    if (wanted.nextLine) {
        EXPECT_NEAR(*got.nextLine, *wanted.nextLine, near) << name;
    }
}

TEST(FollowLag, TheSpeakersPlaceIsTheVoicedShareOfTheLinesLetters) {
    const followlag::Reading reading = twoWords();
    EXPECT_NEAR(followlag::speechEnd(reading.voiced), 0.18, 1e-12);
    struct Case {
        double at;
        double word;
    };
    // Frame 0 holds a tenth of the eight letters' time: 0.8 of the first
    // word's four; frame 5 is 4.8 letters in, a fifth into the second word.
    for (const Case& each :
         {Case{0, 0.2}, Case{0.019, 0.2}, Case{0.1, 1.2}, Case{0.18, 2}, Case{5, 2}, Case{-1, 0.2}}) {
        EXPECT_NEAR(followlag::said(each.at, reading), each.word, 1e-12) << each.at;
    }
    EXPECT_EQ(followlag::said(0.1, {reading.voiced, {}}), 0);
    EXPECT_EQ(followlag::said(0.1, {{}, reading.words}), 0);
    // A curve that never reaches 0.999 ends with the recording.
    EXPECT_NEAR(followlag::speechEnd({0.2, 0.5, 0.9}), 0.06, 1e-12);
}

TEST(FollowLag, TheFiguresComeFromTheSamplesAsTheyWereTaken) {
    struct Case {
        const char* name;
        QList<Sample> samples;
        Figures figures;
    };
    const QList<Case> cases{
        // Word 1 said 0.02 s after it was spoken and word 2 0.02 s before:
        // of an even count the upper middle.
        {"two recognitions",
         {{0.10, false, Points{1, 1}}, {0.16, false, Points{2, 2}}},
         {0.02, (0.063 + 0.027) / 2, 0.063, 100, 0, 0, std::nullopt}},
        // The part changed 0.12 s before the speech ended: nothing after
        // it is sampled.
        {"part change during the recording",
         {{0.04, false, Points{0, 1}}, {0.06, true, Points{1, 1}}, {0.08, true, Points{2, 2}}},
         {0, 0.009, 0.009, 100, 0, 0.054, -0.12}},
        // Recognised only after the speech ended (a busy computer): as late
        // as it came, while the places are of the sample during the speech.
        {"recognised after the speech",
         {{0.1, false, Points{0, 0}}, {0.3, false, Points{2, 2}}},
         {0.12, 0.153, 0.153, 100, 0, 0.108, std::nullopt}},
        // Never recognised, and samples after the speech's end are left out.
        {"never recognised",
         {{0.02, false, Points{0, 0}}, {0.1, false, Points{0, 0}}, {0.3, false, Points{0, 0}}},
         {0, (0.081 + 0.153) / 2, 0.153, 100, 0, (0.036 + 0.108) / 2, std::nullopt}},
        // The heard point moves on by two words twice.
        {"jumps",
         {{0.02, false, Points{0, 1}},
          {0.04, false, Points{0, 3}},
          {0.06, false, Points{0, 4}},
          {0.08, false, Points{0, 7}}},
         {0, 0.09 * (0.1 + 1.9 + 2.7 + 5.5) / 4, 0.09 * 5.5, 25, 2, 0.09 * (0.4 + 0.6 + 0.8 + 1) / 4, std::nullopt}},
        // A line gone from the strip gives no samples; the next part came
        // after the speech.
        {"line gone", {{0.1, false, std::nullopt}, {0.6, true, std::nullopt}}, {0, 0, 0, 0, 0, 0, 0.42}},
    };
    for (const Case& each : cases) {
        expectFigures(followlag::figures(twoWords(), each.samples), each.figures, each.name);
    }
}

TEST(FollowLag, NineInTenIsTheTenthFromTheTopAndOnTheWordCountsTheCloseOnes) {
    // One word whose speech ends after the first frame: 0.02 s a word, on
    // the word within 0.115 s.
    QList<double> voiced(50, 1.0);
    voiced[0] = 0.5;
    const followlag::Reading reading{voiced, {QStringLiteral("word")}};
    QList<Sample> samples;
    for (int heard = 0; heard < 10; ++heard) {
        samples.append({0.0, false, Points{0, heard}});
    }
    // Half a word in, the heard point is off by 0.02 × (heard − 1): 0,
    // 0.02 twice, 0.04 … 0.16, one step a sample, so no jump.
    const Figures figures = followlag::figures(reading, samples);
    EXPECT_NEAR(figures.yellowNineInTen, 0.16, 1e-9);
    EXPECT_NEAR(figures.onTheWord, 70, 1e-9);
    EXPECT_EQ(figures.jumps, 0);
}

TEST(FollowLag, TheReportKeepsTheSignOfTheNextLine) {
    const QString start = QStringLiteral(
        "   recognized 0.42 s late; yellow off by 0.31 s (9 in 10 under 0.80), on the word 65% of the time, 3 jumps; "
        "green alone -0.05 s behind; next line ");
    struct Case {
        std::optional<double> next;
        QString end;
    };
    for (const Case& each : {Case{0.4, QStringLiteral("+0.40 s")}, Case{-0.12, QStringLiteral("-0.12 s")},
                             Case{0, QStringLiteral("+0.00 s")}, Case{std::nullopt, QStringLiteral("not yet")}}) {
        EXPECT_EQ(followlag::report({0.42, 0.314, 0.8, 64.6, 3, -0.05, each.next}), start + each.end);
    }
    EXPECT_EQ(followlag::report({}), QStringLiteral("   recognized 0.00 s late; yellow off by 0.00 s (9 in 10 under "
                                                    "0.00), on the word 0% of the time, 0 jumps; green alone 0.00 s "
                                                    "behind; next line not yet"));
}

TEST(StageSteps, EachLineIsReadAsAStep) {
    using stagesteps::Step;
    struct Case {
        QString line;
        Step step;
    };
    const QList<Case> cases{
        {QStringLiteral("read a.wav"), {Step::Kind::read, QStringLiteral("a.wav"), 1}},
        {QStringLiteral("read"), {Step::Kind::read, std::nullopt, 1}},
        {QStringLiteral("call  them.wav later"), {Step::Kind::call, QStringLiteral("them.wav"), 1}},
        {QStringLiteral("call"), {Step::Kind::call, std::nullopt, 1}},
        {QStringLiteral("ask"), {Step::Kind::ask, std::nullopt, 1}},
        {QStringLiteral("next"), {Step::Kind::next, std::nullopt, 1}},
        {QStringLiteral("back"), {Step::Kind::back, std::nullopt, 1}},
        {QStringLiteral("Next"), {Step::Kind::pause, std::nullopt, 1}},
        {QStringLiteral("2"), {Step::Kind::pause, std::nullopt, 2}},
        {QStringLiteral("hold 2.5"), {Step::Kind::pause, std::nullopt, 2.5}},
        {QStringLiteral("2.5 then"), {Step::Kind::pause, std::nullopt, 1}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(stagesteps::step(each.line), each.step) << qPrintable(each.line);
    }
}

TEST(StageSteps, TheRunsLinesAndTheAnswerWatch) {
    EXPECT_EQ(stagesteps::started(std::nullopt), QStringLiteral("started: -"));
    EXPECT_EQ(stagesteps::started(QStringLiteral("Listening")), QStringLiteral("started: Listening"));
    EXPECT_EQ(stagesteps::part(1), QStringLiteral("part 1"));
    EXPECT_EQ(stagesteps::part(-1), QStringLiteral("part -1"));
    EXPECT_EQ(stagesteps::part(std::nullopt), QStringLiteral("part over"));
    EXPECT_EQ(stagesteps::stepLine(QStringLiteral("read a.wav")), QStringLiteral("> read a.wav"));
    const QString longLine = QString(300, u'w');
    EXPECT_EQ(stagesteps::onStage(4, longLine), QStringLiteral("   on stage [read 4]: ") + QString(220, u'w'));

    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    EXPECT_EQ(stagesteps::answerChange(std::nullopt, std::nullopt), std::nullopt);
    EXPECT_EQ(stagesteps::answerChange(first, first), std::nullopt);
    EXPECT_EQ(stagesteps::answerChange(std::nullopt, first), QStringLiteral("an answer is on stage"));
    EXPECT_EQ(stagesteps::answerChange(first, second), QStringLiteral("an answer is on stage"));
    EXPECT_EQ(stagesteps::answerChange(first, std::nullopt), QStringLiteral("the text is back"));
}

TEST(StepFile, AStepsFileSplitsAtEveryLineBreak) {
    EXPECT_EQ(stepfile::lines(QStringLiteral("read a.wav\r\nline 3\n\n\u2028stop\u0085x\u000bnext\u2029y")),
              QStringList({QStringLiteral("read a.wav"), QStringLiteral("line 3"), QStringLiteral("stop"),
                           QStringLiteral("x"), QStringLiteral("next"), QStringLiteral("y")}));
    QTemporaryDir folder;
    EXPECT_EQ(stepfile::read(folder.path()), QStringList());
    harnesstests::writeFile(folder.filePath(QStringLiteral("steps.txt")), "read \xc3\xa4.wav\n\nask");
    EXPECT_EQ(stepfile::read(folder.path()), QStringList({QStringLiteral("read ä.wav"), QStringLiteral("ask")}));
    EXPECT_EQ(stepfile::pauseSeconds({}), 1);
    EXPECT_EQ(stepfile::pauseSeconds({QStringLiteral("wait"), QStringLiteral("0.5")}), 0.5);
}

}  // namespace
