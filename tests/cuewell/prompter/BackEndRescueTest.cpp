#include "Cuewell/prompter/BackEndRescue.h"
#include "CallSession.h"
#include "Cuewell/prompter/PrompterStatus.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

using namespace std::chrono_literals;
using promptertests::FakeBackEnd;

namespace {

const QString goodQuestion =
    QStringLiteral("Good question. I want to give you a precise answer, so let me take a second.");
const QString turkishFiller =
    QStringLiteral("Güzel soru. Size net bir şey söylemek istiyorum, bir saniye toparlayayım.");

class BackEndRescueTest : public promptertests::CallSession {
protected:
    // The spares made since the session started, oldest first.
    QList<FakeBackEnd*> spares() const {
        QList<FakeBackEnd*> list;
        for (const auto& backEnd : fakes.all) {
            if (backEnd && backEnd != session) {
                list.append(backEnd.data());
            }
        }
        return list;
    }
    QList<PrompterModel> sparesMade() const { return fakes.made.mid(1); }
    // The log lines of the rescues begun, each naming the model it rescues.
    QStringList rescues() const {
        QStringList lines = logged(QStringLiteral("prompter: "));
        lines.removeIf([](const QString& line) { return !line.contains(QStringLiteral("; starting ")); });
        return lines;
    }
    BackEndRescue& rescue() { return prompter.rescuer(); }
};

// After 3 s without a word the filler line holds the place of the answer
// (in a meeting only after a question, and only in a language that has one)
// and spares start.
TEST_F(BackEndRescueTest, ThreeSecondsWithoutWordsShowTheFillerAndStartSpares) {
    struct Case {
        const char* name;
        const char* spoken;
        const char* said;
        std::optional<QString> filler;
    };
    const QList<Case> cases{
        {"an English call", "en-US", "What does it cost?", goodQuestion},
        {"a Turkish call", "tr-TR", "Fiyatı nedir?", turkishFiller},
        {"a German call", "de-DE", "Was kostet das?", std::nullopt},
        {"no question", "en-US", "We need four seats.", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.made.clear();
        fakes.all.clear();
        begin();
        prompter.setSpoken(QString::fromUtf8(c.spoken));
        them(QString::fromUtf8(c.said));
        ASSERT_EQ(asked().size(), 1);
        wait(2900ms);
        EXPECT_TRUE(rowTexts().isEmpty());
        EXPECT_TRUE(spares().isEmpty());
        wait(100ms);
        EXPECT_EQ(rowTexts(), c.filler ? QStringList{*c.filler} : QStringList());
        EXPECT_EQ(sparesMade(), (QList<PrompterModel>{PrompterModel::opus, PrompterModel::haiku}));
        EXPECT_EQ(rescues().last(), QStringLiteral("prompter: sonnet, no words after 3 s; starting opus, haiku"));
        // Each spare is sent the call so far and the pending message.
        for (FakeBackEnd* spare : spares()) {
            ASSERT_EQ(spare->received.size(), 1);
            EXPECT_EQ(spare->received.front().first, 1);
            EXPECT_EQ(spare->received.front().second,
                      QStringLiteral("CALL SO FAR\nThem: ") + QString::fromUtf8(c.said) + "\n\n" + asked().front());
        }
        prompter.stop();
        EXPECT_EQ(fakes.alive(), 0);
    }
}

TEST_F(BackEndRescueTest, WordsThatPauseLongerThanTwoAndAHalfSecondsStartSpares) {
    begin();
    them(QStringLiteral("What does it cost?"));
    wait(2s);
    session->onText(1, QStringLiteral("It"));
    wait(2500ms);
    session->onText(1, QStringLiteral("It costs"));
    // The checks at 3 s (words came) and 5 s (0.5 s since the last) pass.
    wait(3400ms);
    EXPECT_TRUE(spares().isEmpty());
    EXPECT_EQ(rowTexts(), QStringList{QStringLiteral("It costs")});
    // At 8 s the words have paused 3.5 s.
    wait(100ms);
    EXPECT_EQ(sparesMade().size(), 2);
    EXPECT_EQ(rescues().last(), QStringLiteral("prompter: sonnet, stopped half-way; starting opus, haiku"));
}

TEST_F(BackEndRescueTest, WhenTheOldBackEndAnswersFirstTheSparesStop) {
    begin();
    them(QStringLiteral("What does it cost?"));
    wait(3s);
    ASSERT_EQ(rowTexts(), QStringList{goodQuestion});
    const QUuid filler = prompter.lineOf().value(1);
    ASSERT_EQ(spares().size(), 2);
    // A second rescue while these run is ignored.
    rescue().rescue(QStringLiteral("again"));
    EXPECT_EQ(spares().size(), 2);

    session->onText(1, QStringLiteral("Forty nine"));
    EXPECT_FALSE(rescue().rescuing());
    for (FakeBackEnd* spare : spares()) {
        EXPECT_TRUE(spare->stopped);
    }
    EXPECT_EQ(rowTexts(), QStringList{QStringLiteral("Forty nine")});
    EXPECT_NE(prompter.lineOf().value(1), filler);
    EXPECT_EQ(prompter.running(), PrompterModel::sonnet);
    EXPECT_FALSE(session->stopped);
}

TEST_F(BackEndRescueTest, TheFirstSpareToWriteTakesOverAndTheRestStop) {
    begin();
    them(QStringLiteral("What does it cost?"));
    wait(3s);
    ASSERT_EQ(spares().size(), 2);
    FakeBackEnd* opus = spares().at(0);
    FakeBackEnd* haiku = spares().at(1);
    prompter.setStatus(QStringLiteral("Claude Sonnet is slow"));
    wait(1200ms);
    // Only whitespace is no answer.
    haiku->onText(1, QStringLiteral("  \n"));
    EXPECT_TRUE(rescue().rescuing());

    opus->onText(1, QStringLiteral("It is forty nine"));
    EXPECT_EQ(prompter.running(), PrompterModel::opus);
    EXPECT_FALSE(rescue().rescuing());
    EXPECT_TRUE(session->stopped);
    EXPECT_TRUE(haiku->stopped);
    EXPECT_FALSE(opus->stopped);
    EXPECT_EQ(prompter.status(), std::nullopt);
    EXPECT_EQ(rowTexts(), QStringList{QStringLiteral("It is forty nine")});
    EXPECT_EQ(logged(QStringLiteral("prompter: opus took over")),
              QStringList{QStringLiteral("prompter: opus took over after 1.2 s")});

    // From now on the spare is the session's own back-end.
    opus->onDone(1, QStringLiteral("It is forty nine dollars."));
    EXPECT_EQ(rowTexts(), QStringList{QStringLiteral("It is forty nine dollars.")});
    them(QStringLiteral("And the warranty?"));
    ASSERT_EQ(opus->received.size(), 2);
    EXPECT_EQ(opus->received.back().second,
              QStringLiteral("CALL\nThem: And the warranty?\n\n→ CALL (assist, the call is in English now)"));
}

TEST_F(BackEndRescueTest, ABrokenBackEndIsReplacedByAFreshOneOfItsOwnModelAsWell) {
    PrompterHost::choices = [] {
        return QList<PrompterModel>{PrompterModel::haiku, PrompterModel::sonnet, PrompterModel::opus,
                                    PrompterModel::gemini, PrompterModel::codex};
    };
    begin();
    them(QStringLiteral("What does it cost?"));
    wait(3s);
    EXPECT_EQ(sparesMade(), (QList<PrompterModel>{PrompterModel::opus, PrompterModel::gemini}));
    session->onText(1, QStringLiteral("It is"));
    session->onDone(1, QStringLiteral("It is forty nine."));

    fakes.made.clear();
    them(QStringLiteral("And the warranty?"));
    session->onFail(QStringLiteral("the agent quit"));
    EXPECT_EQ(fakes.made, (QList<PrompterModel>{PrompterModel::sonnet, PrompterModel::opus, PrompterModel::gemini}));
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("It is forty nine."), goodQuestion}));
    EXPECT_EQ(rescues().last(), QStringLiteral("prompter: sonnet, it failed; starting sonnet, opus, gemini"));
}

