// The deck-to-talk scenario's stage run as a user starts it: the real
// program on the test's own X server with a window manager, drawing with
// OpenGL, a deck of two slides, a local fake of Claude's API answering the
// room, espeak-ng's recordings fed to the prompter and heard by the real
// recogniser, and the other side of the call played by paplay into the test
// run's null sink, whose monitor the program hears.

#include "DeckProgram.h"
#include "Desktop.h"
#include "HarnessFiles.h"
#include "HarnessProcess.h"
#include "fakes/SpokenAudio.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace stagerundesktop {

using namespace std::chrono_literals;
using Request = fakes::FakeSSEServer::Request;
using Reply = fakes::FakeSSEServer::Reply;

// The script opens with number words, which the recogniser tells apart in
// espeak-ng's voice on a busy machine; each line is a part of its own.
const QStringList lines{QStringLiteral("One two three four five six seven eight nine ten."),
                        QStringLiteral("Eleven twelve thirteen fourteen fifteen sixteen seventeen."),
                        QStringLiteral("Finally we will answer your questions.")};
const QString theySay = QStringLiteral("Twenty thirty forty fifty sixty seventy eighty ninety hundred");
const QStringList answer{QStringLiteral("Our prices"), QStringLiteral(" stay the same next year.")};

QString flowFile(const QString& path) {
    QJsonArray beats;
    for (qsizetype line = 0; line < lines.size(); ++line) {
        beats.append(QJsonObject{{"slide", line == 0 ? 0 : 1}, {"show", QJsonArray()}, {"say", lines[line]}});
    }
    return harnesstests::writeFile(path, QJsonDocument(QJsonObject{{"beats", beats}}).toJson());
}

// Every text of a request's messages, one after the other.
QString messagesText(const Request& request) {
    QString text;
    for (const QJsonValue& message : request.json().value(QStringLiteral("messages")).toArray()) {
        const QJsonValue content = message.toObject().value(QStringLiteral("content"));
        if (content.isString()) {
            text += content.toString() + u'\n';
        }
        for (const QJsonValue& part : content.toArray()) {
            text += part.toObject().value(QStringLiteral("text")).toString() + u'\n';
        }
    }
    return text;
}

class StageRunOnDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(desktop.startWindowManager(), QString());
        ASSERT_TRUE(claude.written());
        deck = harnesstests::slidesPdf(folder.filePath(QStringLiteral("talk.pdf")),
                                       {QStringLiteral("Our plan"), QStringLiteral("The numbers")});
        flow = flowFile(folder.filePath(QStringLiteral("flow.json")));
        steps = folder.filePath(QStringLiteral("run"));
        QDir().mkpath(steps);
        // The start-up check is answered at once; a message that carries
        // the other side's words gets the answer.
        api.replyTo = [this](const Request& request) {
            const QString text = messagesText(request);
            if (!text.contains(QStringLiteral("Them: "))) {
                return Reply{200, "text/event-stream", fakes::anthropicStream({QStringLiteral("ready")})};
            }
            asked.append(text);
            return Reply{200, "text/event-stream", fakes::anthropicStream(answer)};
        };
    }

    void record(const QString& name, const platform::AudioBuffer& audio) {
        harnesstests::writeFile(steps + u'/' + name, harnesstests::waveOf(audio));
    }
    void start(const QByteArray& stepsFile, const harnesstests::DeckProgram::Variables& more = {}) {
        harnesstests::writeFile(steps + QStringLiteral("/steps.txt"), stepsFile);
        harnesstests::DeckProgram::Variables variables{{QStringLiteral("CUEWELL_RUN"), steps},
                                                       {QStringLiteral("CUEWELL_WITH"), flow},
                                                       {QStringLiteral("TAVRO_CLAUDE_BASE_URL"), api.url().toString()}};
        variables.append(more);
        run.start(deck, variables, false);
    }
    // The run's stamped lines without their stamps.
    QStringList logged() {
        static const QRegularExpression stamped(QStringLiteral(R"(^ *\d+\.\d  (.*)$)"));
        QStringList texts;
        for (const QString& line : run.printed()) {
            if (const QRegularExpressionMatch match = stamped.match(line); match.hasMatch()) {
                texts.append(match.captured(1));
            }
        }
        return texts;
    }

    walk::Desktop desktop;
    harnesstests::LinkedClaude claude;
    fakes::FakeSSEServer api;
    QTemporaryDir folder;
    QString deck;
    QString flow;
    QString steps;
    QStringList asked;
    harnesstests::DeckProgram run;
};

