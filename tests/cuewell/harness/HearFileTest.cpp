// The sound-file transcription check as a user starts it: the real program,
// with no display, hearing an espeak-ng recording in real time through the
// on-device recogniser.

#include "Cuewell/harness/HearFile.h"
#include "HarnessFiles.h"
#include "HarnessProcess.h"
#include "fakes/SpokenAudio.h"

#include <QRegularExpression>

#include <QTemporaryDir>
#include <algorithm>

#include <gtest/gtest.h>

using harnesstests::Ran;
using harnesstests::runProgram;

namespace {

const QRegularExpression stamped(QStringLiteral(R"(^ *\d+\.\d\d  (.*)$)"));

// The lines' texts after their stamps; a line without a stamp as it is.
QStringList texts(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) {
        const auto match = stamped.match(line);
        out.append(match.hasMatch() ? match.captured(1) : line);
    }
    return out;
}

TEST(HearFile, ARecordingIsHeardInRealTimeAndItsWordsAreSaid) {
    QTemporaryDir folder;
    const QStringList spoken{"thank", "you", "for", "joining", "the", "meeting", "today"};
    const platform::AudioBuffer speech = testsupport::joined(
        {testsupport::quietAudio(0.5), testsupport::spokenAudio(spoken.join(u' ')), testsupport::quietAudio(0.5)});
    const QString recording =
        harnesstests::writeFile(folder.filePath(QStringLiteral("said.wav")), harnesstests::waveOf(speech));
    const Ran ran = runProgram({{"CUEWELL_HEAR", recording}, {"CUEWELL_WAIT", "0"}});
    ASSERT_TRUE(ran.finished);
    EXPECT_EQ(ran.status, QProcess::NormalExit);
    EXPECT_EQ(ran.code, 0) << ran.out.constData() << ran.err.constData();
    const QStringList lines = ran.lines();
    ASSERT_GE(lines.size(), 5) << ran.out.constData();
    // Every stamp is six wide with two spaces after it; the first is close
    // to zero.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("  0.0"))) << lines[0].toStdString();
    const QStringList said = texts(lines);
    EXPECT_EQ(said[0], QStringLiteral("en-US: this computer hears it beside another"));
    EXPECT_EQ(said[1], QStringLiteral("tr-TR: this computer can't hear it beside another"));
    // Turkish has no speech model here: its transcriber says so, unstamped,
    // and English goes on alone.
    const qsizetype playing = said.indexOf(QStringLiteral("playing"));
    ASSERT_GE(playing, 2) << ran.out.constData();
    for (const QString& line : lines.mid(2, playing - 2)) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("ERROR LiveTranscriber "))) << line.toStdString();
    }
    const qsizetype ended = said.indexOf(QStringLiteral("the file ended"));
    ASSERT_GT(ended, playing) << ran.out.constData();
    for (const qsizetype index : {qsizetype(0), qsizetype(1), playing, ended}) {
        EXPECT_TRUE(stamped.match(lines[index]).hasMatch()) << lines[index].toStdString();
    }
    // About the recording's length passes between playing and its end.
    const auto seconds = [&](qsizetype index) { return lines[index].left(6).trimmed().toDouble(); };
    EXPECT_GE(seconds(ended) - seconds(playing), speech.duration() - 0.3) << ran.out.constData();
    EXPECT_LE(seconds(ended) - seconds(playing), speech.duration() + 1.5) << ran.out.constData();

    QStringList heard;
    for (const QString& text : said) {
        if (text.startsWith(QStringLiteral("SAID "))) {
            heard += text.mid(5).split(u' ', Qt::SkipEmptyParts);
        }
    }
    ASSERT_FALSE(heard.isEmpty()) << ran.out.constData();
    // What was said is heard as words of the recording.
    const auto known =
        std::count_if(heard.begin(), heard.end(), [&](const QString& word) { return spoken.contains(word.toLower()); });
    EXPECT_GE(known, 2) << ran.out.constData();
}