TEST_F(BackEndRescueTest, WithNothingPendingASpareReplacesABrokenBackEndAndASoundOneStays) {
    begin();
    session->onFail(QStringLiteral("the agent quit"));
    wait(0ms);
    // Nothing was pending: the first spare ready takes over at once.
    EXPECT_EQ(prompter.running(), PrompterModel::sonnet);
    EXPECT_TRUE(session->stopped);
    EXPECT_FALSE(rescue().rescuing());
    EXPECT_EQ(fakes.alive(), 1);

    // A rescue of a sound back-end with nothing pending ends itself.
    rescue().rescue(QStringLiteral("test"));
    EXPECT_TRUE(rescue().rescuing());
    wait(0ms);
    EXPECT_FALSE(rescue().rescuing());
    EXPECT_EQ(fakes.alive(), 1);
}

// A back-end that fails in the call is running no more: no model is named
// until a spare has started and taken its place.
TEST_F(BackEndRescueTest, ABrokenBackEndNamesNoModelUntilASpareTakesOver) {
    begin();
    ASSERT_EQ(prompter.running(), PrompterModel::sonnet);
    fakes.behaviour[PrompterModel::sonnet].startTakes = 3s;
    fakes.behaviour[PrompterModel::opus].startTakes = 1s;
    fakes.behaviour[PrompterModel::haiku].startTakes = 2s;
    QSignalSpy named(&prompter, &Prompter::runningChanged);
    session->onFail(QStringLiteral("the agent quit"));
    EXPECT_EQ(prompter.running(), std::nullopt);
    wait(900ms);
    EXPECT_TRUE(rescue().rescuing());
    EXPECT_EQ(prompter.running(), std::nullopt);
    wait(100ms);
    EXPECT_FALSE(rescue().rescuing());
    EXPECT_EQ(prompter.running(), PrompterModel::opus);
    EXPECT_EQ(named.count(), 2);
}