TEST_F(StageRunOnDesktop, ATalkIsReadAgainstTheLivePrompterAndTheRoomIsAnswered) {
    record(QStringLiteral("a.wav"), testsupport::spokenAudio(lines[0]));
    record(QStringLiteral("them.wav"), testsupport::spokenAudio(theySay));
    start("read a.wav\nnext\ncall them.wav\nwait 2\nask\nwait 4\nwait 3\nnext\nback\nback\nread\nread missing.wav\n"
          "hold 0.5\n");
    const QString answered = QStringLiteral("]: ") + answer.join(QString());
    const auto onStageNow = [&] {
        const QStringList texts = logged();
        return std::any_of(texts.cbegin(), texts.cend(), [&](const QString& text) { return text.endsWith(answered); });
    };
    ASSERT_TRUE(testsupport::runUntil(onStageNow, 3min)) << qPrintable(run.said);
    // The answer on the screen while the run waits, kept for people to
    // look at.
    desktop.picture().save(testsupport::artefactPath(QStringLiteral("harness/stage-run"), QStringLiteral("answer")));
    ASSERT_TRUE(run.ended()) << qPrintable(run.said);
    EXPECT_EQ(run.program.exitCode(), 0) << run.program.readAllStandardError().constData();
    const QStringList texts = logged();
    EXPECT_EQ(texts.filter(QRegularExpression(QStringLiteral("^started: "))).size(), 1) << qPrintable(run.said);

    // Each step is logged, and after it the line on stage.
    const QRegularExpression onStage(QStringLiteral(R"(^   on stage \[read (\d+)\]: (.*)$)"));
    const auto stageFrom = [&](qsizetype step) {
        for (qsizetype at = step + 1; step >= 0 && at < texts.size(); ++at) {
            if (texts[at].startsWith(QStringLiteral("> "))) {
                break;
            }
            if (const QRegularExpressionMatch match = onStage.match(texts[at]); match.hasMatch()) {
                return match;
            }
        }
        return QRegularExpressionMatch();
    };
    const auto stageAfter = [&](const QString& step) { return stageFrom(texts.indexOf(QStringLiteral("> ") + step)); };
    // The recogniser heard the recording: the reader got into the first
    // line, or was through it and on to the second.
    const QRegularExpressionMatch read = stageAfter(QStringLiteral("read a.wav"));
    ASSERT_TRUE(read.hasMatch()) << qPrintable(run.said);
    EXPECT_TRUE(read.captured(2) == lines[1] || (read.captured(2) == lines[0] && read.captured(1).toInt() > 0))
        << qPrintable(run.said);
    for (const QString& step :
         {QStringLiteral("next"), QStringLiteral("call them.wav"), QStringLiteral("ask"), QStringLiteral("back"),
          QStringLiteral("read"), QStringLiteral("read missing.wav"), QStringLiteral("hold 0.5")}) {
        EXPECT_TRUE(texts.contains(QStringLiteral("> ") + step)) << qPrintable(step);
        EXPECT_TRUE(stageAfter(step).hasMatch()) << qPrintable(step) << "\n" << qPrintable(run.said);
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("part 1"))) << qPrintable(run.said);
    EXPECT_EQ(texts.last(), QStringLiteral("part over")) << qPrintable(run.said);

    // The other side was heard from the speakers and asked about.
    ASSERT_FALSE(asked.isEmpty()) << qPrintable(run.said);
    const QRegularExpression them(QStringLiteral(R"((?:^|\n)Them: ([^\n]+))"));
    const QRegularExpressionMatch heard = them.match(asked.first());
    ASSERT_TRUE(heard.hasMatch()) << qPrintable(asked.first());
    EXPECT_GE(heard.captured(1).split(u' ', Qt::SkipEmptyParts).size(), 3) << qPrintable(heard.captured(1));
    EXPECT_EQ(stageAfter(QStringLiteral("wait 4")).captured(2).toStdString(), answer.join(QString()).toStdString())
        << qPrintable(run.said);
    // Back twice from the second or the third part ends on the first, the
    // second time doing nothing when the first was there already.
    const QRegularExpressionMatch first = stageFrom(texts.lastIndexOf(QStringLiteral("> back")));
    EXPECT_EQ(first.captured(2).toStdString(), lines[0].toStdString()) << qPrintable(run.said);

    // The answer came on stage once and went once, after the next step.
    EXPECT_EQ(texts.count(QStringLiteral("an answer is on stage")), 1) << qPrintable(run.said);
    EXPECT_EQ(texts.count(QStringLiteral("the text is back")), 1) << qPrintable(run.said);
    EXPECT_GT(texts.indexOf(QStringLiteral("an answer is on stage")), texts.indexOf(QStringLiteral("> ask")));
    EXPECT_GT(texts.indexOf(QStringLiteral("the text is back")), texts.lastIndexOf(QStringLiteral("> next")));
    // A recording that is not there is said so.
    EXPECT_TRUE(run.printed().contains(QStringLiteral("no file missing.wav"))) << qPrintable(run.said);
}

