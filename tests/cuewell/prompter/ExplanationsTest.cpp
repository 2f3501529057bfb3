/*
 * Drives a started session through explain, closeExplanation and ask, checking both the text that
 * reaches the fake back-end and the state the prompter shows. The tests play the AI by calling the
 * back-end's onText and onDone by hand with a turn number; the first request after begin() is turn
 * 1. A test that needs a fresh session calls stop() and begin() again, after which session and
 * asked() refer to the new back-end.
 */
#include "Cuewell/prompter/Explanations.h"
#include "CallSession.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

namespace {

class ExplanationsTest : public promptertests::CallSession {
protected:
    void SetUp() override {
        CallSession::SetUp();
        begin();
    }
};

TEST_F(ExplanationsTest, TheExplainShortcutOpensAndThenClosesAnExplanation) {
    QSignalSpy explaining(&prompter, &Prompter::explainingChanged);
    prompter.explain();
    // An open explanation without text yet holds an empty string, while nullopt means that none is
    // open.
    EXPECT_EQ(prompter.explanation(), QString());
    EXPECT_TRUE(prompter.explaining());
    EXPECT_FALSE(prompter.explainsUnder());
    // The user's language is Turkish, the call's English.
    EXPECT_EQ(asked(), QStringList{QStringLiteral("→ EXPLAIN — WANT and WHY in Turkish, SAY in English.")});

    session->onText(1, QStringLiteral("WANT: a date"));
    EXPECT_EQ(prompter.explanation(), QStringLiteral("WANT: a date"));
    // The reply to an explanation fills explanation() and adds no row to the lines.
    EXPECT_TRUE(rowTexts().isEmpty());

    prompter.explain();
    EXPECT_EQ(prompter.explanation(), std::nullopt);
    EXPECT_FALSE(prompter.explaining());
    EXPECT_EQ(asked().size(), 1);
    // One signal for opening and one for closing; the text that came in between adds none.
    EXPECT_EQ(explaining.count(), 2);
    // The rest of the reply is discarded.
    session->onDone(1, QStringLiteral("WANT: a date\nWHY: planning\nSAY: March"));
    EXPECT_EQ(prompter.explanation(), std::nullopt);

    // The second press closed it, so this one opens it again and closeExplanation has something to
    // close.
    prompter.explain();
    prompter.closeExplanation();
    EXPECT_EQ(prompter.explanation(), std::nullopt);
    EXPECT_FALSE(prompter.explaining());
}

// The explanation belongs to the call it was asked in: the next call begins
// without the last one's, open or not.
TEST_F(ExplanationsTest, AnExplanationEndsWithItsCall) {
    prompter.explain();
    // A finished explanation stays open until it is closed, so stop() has one to clear.
    session->onDone(1, QStringLiteral("WANT: a date\nWHY: planning\nSAY: March"));
    ASSERT_TRUE(prompter.explanation().has_value());
    prompter.stop();
    EXPECT_EQ(prompter.explanation(), std::nullopt);
    EXPECT_FALSE(prompter.explaining());
    EXPECT_FALSE(prompter.explainsUnder());

    begin();
    EXPECT_EQ(prompter.explanation(), std::nullopt);
    EXPECT_FALSE(prompter.explaining());
    // The explain shortcut asks afresh instead of closing an old one.
    prompter.explain();
    EXPECT_TRUE(prompter.explaining());
    // One and not two, since begin() points session at the new back-end and asked() reads that one
    // alone.
    EXPECT_EQ(asked().size(), 1);
}

TEST_F(ExplanationsTest, WhatTheOtherSideIsStillSayingGoesWithTheRequest) {
    partial(QStringLiteral("  we would need the units by Friday \n"));
    prompter.explain();
    // The partial is trimmed before it is quoted: the spaces and the line break around it are
    // gone.
    EXPECT_EQ(asked(), QStringList{QStringLiteral("→ EXPLAIN (they are still saying: \"we would need the units by "
                                                  "Friday\") — WANT and WHY in Turkish, SAY in English.")});
}

// An explanation sits under the strip while the answer on stage is fresh:
// still being written or finished less than 3 s ago.
TEST_F(ExplanationsTest, AnExplanationSitsUnderAFreshAnswerAndAboveOtherwise) {
    struct Case {
        const char* name;
        bool answer;
        bool finished;
        std::chrono::milliseconds after;
        bool under;
    };
    // With the limit at 3 s, the answer finished 2 s ago is still fresh and the one finished 5 s
    // ago is not. The answer being written stays fresh after the same 5 s because it has not
    // finished.
    for (const Case& c :
         {Case{"no lines", false, false, 0ms, false}, Case{"an answer being written", true, false, 5s, true},
          Case{"finished 2 s ago", true, true, 2s, true}, Case{"finished 5 s ago", true, true, 5s, false}}) {
        SCOPED_TRACE(c.name);
        prompter.stop();
        begin();
        if (c.answer) {
            them(QStringLiteral("When can you deliver?"));
            // The reply has to carry the turn that the question was just asked under, so it is
            // read from the prompter.
            const int turn = prompter.newest();
            session->onText(turn, QStringLiteral("In March"));
            if (c.finished) {
                session->onDone(turn, QStringLiteral("In March."));
            }
        }
        wait(c.after);
        prompter.explain();
        EXPECT_EQ(prompter.explainsUnder(), c.under);
        prompter.closeExplanation();
        EXPECT_FALSE(prompter.explainsUnder());
    }
}

TEST_F(ExplanationsTest, APrivateQuestionIsSentAndShowsItsRowAtOnce) {
    prompter.ask(QStringLiteral("  \n "));
    // A question of nothing but spaces and line breaks is dropped before it can send a message or
    // make a row.
    EXPECT_TRUE(asked().isEmpty());
    EXPECT_TRUE(rowTexts().isEmpty());

    prompter.ask(QStringLiteral(" how much did we quote them last time\n"));
    EXPECT_EQ(asked(), QStringList{QStringLiteral("→ ASK: how much did we quote them last time")});
    ASSERT_EQ(prompter.lines().size(), 1);
    // The row holds a placeholder until the reply comes; onDone then replaces its text, so there
    // is still one row at the end.
    EXPECT_EQ(prompter.lines().front().text, QStringLiteral("…"));
    EXPECT_EQ(prompter.lines().front().question, QStringLiteral("how much did we quote them last time"));
    EXPECT_EQ(prompter.lines().front().kind, PrompterKind::reply);
    EXPECT_TRUE(prompter.thinking());
    session->onDone(1, QStringLiteral("Forty nine dollars a seat."));
    EXPECT_EQ(rowTexts(), QStringList{QStringLiteral("Forty nine dollars a seat.")});
    EXPECT_FALSE(prompter.thinking());
}

TEST_F(ExplanationsTest, OutsideAMeetingSessionNothingIsAsked) {
    prompter.stop();
    prompter.explain();
    prompter.ask(QStringLiteral("how much did we quote them"));
    EXPECT_EQ(prompter.explanation(), std::nullopt);
    EXPECT_TRUE(rowTexts().isEmpty());
    // session still refers to the stopped session's back-end, or is null once that is destroyed. A
    // message sent to it by either call would show up here.
    EXPECT_TRUE(asked().isEmpty());
}

}  // namespace