// Every spare fails: the best passage of the call's files stands in for
// the answer, the panel says nobody answers, and 4 s later it tries again.
TEST_F(BackEndRescueTest, WhenNobodyAnswersAFilePassageStandsInAndTheRescueIsTriedAgain) {
    const QString path = folder.filePath(QStringLiteral("warranty.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("Warranty terms\nEvery seat carries a warranty of two years from delivery, covering "
                                  "parts and labour, with replacement units shipped within five working days of a "
                                  "claim. Extended warranty of a further three years can be bought at signing for "
                                  "twelve dollars per seat per year.")
                       .toUtf8());
    }
    prompter.addContext({QUrl::fromLocalFile(path)});
    begin();
    ASSERT_TRUE(prompter.library());
    fakes.behaviour[PrompterModel::opus].failure = PrompterAIError::notInstalled(QStringLiteral("claude"));
    fakes.behaviour[PrompterModel::haiku].failure = PrompterAIError::notInstalled(QStringLiteral("claude"));

    them(QStringLiteral("How long is the warranty?"));
    wait(3s);
    EXPECT_EQ(prompter.status(), PrompterStatus::nobodyAnswering());
    EXPECT_EQ(prompter.status(), QStringLiteral("No AI is answering. Is the internet on? Trying again…"));
    ASSERT_EQ(rowTexts().size(), 1);
    const QString passage = rowTexts().front();
    EXPECT_EQ(passage.size(), 220) << passage.toStdString();
    EXPECT_FALSE(passage.contains(u'\n'));
    EXPECT_TRUE(passage.contains(QStringLiteral("warranty of two years"))) << passage.toStdString();
    EXPECT_FALSE(rescue().rescuing());
    EXPECT_EQ(logged(QStringLiteral("prompter: opus can't take over (")).size(), 1);
    EXPECT_EQ(fakes.alive(), 1);

    // Tried again 4 s later with new spares, which fail as well.
    fakes.made.clear();
    wait(3900ms);
    EXPECT_TRUE(fakes.made.isEmpty());
    wait(100ms);
    EXPECT_EQ(fakes.made, (QList<PrompterModel>{PrompterModel::opus, PrompterModel::haiku}));
    EXPECT_EQ(rescues().last(), QStringLiteral("prompter: sonnet, still nobody; starting opus, haiku"));

    // The real answer arriving later replaces the passage in a new row.
    session->onText(1, QStringLiteral("Two years."));
    EXPECT_EQ(rowTexts(), QStringList{QStringLiteral("Two years.")});

    // Nothing pending and the back-end sound: the next retry does nothing.
    session->onDone(1, QStringLiteral("Two years."));
    fakes.made.clear();
    wait(10s);
    EXPECT_TRUE(fakes.made.isEmpty());
}

TEST_F(BackEndRescueTest, ScreenCommentsAreNotWatchedAndExplanationsGetNoFiller) {
    begin();
    them(QStringLiteral("What does it cost?"));
    session->onDone(1, QStringLiteral("Forty nine."));
    prompter.send(PrompterKind::screen, QStringLiteral("→ SCREEN"));
    // Long enough for the comment no longer to hold the next question back.
    wait(20s);
    EXPECT_TRUE(spares().isEmpty());

    them(QStringLiteral("Why would we?"));
    session->onDone(3, QStringLiteral("Because."));
    prompter.explain();
    wait(3s);
    EXPECT_EQ(spares().size(), 2);
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("Forty nine."), QStringLiteral("Because.")}));
}

TEST_F(BackEndRescueTest, StoppingWhileSparesStartLeavesNoSpareRunning) {
    begin();
    fakes.behaviour[PrompterModel::opus].startTakes = 5s;
    fakes.behaviour[PrompterModel::haiku].startTakes = 5s;
    them(QStringLiteral("What does it cost?"));
    wait(3s);
    ASSERT_EQ(spares().size(), 2);
    prompter.stop();
    EXPECT_EQ(fakes.alive(), 0);
    wait(10s);
    EXPECT_EQ(fakes.alive(), 0);
    EXPECT_TRUE(logged(QStringLiteral("prompter: opus can't take over")).isEmpty());
}

}  // namespace