TEST_F(StageRunOnDesktop, InLagModeEveryReadingReportsHowFarTheFollowingLags) {
    record(QStringLiteral("quiet.wav"), testsupport::quietAudio(1.5));
    record(QStringLiteral("a.wav"), testsupport::spokenAudio(lines[0]));
    start("read quiet.wav\nread a.wav\nread missing.wav\n", {{QStringLiteral("CUEWELL_LAG"), QString()}});
    ASSERT_TRUE(run.ended()) << qPrintable(run.said);
    EXPECT_EQ(run.program.exitCode(), 0) << run.program.readAllStandardError().constData();
    const QStringList reports = logged().filter(QRegularExpression(QStringLiteral("^   recognized ")));
    ASSERT_EQ(reports.size(), 2) << qPrintable(run.said);
    const QRegularExpression format(QStringLiteral(
        R"(^   recognized (-?\d+\.\d\d) s late; yellow off by \d+\.\d\d s \(9 in 10 under \d+\.\d\d\), on the word \d+% )"
        R"(of the time, (\d+) jumps; green alone -?\d+\.\d\d s behind; next line ([+-]\d+\.\d\d s|not yet)$)"));
    const QRegularExpressionMatch quiet = format.match(reports[0]);
    ASSERT_TRUE(quiet.hasMatch()) << qPrintable(reports[0]);
    // Silence is never recognised.
    EXPECT_EQ(quiet.captured(1), QStringLiteral("0.00"));
    EXPECT_EQ(quiet.captured(2), QStringLiteral("0"));
    EXPECT_EQ(quiet.captured(3), QStringLiteral("not yet"));
    const QRegularExpressionMatch spoken = format.match(reports[1]);
    ASSERT_TRUE(spoken.hasMatch()) << qPrintable(reports[1]);
    EXPECT_NE(spoken.captured(1), QStringLiteral("0.00")) << "the recogniser heard the recording\n"
                                                          << qPrintable(run.said);
    // A recording that is not there is not measured, nor said to be missing.
    EXPECT_FALSE(run.said.contains(QStringLiteral("no file"))) << qPrintable(run.said);
}

}  // namespace stagerundesktop