TEST(HearFile, TheReadingEarShowsItsTranscriptAsItGrows) {
    QTemporaryDir folder;
    const QString recording =
        harnesstests::writeFile(folder.filePath(QStringLiteral("said.wav")),
                                harnesstests::waveOf(testsupport::joined(
                                    {testsupport::spokenAudio(QStringLiteral("Please tell me about the budget")),
                                     testsupport::quietAudio(0.5)})));
    const Ran ran = runProgram(
        {{"CUEWELL_HEAR", recording}, {"CUEWELL_PAIR", "en-US"}, {"CUEWELL_EAR", "read"}, {"CUEWELL_WAIT", "0"}});
    ASSERT_TRUE(ran.finished);
    EXPECT_EQ(ran.code, 0) << ran.out.constData() << ran.err.constData();
    const QStringList said = texts(ran.lines());
    ASSERT_GE(said.size(), 4) << ran.out.constData();
    // One language, so one line for it.
    EXPECT_EQ(said[0], QStringLiteral("en-US: this computer hears it beside another"));
    EXPECT_EQ(said[1], QStringLiteral("playing"));
    EXPECT_TRUE(said.contains(QStringLiteral("the file ended")));
    const QRegularExpression reading(QStringLiteral(R"(^READ (\d+) (.+)$)"));
    QStringList transcripts;
    for (const QString& text : said) {
        if (const auto match = reading.match(text); match.hasMatch()) {
            EXPECT_GE(match.captured(1).toInt(), 1) << text.toStdString();
            transcripts.append(match.captured(2));
        }
    }
    ASSERT_FALSE(transcripts.isEmpty()) << ran.out.constData();
    // The phrase it commits is one of the transcripts it showed on the way.
    const auto segment = std::find_if(said.begin(), said.end(),
                                      [](const QString& text) { return text.startsWith(QStringLiteral("SAID ")); });
    ASSERT_NE(segment, said.end()) << ran.out.constData();
    EXPECT_TRUE(transcripts.contains(segment->mid(5))) << ran.out.constData();
}

TEST(HearFile, AMissingFileIsSaidAfterTheLanguages) {
    const struct {
        std::optional<QString> pair;
        QStringList languages;
    } cases[] = {
        {std::nullopt, {"en-US", "tr-TR"}},
        {QString("en-US"), {"en-US"}},
        // Nothing left of the list: the default pair.
        {QString(","), {"en-US", "tr-TR"}},
    };
    for (const auto& [pair, languages] : cases) {
        QList<std::pair<QString, QString>> variables{{"CUEWELL_HEAR", "/nowhere/said.wav"}, {"CUEWELL_WAIT", "0"}};
        if (pair) {
            variables.append({"CUEWELL_PAIR", *pair});
        }
        const Ran ran = runProgram(variables);
        ASSERT_TRUE(ran.finished);
        EXPECT_EQ(ran.status, QProcess::NormalExit) << pair.value_or("-").toStdString();
        EXPECT_EQ(ran.code, 1) << ran.err.constData();
        const QStringList said = texts(ran.lines());
        ASSERT_EQ(said.size(), languages.size() + 1) << ran.out.constData();
        for (qsizetype index = 0; index < languages.size(); ++index) {
            EXPECT_TRUE(said[index].startsWith(languages[index] + QStringLiteral(": this computer ")))
                << said[index].toStdString();
        }
        EXPECT_EQ(ran.lines().last(), QStringLiteral("no such file"));
    }
}

TEST(HearFile, TheWaitBeforePlayingIsAFiniteNumberOfSecondsOrSix) {
    const struct {
        std::optional<QString> value;
        double seconds;
    } cases[] = {
        {std::nullopt, 6}, {QString("0"), 0},  {QString("1.5"), 1.5}, {QString("abc"), 6},
        {QString(""), 6},  {QString("-2"), 0}, {QString("nan"), 6},   {QString("inf"), 6},
    };
    for (const auto& [value, seconds] : cases) {
        QProcessEnvironment environment;
        if (value) {
            environment.insert("CUEWELL_WAIT", *value);
        }
        EXPECT_EQ(hearingWait(environment), seconds) << value.value_or("absent").toStdString();
    }
}

}  // namespace
